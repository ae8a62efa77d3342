#pragma once

namespace kinetra::wagerKeys {

// Where `social/WagerBook` keeps the notes of the wagers in doubt. They go with the hero whose coins they
// staked, so a hero that is replaced takes them along.
constexpr auto notes = "WagerNotes";
constexpr auto change = "WagerChange";

} // namespace kinetra::wagerKeys
