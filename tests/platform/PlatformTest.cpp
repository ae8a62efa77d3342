#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/Keyring.h"
#include "platform/desktop/PreferencesFile.h"
#include "platform/desktop/SecretsFile.h"
#include "platform/fake/Fakes.h"
#include "platform/fake/FullDisk.h"
#include "support/Testing.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace kinetra {
namespace {

TEST(Settings, RefuseWhatIsUnsafeOrMalformed)
{
    const std::pair<const char*, const char*> wrong[] = {
        {"KINETRA_SERVER", "http://example.org"}, {"KINETRA_SERVER", "http://127.0.0.1.example.org"},
        {"KINETRA_SERVER", "example.org"},        {"KINETRA_SERVER", "https://ada:secret@example.org"},
        {"KINETRA_STORE_LINK", "file:///etc"},    {"KINETRA_API_TOKEN", "a\r\nHeader: b"},
    };
    for (const auto& [name, value] : wrong) {
        const auto settings = makeSettings({{name, value}});
        ASSERT_FALSE(settings) << value;
        EXPECT_TRUE(settings.error().startsWith(name));
    }
    for (const char* server : {"https://example.org", "http://localhost:8080", "http://[::1]:8080", ""})
        EXPECT_TRUE(makeSettings({{"KINETRA_SERVER", server}})) << server;
    for (const QString server : {"https://example.org", "https://example.org/game"})
        EXPECT_EQ(makeSettings({{"KINETRA_SERVER", server + '/'}})->server.toString(), server);
}

TEST(Settings, FileNamesItsBadLine)
{
    EXPECT_EQ(parseSettingsFile("# Ours\n\nKINETRA_API_TOKEN = a=b\n")->value("KINETRA_API_TOKEN"), "a=b");
    EXPECT_TRUE(parseSettingsFile("\nKINETRA_SERVR=x").error().startsWith("line 2"));
}

TEST(Files, AFailedWriteLeavesTheOldContent)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("file");
    ASSERT_TRUE(writeFile(path, "old"));

    // A limit on the size of files stands in for a full disk. The smaller write fails only when it is
    // flushed.
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit full{100, unlimited.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = writeFile(path, QByteArray(200, 'x')) || writeFile(path, QByteArray(100'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(written);
    EXPECT_EQ(*readFile(path), "old");
}

TEST(SecretsFile, KeepsSecretsUnreadableAndSurvivesDamage)
{
    const QTemporaryDir folder;
    SecretsFile(folder.path()).set("Password", "correct horse");
    EXPECT_EQ(SecretsFile(folder.path()).get("Password"), "correct horse");
    EXPECT_FALSE(readFile(folder.filePath("secrets.bin"))->replace('\0', "").contains("horse"));
    EXPECT_FALSE(QFile::permissions(folder.filePath("secrets.key")) & (QFile::ReadGroup | QFile::ReadOther));

    ASSERT_TRUE(writeFile(folder.filePath("secrets.bin"), "short"));
    SecretsFile damaged(folder.path());
    EXPECT_EQ(damaged.get("Password"), "");
    damaged.set("Password", "again");
    EXPECT_EQ(damaged.get("Password"), "again");
}

TEST(Keyring, WhereThereIsNoneTheFileKeepsASecretUntilItIsCleared)
{
    ASSERT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    const QTemporaryDir folder;
    MemoryStore preferences;
    for (const QString password : {"correct horse", ""}) {
        Keyring(folder.path(), preferences).set("Password", password);
        EXPECT_EQ(SecretsFile(folder.path()).get("Password"), password);
        EXPECT_EQ(Keyring(folder.path(), preferences).get("Password"), password);
    }
}

TEST(DataFolderLock, AdmitsOneGameAtATime)
{
    const QTemporaryDir folder;
    {
        const auto first = DataFolderLock::acquire(folder.path());
        EXPECT_TRUE(first);
        EXPECT_TRUE(DataFolderLock::acquire(folder.path()).refusedFor(DataFolderLock::Refusal::InUse));
    }
    EXPECT_TRUE(DataFolderLock::acquire(folder.path()));
}

TEST(Preferences, KeepAnyTextAndOutliveAFullDisk)
{
    const QTemporaryDir folder;
    const QString odd = "@Ω \"a\\x41\", b;\n[c] = ";
    {
        PreferencesFile file(folder.path());
        EXPECT_TRUE(file.set("Group/Odd", odd));
        const FullDisk full;
        EXPECT_FALSE(file.set("A", QString(3000, 'x')));
    }
    EXPECT_EQ(PreferencesFile(folder.path()).get("Group/Odd"), odd);
}

} // namespace
} // namespace kinetra
