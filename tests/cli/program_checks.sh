#!/usr/bin/env bash
# Whole-program checks of pizza-workshop's command line: the headless trace, the seed and what
# it replays, --validate on broken files, a preferences file full of garbage, and autoplay
# from the main menu (consent first) at every rate, dish and shape through the shop, the dough,
# its shaping, the sauce and the cutting board, and through the whole level back to the dish
# selection against the expected traces, the pizzas it keeps and the gallery over bad files
# among them. Every run of the game passes --seed, but for the one
# that checks the seed taken from the clock.
#   program_checks.sh <path to pizza-workshop> <tests/fixtures folder>
set -u
game=$1
fixtures=$2
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=traces.sh
source "$repo/tests/cli/traces.sh"
read_expected_trace_dishes "$game"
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
    "$game" --headless --frames 600 --seed 1 --trace "$work/t1.txt" --prefs "$work/p1" || return 1
    [[ "$(head -n 1 "$work/t1.txt")" == "0 scene 0" ]]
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

# ---- the autoplay from the menu, at every rate, dish and shape -------------------------------
# One run of each, side by side, fresh preferences each time: from the menu through the cutting
# board, and for the runs of the expected traces (the usual rate, shape 1) through the whole
# level back to the dish selection. The checks below each read what these runs traced. The
# topping stage at every rate, dish and shape is played by the gtest matrix ToppingAutoplay,
# whose failures name the piece or object that is wrong, so these runs stop before it.

# The frame rates of real screens, lowest and highest included; the dishes; the shapes.
rates=(30 60 144)
mapfile -t dishes < <("$game" --list-dishes)
shapes=(0 1 2)

# run_of <hz> <dish> <shape>: the run's preferences folder; its trace is that with .txt.
run_of() { echo "$work/run-hz$1-dish$2-shape$3"; }

whole_level() { [[ $1 == "$expected_trace_hz" && $3 == "$expected_trace_shape" ]]; }

play_every_rate_dish_and_shape() {
    local hz d s run until pids=()
    for hz in "${rates[@]}"; do
        for d in "${dishes[@]}"; do
            for s in "${shapes[@]}"; do
                run=$(run_of "$hz" "$d" "$s")
                until=stage5
                whole_level "$hz" "$d" "$s" && until=done
                {
                    autoplay_run "$game" "$hz" "$d" "$s" "$until" 1 "$run" "$run.txt"
                    echo $? >"$run.status"
                } &
                pids+=($!)
            done
        done
    done
    wait "${pids[@]}"
}

# played <hz> <dish> <shape>: whether that run ended well; when not, says how far it came.
played() {
    local run
    run=$(run_of "$@")
    [[ "$(cat "$run.status" 2>/dev/null)" == 0 ]] && return 0
    echo "--hz $1 --dish $2 --shape $3: $(grep -m 1 "^autoplay:" "$run.txt.err" ||
        echo "exit $(cat "$run.status" 2>/dev/null)")"
    return 1
}

# each_run <check of one run>: runs the check (given hz, dish, shape and the trace) on every
# run that ended well; fails if any run failed or any check did.
each_run() {
    local one=$1 hz d s bad=0
    for hz in "${rates[@]}"; do
        for d in "${dishes[@]}"; do
            for s in "${shapes[@]}"; do
                played "$hz" "$d" "$s" || { bad=1; continue; }
                "$one" "$hz" "$d" "$s" "$(run_of "$hz" "$d" "$s").txt" || bad=1
            done
        done
    done
    return $bad
}

# Every run says its seed before anything else.
says_its_seed_first() {
    local err="$(run_of "$1" "$2" "$3").txt.err"
    [[ "$(head -n 1 "$err")" == "seed 1" ]] ||
        { echo "--hz $1 --dish $2 --shape $3: the first line is \"$(head -n 1 "$err")\""; return 1; }
}

