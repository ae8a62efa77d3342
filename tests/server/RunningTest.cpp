#include "ApiFixture.h"

#include "server/storage/Database.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QSslSocket>

#include <asio.hpp>
#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <latch>
#include <list>
#include <map>
#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

namespace kinetra::server {
namespace {

/// Connections from many addresses on threads of their own, each asking the cheapest question again as soon
/// as it has been answered, until the throng goes.
class Throng {
public:
    Throng(quint16 port, const std::vector<QString>& addresses, int connectionsEach)
    {
        const asio::ip::tcp::endpoint server(asio::ip::address_v4::loopback(), port);
        for (const QString& address : addresses) {
            for (int count = 0; count < connectionsEach; ++count)
                m_members.emplace_back(std::make_shared<Member>(m_context, *this))->start(address, server);
        }
        for (int count = 0; count < 4; ++count)
            m_threads.emplace_back([this] { m_context.run(); });
    }

    ~Throng()
    {
        m_context.stop();
        m_threads.clear();
    }

    int answers() const { return m_answers; }
    int failures() const { return m_failures; }

private:
    struct Member : std::enable_shared_from_this<Member> {
        Member(asio::io_context& context, Throng& throng) : socket(context), throng(throng) {}

        void start(const QString& address, const asio::ip::tcp::endpoint& server)
        {
            socket.open(asio::ip::tcp::v4());
            socket.bind({asio::ip::make_address(address.toStdString()), 0});
            socket.async_connect(server, [self = shared_from_this()](asio::error_code error) {
                if (!self->failed(error))
                    self->ask();
            });
        }

        void ask()
        {
            static constexpr std::string_view question =
                "GET /kinetra/new_version.php?Current_version=1.0.0 HTTP/1.1\r\n\r\n";
            asio::async_write(socket, asio::buffer(question),
                              [self = shared_from_this()](asio::error_code error, std::size_t) {
                                  if (!self->failed(error))
                                      self->readHeader();
                              });
        }

        void readHeader()
        {
            asio::async_read_until(
                socket, reply, "\r\n\r\n",
                [self = shared_from_this()](asio::error_code error, std::size_t size) {
                    if (self->failed(error))
                        return;
                    const std::string header(asio::buffers_begin(self->reply.data()),
                                             asio::buffers_begin(self->reply.data()) + size);
                    self->reply.consume(size);
                    const auto length = header.find("Content-Length: ");
                    self->readBody(length == std::string::npos ? 0 : std::stoul(header.substr(length + 16)));
                });
        }

        void readBody(std::size_t length)
        {
            const std::size_t missing = length - std::min(length, reply.size());
            asio::async_read(socket, reply, asio::transfer_exactly(missing),
                             [self = shared_from_this(), length](asio::error_code error, std::size_t) {
                                 if (self->failed(error))
                                     return;
                                 self->reply.consume(length);
                                 ++self->throng.m_answers;
                                 self->ask();
                             });
        }

        bool failed(asio::error_code error)
        {
            if (error && error != asio::error::operation_aborted)
                ++throng.m_failures;
            return bool(error);
        }

        asio::ip::tcp::socket socket;
        asio::streambuf reply;
        Throng& throng;
    };

    asio::io_context m_context;
    std::vector<std::shared_ptr<Member>> m_members;
    std::atomic<int> m_answers = 0;
    std::atomic<int> m_failures = 0;
    std::vector<std::jthread> m_threads;
};

constexpr const char* ownNetworkVariable = "KINETRA_TEST_OWN_NETWORK";

struct Running : ApiTest {
    void start(const QStringList& arguments)
    {
        program.setEnvironment(QProcess::systemEnvironment() << "KINETRA_API_TOKEN=" + options.apiToken);
        const QString host = options.address.contains(':') ? '[' + options.address + ']' : options.address;
        program.start(KINETRA_SERVER_PROGRAM,
                      QStringList{"--listen", host + ":0", "--database", options.database} + arguments);
    }

    /// Starts kinetra-server in place of the fixture's own server.
    void launch(const QStringList& arguments = {})
    {
        server.reset();
        start(arguments);
        ASSERT_TRUE(program.waitForReadyRead()) << program.readAllStandardError().toStdString();
        port = program.readLine().split(':').last().trimmed().toUShort();
    }

