/*
 * Checks by table the two tests for software rendering: one judges from environment variables and
 * device nodes, the other from the renderer's name. Both work on plain values passed in, so the
 * results do not depend on the machine running them.
 */
#include <gtest/gtest.h>

#include "backends/sdl/RendererChoice.h"

namespace pw {
namespace {

TEST(RendererChoice, SoftwareOnlyFromMesaVariablesAndMissingDeviceNodes) {
    struct Case {
        const char* what;
        // In order: LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER, whether this is Linux, whether a GPU
        // node exists, and whether the vendor's own driver is there. The variable cases keep a GPU
        // node present, so a true result there comes from the variable alone.
        GlEnvironment env;
        bool softwareOnly;
    };
    const Case cases[] = {
        {"a GPU node", {"", "", true, true, false}, false},
        {"the vendor's own driver", {"", "", true, false, true}, false},
        {"no GPU node on Linux", {"", "", true, false, false}, true},
        {"not Linux: nodes tell nothing", {"", "", false, false, false}, false},
        {"LIBGL_ALWAYS_SOFTWARE=1", {"1", "", true, true, false}, true},
        {"LIBGL_ALWAYS_SOFTWARE=true", {"true", "", true, true, false}, true},
        {"LIBGL_ALWAYS_SOFTWARE=0", {"0", "", true, true, false}, false},
        {"LIBGL_ALWAYS_SOFTWARE=false", {"false", "", true, true, false}, false},
        {"GALLIUM_DRIVER=llvmpipe", {"", "llvmpipe", true, true, false}, true},
        {"GALLIUM_DRIVER=softpipe", {"", "softpipe", true, true, false}, true},
        {"GALLIUM_DRIVER=radeonsi", {"", "radeonsi", true, true, false}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(glIsSoftwareOnly(c.env), c.softwareOnly) << c.what;
}

TEST(RendererChoice, RendererStringsOfSoftwareRasterisers) {
    struct Case {
        const char* name;
        bool software;
    };
    // "LLVM" and "Mesa" also occur in the names of real GPUs here, so neither word is enough to
    // call a renderer software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"Mali-G52", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isSoftwareRasteriser(c.name), c.software) << c.name;
}

}  // namespace
}  // namespace pw