# The shop ended with its press of next.
shop_done() {
    [[ -n "$(first_line "$4" "static ForNextScene.scene_counter 1")" ]] ||
        { echo "--hz $1 --dish $2 --shape $3: the shop did not end"; return 1; }
}

# before_stage <trace> <event> <stage>: the event's first line comes no later than the next
# press that opens the stage.
before_stage() {
    local at next
    at=$(first_line "$1" "$2")
    next=$(first_line "$1" "static ForNextScene.scene_counter $3")
    [[ -n "$at" && -n "$next" ]] && ((at <= next))
}

# The dough was mixed (all four layers) before the next press that ends the stage.
dough_mixed() {
    before_stage "$4" "static Doughfunctions.ismixing 4" 2 ||
        { echo "--hz $1 --dish $2 --shape $3: stage 2 opened without the dough mixed first"; return 1; }
}

# The pin rolled and the sheet grew (the growth starts and stops) before the press that ends
# the stage, and the shape stored last before that press is the one asked for. The trace writes
# a field when it changes, so shape 0, which the level start stores, shows as that first line
# alone.
shape_cut() {
    local s=$3 rolled grown next stored
    rolled=$(first_line "$4" "static Doughfunctions.isMaking true")
    next=$(first_line "$4" "static ForNextScene.scene_counter 3")
    grown=$(sed -n "${rolled:-1},${next:-1}p" "$4" | grep -c " static Doughfunctions.isMaking false$")
    stored=$(head -n "${next:-0}" "$4" | grep " static ForNextScene.doughshape1 " | tail -n 1)
    if [[ -z "$rolled" || -z "$next" ]] || ((grown == 0 || rolled > next)) ||
        [[ "$stored" != *" static ForNextScene.doughshape1 $s" ]]; then
        echo "--hz $1 --dish $2 --shape $s: stage 3 opened without shape $s cut (${stored:-nothing stored})"
        return 1
    fi
}

# The whisk finished the sauce before the press that ends the stage.
sauce_whisked() {
    before_stage "$4" "static Whisk.completesouse true" 4 ||
        { echo "--hz $1 --dish $2 --shape $3: stage 4 opened without the sauce whisked first"; return 1; }
}

# Every item was cut before the next press that ends the stage: dish 1's count stops at its
# two two-piece items, the others' goes back to 0 at the fourth.
items_cut() {
    local d=$2 t=$4 done next third
    if [[ $d == 1 ]]; then
        done=$(first_line "$t" "static ItemsSlice.task_counter 2")
    else
        third=$(first_line "$t" "static ItemsSlice.task_counter 3")
        done=$(tail -n "+${third:-1}" "$t" | grep -n -m 1 -E "^[0-9]+ static ItemsSlice.task_counter 0$" | cut -d: -f1)
        [[ -n "$third" && -n "$done" ]] && done=$((third + done - 1)) || done=""
    fi
    next=$(first_line "$t" "static ForNextScene.scene_counter 5")
    if [[ -z "$done" || -z "$next" ]] || ((done > next)); then
        echo "--hz $1 --dish $d --shape $3: stage 5 opened before every item was cut"
        return 1
    fi
}

autoplay_says_its_seed_first() { each_run says_its_seed_first; }
autoplay_ends_the_shop_at_every_frame_rate() { each_run shop_done; }
autoplay_mixes_the_dough_at_every_frame_rate() { each_run dough_mixed; }
autoplay_rolls_and_cuts_every_shape_at_every_frame_rate() { each_run shape_cut; }
autoplay_makes_the_sauce_at_every_frame_rate() { each_run sauce_whisked; }
autoplay_cuts_every_item_at_every_frame_rate() { each_run items_cut; }

