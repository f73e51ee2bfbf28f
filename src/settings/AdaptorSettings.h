// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class TXMLConfig;

// The main window's staging area for the adaptor's settings, between the controls and the file.
struct TAdaptorSettings {
    qint32 FAdaptorType = 0;
    QString FHost;
    qint64 FPort = 0;
    QString FTextFile;
    qint32 FInterval = 0;
    QString FAdvertisement;
    bool FAutoStart = false;
    // Where the figures for monitoring go; empty: nowhere (the default).
    QString FMetricsFile;
    // The windows' language ("de", "pt_BR"); empty: the user's own (the default).
    QString FLanguage;
};

// The receiver's address when the settings file names none.
inline const QString DefaultHost = QStringLiteral("http://localhost");

// Reads the settings in their fixed order straight into Fields; a conversion error thrown
// midway leaves the fields read before it with their new values and the rest untouched.
void LoadAdaptorSettings(const TXMLConfig& Config, TAdaptorSettings& Fields);

// Writes the settings in their fixed order: AdaptorType as it stands (the caller sets 1),
// the port's lowest 32 bits as a signed number; an empty metrics file leaves no trace in the file.
// The caller saves the store afterwards.
void SaveAdaptorSettings(TXMLConfig& Config, const TAdaptorSettings& Fields);

// The windows' language alone, read before the window is made: empty when the file names none.
QString LoadLanguageSetting(const TXMLConfig& Config);

// The port box's text as a 64-bit number; 8181 when it is not an integer (empty included).
qint64 PortFromText(const QString& text);
