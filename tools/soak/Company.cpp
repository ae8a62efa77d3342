#include "soak/Company.h"

#include "core/Json.h"
#include "journey/Steps.h"
#include "relay/Relay.h"
#include "soak/Caller.h"

#include <QScopedValueRollback>

namespace kinetra::soak {
namespace {

QByteArray insist(Caller& caller, const QByteArray& line, const QString& body = {})
{
    const Caller::Reply reply = caller.send({line, body.toUtf8()});
    journey::require(reply.status == 200, line + " was refused: " + reply.body);
    return reply.body;
}

/// Of the first row of one of the caller's lists.
QString firstId(Caller& caller, const QByteArray& script)
{
    const auto list = JsonValue::parse(insist(caller, "GET " + script + "?current_user_id=" + caller.id()));
    return list->elements().at(0).member("ID").value().dump();
}

/// Each company is set up from a loopback address of its own, so that no limit that the server keeps for an
/// address can refuse it: neither those that the random presses from 127.0.0.1 may well have reached, nor
/// those that earlier set-ups used, which a clock turned back brings into the server's memory again.
QHostAddress nextSetUpAddress()
{
    static quint32 companies = 0;
    return QHostAddress(QHostAddress("127.0.1.0").toIPv4Address() + ++companies);
}

Caller newAccount(const journey::World& world, const QString& name, const QHostAddress& address)
{
    Caller caller(world.serverOptions(), address);
    const QString login = QString(R"({"username":"%1","password":"%1","anonymous":false})").arg(name);
    insist(caller, "POST users.php", login);
    insist(caller, "POST login-datacode.php", login);
    insist(caller, "PUT user-update.php", R"({"ID":"","Level":"40","Gems":"0"})");
    insist(caller, "POST event_logs.php",
           QString(R"({"event_id":%1,"current_user_id":%2,"rating":900,"kills":2})")
               .arg(firstId(caller, "event.php"), caller.id()));
    return caller;
}

void askFriendship(Caller& from, const Caller& to)
{
    insist(from, "POST friendreqs.php",
           QString(R"({"current_user_id":%1,"requested_user_id":%2})").arg(from.id(), to.id()));
}

void challenge(Caller& from, const Caller& to, int minutes)
{
    insist(from, "POST challengereqs.php",
           QString(R"({"current_user_id":%1,"requested_user_id":%2,"amount":100,"type_id":2,"duration":%3})")
               .arg(from.id(), to.id(), QString::number(minutes)));
}

void startRace(Caller& from, Caller& leader, int minutes)
{
    challenge(from, leader, minutes);
    const QString race = firstId(leader, "challengereqs.php");
    insist(leader, "PATCH challengereqs.php",
           QString(R"({"challenge_id":%1,"status":"Accepted"})").arg(race));
    insist(leader, "PATCH challenge_update.php",
           QString(R"({"challenge_id":%1,"addressee_count":5,"requester_count":""})").arg(race));
}

} // namespace

void settleInCompany(journey::World& world, const QString& name)
{
    world.switchPlayer(name);
    world.startServer();
    const QHostAddress address = nextSetUpAddress();
    Caller player = newAccount(world, name, address);
    Caller companion = newAccount(world, name + "'s friend", address);
    Caller stranger = newAccount(world, name + "'s fan", address);

    askFriendship(companion, player);
    insist(player, "PATCH friendreqs.php",
           QString(R"({"req_id":%1,"status":"Accepted"})").arg(firstId(player, "friendreqs.php")));
    askFriendship(stranger, player);
    startRace(companion, player, 1);
    world.pass(2min);
    startRace(companion, player, 30);
    challenge(companion, player, 5);
    challenge(companion, player, 60);
    challenge(player, companion, 15);

    journey::playFile(world, KINETRA_STEPS_DIR "/rich-hero.steps");
    // The game logs in through a relay, whose connections come from the set-up's address.
    const Relay relay(world.serverOptions().port, address);
    const QScopedValueRollback routed(world.serverRoute, relay.address());
    for (const QString& step :
         QStringList{"start", "tap OpenLogin", "type UsernameLogin " + name, "type PasswordLogin " + name,
                     "tap LoginButtonPressed", "tap LoadData", "scene 7", "quit"})
        journey::playStep(world, step);
}

} // namespace kinetra::soak
