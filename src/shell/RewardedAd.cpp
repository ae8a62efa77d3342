/*
 * Takes one advert at a time from loading to reward. The loaded flag joins the two routines:
 * loading sets it from the outcome, and showing needs it and uses it up.
 */
#include "shell/RewardedAd.h"

#include "core/Log.h"
#include "platform/AdvertService.h"
#include "platform/Settings.h"

namespace kinetra {

void RewardedAd::wake()
{
    if (!platform().adverts.isInitialised())
        platform().adverts.initialise(platform().settings.advertGameId);
}

Routine RewardedAd::LoadAd()
{
    const QString& unit = platform().settings.advertUnit;
    log::debug("Loading Ad: " + unit);
    const Pending<AdvertService::Loaded> loading;
    platform().adverts.load(unit, loading.receiver());

    const AdvertService::Loaded loaded = co_await loading;
    m_loaded = static_cast<bool>(loaded);
    if (loaded)
        log::debug("Ad Loaded: " + unit);
    else
        log::warning("Error loading Ad Unit " + unit + ": " + loaded.error());
}

Routine RewardedAd::ShowAd()
{
    if (!m_loaded || !applies())
        co_return;
    // Cleared before the wait, so that a second press during the showing ends at the check above
    // and one loaded advert cannot pay twice.
    m_loaded = false;

    const QString& unit = platform().settings.advertUnit;
    const Pending<AdvertService::Shown> showing;
    platform().adverts.show(unit, showing.receiver());

    const AdvertService::Shown shown = co_await showing;
    if (!shown) {
        log::warning("Error showing Ad Unit " + unit + ": " + shown.error());
    } else if (*shown == AdvertService::Completion::Completed) {
        // The grant precedes the signal, so that its listeners find the reward already in the
        // record.
        grant();
        Q_EMIT rewarded();
    }
    // This is reached after a failed or unfinished showing too, since the advert is used up either
    // way.
    if (repeats())
        LoadAd();
}

} // namespace kinetra
