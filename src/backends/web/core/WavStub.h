// Sounds in the browser are fetched and decoded by the browser itself, so the game's data
// package carries only each WAVE file's header, cut just after the data chunk's header (the
// build makes these stubs). The engine reads a clip's length from its file; restoring a stub
// to its full size (the missing samples read as silence) makes that length come out exactly
// as from the real file, without downloading the sound twice.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pw::web {

// The size the whole file had: the end of the data chunk that `header` (the first bytes of a
// RIFF/WAVE file, at least up to the data chunk's header) announces. nullopt when it is not a
// WAVE header or has no data chunk header in it.
std::optional<uint64_t> wavFullSize(const std::string& header);

// Grows every .wav stub in `dir` back to its full size. Returns how many it grew; files that
// are already whole, or not WAVE files, are left as they are. Lines for the debug log go to
// `problems` (one per file that could not be read or grown).
int restoreWavStubs(const std::string& dir, std::string& problems);

}  // namespace pw::web
