#pragma once

#include <QObject>
#include <QtQmlIntegration>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kinetra {

using namespace std::chrono_literals;

/// A span or a point on the game's clock, which only ever runs forward.
using GameTime = std::chrono::milliseconds;

class Component;
class Scheduler;

/// A step routine: a member coroutine of a `Component`. It runs at once up to its first `co_await`, is
/// resumed by its scene's frames, and ends with its scene. The value is only a handle; dropping it lets the
/// routine run on.
///
/// Take arguments by value, since a routine outlives its caller. GCC 12 mishandles braced temporaries inside
/// a `co_await` expression, so give those a name first.
class Routine {
    Q_GADGET
    QML_ANONYMOUS

    struct State;

public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;

    bool isRunning() const;

    /// The routine is never resumed again, nor is the one that it is awaiting.
    void cancel();

    /// Awaiting a routine waits for its end.
    bool await_ready() const { return !isRunning(); }
    void await_suspend(Frame waiter) const;
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

struct Routine::promise_type {
    template <class Owner, class... Arguments>
    explicit promise_type(Owner&& owner, const Arguments&...) : m_scheduler(schedulerOf(owner))
    {
    }

    Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void();
    [[noreturn]] void unhandled_exception() { std::terminate(); }

    void sleepFor(GameTime span);
    void sleepUntil(std::function<bool()> condition);
    void sleepUntilEndOf(const Routine& other);

private:
    static Scheduler& schedulerOf(Component& owner);

    Scheduler& m_scheduler;
    State* m_state = nullptr;
};

/// Owns the routines of one scene and resumes them as its time passes.
class Scheduler {
public:
    Scheduler() = default;
    Q_DISABLE_COPY_MOVE(Scheduler)
    ~Scheduler();

    /// The time since the scene was made.
    GameTime now() const { return m_now; }

    void advance(GameTime elapsed);

private:
    friend struct Routine::promise_type;

    void resumeWhileDue(Routine::State& routine);

    GameTime m_now{0};
    std::vector<std::shared_ptr<Routine::State>> m_routines;
};

/// `co_await wait(2s)`. A chain of waits does not drift, however the frames fall.
inline auto wait(GameTime span)
{
    struct Wait : std::suspend_always {
        GameTime span;
        void await_suspend(Routine::Frame frame) const { frame.promise().sleepFor(span); }
    };
    return Wait{{}, span};
}

/// `co_await until([this] { return m_ready; })`. The condition is tested now and then once a frame.
template <std::predicate Condition>
auto until(Condition condition)
{
    struct Until {
        Condition condition;
        bool await_ready() const { return condition(); }
        void await_suspend(Routine::Frame frame) const { frame.promise().sleepUntil(condition); }
        void await_resume() const {}
    };
    return Until{std::move(condition)};
}

/// A value that a callback will deliver, for a routine to await. If the routine has ended by then, it is
/// dropped.
template <class Value>
class Pending {
public:
    std::function<void(Value)> receiver() const
    {
        return [slot = m_slot](Value value) { *slot = std::move(value); };
    }

    bool await_ready() const { return m_slot->has_value(); }
    void await_suspend(Routine::Frame frame) const
    {
        frame.promise().sleepUntil([slot = m_slot] { return slot->has_value(); });
    }
    Value await_resume() const { return std::move(m_slot->value()); }

private:
    std::shared_ptr<std::optional<Value>> m_slot = std::make_shared<std::optional<Value>>();
};

} // namespace kinetra
