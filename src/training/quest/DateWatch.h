#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// Turns the record's day keys as the date changes, so that what is done after midnight counts for the new
/// day. Every scene that counts for the key hunt holds one, ahead of its other controllers.
class DateWatch : public Controller {
    KINETRA_COMPONENT

public:
    using Controller::Controller;

    /// While this says so, the old day is left as it stands.
    std::function<bool()> held = [] { return false; };

Q_SIGNALS:
    /// The date has changed under the open scene.
    void turned();

protected:
    void start() override { turn(); }
    void startAgain() override { turn(); }
    void frame() override;

private:
    void turn();

    QDate m_date;
};

} // namespace kinetra
