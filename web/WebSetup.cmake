# What the browser build needs before the engine's targets are made: the JSON library's header
# (emscripten's toolchain looks only inside its own sysroot, so Debian's copy is brought into
# the build tree) and C++ exceptions, which the engine uses to abandon a hook that meets an
# empty handle. Emscripten turns exception catching off unless asked. WebAssembly's own
# exceptions (Chrome 95, Firefox 100, Safari 15.2 on) cost nothing until one is thrown, where
# emscripten's JavaScript ones route every call that might throw through a JavaScript wrapper:
# the program is a fifth smaller and starts sooner.

set(PW_NLOHMANN_JSON_INCLUDE "/usr/include" CACHE PATH
    "Folder holding nlohmann/json.hpp (Debian's nlohmann-json3-dev)")
if(NOT EXISTS "${PW_NLOHMANN_JSON_INCLUDE}/nlohmann/json.hpp")
    message(FATAL_ERROR "nlohmann/json.hpp not found in ${PW_NLOHMANN_JSON_INCLUDE}: "
                        "install nlohmann-json3-dev (scripts/setup) or set PW_NLOHMANN_JSON_INCLUDE")
endif()
# Only the one folder: the host's /usr/include would mix glibc's headers into emscripten's.
set(PW_WEB_THIRD_PARTY "${CMAKE_BINARY_DIR}/third_party/include")
file(COPY "${PW_NLOHMANN_JSON_INCLUDE}/nlohmann" DESTINATION "${PW_WEB_THIRD_PARTY}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${PW_WEB_THIRD_PARTY}")

set(PW_WEB_EXCEPTIONS "-fwasm-exceptions" CACHE STRING
    "How the browser build catches C++ exceptions (-fexceptions: emscripten's JavaScript ones)")
add_compile_options(${PW_WEB_EXCEPTIONS})
add_link_options(${PW_WEB_EXCEPTIONS})

# Debian's emscripten runs its JavaScript tools with the system's node, which finds acorn and
# the other modules it needs only through NODE_PATH. The preset sets it too; the launcher makes
# a plain `ninja` in the build folder work as well.
set(PW_WEB_NODE_PATH "/usr/share/nodejs" CACHE PATH "NODE_PATH for emscripten's JavaScript tools")
set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${PW_WEB_NODE_PATH}")
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${PW_WEB_NODE_PATH}")
