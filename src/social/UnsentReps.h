#pragma once

#include "shell/Controller.h"
#include "social/rules/Challenges.h"

namespace kinetra {

/// The counts of races that the server does not have yet. They are kept in the preferences, and sent again
/// from every scene until the server has them or the race has ended.
class UnsentReps : public Controller {
    KINETRA_COMPONENT

public:
    using Controller::Controller;

    /// The player's count in the race, with what the server lacks.
    int countIn(const Race& race) const;

    /// Remembers a count that is still rising.
    void keep(const Race& race, int reps);
    /// Sends a count, and tells of the first reply.
    Routine handIn(Race race, int reps, std::function<void(const WebReply&)> onReply = {});

    /// Whether a failed upload is worth another try.
    static bool willRetry(const WebReply& reply);

Q_SIGNALS:
    /// A count has got through at a later try.
    void resent();

protected:
    void start() override { resend(); }

private:
    struct Count {
        int challenge = 0, reps = 0;
        bool asRequester = false;
        QString owner;
        KINETRA_FIELDS(challenge, reps, asRequester, owner)
    };

    Count countOf(const Race& race, int reps) const;
    QList<Count> everybodysCounts() const;
    QList<Count> counts() const;
    QList<Count> countsWithout(const Count& upTo) const;
    Pending<WebReply> upload(const Count& count) const;
    void forgetIfFinal(const Count& count, const WebReply& reply);
    void resend(GameTime delay = 0s);
    Routine resending(GameTime delay);

    /// By race. A list that was asked for before an upload can arrive after it.
    QHash<int, int> m_acknowledged;
    Routine m_resending;
};

} // namespace kinetra
