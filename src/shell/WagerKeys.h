#pragma once

namespace kinetra::wagerKeys {

// Where `social/WagerBook` keeps the notes of the wagers in doubt. They go with the hero whose coins they
// staked, so a hero that is replaced takes them along.
constexpr auto notes = "WagerNotes";
constexpr auto change = "WagerChange";
/// The notes of the heroes that a launch could not read, each known by the content of the file that it was
/// set aside as, until that file is the save again.
constexpr auto aside = "WagerNotesAside";

} // namespace kinetra::wagerKeys
