#!/usr/bin/env bash
# Renders every sprite to PNG for a visual check: at its own size and at 48 px (the smallest
# size a child sees on a phone). With SDL2_image's headers at hand it also renders them through
# SDL2_image, the parser the game itself uses, and reports any sprite it fails to load.
#
# Usage: bash tools/render_sprites.sh [OUT_DIR]     (default: /tmp/pw_sprite_check)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
sprites="$here/../assets/sprites"
out="${1:-/tmp/pw_sprite_check}"
mkdir -p "$out/full" "$out/48" "$out/sdl"

for f in "$sprites"/*.svg; do
    name="$(basename "$f" .svg)"
    rsvg-convert "$f" -o "$out/full/$name.png"
    rsvg-convert -w 48 -h 48 --keep-aspect-ratio "$f" -o "$out/48/$name.png"
done
echo "rsvg-convert: $(ls "$out/full" | wc -l) sprites rendered into $out/full and $out/48"

if pkg-config --exists SDL2_image 2>/dev/null; then
    g++ -std=c++20 -O1 -Wall -Wextra -Werror "$here/svg_sdl_render.cpp" -o "$out/svg_sdl_render" \
        $(pkg-config --cflags --libs SDL2_image sdl2)
    "$out/svg_sdl_render" "$out/sdl" "$sprites"/*.svg
fi
