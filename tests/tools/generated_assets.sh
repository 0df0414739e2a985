#!/usr/bin/env bash
# The committed assets are what the generators in tools/ write. Every generator (each
# tools/make_*.py) runs in copies of tools/ and assets/, never in place:
#   - in one copy in name order, noting which files each one writes: each file has one writer;
#   - in another copy in the reverse order, with every generated file deleted first: each
#     generator makes its files from tools/ alone, whatever ran before it;
# and each file either run leaves different from the committed one is named with its writer.
#   generated_assets.sh <repository root>
set -u
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    failed=$((failed + 1))
    echo "FAILED: $*"
}

for tool in python3 sox espeak-ng lame; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAILED: the generators need $tool, which is not installed (scripts/setup installs it)"
        exit 1
    fi
done

# Every generator: each tools/make_*.py, and the sounds' (make_sounds.sh, which runs
# make_web_sounds.sh for the MP3s once the WAVs are written).
generators=()
for path in "$root"/tools/make_*.py; do
    generators+=("$(basename "$path")")
done
generators+=(make_sounds.sh)

# fresh_copy <dir>: tools/ and assets/ as committed, every asset dated 1970 so that a write shows.
fresh_copy() {
    mkdir -p "$1"
    cp -r "$root/tools" "$root/assets" "$1/"
    touch -d @0 "$1/epoch"
    find "$1/assets" -type f -exec touch -d @0 {} +
}

# run_generator <copy> <generator>: runs it there; the assets it wrote, one a line, go to
# $work/written.
run_generator() {
    local copy=$1 generator=$2
    find "$copy/assets" -type f -exec touch -d @0 {} +
    local run=python3
    [[ "$generator" == *.sh ]] && run=bash
    if ! (cd "$copy" && PYTHONDONTWRITEBYTECODE=1 "$run" "tools/$generator" >"$work/out" 2>&1); then
        fail "tools/$generator exits with an error:"
        head -n 20 "$work/out"
    fi
    (cd "$copy" && find assets -type f -newer epoch | sort) >"$work/written"
}

declare -A writer=()

# First run, in name order: who writes what.
fresh_copy "$work/forward"
for generator in "${generators[@]}"; do
    run_generator "$work/forward" "$generator"
    while read -r file; do
        if [[ -n "${writer[$file]+set}" ]]; then
            fail "$file is written by both tools/${writer[$file]} and tools/$generator"
        else
            writer[$file]=$generator
        fi
    done <"$work/written"
done
if ((${#writer[@]} == 0)); then
    fail "the generators write no assets"
fi

# Second run, in the reverse order, from a copy without any generated file.
fresh_copy "$work/reverse"
for file in "${!writer[@]}"; do
    rm -f "$work/reverse/$file"
done
for ((i = ${#generators[@]} - 1; i >= 0; i--)); do
    run_generator "$work/reverse" "${generators[i]}"
done

# compare <copy> <order>: every generated file as committed; a file's difference is shown once.
declare -A shown=()
compare() {
    local copy=$1 order=$2 file
    while read -r file; do
        if [[ ! -f "$root/$file" ]]; then
            [[ "$order" == "name order" ]] &&
                fail "$file is written by tools/${writer[$file]} but not committed"
        elif [[ ! -f "$copy/$file" ]]; then
            fail "$file is not written by tools/${writer[$file]} when the generators run in $order"
        elif ! cmp -s "$root/$file" "$copy/$file"; then
            fail "$file differs from what tools/${writer[$file]} writes with the generators run" \
                "in $order; rerun tools/${writer[$file]} and commit its output"
            if [[ -z "${shown[$file]+set}" ]]; then
                shown[$file]=1
                diff -u "$root/$file" "$copy/$file" --label "committed $file" \
                    --label "generated $file" | head -n 20
            fi
        fi
    done < <(printf '%s\n' "${!writer[@]}" | sort)
}

compare "$work/forward" "name order"
compare "$work/reverse" "reverse order"

if ((failed > 0)); then
    echo "generated assets: $failed failed (${#writer[@]} generated files)"
    exit 1
fi
echo "generated assets: ${#writer[@]} files by ${#generators[@]} generators, as committed"