    /// Starts kinetra-server with so many file descriptors, and so many threads of each kind.
    void launchWithDescriptors(rlim_t descriptors, int threads)
    {
        program.setChildProcessModifier([descriptors] {
            const rlimit limit{descriptors, descriptors};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
        launch({"--threads", QString::number(threads)});
    }

    void makeCertificate()
    {
        options.tlsCertificate = folder.filePath("certificate.pem");
        options.tlsKey = folder.filePath("key.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost",
                                  "-keyout", options.tlsKey, "-out", options.tlsCertificate});
        ASSERT_TRUE(openssl.waitForFinished());
    }

    /// A flood from one address takes more sockets than a process may have by default.
    static void allowManyConnections()
    {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 8192);
        setrlimit(RLIMIT_NOFILE, &limit);
    }

    /// One of many addresses, so that no address holds more connections than one may.
    static Client inCrowd(int index) { return {.address = QString("127.0.3.%1").arg(1 + index % 100)}; }

    /// Each sender keeps as many connections open, on a thread of its own, until `besieging` is cleared. On
    /// each it sends what `next` gives, if anything, as soon as the last has been answered. Returns once all
    /// have been opened.
    void besiege(const std::vector<Client>& senders, int connections,
                 const std::function<QByteArray(const Client&)>& next = {})
    {
        besieging = true;
        const auto opened = std::make_shared<std::latch>(std::ssize(senders));
        for (const Client& sender : senders) {
            siege.emplace_back([=, this] {
                std::vector<std::unique_ptr<QTcpSocket>> held(connections);
                for (int round = 0; besieging && round < 100'000; ++round) {
                    for (auto& socket : held) {
                        if (socket && (socket->readAll(), socket->waitForDisconnected(0),
                                       socket->state() != QTcpSocket::UnconnectedState))
                            continue;
                        socket = std::make_unique<QTcpSocket>();
                        if (connect(*socket, sender) && next) {
                            socket->write(next(sender));
                            socket->flush();
                        }
                    }
                    if (round == 0)
                        opened->count_down();
                    std::this_thread::sleep_for(1ms);
                }
            });
        }
        opened->wait();
    }

    /// Whether the test runs in a network of its own, where every address in fd00::/48 is the machine's.
    static bool inNetworkOfItsOwn() { return qEnvironmentVariableIsSet(ownNetworkVariable); }

    /// Runs the test again in a network of its own, and takes on its outcome. Only such a network has the
    /// addresses of many IPv6 networks to connect from.
    void runInNetworkOfItsOwn()
    {
        const auto unshare = [](const QStringList& arguments, QProcess& process) {
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start("unshare", arguments);
            return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                   process.exitCode() == 0;
        };
        // Whoever is not root, or is root without the right to make namespaces, needs one of users too.
        const QList<QStringList> ways{{"--net"}, {"--net", "--map-root-user"}};
        const auto way = std::ranges::find_if(ways, [&](const QStringList& flags) {
            QProcess probe;
            return unshare(flags + QStringList{"true"}, probe);
        });
        if (way == ways.end())
            GTEST_SKIP() << "No network namespace can be made here, and only one has the addresses needed.";

        // Any address of the range may be bound, by a server or a client, once the range is routed to lo.
        const QString setUp = "ip link set lo up && ip -6 route add local fd00::/48 dev lo &&"
                              " echo 1 > /proc/sys/net/ipv6/ip_nonlocal_bind && exec \"$@\"";
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        QProcess inside;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ownNetworkVariable, "1");
        inside.setProcessEnvironment(environment);
        const QString name = QString("%1.%2").arg(test.test_suite_name(), test.name());
        const bool passed =
            unshare(*way + QStringList{"sh", "-c", setUp, "sh", QCoreApplication::applicationFilePath(),
                                       "--gtest_filter=" + name},
                    inside);
        const QByteArray output = inside.readAll();
        EXPECT_TRUE(passed && output.contains("[       OK ] " + name.toUtf8()))
            << "In a network of its own:\n"
            << output.toStdString();
    }

    /// The first address of the IPv6 network of 64 bits `sub` in the network of 56 bits `network`.
    static Client inIpv6Network(int network, int sub = 0)
    {
        return {.address = QString("fd00:0:0:%1::1").arg(network * 256 + sub, 0, 16)};
    }

    void endSiege()
    {
        besieging = false;
        siege.clear();
    }

