#!/usr/bin/env bash
# --validate catches the wiring slips a scene author really makes, in a copy of the shipped
# assets with one slip each: it names the file and JSON pointer and exits 1, with --assets
# naming the copy and without (a scene is checked against the assets folder it sits in). The
# shipped scenes themselves validate clean.
#   wiring_checks.sh <path to pizza-workshop> <assets folder>
set -u
game=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

fail() {
    failed=$((failed + 1))
    echo "FAILED: $1"
}

# expect_fault <name> <scene> <expected line start> <python that edits the copy in $work/a>
#   [own]: without --assets, so the copy is found from where the scene sits
expect_fault() {
    local name=$1 scene=$2 expected=$3 edit=$4 out rc
    local where=(--assets "$work/a")
    [[ ${5:-} == own ]] && where=()
    rm -rf "$work/a" && cp -r "$assets" "$work/a"
    if ! python3 -c "$edit" "$work/a"; then
        fail "$name (the slip could not be made)"
        return
    fi
    out=$("$game" "${where[@]}" --validate "$work/a/scenes/$scene" 2>&1)
    rc=$?
    if ((rc == 1)) && grep -qF -- "$expected" <<<"$out"; then
        passed=$((passed + 1))
    else
        fail "$name: exit $rc, wanted a line starting '$expected' in:"
        echo "$out" | head -n 5
    fi
}

for scene in "$assets"/scenes/*.json; do
    if out=$("$game" --assets "$assets" --validate "$scene" 2>&1); then
        passed=$((passed + 1))
    else
        fail "shipped scene $(basename "$scene") does not validate"
        echo "$out" | head -n 5
    fi
done

# A buy button's binding spelt with the wrong letter case: found with --assets naming the copy,
# and without (the copy's own prefabs are read, not the game's).
misspelt_buy='
import sys, pathlib
p = pathlib.Path(sys.argv[1], "prefabs/shop_dish0.json")
s = p.read_text()
assert "\"OnclickBuy\"" in s
p.write_text(s.replace("\"OnclickBuy\"", "\"OnClickBuy\"", 1))'
for how in given own; do
    expect_fault "buy_binding_case ($how assets)" 3_level_dish0.json \
        "$work/a/prefabs/shop_dish0.json: /objects/0/overrides/0/set/onClick/0/op: no operation \"OnClickBuy\"" \
        "$misspelt_buy" "$how"
done

# The sequencer without its next button.
expect_fault sequencer_without_next 4_level_dish1.json \
    "$work/a/prefabs/level.json: /objects/0/components/1/next: required setting \"next\" of ForNextScene is not set" '
import sys, json, pathlib
p = pathlib.Path(sys.argv[1], "prefabs/level.json")
d = json.loads(p.read_text())
seq = [c for c in d["objects"][0]["components"] if c["type"] == "ForNextScene"][0]
del seq["next"]
p.write_text(json.dumps(d))'

# A clip event that names an operation nobody has.
expect_fault clip_event_unknown 5_level_dish2.json \
    "animations/loading_spin.json: event \"Spinn\" at 0.5 s: no operation \"Spinn\" taking no argument" '
import sys, json, pathlib
p = pathlib.Path(sys.argv[1], "animations/loading_spin.json")
d = json.loads(p.read_text())
d["events"] = d.get("events", []) + [{"time": 0.5, "function": "Spinn"}]
p.write_text(json.dumps(d))'

echo "wiring checks: $passed passed, $failed failed"
((failed == 0))
