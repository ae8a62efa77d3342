/*
 * Takes the player's three maximums from the input fields into the record and has the rank
 * assessed from there. Each field's parsed signal leads to its own reader, so the values are
 * already stored when CalculateRank runs. Money and rank are refreshed in frame(), and show the
 * outcome without a further call.
 */
#include "training/plan/RankCalcManager.h"

#include "core/Log.h"
#include "record/Rank.h"
#include "training/rules/Assessment.h"

namespace kinetra {

RankCalcManager::RankCalcManager(const Shell& shell)
    : Controller(shell), PushupCount(scene()), SitupCount(scene()), SquatCount(scene())
{
    connect(&PushupCount, &MaximumInput::parsed, this, &RankCalcManager::ReadPushupInput);
    connect(&SitupCount, &MaximumInput::parsed, this, &RankCalcManager::ReadSitupsInput);
    connect(&SquatCount, &MaximumInput::parsed, this, &RankCalcManager::ReadSquatsInput);
}

void RankCalcManager::start()
{
    price = assessmentPrice;
    // The price, this flag and the last maximums are read once at the start, so later typing does
    // not alter them.
    affordable = record().Money >= assessmentPrice;
    lastPush = record().MaxPushups;
    lastSit = record().MaxSitups;
    lastSquat = record().MaxSquats;
    // The first assessment is a must, but a player who cannot pay for it would be trapped here.
    Return = hasRank(record()) || !affordable;
}

void RankCalcManager::frame()
{
    Money = "Money = " + QString::number(record().Money);
    rank = record().Rank;
}

void RankCalcManager::CalculateRank()
{
    // The results open only if the assessment went through.
    if (assessRank(record()))
        ResultsPopUp = true;
    else
        log::debug("not enough money");
}

} // namespace kinetra
