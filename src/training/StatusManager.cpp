/*
 * Runs the home screen's own small features around its child controllers. Each start may raise a
 * partner popup, brings the record's bonuses up to date, asks the server for friend requests and
 * then prompts two of the children. The stats panel is filled only when it is opened, while the
 * rebirth line is rebuilt in every frame.
 */
#include "training/StatusManager.h"

#include "catalogue/Catalogue.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/Replies.h"
#include "training/rules/DerivedStats.h"
#include "training/rules/Rebirth.h"

namespace kinetra {
namespace {

/// The badge needs to know no more of a request than that it is one.
struct AnyRequest {
    QString ID;
    KINETRA_FIELDS(ID)
};

} // namespace

// The children get the parameter and not m_catalogue, which is declared after them and so is not
// yet bound while they are built.
StatusManager::StatusManager(const Shell& shell, const Catalogue& catalogue)
    : Controller(shell), failure(shell, catalogue), hardening(shell), sideChallenges(shell, catalogue),
      eventChallenges(shell, catalogue), keyChest(shell, catalogue), gifts(shell, catalogue),
      rebirth(shell, catalogue), m_catalogue(catalogue)
{
}

void StatusManager::start()
{
    offerPartner();
    clearDefaultDodgeBonus(record());
    refreshRebirthBonus(record(), m_catalogue.rebirthTiers);

    // This suspends at its web request, and start goes on without waiting for the reply.
    ViewFreindRequests();
    hardening.LevelUpReward();
    sideChallenges.CheckChallenges();
}

void StatusManager::frame()
{
    RebirthDisplayText = record().PlayerRace + " (" + formatted(percent(record().RebirthXpBonus)) + "%)";
}

void StatusManager::OpenStats()
{
    if (!mayOpen())
        return;
    // The lines are a snapshot, so a change to the record shows only when the panel is opened
    // again.
    const DerivedStats stats = shownStats(record());
    StatsDetails = QStringList{
        QString("Speed - %1").arg(stats.speed),
        QString("Damage - %1").arg(stats.damage),
        QString("Defence - %1%").arg(stats.defence),
        QString("Dodge Chance - %1%").arg(formatted(stats.dodge)),
        QString("Stamina Reduction - %1%").arg(stats.staminaReduction),
        QString("Critical Hit Chance - %1%").arg(stats.critical),
    };
    DetailedStats = true;
}

void StatusManager::offerPartner()
{
    const QString region = platform().device.regionCode();
    log::debug("Country code: " + region);
    // One start in four passes the draw, and then only for region GB with a link configured. The
    // second draw picks one of the two popups with equal chance.
    if (random().between(1, 4) == 1 && region == "GB" && !platform().settings.partnerLink.isEmpty())
        (random().between(1, 2) == 1 ? ZiruPopUp1 : ZiruPopUp2) = true;
}

void StatusManager::ViewZiru()
{
    platform().device.openLink(platform().settings.partnerLink);
}

Routine StatusManager::ViewFreindRequests()
{
    const WebReply reply = co_await api().QueryGet("friendreqs.php", "current_user_id", record().playerID);
    // A failed request leaves the badge as it was, whereas a reply that cannot be read as a list
    // clears it below.
    if (!reply.ok())
        co_return;
    log::debug("Received: " + QString::fromUtf8(reply.body));
    const auto requests = readList<AnyRequest>(reply.body);
    FreindRequests = requests && !requests->isEmpty();
}

} // namespace kinetra
