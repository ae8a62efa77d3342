#include "ApiFixture.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>

#include <future>
#include <list>

#include <sys/resource.h>

namespace kinetra::server {
namespace {

struct Running : ApiTest {
    /// Starts kinetra-server in place of the fixture's own server.
    void launch(const QStringList& arguments = {})
    {
        server.reset();
        program.setEnvironment(QProcess::systemEnvironment() << "KINETRA_API_TOKEN=" + options.apiToken);
        program.start(KINETRA_SERVER_PROGRAM,
                      QStringList{"--listen", "127.0.0.1:0", "--database", options.database} + arguments);
        ASSERT_TRUE(program.waitForReadyRead()) << program.readAllStandardError().toStdString();
        port = program.readLine().split(':').last().trimmed().toUShort();
    }

    void TearDown() override
    {
        program.kill();
        program.waitForFinished();
    }

    QProcess program;
};

TEST_F(Running, ItStopsInTheMiddleOfWorkAndComesBackOnTheSamePort)
{
    const Client ada = join("ada");
    QTcpSocket idle;
    idle.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(idle.waitForConnected());

    std::vector<std::future<int>> signUps;
    for (int count = 0; count < 8; ++count)
        signUps.push_back(
            std::async(std::launch::async, [=, this] { return signUp(QString::number(count)); }));
    signUps.front().wait();
    server.reset();

    int accounts = 1;
    for (auto& status : signUps)
        accounts += status.get() == 200;
    EXPECT_EQ(sql("SELECT id FROM accounts").size(), accounts) << "Every account made was acknowledged.";
    EXPECT_EQ(readAnswer(idle).status, 0);

    options.port = port;
    restart();
    EXPECT_EQ(publishLevel(ada, 2), 200);
}

TEST_F(Running, AWrongSettingIsExplainedWithoutItsSecrets)
{
    const std::pair<std::function<void(Options&)>, const char*> faults[] = {
        {[](Options& wrong) { wrong.apiToken.clear(); }, "token"},
        {[this](Options& wrong) { wrong.port = port; }, "in use"},
        {[](Options& wrong) { wrong.address = "nowhere"; }, "nowhere"},
        {[](Options& wrong) { wrong.tlsKey = "key.pem"; }, "certificate"},
        {[](Options& wrong) { wrong.tlsKey = wrong.tlsCertificate = "missing.pem"; }, "certificate"},
        {[this](Options& wrong) { wrong.database = folder.path(); }, "database"},
        {[](Options& wrong) { wrong.database = "postgresql://me:hush@127.0.0.1:1/game"; }, "database"},
        {[](Options& wrong) { wrong.database = "postgress://me:hush@127.0.0.1:1/game"; }, "database"},
        {[this](Options&) { sql("INSERT INTO schema_versions VALUES (99)"); }, "newer server"},
    };
    for (const auto& [spoil, explanation] : faults) {
        Options wrong = options;
        spoil(wrong);
        const auto started = Server::start(wrong);
        ASSERT_FALSE(started) << explanation;
        EXPECT_TRUE(started.error().contains(explanation)) << started.error().toStdString();
        EXPECT_FALSE(started.error().contains("hush"));
    }
}

TEST_F(Running, AFailingDatabaseAnswers503AndLeavesNoHalfDoneWrite)
{
    sql("ALTER TABLE standing_groups RENAME TO hidden");
    EXPECT_EQ(signUp("ada"), 503);
    sql("ALTER TABLE hidden RENAME TO standing_groups");
    EXPECT_EQ(signUp("ada"), 200);
}

TEST_F(Running, AnAcknowledgedWriteSurvivesAKillAndTerminationIsClean)
{
    launch();
    const Client ada = join("ada");
    ASSERT_EQ(publishLevel(ada, 42), 200);
    program.kill();
    program.waitForFinished();

    launch();
    EXPECT_EQ(list(ada, "friends_leaderboard.php").column("Level"), "42");
    logIn("ada", "guess");
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput() + program.readAllStandardError(), "");
}

TEST_F(Running, MoreConnectionsThanDescriptorsDoNotDeafenIt)
{
    program.setChildProcessModifier([] {
        const rlimit few{128, 128};
        setrlimit(RLIMIT_NOFILE, &few);
    });
    launch({"--threads", "1"});

    std::list<QTcpSocket> crowd(200);
    for (QTcpSocket& socket : crowd) {
        socket.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(socket.waitForConnected());
    }
    ASSERT_EQ(readAnswer(crowd.back()).status, 0);
    for (QTcpSocket& socket : crowd) {
        socket.write("leaving\r\n");
        readAnswer(socket);
    }
    EXPECT_EQ(signUp("ada"), 200);
}

TEST_F(Running, WithACertificateItSpeaksHttpsAndMarksTheCookieSecure)
{
    signUp("ada");
    const QString certificate = folder.filePath("certificate.pem");
    const QString key = folder.filePath("key.pem");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost",
                              "-keyout", key, "-out", certificate});
    ASSERT_TRUE(openssl.waitForFinished());
    launch({"--tls-cert", certificate, "--tls-key", key});

    QSslConfiguration trust;
    trust.setCaCertificates(QSslCertificate::fromPath(certificate));
    QSslSocket socket;
    socket.setSslConfiguration(trust);
    socket.connectToHostEncrypted("127.0.0.1", port, "localhost");
    ASSERT_TRUE(socket.waitForEncrypted()) << socket.errorString().toStdString();
    socket.write(
        "POST /kinetra/login-datacode.php HTTP/1.1\r\nConnection: close\r\nContent-Length: 38\r\n\r\n" +
        json("{'username':'ada','password':'secret'}"));

    const Answer login = readAnswer(socket);
    EXPECT_EQ(login.body, json("{'ID':1}"));
    EXPECT_TRUE(login.setCookie.endsWith("; Secure"));
    EXPECT_EQ(logIn("ada").status, 0);
}

} // namespace
} // namespace kinetra::server