    void TearDown() override
    {
        endSiege();
        program.kill();
        program.waitForFinished();
    }

    QProcess program;
    std::atomic<bool> besieging = false;
    std::vector<std::jthread> siege;
};

TEST_F(Running, ItStopsInTheMiddleOfWorkAndComesBackOnTheSamePort)
{
    const Client ada = join("ada");
    QTcpSocket idle;
    ASSERT_TRUE(connect(idle));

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
        {[](Options& wrong) { wrong.address = "localhost"; }, "localhost: an IP address is needed"},
        {[](Options& wrong) { wrong.tlsKey = "key.pem"; }, "certificate"},
        {[](Options& wrong) { wrong.tlsKey = wrong.tlsCertificate = "missing.pem"; },
         "certificate chain missing.pem"},
        {[this](Options& wrong) {
             makeCertificate();
             wrong.tlsCertificate = options.tlsCertificate;
             wrong.tlsKey = "missing.pem";
         },
         "private key missing.pem"},
        {[this](Options& wrong) { wrong.database = folder.path(); }, "database"},
        {[](Options& wrong) { wrong.database = "postgresql://me:hush@127.0.0.1:1/game"; }, "database"},
        {[](Options& wrong) { wrong.database = "postgress://me:hush@127.0.0.1:1/game"; }, "database"},
        {[](Options& wrong) { wrong.database = "postgresql://me:hush@127.0.0.1:1/game?bogus=2"; },
         "invalid connection option \"bogus\""},
        {[this](Options& wrong) { wrong.database = folder.filePath("no/a.sqlite"); }, "no folder"},
        {[this](Options&) { sql("INSERT INTO schema_versions VALUES (99)"); }, "newer server"},
    };
    for (const auto& [spoil, explanation] : faults) {
        Options wrong = options;
        spoil(wrong);
        const auto started = Server::start(wrong);
        ASSERT_FALSE(started) << explanation;
        const QString message = started.error().message;
        EXPECT_TRUE(message.contains(explanation)) << message.toStdString();
        EXPECT_FALSE(message.contains("hush"));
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
    launchWithDescriptors(128, 1);

    std::list<QTcpSocket> crowd(200);
    int index = 0;
    for (QTcpSocket& socket : crowd)
        ASSERT_TRUE(connect(socket, inCrowd(index++)));
    ASSERT_EQ(readAnswer(crowd.back()).status, 0);
    for (QTcpSocket& socket : crowd) {
        socket.write("leaving\r\n");
        readAnswer(socket);
    }
    EXPECT_EQ(signUp("ada"), 200);
    program.waitForReadyRead(0);
    EXPECT_EQ(program.readAllStandardError().count("All connections are in use"), 1);
}

TEST_F(Running, AServerWithFewDescriptorsStillHasRoomForAHandfulOfPlayers)
{
    launchWithDescriptors(256, 7);
    std::list<QTcpSocket> idle(10);
    int index = 0;
    for (QTcpSocket& socket : idle)
        ASSERT_TRUE(connect(socket, inCrowd(index++)));
    EXPECT_EQ(signUp("ada"), 200);
}

TEST_F(Running, OneAddressCannotTakeEveryConnection)
{
    allowManyConnections();
    launchWithDescriptors(1024, 1);

    std::list<QTcpSocket> flood(1000);
    for (QTcpSocket& socket : flood)
        ASSERT_TRUE(connect(socket));
    EXPECT_EQ(signUp("ada", "secret"), 0) << "The flood was let in.";
    EXPECT_EQ(send({.address = "127.0.0.9"}, "POST", "users.php",
                   "{'username':'ada','password':'secret','anonymous':false}")
                  .status,
              200);
    program.waitForReadyRead(0);
    EXPECT_EQ(program.readAllStandardError().count("as many connections as one may"), 1);
}

TEST_F(Running, AHundredAddressesAtTheirLimitsShutNobodyOut)
{
    rlimit many{};
    getrlimit(RLIMIT_NOFILE, &many);
    many.rlim_cur = many.rlim_max;
    setrlimit(RLIMIT_NOFILE, &many);
    launchWithDescriptors(4096, 7);

    constexpr int addresses = 100;
    std::vector<Client> crowd(addresses);
    std::vector<std::future<Client>> joining;
    for (int index = 0; index < addresses; ++index) {
        joining.push_back(std::async(std::launch::async, [this, index] {
            return join(QString("crowd%1").arg(index), false,
                        {.address = QString("127.0.2.%1").arg(index + 1)});
        }));
    }
    for (int index = 0; index < addresses; ++index)
        crowd[index] = joining[index].get();
    const Client player = join("ada", false, {.address = "127.0.0.9"});

    // The server's own deadline turns away whatever has waited ten seconds.
    const auto playerIsAnswered = [&] {
        std::vector<int> statuses;
        for (int round = 0; round < 3; ++round) {
            statuses.push_back(publishLevel(player, 2 + round));
            statuses.push_back(list(player, "friends.php").status);
            statuses.push_back(logIn("ada", "secret", player).status);
        }
        return statuses;
    };
    std::atomic<int> saves = 0;
    const std::pair<int, std::function<QByteArray(const Client&)>> onslaughts[] = {
        // Idle connections.
        {81, {}},
        // Saves of their own accounts.
        {64,
         [&saves](const Client& member) {
             return request(
                 member, "PUT", "user-update.php",
                 QString("{'ID':'%1','Level':'%2','Gems':'0'}").arg(member.id).arg(1 + ++saves % 1000));
         }},
        // Right logins to one account.
        {8,
         [](const Client& member) {
             return request(member, "POST", "login-datacode.php",
                            "{'username':'crowd0','password':'secret'}");
         }},
    };
    for (const auto& [connections, next] : onslaughts) {
        SCOPED_TRACE(connections);
        besiege(crowd, connections, next);
        std::this_thread::sleep_for(1s);
        EXPECT_THAT(playerIsAnswered(), testing::Each(200));
        endSiege();
    }
}

TEST_F(Running, AFreshConnectionIsAnsweredWhileAThrongAsksBackToBack)
{
    constexpr int addresses = 100;
    constexpr int connectionsEach = 80;
    rlimit many{};
    getrlimit(RLIMIT_NOFILE, &many);
    ASSERT_GE(many.rlim_max, rlim_t(addresses * connectionsEach + 500))
        << "The throng needs more descriptors.";
    many.rlim_cur = many.rlim_max;
    setrlimit(RLIMIT_NOFILE, &many);
    launchWithDescriptors(std::min<rlim_t>(many.rlim_max, 20'000), 7);

    std::vector<QString> senders;
    for (int index = 0; index < addresses; ++index)
        senders.push_back(QString("127.0.4.%1").arg(index + 1));
    const Throng throng(port, senders, connectionsEach);
    // Whatever has waited as long as the server gives a request would be too late for the game.
    const std::chrono::milliseconds deadline = Options{}.workTime;
    for (int round = 0; round < 3; ++round) {
        std::this_thread::sleep_for(2s);
        QTcpSocket fresh;
        ASSERT_TRUE(begin(fresh, {.address = "127.0.0.9"}, "GET", "new_version.php?Current_version=1.0.0"));
        const QDeadlineTimer answered(deadline);
        while (fresh.state() == QTcpSocket::ConnectedState && !answered.hasExpired())
            fresh.waitForReadyRead(int(answered.remainingTime()));
        EXPECT_TRUE(fresh.readAll().startsWith("HTTP/1.1 200")) << "round " << round;
    }
    EXPECT_GT(throng.answers(), 0);
    EXPECT_EQ(throng.failures(), 0);
}

TEST_F(Running, AnAddressMayHold256ConnectionsAndOneMoreOnceOneCloses)
{
    allowManyConnections();
    restart();
    std::list<QTcpSocket> idle(256);
    for (QTcpSocket& socket : idle)
        ASSERT_TRUE(connect(socket));
    EXPECT_EQ(get(guest, "event.php").status, 0);
    EXPECT_EQ(get({.address = "127.0.0.9"}, "event.php").status, 200);

    idle.front().abort();
    idle.pop_front();
    idle.back().disconnectFromHost();
    idle.pop_back();
    // The server learns of the close when it next reads, so it may let the newcomer in a moment later.
    Answer event;
    for (int attempt = 0; attempt < 50 && event.status == 0; ++attempt) {
        std::this_thread::sleep_for(20ms);
        event = get(guest, "event.php");
    }
    EXPECT_EQ(event.status, 200);
    EXPECT_EQ(get(guest, "event.php").status, 200) << "Two closed, so two may come in.";
}

TEST_F(Running, ConnectionsAcceptedAtOnceEachCountAgainstTheirAddressesShare)
{
    allowManyConnections();
    launch({"--threads", "16"});
    const sockaddr_in server{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr{htonl(INADDR_LOOPBACK)}};
    // Each burst from an address of its own keeps the server's threads taking newcomers side by side.
    for (std::uint32_t round = 1; round <= 20; ++round) {
        const sockaddr_in sender{.sin_family = AF_INET, .sin_port = 0, .sin_addr{htonl(0x7f040000 + round)}};
        std::vector<pollfd> burst;
        for (int count = 0; count < 1000; ++count) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&sender), sizeof sender), 0);
            ::connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
            burst.push_back({.fd = socket, .events = POLLIN | POLLOUT | POLLRDHUP, .revents = 0});
        }
        const auto closeBurst = qScopeGuard([&] {
            for (const pollfd& socket : burst)
                ::close(socket.fd);
        });
        // Those that the server closes become readable, and the others only writable.
        const auto held = [&] {
            ::poll(burst.data(), burst.size(), 0);
            return std::ranges::count_if(burst,
                                         [](const pollfd& socket) { return socket.revents == POLLOUT; });
        };
        for (int wait = 0; wait < 100 && held() > 256; ++wait)
            std::this_thread::sleep_for(30ms);
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(held(), 256) << "in burst " << round;
    }
}

