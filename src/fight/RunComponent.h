#pragma once

#include "fight/rules/DungeonRun.h"
#include "shell/Controller.h"

namespace kinetra {

/// The base of the components that each show one side of a dungeon run.
class RunComponent : public Controller {
    KINETRA_COMPONENT

public:
    RunComponent(const Shell& shell, DungeonRun& run, const Catalogue& catalogue)
        : Controller(shell), m_run(run), m_catalogue(catalogue)
    {
    }

protected:
    DungeonRun& run() const { return m_run; }
    const Catalogue& catalogue() const { return m_catalogue; }

private:
    DungeonRun& m_run;
    const Catalogue& m_catalogue;
};

} // namespace kinetra
