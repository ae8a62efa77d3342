/*
 * Builds the game's settings from a file and the environment. loadSettings() reads the file, has
 * it parsed into names and values, lays the environment over them and passes the map to
 * makeSettings(), which checks and converts it. One table of known settings drives the parsing,
 * the environment lookup, the conversion and the help text, so an entry added there needs no other
 * code to be recognised. The first error ends the work and comes back as one line of text.
 */
#include "platform/Settings.h"

#include "platform/Files.h"

#include <QDir>
#include <QHostAddress>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <variant>

namespace kinetra {
namespace {

struct Setting {
    const char* name;
    // The kind of pointer decides the treatment: a QString takes the value as it is, a QUrl only
    // after the web address check.
    std::variant<QString Settings::*, QUrl Settings::*> member;
    const char* help;
};

// The size is written out and must grow with the entries. One too large would still compile and
// leave an entry whose name is null.
const std::array<Setting, 10> knownSettings{{
    {"KINETRA_DATA_DIR", &Settings::dataDir, "the folder for everything that the game stores"},
    {"KINETRA_SERVER", &Settings::server,
     "the https address of a shared server; unset, the game runs its own"},
    {"KINETRA_API_TOKEN", &Settings::apiToken, "the shared server's token"},
    {"KINETRA_STORE_LINK", &Settings::storeLink, "the page that offers updates"},
    {"KINETRA_TIKTOK_LINK", &Settings::tiktokLink, "the game's TikTok page"},
    {"KINETRA_YOUTUBE_LINK", &Settings::youtubeLink, "the game's YouTube page"},
    {"KINETRA_INSTA_LINK", &Settings::instaLink, "the game's Instagram page"},
    {"KINETRA_PARTNER_LINK", &Settings::partnerLink, "a partner's page; unset, no partner is shown"},
    {"KINETRA_ADVERT_GAME_ID", &Settings::advertGameId, "the game's id with the advert service"},
    {"KINETRA_ADVERT_UNIT", &Settings::advertUnit, "the unit of the rewarded adverts"},
}};

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kinetra/settings.conf";
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

} // namespace

bool isLoopback(const QUrl& address)
{
    return address.host() == "localhost" || QHostAddress(address.host()).isLoopback();
}

Result<Settings, QString> makeSettings(const SettingValues& values)
{
    Settings settings;
    for (const auto& [name, member, help] : knownSettings) {
        if (!values.contains(name))
            continue;
        const QString value = values[name];
        if (const auto* text = std::get_if<QString Settings::*>(&member)) {
            settings.** text = value;
            continue;
        }
        const QUrl url(value, QUrl::StrictMode);
        // An empty value skips the check, so setting a link to nothing clears its default.
        if (!value.isEmpty() && !isWebAddress(url))
            return QString("%1 must be a web address that starts with https://").arg(name);
        settings.*std::get<QUrl Settings::*>(member) = url;
    }

    // The loop lets plain http pass for each link. The server is held to more, since the login
    // cookie travels to it.
    if (settings.server.scheme() == "http" && !isLoopback(settings.server))
        return QString("KINETRA_SERVER must use https; plain http is accepted for this machine only");
    // HttpClient appends a request's path to the end of this address, so a query or fragment here
    // would swallow that path.
    if (settings.server.hasQuery() || settings.server.hasFragment() || !settings.server.userInfo().isEmpty())
        return QString("KINETRA_SERVER must hold no user name, query or fragment");
    // An unset token passes, as all_of is true for an empty text.
    if (!std::ranges::all_of(settings.apiToken, [](QChar letter) { return letter > u' ' && letter <= u'~'; }))
        return QString("KINETRA_API_TOKEN must be printable ASCII without blanks");

    // The address tells whose cookie and whose wagers the game keeps, so it has one spelling.
    while (settings.server.path(QUrl::FullyEncoded).endsWith('/'))
        settings.server.setPath(settings.server.path(QUrl::FullyEncoded).chopped(1), QUrl::StrictMode);

    if (settings.dataDir.isEmpty())
        settings.dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/kinetra";
    // A relative folder is resolved once, here, so a later change of the working directory does
    // not move the data.
    settings.dataDir = QDir(settings.dataDir).absolutePath();
    return settings;
}

Result<SettingValues, QString> parseSettingsFile(const QString& text)
{
    SettingValues values;
    int number = 0;
    for (const QString& rawLine : text.split('\n')) {
        // Counted before blank lines and remarks are skipped, so the number in an error is the one
        // an editor shows.
        ++number;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString name = line.section('=', 0, 0).trimmed();
        const auto isNamed = [&](const Setting& setting) { return name == setting.name; };
        // The line itself is not quoted, since it may hold the token.
        if (!line.contains('=') || std::ranges::none_of(knownSettings, isNamed))
            return QString("line %1 does not set a known setting as NAME=value").arg(number);
        // Only the first = separates: NAME=a=b gives the value a=b. When a name comes twice, the
        // later line wins.
        values[name] = line.section('=', 1).trimmed();
    }
    return values;
}

Result<Settings, QString> loadSettings()
{
    const QString path = settingsFilePath();
    const auto file = readFile(path);
    // A missing file counts as an empty one. Any other failure is reported, or the player's own
    // choices would silently give way to defaults.
    if (!file && file.error().kind != FileError::Kind::Missing)
        return QString(path + ": " + file.error().message);

    auto values = parseSettingsFile(file ? QString::fromUtf8(*file) : QString());
    if (!values)
        return QString(path + ": " + values.error());
    // A variable that is set but empty still replaces the file's value.
    for (const Setting& setting : knownSettings) {
        if (qEnvironmentVariableIsSet(setting.name))
            values->insert(setting.name, qEnvironmentVariable(setting.name));
    }
    return makeSettings(*values);
}

QString describeSettings()
{
    QString text = "Settings, from the environment or as NAME=value lines in " + settingsFilePath() + ":\n";
    // The longest name has 22 letters, so padding to 25 leaves at least three blanks before the
    // help.
    for (const Setting& setting : knownSettings)
        text += QString("  %1%2\n").arg(QString(setting.name).leftJustified(25), setting.help);
    return text;
}

} // namespace kinetra
