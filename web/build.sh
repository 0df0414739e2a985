#!/usr/bin/env bash
# Builds the browser build (preset "web") into build/web/site, installing emscripten and
# chromium first when they are missing. scripts/play --web, the browser test and the web
# benchmark all build through here; a lock keeps two of them from building at once.
set -euo pipefail

root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"

bash "$root/scripts/setup" web
cd "$root"
mkdir -p build
(
    flock 9
    [[ -f build/web/build.ninja ]] || cmake --preset web >/dev/null
    cmake --build --preset web
) 9>build/.web-build.lock
