#!/usr/bin/env bash
# The browser test as CTest runs it: installs what is missing (Debian's emscripten and
# chromium through scripts/setup, npm's playwright-core from the committed lock file), builds
# the web preset, then drives the page in headless Chromium (browser_test.js).
set -euo pipefail

here="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")" && pwd)"
root="$(cd "$here/../.." && pwd)"

bash "$root/web/build.sh"
if [[ ! -f "$here/node_modules/playwright-core/package.json" ]]; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
exec node "$here/browser_test.js" "$root/build/web/site" "$root/build/web/test-output"