TEST_F(Running, ConnectionsThatResetAtOnceDoNotEndIt)
{
    // Once with room, and once with so few descriptors left that every newcomer is turned away.
    for (const bool crowded : {false, true}) {
        program.kill();
        program.waitForFinished();
        if (crowded)
            launchWithDescriptors(128, 1);
        else
            launch({"--threads", "1"});
        std::list<QTcpSocket> crowd(crowded ? 100 : 0);
        int index = 0;
        for (QTcpSocket& socket : crowd)
            ASSERT_TRUE(connect(socket, inCrowd(index++)));

        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr{htonl(INADDR_LOOPBACK)}};
        const linger reset{.l_onoff = 1, .l_linger = 0};
        for (int count = 0; count < 20'000; ++count) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            const int outcome =
                ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            // The fatal moment lasts a microsecond, somewhere in the server's accepting.
            const auto moment = std::chrono::steady_clock::now() + 1us * (count % 100);
            while (std::chrono::steady_clock::now() < moment) {
            }
            ::close(socket);
            ASSERT_EQ(outcome, 0) << "after " << count << (crowded ? " in a crowd" : "");
        }
        crowd.clear();
        EXPECT_EQ(signUp(crowded ? "bo" : "ada"), 200) << crowded;
    }
    program.waitForReadyRead(0);
    EXPECT_EQ(program.readAllStandardError().count("All connections are in use"), 1);
}

