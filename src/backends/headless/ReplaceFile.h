// Replacing a small file of ours (the preferences, a kept pizza) so that a crash or a full disk
// at any moment leaves either the old text or the new one under its name, never half of either.
#pragma once

#include <string>

namespace pw {

// Writes `text` to PATH.new, flushes it to the disk and renames it over PATH. False with
// `whyNot` (naming the path) when any step failed; PATH is then as it was and PATH.new gone.
bool replaceFile(const std::string& path, const std::string& text, std::string& whyNot);

}  // namespace pw
