#!/usr/bin/env bash
# Whole-program checks of pizza-workshop's command line: the headless trace, determinism,
# --validate on broken files, a preferences file full of garbage, and autoplay from the main
# menu (consent first) to each dish's level, through its first three stages, the sauce
# making, the cutting board, and through the whole level back to the dish selection.
#   program_checks.sh <path to pizza-workshop> <tests/fixtures folder>
set -u
game=$1
fixtures=$2
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=traces.sh
source "$repo/tests/cli/traces.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

check() {  # check <name> <command...>: the command must succeed
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name"
    fi
}

headless_trace_starts_with_scene_0() {
    "$game" --headless --frames 600 --trace "$work/t1.txt" --prefs "$work/p1" || return 1
    [[ "$(head -n 1 "$work/t1.txt")" == "0 scene 0" ]]
}

same_seed_gives_same_trace() {
    # The same fresh preferences folder both times: the menu reads the preferences at once,
    # and the log names the folder.
    "$game" --headless --frames 600 --seed 7 --trace "$work/a.txt" --prefs "$work/ps" &&
        rm -rf "$work/ps" &&
        "$game" --headless --frames 600 --seed 7 --trace "$work/b.txt" --prefs "$work/ps" &&
        cmp -s "$work/a.txt" "$work/b.txt"
}

validate_names_file_and_pointer_of_a_broken_reference() {
    local out
    out=$("$game" --validate "$fixtures/cli/broken_reference.json" 2>&1)
    [[ $? -eq 1 ]] || return 1
    grep -q 'broken_reference.json: /objects/1/components/0/burst: no object with id "nowhere"' <<<"$out"
}

validate_rejects_garbage_without_crashing() {
    head -c 4096 /dev/urandom >"$work/garbage.json"
    local out
    out=$("$game" --validate "$work/garbage.json" 2>&1)
    [[ $? -eq 1 ]] && grep -q "garbage.json: /" <<<"$out"
}

validate_passes_the_game_scenes() {
    local assets
    assets="$(dirname "$fixtures")/../assets"
    "$game" --validate "$assets/scenes/"*.json "$assets/demo/demo.json" >/dev/null
}

# The line number of the first trace line whose text (after the frame) matches, or 0.
first_line() { grep -n -m 1 -E "^[0-9]+ $2\$" "$1" | cut -d: -f1 || true; }

autoplay_reaches_each_dish_level_with_consent_first() {
    local d t consent init sel load level ads
    for d in 0 1 2; do
        t="$work/dish$d.txt"
        "$game" --headless --autoplay --dish "$d" --until level --prefs "$work/pd$d" \
            --trace "$t" 2>/dev/null || { echo "dish $d: autoplay failed"; return 1; }
        consent=$(first_line "$t" "pref PolicyOff 100")
        # Neither network is asked anything before consent, and no banner shows on the menu.
        init=$(first_line "$t" "ad (init|load|show) .*")
        sel=$(first_line "$t" "scene 1")
        load=$(first_line "$t" "scene 2")
        level=$(first_line "$t" "scene $((3 + d))")
        [[ -n "$consent" && -n "$init" && -n "$sel" && -n "$load" && -n "$level" ]] ||
            { echo "dish $d: a step is missing"; return 1; }
        ((consent < init && sel < load && load < level)) || { echo "dish $d: out of order"; return 1; }
        ! sed -n "1,${sel}p" "$t" | grep -q " ad show .*banner " ||
            { echo "dish $d: a banner on the main menu"; return 1; }
        ads=$(sed -n "${load},${level}p" "$t" | grep -c " ad call MobAdsNetwork.ShowInterstitial$")
        [[ "$ads" == 1 ]] || { echo "dish $d: $ads interstitials on the loading screen"; return 1; }
    done
}