TEST_F(Running, RequestsSentInOneBreathAreAllAnswered)
{
    launch();
    const QByteArray slow = "GET /kinetra/getuser.php?id=1 HTTP/1.1\r\n\r\n";
    const QByteArray instant = "GET /kinetra/event.php HTTP/1.1\r\n\r\n";
    const QByteArray last = "GET / HTTP/1.1\r\nConnection: close\r\n\r\n";
    for (const QByteArray& first : {slow + slow, instant + instant})
        EXPECT_EQ(sendRaw(first + last).body.count("HTTP/1.1 "), 2) << "after the first reply";
}

TEST_F(Running, OnlyAWrongSettingTellsTheServiceManagerNotToTryAgain)
{
    const std::pair<QStringList, int> starts[] = {
        {{"--no-such-option"}, 2},
        {{"--threads", "0"}, 2},
        {{"--tls-cert", "missing.pem", "--tls-key", "missing.pem"}, 2},
        {{"--listen", "localhost:8090"}, 2},
        {{"--database", "postgress://127.0.0.1/game"}, 2},
        {{"--database", "postgresql://nobody@127.0.0.1:1/x?bogus=2"}, 2},
        {{"--database", "postgresql://127.0.0.1:1/game"}, 1},
        {{"--database", folder.filePath("no/such/folder/a.sqlite")}, 1},
        {{"--listen", QString("127.0.0.1:%1").arg(port)}, 1},
    };
    for (const auto& [arguments, status] : starts) {
        start(arguments);
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), status) << program.readAllStandardError().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("no"))) << "A mistyped path began a database afresh.";
}

