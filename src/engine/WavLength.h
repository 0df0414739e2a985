// The length of a RIFF/WAVE sound read from its header, so a clip knows how long it plays
// without decoding it (the headless backend never decodes at all).
#pragma once

#include <cstdint>
#include <string>

namespace pw {

// Length in seconds of PCM (integer or float) WAVE bytes: the data chunk's size over the
// format's byte rate. A data chunk claiming more bytes than the file holds counts only what
// is there. False with `err` set for anything that is not a PCM WAVE file.
bool readWavLength(const std::string& bytes, float& seconds, std::string& err);

// The same from the start of a file (at least up to the data chunk's header) and the file's
// whole size: the data counts as far as the file goes. With UINT64_MAX, as far as the header
// says, for a file that is the header alone while the sound itself is kept elsewhere.
bool readWavLength(const std::string& bytes, uint64_t fileBytes, float& seconds,
                   std::string& err);

}  // namespace pw