# Every dish from the menu through the shop and the dough making, at the lowest, the usual and
# the highest screen rate, fresh preferences each time; the runs go side by side.
autoplay_plays_the_shop_and_the_dough_at_every_frame_rate() {
    local hz d t bad=0 pids=() names=() i
    for hz in 30 60 144; do
        for d in 0 1 2; do
            t="$work/stage2-hz$hz-dish$d"
            "$game" --headless --hz "$hz" --autoplay --dish "$d" --until stage2 --prefs "$t" \
                --trace "$t.txt" >/dev/null 2>"$t.err" &
            pids+=($!)
            names+=("$hz $d")
        done
    done
    for i in "${!pids[@]}"; do
        read -r hz d <<<"${names[$i]}"
        t="$work/stage2-hz$hz-dish$d"
        if ! wait "${pids[$i]}"; then
            echo "--hz $hz --dish $d: $(grep -m 1 "^autoplay:" "$t.err")"
            bad=1
            continue
        fi
        # The dough was mixed (all four layers) before the next press that ends the stage.
        local mixed next
        mixed=$(first_line "$t.txt" "static Doughfunctions.ismixing 4")
        next=$(first_line "$t.txt" "static ForNextScene.scene_counter 2")
        if [[ -z "$mixed" || -z "$next" ]] || ((mixed > next)); then
            echo "--hz $hz --dish $d: stage 2 opened without the dough mixed first"
            bad=1
        fi
    done
    return $bad
}

# Every dish and every shape from the menu through the dough shaping, at the lowest, the usual
# and the highest screen rate, fresh preferences each time; the runs go side by side.
autoplay_rolls_and_cuts_every_shape_at_every_frame_rate() {
    local hz d s t bad=0 pids=() names=() i
    for hz in 30 60 144; do
        for d in 0 1 2; do
            for s in 0 1 2; do
                t="$work/stage3-hz$hz-dish$d-shape$s"
                "$game" --headless --hz "$hz" --autoplay --dish "$d" --shape "$s" --until stage3 \
                    --prefs "$t" --trace "$t.txt" >/dev/null 2>"$t.err" &
                pids+=($!)
                names+=("$hz $d $s")
            done
        done
    done
    for i in "${!pids[@]}"; do
        read -r hz d s <<<"${names[$i]}"
        t="$work/stage3-hz$hz-dish$d-shape$s"
        if ! wait "${pids[$i]}"; then
            echo "--hz $hz --dish $d --shape $s: $(grep -m 1 "^autoplay:" "$t.err")"
            bad=1
            continue
        fi
        # The pin rolled and the sheet grew (the growth starts and stops) before the press that
        # ends the stage, and the shape stored last before that press is the one asked for. The
        # trace writes a field when it changes, so shape 0, which the level start stores, shows
        # as that first line alone.
        local rolled grown next stored
        rolled=$(first_line "$t.txt" "static Doughfunctions.isMaking true")
        next=$(first_line "$t.txt" "static ForNextScene.scene_counter 3")
        grown=$(sed -n "${rolled:-1},${next:-1}p" "$t.txt" | grep -c " static Doughfunctions.isMaking false$")
        stored=$(head -n "${next:-0}" "$t.txt" | grep " static ForNextScene.doughshape1 " | tail -n 1)
        if [[ -z "$rolled" || -z "$next" ]] || ((grown == 0 || rolled > next)) ||
            [[ "$stored" != *" static ForNextScene.doughshape1 $s" ]]; then
            echo "--hz $hz --dish $d --shape $s: stage 3 opened without shape $s cut (${stored:-nothing stored})"
            bad=1
        fi
    done
    return $bad
}

# Every dish, with a round and a star dough, from the menu through the sauce making at the
# lowest, the usual and the highest screen rate; the runs go side by side.
autoplay_makes_the_sauce_at_every_frame_rate() {
    local hz d s t bad=0 pids=() names=() i
    for hz in 30 60 144; do
        for d in 0 1 2; do
            for s in 0 2; do
                t="$work/stage4-hz$hz-dish$d-shape$s"
                "$game" --headless --hz "$hz" --autoplay --dish "$d" --shape "$s" --until stage4 \
                    --prefs "$t" --trace "$t.txt" >/dev/null 2>"$t.err" &
                pids+=($!)
                names+=("$hz $d $s")
            done
        done
    done
    for i in "${!pids[@]}"; do
        read -r hz d s <<<"${names[$i]}"
        t="$work/stage4-hz$hz-dish$d-shape$s"
        if ! wait "${pids[$i]}"; then
            echo "--hz $hz --dish $d --shape $s: $(grep -m 1 "^autoplay:" "$t.err")"
            bad=1
            continue
        fi
        # The whisk finished the sauce before the press that ends the stage.
        local whisked next
        whisked=$(first_line "$t.txt" "static Whisk.completesouse true")
        next=$(first_line "$t.txt" "static ForNextScene.scene_counter 4")
        if [[ -z "$whisked" || -z "$next" ]] || ((whisked > next)); then
            echo "--hz $hz --dish $d --shape $s: stage 4 opened without the sauce whisked first"
            bad=1
        fi
    done
    return $bad
}

