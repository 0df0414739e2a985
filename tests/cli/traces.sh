# The expected traces of tests/expected/: what the autoplay writes playing each dish's whole
# level from the menu back to the dish selection (`--headless --hz 60 --autoplay --dish D --shape
# 1 --until done --seed 1`, fresh preferences), one file per dish, with the one part that
# differs between machines (the preferences folder the log names) replaced by "<prefs>".
# Sourced by the program checks, which play these runs among the others and compare, and by
# scripts/refresh-traces, which writes them anew.

# read_expected_trace_dishes <game>: every dish has one, and the game says which dishes there are.
read_expected_trace_dishes() { mapfile -t expected_trace_dishes < <("$1" --list-dishes); }
expected_trace_shape=1
expected_trace_hz=60

# The file of a dish's expected trace, under the repository's root.
expected_trace_file() { echo "tests/expected/autoplay-dish$1-level.trace"; }

# autoplay_run <game> <hz> <dish> <shape> <until> <seed> <prefs> <trace> [more options...]:
# one autoplay run from the menu, from the preferences in <prefs>; its standard error goes to
# <trace>.err. The run's exit status.
autoplay_run() {
    local game=$1 hz=$2 dish=$3 shape=$4 until=$5 seed=$6 prefs=$7 trace=$8
    shift 8
    "$game" --headless --hz "$hz" --autoplay --dish "$dish" --shape "$shape" --until "$until" \
        --seed "$seed" --prefs "$prefs" --trace "$trace" "$@" >/dev/null 2>"$trace.err"
}

# normalize_trace <trace> <prefs folder of the run>: the trace as the expected files hold it.
normalize_trace() {
    local prefs=$2
    awk -v prefs="$prefs" '{
        at = index($0, prefs)
        if (at) $0 = substr($0, 1, at - 1) "<prefs>" substr($0, at + length(prefs))
        print
    }' "$1"
}

# record_trace <game> <dish> <work folder> <out>: the run of a dish's expected trace, from fresh
# preferences, normalized into <out> even when the run fails (its trace shows how far it came);
# the run's exit status.
record_trace() {
    local game=$1 dish=$2 work=$3 out=$4 status=0
    local prefs="$work/prefs-dish$dish"
    rm -rf "$prefs"
    autoplay_run "$game" "$expected_trace_hz" "$dish" "$expected_trace_shape" done 1 "$prefs" \
        "$work/raw-dish$dish.trace" || status=$?
    normalize_trace "$work/raw-dish$dish.trace" "$prefs" >"$out"
    return $status
}

# first_difference <expected> <actual>: says where they part (and returns 1), or nothing.
first_difference() {
    awk 'NR == FNR { want[FNR] = $0; n = FNR; next }
         !done {
             got = FNR
             if (!(FNR in want)) { printf "line %d: expected the end, got \"%s\"\n", FNR, $0; done = 1 }
             else if (want[FNR] != $0) {
                 printf "line %d: expected \"%s\", got \"%s\"\n", FNR, want[FNR], $0; done = 1
             }
         }
         END {
             if (!done && got < n) { printf "line %d: expected \"%s\", got the end\n", got + 1, want[got + 1]; done = 1 }
             exit done
         }' "$1" "$2"
}
