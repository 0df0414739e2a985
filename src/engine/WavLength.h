// The length of a RIFF/WAVE sound read from its header, so a clip knows how long it plays
// without decoding it (the headless backend never decodes at all).
#pragma once

#include <string>

namespace pw {

// Length in seconds of PCM (integer or float) WAVE bytes: the data chunk's size over the
// format's byte rate. A data chunk claiming more bytes than the file holds counts only what
// is there. False with `err` set for anything that is not a PCM WAVE file.
bool readWavLength(const std::string& bytes, float& seconds, std::string& err);

}  // namespace pw
