/*
 * Passes time and skips on to the adverts, then copies their state into the properties that the
 * window shows.
 */
#include "app/AdvertScreen.h"

#include "platform/HouseAdverts.h"

namespace kinetra {

bool AdvertScreen::advance(GameTime elapsed)
{
    if (!m_adverts.isShowing())
        return false;
    m_adverts.advance(elapsed);
    refresh();
    return true;
}

void AdvertScreen::SkipAd()
{
    m_adverts.skip();
    refresh();
}

void AdvertScreen::refresh()
{
    showing = m_adverts.isShowing();
    // Rounded up, so 4.2 seconds show as 5, and 0 appears only when no time is left.
    secondsLeft = static_cast<int>(std::chrono::ceil<std::chrono::seconds>(m_adverts.timeLeft()).count());
    progress = 1 - std::chrono::duration<double>(m_adverts.timeLeft()) / HouseAdverts::showTime;
}

} // namespace kinetra
