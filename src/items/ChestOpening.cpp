/*
 * Turns a chest's look and contents into rows and plays the reveal as a timed coroutine: the lid,
 * the prizes one by one, then the flag that lets close() work.
 */
#include "items/ChestOpening.h"

#include "items/ItemRows.h"

namespace kinetra {

void ChestOpening::reveal(const ChestKind& kind, const ChestContents& contents, const Pace& pace)
{
    reveal(chestRow(kind.title, catalogue().chests[kind.look]),
           {pieceRow(contents.pieces[0]), pieceRow(contents.pieces[1]), consumableRow(*contents.consumable)},
           pace);
}

// The parameters are taken by value because the coroutine goes on after its first wait, when the
// caller's temporaries are gone.
Routine ChestOpening::reveal(Row look, QList<Row> items, Pace pace)
{
    lidOpen = false;
    finished = false;
    prizesShown = 0;
    chest = look;
    ItemsGained.show(items);
    showing = true;

    co_await wait(pace.lid);
    lidOpen = true;
    for (const GameTime pause : pace.prizes) {
        co_await wait(pause);
        prizesShown = prizesShown + 1;
    }
    co_await wait(pace.button);
    finished = true;
}

} // namespace kinetra