# Every dish from the menu through the cutting board (the first shape cut), at the lowest, the
# usual and the highest screen rate, fresh preferences each time; the runs go side by side.
autoplay_cuts_every_item_at_every_frame_rate() {
    local hz d t bad=0 pids=() names=() i
    for hz in 30 60 144; do
        for d in 0 1 2; do
            t="$work/stage5-hz$hz-dish$d"
            "$game" --headless --hz "$hz" --autoplay --dish "$d" --shape 0 --until stage5 \
                --prefs "$t" --trace "$t.txt" >/dev/null 2>"$t.err" &
            pids+=($!)
            names+=("$hz $d")
        done
    done
    for i in "${!pids[@]}"; do
        read -r hz d <<<"${names[$i]}"
        t="$work/stage5-hz$hz-dish$d"
        if ! wait "${pids[$i]}"; then
            echo "--hz $hz --dish $d: $(grep -m 1 "^autoplay:" "$t.err")"
            bad=1
            continue
        fi
        # Every item was cut before the next press that ends the stage: dish 1's count stops
        # at its two two-piece items, the others' goes back to 0 at the fourth.
        local done next third
        if [[ $d == 1 ]]; then
            done=$(first_line "$t.txt" "static ItemsSlice.task_counter 2")
        else
            third=$(first_line "$t.txt" "static ItemsSlice.task_counter 3")
            done=$(tail -n "+${third:-1}" "$t.txt" | grep -n -m 1 -E "^[0-9]+ static ItemsSlice.task_counter 0$" | cut -d: -f1)
            [[ -n "$third" && -n "$done" ]] && done=$((third + done - 1)) || done=""
        fi
        next=$(first_line "$t.txt" "static ForNextScene.scene_counter 5")
        if [[ -z "$done" || -z "$next" ]] || ((done > next)); then
            echo "--hz $hz --dish $d: stage 5 opened before every item was cut"
            bad=1
        fi
    done
    return $bad
}

second_run_skips_the_consent_panel_and_starts_the_ads_on_the_first_menu_start() {
    local t="$work/again.txt" menu
    "$game" --headless --autoplay --dish 1 --until level --prefs "$work/pd1" --trace "$t" \
        2>/dev/null || return 1
    ! grep -q " pref PolicyOff " "$t" || return 1
    menu=$(first_line "$t" "scene 1")
    [[ -n "$menu" && -n "$(first_line "$t" "ad init main")" ]] || return 1
    (($(first_line "$t" "ad init main") < menu))
}

# With every unit of the first network failing, the interstitials go to the second network:
# its ad is shown with the game's time stopped until it leaves, and the autoplay goes on.
second_network_serves_when_the_first_fails_everything() {
    local t="$work/fail.txt" show hide
    "$game" --headless --autoplay --dish 0 --until stage1 --prefs "$work/pfail" --trace "$t" \
        --ads-fail pw-banner-top,pw-banner-box,pw-interstitial-1,pw-interstitial-2,pw-interstitial-3 \
        2>/dev/null || { echo "the autoplay did not complete"; return 1; }
    ! grep -q -E " ad show (banner|interstitial) " "$t" || { echo "the first network showed"; return 1; }
    show=$(first_line "$t" "ad show second interstitial Interstitial_Android")
    hide=$(first_line "$t" "ad hide second interstitial Interstitial_Android")
    [[ -n "$show" && -n "$hide" ]] || { echo "no second-network interstitial"; return 1; }
    # Stopped right after it shows, running again only once it has left.
    sed -n "${show},${hide}p" "$t" | grep -q " timescale 0$" || { echo "the game ran on"; return 1; }
    ! sed -n "${show},${hide}p" "$t" | grep -q " timescale 1$" || { echo "resumed early"; return 1; }
    sed -n "${hide},\$p" "$t" | grep -q " timescale 1$" || { echo "the game stayed stopped"; return 1; }
}

