#pragma once

#include "core/Result.h"

#include <QMap>
#include <QString>
#include <QUrl>

namespace kinetra {

/// What the person who installs the game can choose. A link that is not set is empty.
struct Settings {
    QString dataDir;
    /// Empty when the game is to run its own server.
    QUrl server;
    QString apiToken;

    QUrl storeLink;
    QUrl tiktokLink{"https://www.tiktok.com/"};
    QUrl youtubeLink{"https://www.youtube.com/"};
    QUrl instaLink{"https://www.instagram.com/"};
    QUrl partnerLink;

    QString advertGameId;
    QString advertUnit = "Rewarded_Android";
};

using SettingValues = QMap<QString, QString>;

/// Checks the named values and fills in the defaults. The error is one line for the user.
Result<Settings, QString> makeSettings(const SettingValues& values);

/// Reads lines of NAME=value; blank lines and lines that start with # are skipped.
Result<SettingValues, QString> parseSettingsFile(const QString& text);

/// The settings file's values, if there is such a file, with the environment's laid over them.
Result<Settings, QString> loadSettings();

/// The list of settings, for --help.
QString describeSettings();

/// True for an address on this machine.
bool isLoopback(const QUrl& address);

} // namespace kinetra
