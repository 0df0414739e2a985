// Saves what the renderer has drawn so far (before it is presented) as a PNG file.
#pragma once

#include <string>

struct SDL_Renderer;

namespace pw {

// Reads the whole output, letterbox bars included. Logical size, viewport and scale are reset
// for the read (otherwise only the viewport comes back) and restored after it.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& whyNot);

}  // namespace pw