# Home from the dish selection brings no banner onto the menu, in any frame: the random player
# starts in the selection with consent on record (its banner up) and goes home now and then.
# Each frame is judged by what its trace lines leave on the screen.
no_banner_on_the_menu_in_any_frame() {
    local t="$work/home.txt" p="$work/phome"
    mkdir -p "$p" && printf 'PolicyOff=100\n' >"$p/prefs.txt"
    "$game" --headless --scene 1 --monkey --frames 20000 --seed 2 --prefs "$p" --trace "$t" \
        2>/dev/null || { echo "the run failed"; return 1; }
    grep -q -E "^[0-9]+ ad show banner " "$t" || { echo "no banner was ever up"; return 1; }
    grep -q -E "^[0-9]+ scene 0$" "$t" || { echo "the menu was never reached"; return 1; }
    awk '
        function judge() { if (scene == 0 && (up["pw-banner-top"] || up["pw-banner-box"])) { print "a banner over the menu in frame " frame; bad = 1; exit } }
        $1 != frame { judge(); frame = $1 }
        $2 == "scene" { scene = $3 }
        $2 == "ad" && $4 == "banner" && $3 == "show" { up[$5] = 1 }
        $2 == "ad" && $4 == "banner" && $3 == "hide" { up[$5] = 0 }
        END { if (!bad) judge(); exit bad }' "$t"
}

