// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AdaptorSettings.h"

#include "settings/IntegerText.h"
#include "settings/UC_XMLConfig.h"

namespace {

// Where each setting lives in the settings file, and its value when the file has none.
// Loading and saving both go through the settings in this order.
struct SettingKey {
    QString Section;
    QString Key;
};

const SettingKey AdaptorTypeKey{QStringLiteral("Adaptors"), QStringLiteral("AdaptorType")};
const SettingKey HostKey{QStringLiteral("Adaptor1"), QStringLiteral("Host")};
const SettingKey PortKey{QStringLiteral("Adaptor1"), QStringLiteral("Port")};
const SettingKey TextFileKey{QStringLiteral("CurrentSong"), QStringLiteral("TextFile")};
const SettingKey IntervalKey{QStringLiteral("Adaptor1"), QStringLiteral("Interval")};
const SettingKey AdvertisementKey{QStringLiteral("Advertisement"), QStringLiteral("Text")};
const SettingKey AutoStartKey{QStringLiteral("Adaptors"), QStringLiteral("AutoStart")};
const SettingKey MetricsFileKey{QStringLiteral("Metrics"), QStringLiteral("File")};
const SettingKey LanguageKey{QStringLiteral("Language"), QStringLiteral("Name")};

constexpr qint32 DefaultAdaptorType = 1;
constexpr qint32 DefaultPort = 8181;
constexpr qint32 DefaultInterval = 1000;
constexpr bool DefaultAutoStart = false;

} // namespace

void LoadAdaptorSettings(const TXMLConfig& Config, TAdaptorSettings& Fields) {
    Fields.FAdaptorType =
        Config.ReadInteger(AdaptorTypeKey.Section, AdaptorTypeKey.Key, DefaultAdaptorType);
    Fields.FHost = Config.ReadString(HostKey.Section, HostKey.Key, DefaultHost);
    Fields.FPort = Config.ReadInteger(PortKey.Section, PortKey.Key, DefaultPort);
    Fields.FTextFile = Config.ReadString(TextFileKey.Section, TextFileKey.Key, QString());
    Fields.FInterval = Config.ReadInteger(IntervalKey.Section, IntervalKey.Key, DefaultInterval);
    Fields.FAdvertisement =
        Config.ReadString(AdvertisementKey.Section, AdvertisementKey.Key, QString());
    Fields.FAutoStart = Config.ReadBool(AutoStartKey.Section, AutoStartKey.Key, DefaultAutoStart);
    Fields.FMetricsFile = Config.ReadString(MetricsFileKey.Section, MetricsFileKey.Key, QString());
    Fields.FLanguage = LoadLanguageSetting(Config);
}

QString LoadLanguageSetting(const TXMLConfig& Config) {
    return Config.ReadString(LanguageKey.Section, LanguageKey.Key, QString());
}

void SaveAdaptorSettings(TXMLConfig& Config, const TAdaptorSettings& Fields) {
    Config.WriteInteger(AdaptorTypeKey.Section, AdaptorTypeKey.Key, Fields.FAdaptorType);
    Config.WriteString(HostKey.Section, HostKey.Key, Fields.FHost);
    // The file holds 32 bits: the port's lowest 32 bits, read as a signed number.
    Config.WriteInteger(PortKey.Section, PortKey.Key,
                        static_cast<qint32>(static_cast<quint32>(Fields.FPort & 0xFFFFFFFF)));
    Config.WriteString(TextFileKey.Section, TextFileKey.Key, Fields.FTextFile);
    Config.WriteInteger(IntervalKey.Section, IntervalKey.Key, Fields.FInterval);
    Config.WriteString(AdvertisementKey.Section, AdvertisementKey.Key, Fields.FAdvertisement);
    Config.WriteBool(AutoStartKey.Section, AutoStartKey.Key, Fields.FAutoStart);
    // Most stations have none: their files stay as they were.
    if (Fields.FMetricsFile.isEmpty())
        Config.EraseSection(MetricsFileKey.Section); // it holds nothing else
    else
        Config.WriteString(MetricsFileKey.Section, MetricsFileKey.Key, Fields.FMetricsFile);
    if (Fields.FLanguage.isEmpty())
        Config.EraseSection(LanguageKey.Section);
    else
        Config.WriteString(LanguageKey.Section, LanguageKey.Key, Fields.FLanguage);
}

qint64 PortFromText(const QString& text) {
    return parseInt64(text).value_or(DefaultPort);
}
