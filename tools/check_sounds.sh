#!/usr/bin/env bash
# Checks every clip in assets/sounds/: 16-bit PCM, mono, 22050 or 44100 Hz, peak below 0.9
# (about -1 dBFS), and prints each one's length and peak. Exits non-zero on the first rule a
# clip breaks, so it can guard a regeneration before the files are committed.
#
# Usage: bash tools/check_sounds.sh
set -euo pipefail

dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../assets/sounds" && pwd)"
bad=0
printf '%-26s %6s %3s %4s %8s %7s\n' file rate ch bits seconds peak
for f in "$dir"/*.wav; do
    rate=$(soxi -r "$f"); channels=$(soxi -c "$f"); bits=$(soxi -b "$f")
    encoding=$(soxi -e "$f"); seconds=$(soxi -D "$f")
    # The peak is the larger of the highest and the lowest sample (stat reports both).
    peak=$(sox "$f" -n stat 2>&1 | awk '/(Maximum|Minimum) amplitude/ { v = $3 < 0 ? -$3 : $3
                                        if (v > p) p = v } END { print p }')
    printf '%-26s %6s %3s %4s %8.3f %7.3f\n' "$(basename "$f")" "$rate" "$channels" "$bits" \
        "$seconds" "$peak"
    problem=""
    [[ "$rate" == 22050 || "$rate" == 44100 ]] || problem+=" rate"
    [[ "$channels" == 1 ]] || problem+=" channels"
    [[ "$bits" == 16 && "$encoding" == "Signed Integer PCM" ]] || problem+=" encoding"
    awk -v p="$peak" 'BEGIN { exit !(p < 0.9) }' || problem+=" peak"
    if [[ -n "$problem" ]]; then echo "  BAD:$problem"; bad=1; fi
done
echo "total size: $(du -sh "$dir" | cut -f1)"
exit "$bad"