# The child's scenes carry no ad button and no app-open ad: those live in the ads scene file.
the_childs_scenes_carry_no_ad_buttons_or_app_open_ads() {
    ! grep -l -E '"(AdsCallingScript|RewardedVideo|OpenAppDemoScript)"' \
        "$repo"/assets/scenes/*.json "$repo"/assets/prefabs/*.json || return 1
    grep -q '"appOpenAdUsed": false' "$repo/assets/prefabs/services.json" || return 1
    "$game" --validate "$repo/assets/ads/ads.json" >/dev/null
}

autoplay_stops_at_the_dish_selection() {
    local t="$work/selection.txt"
    "$game" --headless --autoplay --until selection --prefs "$work/psel" --trace "$t" \
        2>/dev/null && grep -q " scene 1$" "$t" && ! grep -q " scene 2$" "$t"
}

# The frame rates of real screens, lowest and highest included.
rates=(30 60 144)

# Every dish from the menu to the end of the shop, at every rate, fresh preferences each time;
# the runs go side by side.
autoplay_reaches_stage1_at_every_frame_rate() {
    local hz d run bad=0
    for hz in "${rates[@]}"; do
        for d in 0 1 2; do
            run="$work/hz$hz-dish$d"
            "$game" --headless --hz "$hz" --autoplay --dish "$d" --until stage1 --prefs "$run" \
                --trace "$run.txt" >/dev/null 2>"$run.err" &
        done
    done
    for hz in "${rates[@]}"; do
        for d in 0 1 2; do
            wait -n || true
        done
    done
    for hz in "${rates[@]}"; do
        for d in 0 1 2; do
            run="$work/hz$hz-dish$d"
            if [[ "$(tail -n 1 "$run.txt")" != *" static ForNextScene.scene_counter 1" ]]; then
                echo "--hz $hz --dish $d: $(grep -m 1 "^autoplay:" "$run.err")"
                bad=1
            fi
        done
    done
    return $bad
}

# --hz sets the step: the menu's play button is pressed after the same game time at every
# rate, so the dish selection opens at the same second (within a tenth) however many frames
# that is.
hz_sets_the_length_of_a_step() {
    local hz frame at first=""
    for hz in "${rates[@]}"; do
        frame=$(grep -m 1 -E "^[0-9]+ scene 1$" "$work/hz$hz-dish0.txt" | cut -d' ' -f1)
        [[ -n "$frame" ]] || return 1
        at=$(awk -v f="$frame" -v hz="$hz" 'BEGIN { printf "%.3f", f / hz }')
        [[ -n "$first" ]] || first=$at
        # The autoplay's taps come in whole frames, so at 30 Hz each of the menu's taps (the
        # consent gate's digits among them) may end a frame later: a few tenths of a second
        # apart is the same time, a rate that did not set the step would be a second off.
        awk -v a="$at" -v b="$first" 'BEGIN { d = a - b; exit !(d < 0.25 && d > -0.25) }' ||
            { echo "--hz $hz: the selection opens at ${at}s, at ${first}s at ${rates[0]} Hz"; return 1; }
    done
}

hz_rejects_zero_negatives_and_junk() {
    local v out
    for v in 0 -5 60.5 1001; do
        out=$("$game" --headless --frames 1 --hz "$v" --prefs "$work/phz" 2>&1) &&
            { echo "--hz '$v' was taken"; return 1; }
        grep -q -- "--hz: expected a whole number of frames a second from 1 to 1000, got \"$v\"" \
            <<<"$out" || { echo "--hz '$v': $out"; return 1; }
    done
    for v in abc ""; do
        out=$("$game" --headless --frames 1 --hz "$v" --prefs "$work/phz" 2>&1) &&
            { echo "--hz '$v' was taken"; return 1; }
        grep -q -- "--hz: \"$v\" is not a number (expected a whole number of frames a second from 1 to 1000)" \
            <<<"$out" || { echo "--hz '$v': $out"; return 1; }
    done
}

# A run whose trace could not be written is no good run: it says so and exits non-zero.
a_trace_that_cannot_be_written_fails_the_run() {
    local out
    out=$("$game" --headless --frames 30 --trace /dev/full --prefs "$work/pfull" 2>&1) &&
        { echo "the run exited 0"; return 1; }
    grep -q "pizza-workshop: the trace is incomplete: /dev/full: No space left on device" <<<"$out" ||
        { echo "$out" | tail -n 3; return 1; }
}

a_screenshot_is_refused_without_a_window() {
    local out
    out=$("$game" --headless --frames 5 --screenshot "$work/shot.png" --prefs "$work/pshot" 2>&1) &&
        { echo "the run exited 0"; return 1; }
    grep -q -- "--screenshot: needs a window; a --headless run draws nothing" <<<"$out" &&
        [[ ! -e "$work/shot.png" ]]
}

# One damaged line in the preferences costs nothing else: the consent on record still skips
# the consent panel and starts the ads on the first menu start, and the file written during the
# run still holds both the consent and the rating prompt's answer.
a_damaged_preferences_line_keeps_the_consent_and_the_rating_answer() {
    local t="$work/damaged.txt" err="$work/damaged.err" menu
    mkdir -p "$work/pdamaged"
    printf 'PolicyOff=100\nVolume=loud\nRatingPrompt.answered=1\n' >"$work/pdamaged/prefs.txt"
    "$game" --headless --autoplay --until selection --prefs "$work/pdamaged" --trace "$t" \
        2>"$err" || { echo "the autoplay failed"; return 1; }
    grep -q "prefs: $work/pdamaged/prefs.txt: line 2: the value of \"Volume\" is not an integer" "$err" ||
        { echo "the bad line was not reported"; return 1; }
    ! grep -q " pref PolicyOff " "$t" || { echo "consent was asked again"; return 1; }
    menu=$(first_line "$t" "scene 1")
    [[ -n "$menu" && -n "$(first_line "$t" "ad init main")" ]] &&
        (($(first_line "$t" "ad init main") < menu)) || { echo "the ads did not start at once"; return 1; }
    grep -q " pref ConsentSet 1$" "$t" || { echo "nothing was written"; return 1; }
    grep -qx "PolicyOff=100" "$work/pdamaged/prefs.txt" &&
        grep -qx "RatingPrompt.answered=1" "$work/pdamaged/prefs.txt" ||
        { echo "the file lost a key: $(tr '\n' ' ' <"$work/pdamaged/prefs.txt")"; return 1; }
}

# A window (SDL's offscreen driver) runs the very frames a headless run does: with the same
# seed, input and step, the traces are the same line for line. The same fresh preferences
# folder both times, as the log names it.
a_window_gives_the_headless_trace() {
    local prefs="$work/pwindow"
    "$game" --headless --autoplay --dish 1 --until level --seed 5 --prefs "$prefs" \
        --trace "$work/headless.txt" 2>/dev/null || return 1
    rm -rf "$prefs"
    SDL_VIDEODRIVER=offscreen "$game" --hz 60 --autoplay --dish 1 --until level --seed 5 \
        --prefs "$prefs" --trace "$work/window.txt" 2>/dev/null || { echo "the window's autoplay failed"; return 1; }
    diff "$work/headless.txt" "$work/window.txt" | head -n 6
    cmp -s "$work/headless.txt" "$work/window.txt"
}

# Each dish's run from the menu to stage 1 writes exactly its expected trace, so any change of
# behaviour shows here, at its first line. After a change on purpose: scripts/refresh-traces.
traces_match_the_expected_ones() {
    local d file out bad=0
    mkdir -p "$work/expected"
    for d in "${expected_trace_dishes[@]}"; do
        record_trace "$game" "$d" "$work/expected" "$work/expected/dish$d.trace" ||
            echo "dish $d: the autoplay run failed" &
    done
    wait
    for d in "${expected_trace_dishes[@]}"; do
        file=$(expected_trace_file "$d")
        if ! out=$(first_difference "$repo/$file" "$work/expected/dish$d.trace"); then
            echo "$file: $out"
            bad=1
        fi
    done
    ((bad == 0)) || echo "(after a change of behaviour on purpose: scripts/refresh-traces)"
    return $bad
}

# The hint hand only looks at the game: a whole level played with it gives the trace a level
# played without it gives. Headless it is off unless asked for; a bad value is refused.
the_hint_hand_changes_no_trace() {
    local h
    for h in on off; do
        rm -rf "$work/phint"
        "$game" --headless --autoplay --dish 2 --until done --hints "$h" --prefs "$work/phint" \
            --trace "$work/hints-$h.txt" 2>/dev/null || { echo "--hints $h: the autoplay failed"; return 1; }
    done
    diff "$work/hints-off.txt" "$work/hints-on.txt" | head -n 6
    cmp -s "$work/hints-off.txt" "$work/hints-on.txt" || return 1
    local out
    out=$("$game" --headless --frames 1 --hints maybe 2>&1)
    [[ $? -ne 0 ]] && grep -q -- "--hints" <<<"$out"
}

# A scene the autoplay cannot play (a shop whose good has no basket) is a run that waits, not
# a crash: exit 1 with the usual line saying what it waited for.
autoplay_waits_on_a_shop_without_its_basket() {
    local out status
    out=$("$game" --headless --autoplay --max-seconds 3 --prefs "$work/pbasket" \
        --scene-file "$fixtures/autoplay/shop_without_basket.json" 2>&1)
    status=$?
    [[ $status -eq 1 ]] || { echo "exit $status"; return 1; }
    grep -q "^autoplay: scene -1: waiting for a blinking good to go into the basket$" <<<"$out"
}

garbage_preferences_do_not_stop_the_game() {
    mkdir -p "$work/pg"
    head -c 2048 /dev/urandom >"$work/pg/prefs.txt"
    "$game" --headless --frames 30 --prefs "$work/pg"
}


# Every dish and every shape from the menu through the whole level and back to the dish
# selection, at the lowest, the usual and the highest screen rate, fresh preferences each
# time; the runs go side by side.
autoplay_bakes_every_dish_and_shape_at_every_frame_rate() {
    local hz d s t bad=0 pids=() names=() i
    local -a toppings=(5 3 6)  # toppings done that finish each dish kind
    for hz in 30 60 144; do
        for d in 0 1 2; do
            for s in 0 1 2; do
                t="$work/done-hz$hz-dish$d-shape$s"
                "$game" --headless --hz "$hz" --autoplay --dish "$d" --shape "$s" --until done \
                    --prefs "$t" --trace "$t.txt" >/dev/null 2>"$t.err" &
                pids+=($!)
                names+=("$hz $d $s")
            done
        done
    done
    for i in "${!pids[@]}"; do
        read -r hz d s <<<"${names[$i]}"
        t="$work/done-hz$hz-dish$d-shape$s"
        if ! wait "${pids[$i]}"; then
            echo "--hz $hz --dish $d --shape $s: $(grep -m 1 "^autoplay:" "$t.err")"
            bad=1
            continue
        fi
        # Every topping of the dish was done in the level, the shape asked for was the one
        # baked, and the dish selection came back after the sixth press.
        local done sixth back stored
        done=$(first_line "$t.txt" "static Topping.counter ${toppings[$d]}")
        sixth=$(first_line "$t.txt" "static ForNextScene.scene_counter 6")
        back=$(grep -n -E "^[0-9]+ scene 1$" "$t.txt" | tail -n 1 | cut -d: -f1)
        stored=$(head -n "${done:-0}" "$t.txt" | grep " static ForNextScene.doughshape1 " | tail -n 1)
        if [[ -z "$done" || -z "$sixth" || -z "$back" ]] || ((done > back)) ||
            [[ "$stored" != *" static ForNextScene.doughshape1 $s" ]]; then
            echo "--hz $hz --dish $d --shape $s: the selection came back without the pizza of shape $s done"
            bad=1
        fi
    done
    return $bad
}

# The random player reports its counters, plays the same game for the same seed, fails a run
# that met a fault, and does not share the pointer with the autoplay.
monkey_reports_replays_and_fails_on_a_fault() {
    local report='^monkey: 900 frames, [0-9]+ gestures; scenes reached: [0-9 ]+'
    report+='; hooks abandoned: 0; load faults: 0$'
    local run
    for run in a b; do
        # The same fresh preferences folder both times: the log names it.
        rm -rf "$work/pm"
        "$game" --headless --monkey --frames 900 --seed 4 --prefs "$work/pm" \
            --trace "$work/m$run.txt" >/dev/null 2>"$work/m$run.err" ||
            { echo "monkey run $run failed: $(tail -n 1 "$work/m$run.err")"; return 1; }
        grep -qE "$report" "$work/m$run.err" || { echo "no report: $(tail -n 1 "$work/m$run.err")"; return 1; }
    done
    cmp -s "$work/ma.txt" "$work/mb.txt" || { echo "the same seed played differently"; return 1; }
    "$game" --headless --monkey --frames 30 --scene-file "$fixtures/monkey/bare_hint.json" \
        --prefs "$work/pmf" >/dev/null 2>"$work/mf.err"
    [[ $? -eq 1 ]] && grep -q "hooks abandoned: 1; load faults: 0$" "$work/mf.err" ||
        { echo "a fault did not fail the run: $(tail -n 1 "$work/mf.err")"; return 1; }
    ! "$game" --headless --monkey --autoplay --frames 10 >/dev/null 2>&1
}

check "headless trace starts with scene 0" headless_trace_starts_with_scene_0
check "the random player reports, replays and fails on a fault" monkey_reports_replays_and_fails_on_a_fault
check "same seed gives the same trace" same_seed_gives_same_trace
check "validate names file and pointer" validate_names_file_and_pointer_of_a_broken_reference
check "validate rejects garbage" validate_rejects_garbage_without_crashing
check "validate passes the game's scenes" validate_passes_the_game_scenes
check "garbage preferences" garbage_preferences_do_not_stop_the_game
check "autoplay reaches each dish's level, consent first" autoplay_reaches_each_dish_level_with_consent_first
check "autoplay plays the shop and the dough at 30, 60 and 144 Hz" autoplay_plays_the_shop_and_the_dough_at_every_frame_rate
check "autoplay rolls and cuts every shape at 30, 60 and 144 Hz" autoplay_rolls_and_cuts_every_shape_at_every_frame_rate
check "autoplay makes the sauce at 30, 60 and 144 Hz" autoplay_makes_the_sauce_at_every_frame_rate
check "autoplay cuts every item at 30, 60 and 144 Hz" autoplay_cuts_every_item_at_every_frame_rate
check "autoplay bakes every dish and shape at 30, 60 and 144 Hz" autoplay_bakes_every_dish_and_shape_at_every_frame_rate
check "a second run skips the consent panel" second_run_skips_the_consent_panel_and_starts_the_ads_on_the_first_menu_start
check "the second network serves what the first cannot" second_network_serves_when_the_first_fails_everything
check "no banner on the menu in any frame" no_banner_on_the_menu_in_any_frame
check "the child's scenes carry no ad buttons or app-open ads" the_childs_scenes_carry_no_ad_buttons_or_app_open_ads
check "autoplay stops at the dish selection" autoplay_stops_at_the_dish_selection
check "autoplay reaches stage 1 at 30, 60 and 144 Hz" autoplay_reaches_stage1_at_every_frame_rate
check "--hz sets the length of a step" hz_sets_the_length_of_a_step
check "--hz rejects 0, negatives and junk" hz_rejects_zero_negatives_and_junk
check "a trace that cannot be written fails the run" a_trace_that_cannot_be_written_fails_the_run
check "a screenshot is refused without a window" a_screenshot_is_refused_without_a_window
check "a damaged preferences line keeps the consent and the rating answer" a_damaged_preferences_line_keeps_the_consent_and_the_rating_answer
check "a window gives the headless trace" a_window_gives_the_headless_trace
check "the hint hand changes no trace" the_hint_hand_changes_no_trace
check "autoplay waits on a shop without its basket" autoplay_waits_on_a_shop_without_its_basket
check "each dish's run to stage 1 writes its expected trace" traces_match_the_expected_ones
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