TEST_F(Running, LoginsTurnedAwayByAStopLeaveNoWrongGuess)
{
    launch({"--threads", "1"});
    constexpr int pupils = 10;
    for (int index = 0; index < pupils; ++index)
        ASSERT_EQ(signUp(QString("pupil%1").arg(index)), 200);
    std::list<QTcpSocket> logins(pupils);
    int index = 0;
    // Each from an address of its own, whose share of the queue it does not fill, so that only the stop
    // answers 503.
    for (QTcpSocket& socket : logins) {
        ASSERT_TRUE(begin(socket, {.address = QString("127.0.5.%1").arg(1 + index)}, "POST",
                          "login-datacode.php",
                          QString("{'username':'pupil%1','password':'secret'}").arg(index)));
        ++index;
    }
    // One password is weighed at a time, so most wait with their guesses counted when the stop comes.
    const auto counted = [this] { return sql("SELECT COUNT(*) FROM wrong_logins").value(0).toInt(); };
    int waiting = 0;
    for (int attempt = 0; attempt < 200 && (waiting = counted()) < pupils / 2; ++attempt)
        std::this_thread::sleep_for(5ms);
    ASSERT_GE(waiting, pupils / 2) << "The stop would have come to logins that were not waiting.";
    program.terminate();

    std::map<int, int> statuses;
    for (QTcpSocket& socket : logins)
        ++statuses[readAnswer(socket).status];
    EXPECT_EQ(statuses[200] + statuses[503], pupils);
    ASSERT_GT(statuses[503], 0) << "The stop turned no login away.";
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(counted(), 0) << "A login answered 503 still counts as a wrong guess.";
}

TEST_F(Running, TwoIpv6NetworksOf56BitsCannotStopTheLoginsAtAName)
{
    if (!inNetworkOfItsOwn())
        return runInNetworkOfItsOwn();
    options.address = "fd00::1";
    launch();
    const Client owner = inIpv6Network(3);
    ASSERT_EQ(signUp("ada", "secret", false, owner), 200);

    // Every network of 64 bits in two of 56, which one customer may hold, guesses wrong until it may not.
    // Were each of 64 bits an address, the first 460 would stop all logins at her.
    for (const int network : {1, 2}) {
        for (int sub = 0; sub < 256; ++sub) {
            for (int guess = 0; guess < 5 && logIn("ada", "guess", inIpv6Network(network, sub)).status == 401;
                 ++guess) {
            }
        }
    }
    EXPECT_EQ(logIn("ada", "secret", owner).status, 200);
}

TEST_F(Running, TheLimitsOfAnAddressHoldAcrossTheIpv6NetworksOf64BitsInOneOf56)
{
    if (!inNetworkOfItsOwn())
        return runInNetworkOfItsOwn();
    options.address = "fd00::1";
    launch();
    ASSERT_EQ(signUp("ada", "secret", false, inIpv6Network(1)), 200);

    struct Limit {
        const char* what;
        int allowed;
        int status;
        std::function<int(const Client&, int)> attempt;
    };
    const Limit limits[] = {
        {"wrong guesses at a name", 5, 401,
         [this](const Client& from, int) { return logIn("ada", "guess", from).status; }},
        {"wrong guesses in all", 25, 401,
         [this](const Client& from, int count) {
             return logIn(QString("nobody%1").arg(count), "guess", from).status;
         }},
        {"right logins", 50, 200,
         [this](const Client& from, int) { return logIn("ada", "secret", from).status; }},
        {"new accounts", 10, 200,
         [this](const Client& from, int count) {
             return signUp(QString("new%1").arg(count), "x", false, from);
         }},
    };
    int network = 1;
    for (const auto& [what, allowed, status, attempt] : limits) {
        SCOPED_TRACE(what);
        ++network;
        for (int count = 0; count < allowed; ++count)
            ASSERT_EQ(attempt(inIpv6Network(network, count), count), status) << count;
        EXPECT_EQ(attempt(inIpv6Network(network, allowed), allowed), 429);
        EXPECT_EQ(attempt(inIpv6Network(100 + network), allowed + 1), status) << "A stranger was held to it.";
    }
}

