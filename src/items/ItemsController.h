#pragma once

#include "catalogue/Catalogue.h"
#include "shell/Controller.h"

namespace kinetra {

/// A controller that looks things up in the catalogue: the base of those in this folder.
class ItemsController : public Controller {
    KINETRA_COMPONENT

public:
    ItemsController(const Shell& shell, const Catalogue& catalogue)
        : Controller(shell), m_catalogue(catalogue)
    {
    }

protected:
    const Catalogue& catalogue() const { return m_catalogue; }
    const ItemDatabase& itemDatabase() const { return m_catalogue.itemDatabase; }

private:
    const Catalogue& m_catalogue;
};

} // namespace kinetra
