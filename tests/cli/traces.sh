# The expected traces of tests/expected/: what `--headless --autoplay --dish D --until stage1
# --seed 1` writes from fresh preferences (without a seed every run draws its own), one file
# per dish, with the one part that differs between machines (the preferences folder the log
# names) replaced by "<prefs>". Sourced by the
# program checks, which compare, and by scripts/refresh-traces, which writes them anew.

expected_trace_dishes=(0 1 2)

# The file of a dish's expected trace, under the repository's root.
expected_trace_file() { echo "tests/expected/autoplay-dish$1-stage1.trace"; }

# normalize_trace <trace> <prefs folder of the run>: the trace as the expected files hold it.
normalize_trace() {
    local prefs=$2
    awk -v prefs="$prefs" '{
        at = index($0, prefs)
        if (at) $0 = substr($0, 1, at - 1) "<prefs>" substr($0, at + length(prefs))
        print
    }' "$1"
}

# record_trace <game> <dish> <work folder> <out>: one run, normalized into <out> even when the
# run fails (its trace shows how far it came); the run's exit status.
record_trace() {
    local game=$1 dish=$2 work=$3 out=$4 status=0
    local prefs="$work/prefs-dish$dish"
    rm -rf "$prefs"
    "$game" --headless --autoplay --dish "$dish" --until stage1 --seed 1 --prefs "$prefs" \
        --trace "$work/raw-dish$dish.trace" >/dev/null 2>&1 || status=$?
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
