// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store's load against arbitrary file contents. A file either fails to load with
// an error or loads; a loaded file that is then written must load again, keep what it held and
// give back the value written.
#include "settings/UC_XMLConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <exception>

namespace {

QString settingsPath() {
    // RAM-backed when there is one: every input is written, loaded and maybe saved.
    static QTemporaryDir dir(QDir("/dev/shm").exists()
                                 ? QStringLiteral("/dev/shm/velumar-fuzz-XXXXXX")
                                 : QDir::tempPath() + "/velumar-fuzz-XXXXXX");
    return dir.filePath(QStringLiteral("Quorvel.xml"));
}

struct Key {
    const char* section;
    const char* key;
};

// The keys the program reads, and a few of the names a fuzzer finds quickly.
constexpr Key Keys[] = {
    {"Adaptors", "AdaptorType"},
    {"Adaptors", "AutoStart"},
    {"Adaptor1", "Host"},
    {"Adaptor1", "Port"},
    {"Adaptor1", "Interval"},
    {"CurrentSong", "TextFile"},
    {"Advertisement", "Text"},
    {"a", "b"},
    {"A", "B"},
};

const QString Missing = QStringLiteral("\x01missing");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = settingsPath();
    QFile::remove(path + QStringLiteral(".bak"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }

    QStringList before;
    try {
        TXMLConfig config(path);
        for (const Key& k : Keys) {
            before << config.ReadString(k.section, k.key, Missing);
            try {
                config.ReadInteger(k.section, k.key, 7);
                config.ReadBool(k.section, k.key, true);
            } catch (const std::exception&) {
                // Not an integer: the conversion error is the specified outcome.
            }
        }
        config.WriteString(QStringLiteral("Fuzz"), QStringLiteral("Value"),
                           QString::fromUtf8("a<&\"'>\tb\r\nc \xc3\xbc \xe2\x82\xac"));
        config.WriteInteger(QStringLiteral("Adaptor1"), QStringLiteral("Port"), -8181);
        config.Save();
    } catch (const std::exception&) {
        return 0; // refused to load (or to be written): the file must be as it was
    }

    try {
        TXMLConfig again(path);
        for (qsizetype i = 0; i < qsizetype(std::size(Keys)); ++i) {
            const Key& k = Keys[i];
            if (QByteArray(k.section) == "Adaptor1" && QByteArray(k.key) == "Port")
                continue;
            if (again.ReadString(k.section, k.key, Missing) != before.at(i))
                std::abort(); // a value changed on its way through a save
        }
        if (again.ReadString(QStringLiteral("Fuzz"), QStringLiteral("Value"), Missing) !=
                QString::fromUtf8("a<&\"'>\tb\r\nc \xc3\xbc \xe2\x82\xac") ||
            again.ReadInteger(QStringLiteral("Adaptor1"), QStringLiteral("Port"), 0) != -8181)
            std::abort();
    } catch (const std::exception&) {
        std::abort(); // the store wrote a file that it cannot read back
    }
    return 0;
}
