#pragma once

#include "shell/Controller.h"
#include "social/rules/WagerNotes.h"

namespace kinetra {

/// Keeps the wager notes in the preferences, in step with the coins in the save file. Every scene holds one,
/// since whichever comes first after a crash must put the two in step again before any coin moves.
class WagerBook : public Controller {
    KINETRA_COMPONENT

public:
    using Controller::Controller;

    /// Those of this account on this server.
    QList<WagerNote> notes() const;
    std::optional<WagerNote> find(const WagerNote& request) const;

    // Each of these changes both the notes and the coins, or neither if one of them cannot be saved.

    /// Dates the note and takes its stake. If the same request is noted already, its stake serves for both.
    [[nodiscard]] bool open(WagerNote note);
    [[nodiscard]] bool close(const WagerNote& request, int coinsDue);

protected:
    void wake() override;

private:
    QString owner() const;
    QList<WagerNote> everybodysNotes() const;
    QList<WagerNote> notesWithout(const WagerNote& request) const;
    bool commit(const QList<WagerNote>& notes, int coins);
    bool save();
};

} // namespace kinetra