TEST_F(Running, AfterSigtermItLetsNobodyInAndEndsOnceTheWriteUnderWayIsOver)
{
    launch();
    const Client ada = join("ada");
    QTcpSocket waiting;
    Store store(options.database);
    Database(store).write([&] {
        ASSERT_TRUE(begin(waiting, ada, "PUT", "user-update.php", "{'ID':'1','Level':'9','Gems':'0'}"));
        std::this_thread::sleep_for(200ms);
        program.terminate();
        bool refused = false;
        for (int attempt = 0; attempt < 100 && !refused; ++attempt) {
            std::this_thread::sleep_for(20ms);
            QTcpSocket newcomer;
            refused = !connect(newcomer);
        }
        EXPECT_TRUE(refused) << "A connection was let in after SIGTERM.";
    });
    EXPECT_EQ(readAnswer(waiting).status, 200);
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(sql("SELECT level FROM accounts"), QStringList{"9"});
}

TEST_F(Running, ASigtermAmidAStreamOfNewcomersEndsItCleanly)
{
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr{htonl(INADDR_LOOPBACK)}};
    for (int round = 0; round < 10; ++round) {
        launch();
        sockaddr_in server = address;
        server.sin_port = htons(port);
        // The port closes while newcomers are being taken on every thread.
        std::atomic<bool> streaming = true;
        std::vector<std::jthread> stream;
        for (int thread = 0; thread < 8; ++thread)
            stream.emplace_back([&] {
                for (int count = 0; streaming && count < 1'000'000; ++count) {
                    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
                    // A connect whose first knock is lost to a full queue would otherwise wait a second.
                    const timeval patience{.tv_sec = 0, .tv_usec = 50'000};
                    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
                    ::connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
                    ::close(socket);
                }
            });
        std::this_thread::sleep_for(200ms + 10ms * round);
        program.terminate();
        ASSERT_TRUE(program.waitForFinished());
        streaming = false;
        stream.clear();
        ASSERT_EQ(program.exitStatus(), QProcess::NormalExit) << "in round " << round;
        ASSERT_EQ(program.exitCode(), 0) << "in round " << round;
    }
}

TEST_F(Running, AWriteThatCannotGetItsTurnIsDroppedAndHoldsUpNoRead)
{
    const Client ada = join("ada");
    options.workTime = 3s;
    restart();

    Store store(options.database);
    Database(store).write([&] {
        std::list<QTcpSocket> writes(6);
        for (QTcpSocket& socket : writes)
            ASSERT_TRUE(begin(socket, ada, "PUT", "user-update.php", "{'ID':'1','Level':'9','Gems':'0'}"));
        EXPECT_EQ(list(ada, "friends.php").status, 200);
        EXPECT_FALSE(writes.front().waitForReadyRead(0)) << "The read had to wait for a write.";
        for (QTcpSocket& socket : writes)
            EXPECT_EQ(readAnswer(socket).status, 503);
    });
    server.reset();
    EXPECT_EQ(sql("SELECT level FROM accounts"), QStringList{"1"});
}

TEST_F(Running, AFloodOfWritesFromOneAddressKeepsNobodyElsesWriteOut)
{
    allowManyConnections();
    Client flooder = join("mallory");
    flooder.address = "127.0.0.2";
    const Client ada = join("ada");
    options.workTime = 5s;
    restart();

    // While the writer waits for the database, one address fills the queue of writes.
    Store store(options.database);
    std::list<QTcpSocket> flood(1100);
    QTcpSocket bystander;
    Database(store).write([&] {
        for (QTcpSocket& socket : flood)
            ASSERT_TRUE(
                begin(socket, flooder, "PUT", "user-update.php", "{'ID':'1','Level':'9','Gems':'0'}"));
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(begin(bystander, ada, "PUT", "user-update.php", "{'ID':'2','Level':'7','Gems':'0'}"));
        std::this_thread::sleep_for(500ms);
    });
    EXPECT_EQ(readAnswer(bystander).status, 200);
    EXPECT_EQ(sql("SELECT level FROM accounts WHERE id = 2"), QStringList{"7"});
}

