#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/Scene.h"

namespace kinetra {

struct Routine::State {
    Frame frame;
    bool running = true;
    /// The moment at which the current step was due, or at which the next one is.
    GameTime due;
    /// Set while the routine waits for a condition and not for a time.
    std::function<bool()> condition;
    /// The routine that this one waits for, which may well refer to this one's locals.
    Routine awaited;
};

bool Routine::isRunning() const
{
    return m_state && m_state->running;
}

void Routine::cancel()
{
    if (!isRunning())
        return;
    m_state->running = false;
    m_state->awaited.cancel();
}

void Routine::await_suspend(Frame waiter) const
{
    waiter.promise().sleepUntilEndOf(*this);
}

Scheduler& Routine::promise_type::schedulerOf(Component& owner)
{
    return owner.scene().scheduler();
}

Routine Routine::promise_type::get_return_object()
{
    auto state =
        std::make_shared<State>(State{.frame = Frame::from_promise(*this), .due = m_scheduler.now()});
    m_state = state.get();
    m_scheduler.m_routines.push_back(state);
    return Routine(std::move(state));
}

void Routine::promise_type::return_void()
{
    m_state->running = false;
}

void Routine::promise_type::sleepFor(GameTime span)
{
    // A loop of empty waits must still let time pass.
    m_state->due += std::max(span, 1ms);
}

void Routine::promise_type::sleepUntil(std::function<bool()> condition)
{
    m_state->condition = std::move(condition);
}

void Routine::promise_type::sleepUntilEndOf(const Routine& other)
{
    m_state->awaited = other;
    sleepUntil([other] { return !other.isRunning(); });
}

Scheduler::~Scheduler()
{
    for (const auto& routine : m_routines) {
        routine->running = false;
        routine->frame.destroy();
    }
}

void Scheduler::advance(GameTime elapsed)
{
    m_now += elapsed;

    // By index, because a step may start more routines.
    for (std::size_t index = 0; index < m_routines.size(); ++index) // NOLINT(modernize-loop-convert)
        resumeWhileDue(*m_routines[index]);

    std::erase_if(m_routines, [](const auto& routine) {
        if (!routine->running)
            routine->frame.destroy();
        return !routine->running;
    });
}

void Scheduler::resumeWhileDue(Routine::State& routine)
{
    while (routine.running && (routine.condition ? routine.condition() : routine.due <= m_now)) {
        if (std::exchange(routine.condition, nullptr))
            routine.due = m_now;
        routine.frame.resume();
    }
}

} // namespace kinetra
