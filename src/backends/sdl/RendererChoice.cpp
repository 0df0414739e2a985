/*
 * Tells whether OpenGL would run on a software rasteriser, first from a snapshot of the machine
 * and later from a renderer string. GlEnvironment::current gathers the variables and device nodes;
 * glIsSoftwareOnly then judges that struct alone, without reading the system again. Both answers
 * match names through namesSoftware, which ignores case and accepts a name anywhere in the text.
 */
#include "backends/sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace pw {

namespace {

std::string lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string envOr(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool anyDriNode() {
    std::error_code ec;
    // With the error code, a missing /dev/dri gives an empty range instead of an exception, so the
    // answer is false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
}

// Mesa's software rasterisers by the names they give in GL_RENDERER and GALLIUM_DRIVER.
constexpr std::array<std::string_view, 5> kSoftwareNames = {"llvmpipe", "softpipe", "swrast",
                                                            "software rasterizer", "swr"};

bool namesSoftware(const std::string& text) {
    const std::string t = lower(text);
    return std::any_of(kSoftwareNames.begin(), kSoftwareNames.end(),
                       [&](std::string_view n) { return t.find(n) != std::string::npos; });
}

}  // namespace

GlEnvironment GlEnvironment::current() {
    GlEnvironment env;
    env.libglAlwaysSoftware = envOr("LIBGL_ALWAYS_SOFTWARE");
    env.galliumDriver = envOr("GALLIUM_DRIVER");
#ifdef __linux__
    env.onLinux = true;
    env.hasDriNode = anyDriNode();
    std::error_code ec;
    env.hasNvidiaNode = std::filesystem::exists("/dev/nvidia0", ec);
#endif
    return env;
}

bool glIsSoftwareOnly(const GlEnvironment& env) {
    const std::string always = lower(env.libglAlwaysSoftware);
    // Unset, empty, "0" and "False" fall through to the next checks; "1" or any other text returns
    // true.
    if (!always.empty() && always != "0" && always != "false") return true;
    if (!env.galliumDriver.empty() && namesSoftware(env.galliumDriver)) return true;
    return env.onLinux && !env.hasDriNode && !env.hasNvidiaNode;
}

bool isSoftwareRasteriser(const std::string& glRenderer) { return namesSoftware(glRenderer); }

}  // namespace pw