TEST_F(Running, AFloodOfReadsFromOneAddressKeepsNobodyElsesReadOut)
{
    allowManyConnections();
    Client flooder = join("mallory");
    flooder.address = "127.0.0.2";
    const Client ada = join("ada");
    // The reading thread stops at its first request, so that the flood waits in the queue.
    const auto holding = std::make_shared<std::atomic<bool>>(true);
    options.now = [holding, now = options.now] {
        while (*holding)
            std::this_thread::sleep_for(10ms);
        return now();
    };
    const auto release = qScopeGuard([holding] { *holding = false; });
    restart();

    std::list<QTcpSocket> flood(1100);
    for (QTcpSocket& socket : flood)
        ASSERT_TRUE(begin(socket, flooder, "GET", "friends.php?current_user_id=1"));
    std::this_thread::sleep_for(1s);
    QTcpSocket bystander;
    ASSERT_TRUE(begin(bystander, ada, "GET", "friends.php?current_user_id=2"));
    std::this_thread::sleep_for(500ms);
    *holding = false;
    EXPECT_EQ(readAnswer(bystander).status, 200);
    EXPECT_EQ(readAnswer(flood.back()).status, 503);
}

TEST_F(Running, AFrozenPostgresHoldsUpNeitherTheWorkersNorTheEnd)
{
    if (!Store(options.database).isPostgres())
        GTEST_SKIP() << "It needs PostgreSQL.";
    options.workTime = 3s;
    restart();
    const Client ada = join("ada");
    ASSERT_EQ(publishLevel(ada, 2), 200);
    ASSERT_EQ(list(ada, "friends.php").status, 200);

    const QStringList backends = sql("SELECT pid FROM pg_stat_activity"
                                     " WHERE datname = current_database() AND pid <> pg_backend_pid()");
    const auto signalAll = [&backends](int signal) {
        for (const QString& backend : backends)
            kill(backend.toInt(), signal);
    };
    signalAll(SIGSTOP);
    EXPECT_EQ(publishLevel(ada, 3), 503);
    EXPECT_EQ(list(ada, "friends.php").status, 503);
    EXPECT_EQ(list(ada, "friends_leaderboard.php").column("Level"), "2");
    // The logins' connection is frozen still.
    server.reset();
    signalAll(SIGCONT);
}

TEST_F(Running, ACommitThatPostgresReadsTooLateDoesNotHappen)
{
    Store store(options.database);
    if (!store.isPostgres())
        GTEST_SKIP() << "It needs PostgreSQL.";
    signUp("ada");
    Database database(store);
    database.finishBy(QDeadlineTimer(3s));
    int backend = 0;
    try {
        database.write([&] {
            database.run("UPDATE accounts SET level = 9");
            backend = database.row<int>("SELECT pg_backend_pid()").value();
            kill(backend, SIGSTOP);
        });
        ADD_FAILURE() << "The commit was acknowledged.";
    } catch (const StorageFailure& failure) {
        EXPECT_EQ(failure.kind, StorageFailure::Kind::InDoubt);
    }
    ASSERT_NE(backend, 0);
    kill(backend, SIGCONT);
    EXPECT_EQ(sql("SELECT level FROM accounts"), QStringList{"1"});
}

TEST_F(Running, ATlsHandshakeThatStallsIsClosed)
{
    makeCertificate();
    options.patience = 1s;
    restart();
    for (const QByteArray begun : {"", "\x16\x03\x01\x02"}) {
        QTcpSocket socket;
        ASSERT_TRUE(connect(socket));
        socket.write(begun);
        EXPECT_EQ(readAnswer(socket).status, 0);
    }
}

TEST_F(Running, WithACertificateItSpeaksHttpsAndMarksTheCookieSecure)
{
    signUp("ada");
    makeCertificate();
    launch({"--tls-cert", options.tlsCertificate, "--tls-key", options.tlsKey});

    QSslConfiguration trust;
    trust.setCaCertificates(QSslCertificate::fromPath(options.tlsCertificate));
    QSslSocket socket;
    socket.setSslConfiguration(trust);
    socket.connectToHostEncrypted("127.0.0.1", port, "localhost");
    ASSERT_TRUE(socket.waitForEncrypted()) << socket.errorString().toStdString();
    socket.write(
        "POST /kinetra/login-datacode.php HTTP/1.1\r\nConnection: close\r\nContent-Type: application/json"
        "\r\nContent-Length: 38\r\n\r\n" +
        json("{'username':'ada','password':'secret'}"));

    const Answer login = readAnswer(socket);
    EXPECT_EQ(login.body, json("{'ID':1}"));
    EXPECT_TRUE(login.setCookie.endsWith("; Secure"));
    EXPECT_EQ(logIn("ada").status, 0);
}

} // namespace
} // namespace kinetra::server