# Every topping of the dish was done in the level, the shape asked for was the one baked, and
# the dish selection came back after the sixth press: the runs of the whole level.
autoplay_bakes_the_whole_level_of_every_dish() {
    local d s=$expected_trace_shape t bad=0
    local -a toppings=(5 3 6)  # toppings done that finish each dish kind
    for d in "${dishes[@]}"; do
        played "$expected_trace_hz" "$d" "$s" || { bad=1; continue; }
        t="$(run_of "$expected_trace_hz" "$d" "$s").txt"
        local done sixth back stored
        done=$(first_line "$t" "static Topping.counter ${toppings[$d]}")
        sixth=$(first_line "$t" "static ForNextScene.scene_counter 6")
        back=$(grep -n -E "^[0-9]+ scene 1$" "$t" | tail -n 1 | cut -d: -f1)
        stored=$(head -n "${done:-0}" "$t" | grep " static ForNextScene.doughshape1 " | tail -n 1)
        if [[ -z "$done" || -z "$sixth" || -z "$back" ]] || ((done > back)) ||
            [[ "$stored" != *" static ForNextScene.doughshape1 $s" ]]; then
            echo "--dish $d --shape $s: the selection came back without the pizza of shape $s done"
            bad=1
        fi
    done
    return $bad
}

# Each dish's whole level writes exactly its expected trace, so any change of behaviour shows
# here, at its first line. After a change on purpose: scripts/refresh-traces.
traces_match_the_expected_ones() {
    local d file run out bad=0
    for d in "${expected_trace_dishes[@]}"; do
        file=$(expected_trace_file "$d")
        run=$(run_of "$expected_trace_hz" "$d" "$expected_trace_shape")
        normalize_trace "$run.txt" "$run" >"$run.normal"
        if ! out=$(first_difference "$repo/$file" "$run.normal"); then
            echo "$file: $out"
            bad=1
        fi
    done
    ((bad == 0)) || echo "(after a change of behaviour on purpose: scripts/refresh-traces)"
    return $bad
}

# Over a whole level the same seed gives the same trace, line for line, and another seed
# another: the till's prices, the sounds picked, the particles and the grown-ups' sums differ.
the_same_seed_repeats_a_level_and_another_seed_changes_it() {
    local d=${expected_trace_dishes[0]} hz=$expected_trace_hz s=$expected_trace_shape out seed
    local run
    run=$(run_of "$hz" "$d" "$s")
    played "$hz" "$d" "$s" || return 1
    local -A pids
    for seed in 1 2; do
        autoplay_run "$game" "$hz" "$d" "$s" done "$seed" "$work/seed$seed" "$work/seed$seed.txt" &
        pids[$seed]=$!
    done
    for seed in 1 2; do
        wait "${pids[$seed]}" ||
            { echo "--seed $seed: $(grep -m 1 "^autoplay:" "$work/seed$seed.txt.err")"; return 1; }
        normalize_trace "$work/seed$seed.txt" "$work/seed$seed" >"$work/seed$seed.normal"
    done
    normalize_trace "$run.txt" "$run" >"$run.normal"
    out=$(first_difference "$run.normal" "$work/seed1.normal") ||
        { echo "seed 1 twice: $out"; return 1; }
    ! cmp -s "$work/seed1.normal" "$work/seed2.normal" ||
        { echo "seeds 1 and 2 wrote the same trace"; return 1; }
}

