#!/usr/bin/env bash
# Whole-program checks of pizza-workshop's command line: the headless trace, determinism,
# --validate on broken files, and a preferences file full of garbage.
#   program_checks.sh <path to pizza-workshop> <tests/fixtures folder>
set -u
game=$1
fixtures=$2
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
    "$game" --headless --frames 600 --seed 7 --trace "$work/a.txt" --prefs "$work/pa" &&
        "$game" --headless --frames 600 --seed 7 --trace "$work/b.txt" --prefs "$work/pb" &&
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
    "$game" --validate "$(dirname "$fixtures")/../assets/scenes/"*.json >/dev/null
}

garbage_preferences_do_not_stop_the_game() {
    mkdir -p "$work/pg"
    head -c 2048 /dev/urandom >"$work/pg/prefs.txt"
    "$game" --headless --frames 30 --prefs "$work/pg"
}

check "headless trace starts with scene 0" headless_trace_starts_with_scene_0
check "same seed gives the same trace" same_seed_gives_same_trace
check "validate names file and pointer" validate_names_file_and_pointer_of_a_broken_reference
check "validate rejects garbage" validate_rejects_garbage_without_crashing
check "validate passes the game's scenes" validate_passes_the_game_scenes
check "garbage preferences" garbage_preferences_do_not_stop_the_game
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
