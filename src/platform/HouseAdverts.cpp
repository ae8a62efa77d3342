/*
 * Replaces a video with a countdown: show() stores the callback and sets the time, advance() runs
 * it down, and end() reports how it went. The stored callback is itself the mark that something is
 * showing.
 */
#include "platform/HouseAdverts.h"

namespace kinetra {

void HouseAdverts::load(const QString&, std::function<void(Loaded)> onLoaded)
{
    onLoaded(m_initialised ? Loaded(Done{})
                           : Loaded(QString("NotInitialised - the service has not been started")));
}

void HouseAdverts::show(const QString&, std::function<void(Shown)> onShown)
{
    if (isShowing())
        return onShown(QString("AlreadyShowing - another advert is on screen"));
    m_onShown = std::move(onShown);
    m_timeLeft = showTime;
}

void HouseAdverts::advance(std::chrono::milliseconds elapsed)
{
    m_timeLeft -= std::min(elapsed, m_timeLeft);
    if (m_timeLeft.count() == 0)
        end(Completion::Completed);
}

void HouseAdverts::end(Completion completion)
{
    // Emptied before it is called, so the callback may start the next showing at once.
    if (isShowing())
        std::exchange(m_onShown, nullptr)(completion);
}

} // namespace kinetra
