#!/usr/bin/env bash
# The game in a real X window (Xvfb): real mouse clicks and drags sent with xdotool reach
# it, a screenshot is saved, and Escape ends the program with exit code 0. A second session
# goes from the main menu to a dish's level with the mouse alone, swiping the dish pages.
#   window_checks.sh <path to pizza-workshop>
set -u
game=$1
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each session waits for what the game itself reports before its next move (its first frame on
# standard error, the trace's lines), never for a fixed time: a busy machine only makes it slower.
cat >"$work/wait.sh" <<'WAIT'
# until_seen <file> <extended regex> [seconds, default 30] [lines, default 1]: waits until that
# many lines of the file match; fails (and says what it waited for) when the time runs out or
# the game has gone.
until_seen() {
    local file=$1 pattern=$2 tenths=$((${3:-30} * 10)) lines=${4:-1}
    local seen
    while seen=$(grep -cE "$pattern" "$file" 2>/dev/null); ((${seen:-0} < lines)); do
        if ((tenths-- <= 0)) || ! kill -0 "$pid" 2>/dev/null; then
            echo "window session: gave up waiting for /$pattern/ in $file" >&2
            return 1
        fi
        sleep 0.1
    done
}
WAIT

cat >"$work/session.sh" <<SESSION
set -u
source "$work/wait.sh"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy PW_REPORT_FRAMES=1 "$game" --seed 1 \
    --scene-file "$repo/assets/demo/demo.json" --trace "$work/trace.txt" --prefs "$work/prefs" \
    --screenshot "$work/shot.png" --at-frame 20 2>"$work/session.err" &
pid=\$!
wid=\$(xdotool search --sync --onlyvisible --name "Pizza Workshop" | head -n 1)
until_seen "$work/session.err" "first frame presented"
# The demo's button sits in the top-right corner; the tomato on the counter, the plate right.
xdotool mousemove --window "\$wid" 1185 92 click 1
until_seen "$work/trace.txt" " log demo button pressed\$"
xdotool mousemove --window "\$wid" 373 520 mousedown 1
for x in 420 500 600 700 800 900 940; do xdotool mousemove --window "\$wid" \$x 530; sleep 0.05; done
xdotool mouseup 1
until_seen "$work/trace.txt" " log Tomato is on the plate\$" 20
xdotool key --window "\$wid" Escape
wait \$pid
echo "exit \$?" >"$work/exit.txt"
SESSION

# The consent panel's accept button asks a grown-up first: a click on it puts the parental gate
# up, whose cancel button (top right of its panel) closes it again with nothing recorded.
cat >"$work/consent.sh" <<SESSION
set -u
source "$work/wait.sh"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy PW_REPORT_FRAMES=1 "$game" --seed 1 \
    --trace "$work/consent_trace.txt" --prefs "$work/consent_prefs" 2>"$work/consent.err" &
pid=\$!
wid=\$(xdotool search --sync --onlyvisible --name "Pizza Workshop" | head -n 1)
until_seen "$work/consent.err" "first frame presented"
until_seen "$work/consent_trace.txt" " pref ConsentSet 1\$"
xdotool mousemove --window "\$wid" 640 540 click 1
until_seen "$work/consent_trace.txt" " sound click_02\$"
# The gate is up: its close button, then "I agree" once more.
xdotool mousemove --window "\$wid" 970 150 click 1
sleep 0.5
xdotool mousemove --window "\$wid" 640 540 click 1
until_seen "$work/consent_trace.txt" " sound click_02\$" 20 2
xdotool key --window "\$wid" Escape
wait \$pid
echo "exit \$?" >"$work/consent_exit.txt"
SESSION

# The menu scenes at 1280 x 720 (the UI's 1920 x 1080 at two thirds), on preferences where a
# grown-up has given consent (the autoplay answers the gate as one would): play, a quick swipe
# to the left over the first dish (past half a page, so a slow machine's swipe lands on the
# second page too), the next button, and the third dish; then the loading screen runs into that
# dish's level.
cat >"$work/menu.sh" <<SESSION
set -u
source "$work/wait.sh"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy PW_REPORT_FRAMES=1 "$game" --seed 1 \
    --trace "$work/menu_trace.txt" --prefs "$work/menu_prefs" 2>"$work/menu.err" &
pid=\$!
wid=\$(xdotool search --sync --onlyvisible --name "Pizza Workshop" | head -n 1)
until_seen "$work/menu.err" "first frame presented"
xdotool mousemove --window "\$wid" 640 580 click 1
until_seen "$work/menu_trace.txt" " scene 1\$"
sleep 0.5
xdotool mousemove --window "\$wid" 1000 347 mousedown 1
for x in 900 800 700 600 500 400 300 200; do xdotool mousemove --window "\$wid" \$x 350; sleep 0.02; done
xdotool mouseup 1
until_seen "$work/menu_trace.txt" " log current2  Pagecount3\$" 20
sleep 0.5
xdotool mousemove --window "\$wid" 1173 360 click 1
until_seen "$work/menu_trace.txt" " log current3  Pagecount3\$" 20
sleep 0.5
xdotool mousemove --window "\$wid" 640 347 click 1
until_seen "$work/menu_trace.txt" " scene 5\$" 60
xdotool key --window "\$wid" Escape
wait \$pid
echo "exit \$?" >"$work/menu_exit.txt"
SESSION

timeout 90 xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/session.sh"
timeout 90 xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/consent.sh"
"$game" --headless --seed 1 --autoplay --until selection --prefs "$work/menu_prefs" >/dev/null
timeout 90 xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/menu.sh"
passed=0
failed=0
expect() {
    if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
expect "Escape ends the program with exit 0" '[[ "$(cat "$work/exit.txt" 2>/dev/null)" == "exit 0" ]]'
expect "a click reaches the UI button" 'grep -q " log demo button pressed$" "$work/trace.txt"'
expect "a drag carries the tomato to the plate" 'grep -q " log Tomato is on the plate$" "$work/trace.txt"'
expect "the screenshot is a PNG" '[[ "$(head -c 4 "$work/shot.png" | tail -c 3)" == "PNG" ]]'
expect "the menu session ends with exit 0" '[[ "$(cat "$work/menu_exit.txt" 2>/dev/null)" == "exit 0" ]]'
expect "the consent session ends with exit 0" '[[ "$(cat "$work/consent_exit.txt" 2>/dev/null)" == "exit 0" ]]'
expect "the accept button is heard at each click" \
    '[[ "$(grep -c " sound click_02$" "$work/consent_trace.txt")" == 2 ]]'
expect "the accept button records nothing without the gate's answer" \
    '! grep -q " pref PolicyOff " "$work/consent_trace.txt"'
expect "play opens the dish selection" 'grep -q " scene 1$" "$work/menu_trace.txt"'
expect "a swipe and the next button reach the third dish" \
    'grep -q " log current3  Pagecount3$" "$work/menu_trace.txt"'
expect "the third dish opens the loading screen and then its level" \
    'grep -q " scene 2$" "$work/menu_trace.txt" && grep -q " scene 5$" "$work/menu_trace.txt"'
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
