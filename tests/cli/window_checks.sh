#!/usr/bin/env bash
# The game in a real X window (Xvfb): real mouse clicks and drags sent with xdotool reach
# it, a screenshot is saved, and Escape ends the program with exit code 0.
#   window_checks.sh <path to pizza-workshop>
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/session.sh" <<SESSION
set -u
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --trace "$work/trace.txt" --prefs "$work/prefs" \
    --screenshot "$work/shot.png" --at-frame 20 &
pid=\$!
wid=\$(xdotool search --sync --name "Pizza Workshop" | head -n 1)
sleep 1
# The demo's button sits in the top-right corner; the tomato on the counter, the plate right.
xdotool mousemove --window "\$wid" 1185 92 click 1
sleep 0.5
xdotool mousemove --window "\$wid" 373 520 mousedown 1
for x in 420 500 600 700 800 900 940; do xdotool mousemove --window "\$wid" \$x 530; sleep 0.05; done
xdotool mouseup 1
sleep 1.5
xdotool key --window "\$wid" Escape
wait \$pid
echo "exit \$?" >"$work/exit.txt"
SESSION

# The game must open a real X window here, whatever driver the caller chose.
timeout 60 xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/session.sh"
passed=0
failed=0
expect() {
    if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
expect "Escape ends the program with exit 0" '[[ "$(cat "$work/exit.txt" 2>/dev/null)" == "exit 0" ]]'
expect "a click reaches the UI button" 'grep -q " log demo button pressed$" "$work/trace.txt"'
expect "a drag carries the tomato to the plate" 'grep -q " log Tomato is on the plate$" "$work/trace.txt"'
expect "the screenshot is a PNG" '[[ "$(head -c 4 "$work/shot.png" | tail -c 3)" == "PNG" ]]'
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
