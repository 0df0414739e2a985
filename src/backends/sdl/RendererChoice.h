// Which SDL renderer fits the device. OpenGL on a real GPU draws rotated, translucent sprites
// far faster than SDL's software renderer; OpenGL on a software rasteriser (Mesa's llvmpipe,
// softpipe) costs ~100 ms to create, ~90 MB of memory and most of several cores at 60 frames a
// second, while SDL's own software renderer, blitting straight into the window without an
// OpenGL framebuffer, does the same frames at a fraction of that. SDL_RENDER_DRIVER forces
// either ("software" or "opengl").
#pragma once

#include <string>

namespace pw {

// What the machine tells about its OpenGL before any context is made (making one is the slow
// part, so the likely answer is found without it).
struct GlEnvironment {
    std::string libglAlwaysSoftware;  // $LIBGL_ALWAYS_SOFTWARE
    std::string galliumDriver;        // $GALLIUM_DRIVER
    bool onLinux = false;             // the checks on device nodes below mean something
    bool hasDriNode = false;          // /dev/dri/card* or /dev/dri/renderD*
    bool hasNvidiaNode = false;       // /dev/nvidia0 (the vendor's own driver)

    static GlEnvironment current();
};

// True when OpenGL here can only run on a software rasteriser: asked for by Mesa's variables,
// or a Linux machine with no GPU device node at all.
bool glIsSoftwareOnly(const GlEnvironment& env);

// True when an OpenGL renderer string (GL_RENDERER) names a software rasteriser.
bool isSoftwareRasteriser(const std::string& glRenderer);

}  // namespace pw