# A run without a seed takes one from the clock and says it first on standard error; that seed
# plays the same run again. (The one run here without --seed: it checks the clock's.)
a_run_without_a_seed_says_the_one_it_took_and_that_one_replays_it() {
    local first seed
    "$game" --headless --autoplay --dish 2 --until stage1 --prefs "$work/pclock" \
        --trace "$work/clock.txt" >/dev/null 2>"$work/clock.err" || { echo "the run failed"; return 1; }
    first=$(head -n 1 "$work/clock.err")
    [[ "$first" =~ ^seed\ [0-9]+$ ]] || { echo "the first line is \"$first\""; return 1; }
    seed=${first#seed }
    rm -rf "$work/pclock"
    "$game" --headless --autoplay --dish 2 --until stage1 --seed "$seed" --prefs "$work/pclock" \
        --trace "$work/replay.txt" >/dev/null 2>"$work/replay.err" || { echo "the replay failed"; return 1; }
    [[ "$(head -n 1 "$work/replay.err")" == "seed $seed" ]] || { echo "the replay says another seed"; return 1; }
    local out
    out=$(first_difference "$work/clock.txt" "$work/replay.txt") || { echo "--seed $seed: $out"; return 1; }
    grep -q " random game " "$work/clock.txt" || { echo "the shop drew no random numbers"; return 1; }
}

# The dish's run at the usual rate, to its level: neither network is asked anything before
# consent, and no banner shows on the menu; one interstitial on the loading screen.
autoplay_reaches_each_dish_level_with_consent_first() {
    local d t consent init sel load level ads bad=0
    for d in "${dishes[@]}"; do
        played 60 "$d" 0 || { bad=1; continue; }
        t="$(run_of 60 "$d" 0).txt"
        consent=$(first_line "$t" "pref PolicyOff 100")
        init=$(first_line "$t" "ad (init|load|show) .*")
        sel=$(first_line "$t" "scene 1")
        load=$(first_line "$t" "scene 2")
        level=$(first_line "$t" "scene $((3 + d))")
        [[ -n "$consent" && -n "$init" && -n "$sel" && -n "$load" && -n "$level" ]] ||
            { echo "dish $d: a step is missing"; bad=1; continue; }
        ((consent < init && sel < load && load < level)) || { echo "dish $d: out of order"; bad=1; continue; }
        ! sed -n "1,${sel}p" "$t" | grep -q " ad show .*banner " ||
            { echo "dish $d: a banner on the main menu"; bad=1; continue; }
        ads=$(sed -n "${load},${level}p" "$t" | grep -c " ad call MobAdsNetwork.ShowInterstitial$")
        [[ "$ads" == 1 ]] || { echo "dish $d: $ads interstitials on the loading screen"; bad=1; }
    done
    return $bad
}

# On the preferences the first run of dish 1 left (consent on record).
second_run_skips_the_consent_panel_and_starts_the_ads_on_the_first_menu_start() {
    local t="$work/again.txt" menu
    played 60 1 0 || return 1
    "$game" --headless --autoplay --dish 1 --until level --seed 1 --prefs "$(run_of 60 1 0)" \
        --trace "$t" 2>/dev/null || return 1
    ! grep -q " pref PolicyOff " "$t" || return 1
    menu=$(first_line "$t" "scene 1")
    [[ -n "$menu" && -n "$(first_line "$t" "ad init main")" ]] || return 1
    (($(first_line "$t" "ad init main") < menu))
}

# --hz sets the step: the menu's play button is pressed after the same game time at every
# rate, so the dish selection opens at the same second (within a tenth) however many frames
# that is.
hz_sets_the_length_of_a_step() {
    local hz frame at first=""
    for hz in "${rates[@]}"; do
        played "$hz" 0 0 || return 1
        frame=$(grep -m 1 -E "^[0-9]+ scene 1$" "$(run_of "$hz" 0 0).txt" | cut -d' ' -f1)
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

# The hint hand only looks at the game: a whole level played with it gives the trace the level
# played without it gave. Headless it is off unless asked for; a bad value is refused.
the_hint_hand_changes_no_trace() {
    local d=${expected_trace_dishes[2]} hz=$expected_trace_hz s=$expected_trace_shape run out
    run=$(run_of "$hz" "$d" "$s")
    played "$hz" "$d" "$s" || return 1
    autoplay_run "$game" "$hz" "$d" "$s" done 1 "$work/phint" "$work/hints.txt" --hints on ||
        { echo "--hints on: $(grep -m 1 "^autoplay:" "$work/hints.txt.err")"; return 1; }
    normalize_trace "$run.txt" "$run" >"$run.normal"
    normalize_trace "$work/hints.txt" "$work/phint" >"$work/hints.normal"
    out=$(first_difference "$run.normal" "$work/hints.normal") || { echo "--hints on: $out"; return 1; }
    out=$("$game" --headless --frames 1 --seed 1 --hints maybe 2>&1)
    [[ $? -ne 0 ]] && grep -q -- "--hints" <<<"$out"
}

# With every unit of the first network failing, the interstitials go to the second network:
# its ad is shown with the game's time stopped until it leaves, and the autoplay goes on.
second_network_serves_when_the_first_fails_everything() {
    local t="$work/fail.txt" show hide
    "$game" --headless --autoplay --dish 0 --until stage1 --seed 1 --prefs "$work/pfail" --trace "$t" \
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
    "$game" --headless --autoplay --until selection --seed 1 --prefs "$work/psel" --trace "$t" \
        2>/dev/null && grep -q " scene 1$" "$t" && ! grep -q " scene 2$" "$t"
}

hz_rejects_zero_negatives_and_junk() {
    local v out
    for v in 0 -5 60.5 1001; do
        out=$("$game" --headless --frames 1 --seed 1 --hz "$v" --prefs "$work/phz" 2>&1) &&
            { echo "--hz '$v' was taken"; return 1; }
        grep -q -- "--hz: expected a whole number of frames a second from 1 to 1000, got \"$v\"" \
            <<<"$out" || { echo "--hz '$v': $out"; return 1; }
    done
    for v in abc ""; do
        out=$("$game" --headless --frames 1 --seed 1 --hz "$v" --prefs "$work/phz" 2>&1) &&
            { echo "--hz '$v' was taken"; return 1; }
        grep -q -- "--hz: \"$v\" is not a number (expected a whole number of frames a second from 1 to 1000)" \
            <<<"$out" || { echo "--hz '$v': $out"; return 1; }
    done
}

# A run whose trace could not be written is no good run: it says so and exits non-zero.
a_trace_that_cannot_be_written_fails_the_run() {
    local out
    out=$("$game" --headless --frames 30 --seed 1 --trace /dev/full --prefs "$work/pfull" 2>&1) &&
        { echo "the run exited 0"; return 1; }
    grep -q "pizza-workshop: the trace is incomplete: /dev/full: No space left on device" <<<"$out" ||
        { echo "$out" | tail -n 3; return 1; }
}

# An output that can never be written is refused at once, naming it (a FIFO with no reader
# would hold the run for ever), and a screenshot the disk did not take fails the run.
an_output_that_cannot_be_written_is_refused_or_fails_the_run() {
    local out code
    mkfifo "$work/out.fifo" || return 1
    for option in --trace --screenshot; do
        out=$(timeout 60 "$game" --frames 5 "$option" "$work/out.fifo" --prefs "$work/pfifo" 2>&1)
        code=$?
        [[ $code -ne 0 && $code -ne 124 ]] || { echo "$option FIFO: exit $code"; return 1; }
        grep -q -- "$work/out.fifo: a FIFO with nothing reading it" <<<"$out" || { echo "$out"; return 1; }
    done
    out=$(timeout 120 "$game" --frames 5 --screenshot /dev/full --at-frame 2 --prefs "$work/pfull" 2>&1) &&
        { echo "a screenshot into /dev/full exited 0"; return 1; }
    grep -q "cannot write the screenshot: /dev/full: No space left on device" <<<"$out" ||
        { echo "$out" | tail -n 3; return 1; }
}

a_screenshot_is_refused_without_a_window() {
    local out
    out=$("$game" --headless --frames 5 --seed 1 --screenshot "$work/shot.png" --prefs "$work/pshot" 2>&1) &&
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
    "$game" --headless --autoplay --until selection --seed 1 --prefs "$work/pdamaged" --trace "$t" \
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
# seed, input and step, the traces are the same line for line (normalized: each run has its
# own preferences folder, which the log names). The window keeps the screen's pace, so its run
# starts before everything else and goes on meanwhile.
start_the_window_run() {
    SDL_VIDEODRIVER=offscreen "$game" --hz 60 --autoplay --dish 1 --until level --seed 5 \
        --prefs "$work/pwindow" --trace "$work/window.txt" >/dev/null 2>"$work/window.err" &
    window_pid=$!
}

a_window_gives_the_headless_trace() {
    wait "$window_pid" || { echo "the window's autoplay failed: $(tail -n 1 "$work/window.err")"; return 1; }
    "$game" --headless --autoplay --dish 1 --until level --seed 5 --prefs "$work/pheadless" \
        --trace "$work/headless.txt" 2>/dev/null || return 1
    normalize_trace "$work/headless.txt" "$work/pheadless" >"$work/headless.normal"
    normalize_trace "$work/window.txt" "$work/pwindow" >"$work/window.normal"
    local out
    out=$(first_difference "$work/headless.normal" "$work/window.normal") || { echo "$out"; return 1; }
}

# A scene the autoplay cannot play (a shop whose good has no basket) is a run that waits, not
# a crash: exit 1 with the usual line saying what it waited for.
autoplay_waits_on_a_shop_without_its_basket() {
    local out status
    out=$("$game" --headless --autoplay --max-seconds 3 --seed 1 --prefs "$work/pbasket" \
        --scene-file "$fixtures/autoplay/shop_without_basket.json" 2>&1)
    status=$?
    [[ $status -eq 1 ]] || { echo "exit $status"; return 1; }
    grep -q "^autoplay: scene -1: waiting for a blinking good to go into the basket$" <<<"$out"
}

garbage_preferences_do_not_stop_the_game() {
    mkdir -p "$work/pg"
    head -c 2048 /dev/urandom >"$work/pg/prefs.txt"
    "$game" --headless --frames 30 --seed 1 --prefs "$work/pg"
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
    "$game" --headless --monkey --frames 30 --seed 4 --scene-file "$fixtures/monkey/bare_hint.json" \
        --prefs "$work/pmf" >/dev/null 2>"$work/mf.err"
    [[ $? -eq 1 ]] && grep -q "hooks abandoned: 1; load faults: 0$" "$work/mf.err" ||
        { echo "a fault did not fail the run: $(tail -n 1 "$work/mf.err")"; return 1; }
    ! "$game" --headless --monkey --autoplay --frames 10 --seed 4 >/dev/null 2>&1
}

start_the_window_run
play_every_rate_dish_and_shape
check "headless trace starts with scene 0" headless_trace_starts_with_scene_0
check "the random player reports, replays and fails on a fault" monkey_reports_replays_and_fails_on_a_fault
check "validate names file and pointer" validate_names_file_and_pointer_of_a_broken_reference
# The pizzas the whole levels baked are kept beside the preferences, one file each; the gallery
# opens over them with four bad files among them (garbage, one cut short, one naming a picture
# the game lacks, one of 10 MB), each left out with one log line naming it, the game running on.
the_baked_pizzas_are_kept_and_bad_files_never_stop_the_gallery() {
    local p="$work/pizzas-prefs" t="$work/gallery.txt" d bad=0
    for d in "${dishes[@]}"; do
        "$game" --headless --autoplay --dish "$d" --shape "$d" --until done --seed 1 \
            --prefs "$p" >/dev/null 2>&1 || { echo "dish $d: the level failed"; return 1; }
    done
    for d in 0 1 2; do
        head -n 4 "$p/pizzas/pizza_0$d.txt" | tr '\n' ' ' | grep -q "^pizza 1 number $((d + 1)) dish $d shape $d " ||
            { echo "pizza_0$d.txt is not dish $d's pizza"; bad=1; }
    done
    head -c 300 /dev/urandom >"$p/pizzas/pizza_03.txt"
    head -c 100 "$p/pizzas/pizza_00.txt" >"$p/pizzas/pizza_04.txt"
    sed 's#sprites/topping/plate.svg#sprites/topping/no_plate.svg#' "$p/pizzas/pizza_01.txt" >"$p/pizzas/pizza_05.txt"
    head -c 10485760 /dev/zero >"$p/pizzas/pizza_06.txt"
    "$game" --headless --autoplay --until gallery --seed 1 --prefs "$p" --trace "$t" >/dev/null 2>&1 ||
        { echo "the gallery run failed"; return 1; }
    for d in 3 4 5 6; do
        [[ $(grep -c "log pizzas: .*pizza_0$d.txt: .*; this pizza is left out$" "$t") == 1 ]] ||
            { echo "pizza_0$d.txt: not one line"; bad=1; }
    done
    grep -q "pizza_06.txt: larger than 4096 bytes" "$t" || { echo "the 10 MB file not named"; bad=1; }
    [[ $(grep -c "log pizzas:" "$t") == 4 ]] || { echo "more pizza lines than bad files"; bad=1; }
    return $bad
}

check "validate rejects garbage" validate_rejects_garbage_without_crashing
check "validate passes the game's scenes" validate_passes_the_game_scenes
check "garbage preferences" garbage_preferences_do_not_stop_the_game
check "every autoplay run says its seed first" autoplay_says_its_seed_first
check "a run without a seed says the one it took, which replays it" a_run_without_a_seed_says_the_one_it_took_and_that_one_replays_it
check "the same seed repeats a level, another seed changes it" the_same_seed_repeats_a_level_and_another_seed_changes_it
check "autoplay reaches each dish's level, consent first" autoplay_reaches_each_dish_level_with_consent_first
check "autoplay ends the shop at 30, 60 and 144 Hz" autoplay_ends_the_shop_at_every_frame_rate
check "autoplay mixes the dough at 30, 60 and 144 Hz" autoplay_mixes_the_dough_at_every_frame_rate
check "autoplay rolls and cuts every shape at 30, 60 and 144 Hz" autoplay_rolls_and_cuts_every_shape_at_every_frame_rate
check "autoplay makes the sauce at 30, 60 and 144 Hz" autoplay_makes_the_sauce_at_every_frame_rate
check "autoplay cuts every item at 30, 60 and 144 Hz" autoplay_cuts_every_item_at_every_frame_rate
check "autoplay bakes the whole level of every dish" autoplay_bakes_the_whole_level_of_every_dish
check "each dish's whole level writes its expected trace" traces_match_the_expected_ones
check "a second run skips the consent panel" second_run_skips_the_consent_panel_and_starts_the_ads_on_the_first_menu_start
check "the second network serves what the first cannot" second_network_serves_when_the_first_fails_everything
check "no banner on the menu in any frame" no_banner_on_the_menu_in_any_frame
check "the child's scenes carry no ad buttons or app-open ads" the_childs_scenes_carry_no_ad_buttons_or_app_open_ads
check "autoplay stops at the dish selection" autoplay_stops_at_the_dish_selection
check "--hz sets the length of a step" hz_sets_the_length_of_a_step
check "--hz rejects 0, negatives and junk" hz_rejects_zero_negatives_and_junk
check "a trace that cannot be written fails the run" a_trace_that_cannot_be_written_fails_the_run
check "a screenshot is refused without a window" a_screenshot_is_refused_without_a_window
check "an output that cannot be written is refused or fails the run" an_output_that_cannot_be_written_is_refused_or_fails_the_run
check "a damaged preferences line keeps the consent and the rating answer" a_damaged_preferences_line_keeps_the_consent_and_the_rating_answer
check "a window gives the headless trace" a_window_gives_the_headless_trace
check "the hint hand changes no trace" the_hint_hand_changes_no_trace
check "autoplay waits on a shop without its basket" autoplay_waits_on_a_shop_without_its_basket
check "the baked pizzas are kept, and bad files never stop the gallery" the_baked_pizzas_are_kept_and_bad_files_never_stop_the_gallery
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
