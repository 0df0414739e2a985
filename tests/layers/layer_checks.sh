#!/usr/bin/env bash
# Game code reaches the rest of the program only through platform/. Each probe is a one-line
# component built exactly like the game's sources; the probes that include an engine, sdk,
# backend or app header must fail to build because that header is not found, and the one that
# includes only platform and game headers must build. No game source may step around the
# include root with a parent-relative include either.
#   layer_checks.sh <build folder> <src folder> "<game folders>" <target>=<header>...
set -u
build=$1
src=$2
read -r -a game_folders <<<"$3"
shift 3
passed=0
failed=0
result() {
    if [[ $1 == ok ]]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $2"; fi
}

for probe in "$@"; do
    target=${probe%%=*}
    header=${probe#*=}
    out=$(cmake --build "$build" --target "$target" 2>&1)
    code=$?
    if [[ " platform ${game_folders[*]} " == *" ${header%%/*} "* ]]; then
        if [[ $code -eq 0 ]]; then result ok; else
            result bad "a component including $header does not build"
            echo "$out" | grep -m 5 "error"
        fi
    elif [[ $code -ne 0 ]] && grep -q "$header: No such file or directory" <<<"$out"; then
        result ok
    else
        result bad "a component including $header is not stopped at its include"
        echo "$out" | tail -n 5
    fi
done

game_dirs=()
for dir in "${game_folders[@]}"; do
    [[ -d "$src/$dir" ]] && game_dirs+=("$src/$dir")
done
if grep -rnE '#[[:space:]]*include[[:space:]]*"\.\.?/' "${game_dirs[@]}"; then
    result bad "game sources include by a relative path"
else
    result ok
fi

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
