#!/usr/bin/env bash
# Writes the browser build's sounds: every WAV in assets/sounds/ as an MP3 beside it, with
# lame (Debian package `lame`).
#
#   bash tools/make_web_sounds.sh
#
# MP3 is the one compressed format that Chromium, iOS Safari and SDL_mixer (desktop, and the
# SDL2_mixer port of emscripten, through mpg123) all decode: Ogg Vorbis and Opus are missing
# from older iOS Safari, AAC from SDL_mixer. The clips are mono at 22050 Hz with nothing above
# ~7 kHz, so variable bit rate at quality 6 (about 48 kbit/s) keeps them clean at about a
# seventh of the WAV's size (gzip leaves an MP3 as it is). The MP3 files are committed;
# tools/make_sounds.sh runs this after writing the WAVs. The output is the same on every run.
set -euo pipefail

dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../assets/sounds" && pwd)"
command -v lame >/dev/null || { echo "make_web_sounds: needs lame (apt-get install lame)" >&2; exit 1; }
for wav in "$dir"/*.wav; do
    # Mono, variable bit rate: its first frame is the Xing header with LAME's own, which notes
    # the encoder's delay, the silence MP3 puts before the sound (web/js/sound.js skips it). At
    # these rates a constant bit rate's frames are too small to hold that header.
    lame --quiet --noreplaygain -m m -V 6 -q 2 "$wav" "${wav%.wav}.mp3"
done
