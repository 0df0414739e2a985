#!/usr/bin/env python3
"""Compares two runs of the same Google Benchmark program, the previous build's (the baseline)
and this build's, both written with --benchmark_format=json: every figure of every benchmark
side by side with its ratio to the baseline, and exit 1 if any figure got worse by more than
the tolerance. Run on one machine in one go, the two builds see the same load, so a ratio says
more than either time.

    bench/compare.py BASE.json NEW.json [--tolerance 1.5]

Times and sizes (real_time, counters ending in _us, _ms or _MiB) are worse when larger by more
than the tolerance; how much faster than real time the game runs (realtime_factor) when
smaller by more than it; heap allocations (allocs_per_frame, allocating_frames) are exact, so
any increase at all is a regression. A single worst frame (max_us) is shown but judges nothing:
one preemption by another process makes it, whatever the build."""
import argparse
import json
import sys

EXACT = ("allocs_per_frame", "allocating_frames")
HIGHER_IS_BETTER = ("realtime_factor",)
LOWER_IS_BETTER_SUFFIXES = ("_us", "_ms", "_MiB")


def figures(path):
    # A program none of whose benchmarks the filter matched writes no file, or an empty one.
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError):
        return {}
    out = {}
    for b in data.get("benchmarks", []):
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b["name"]
        row = {"real_time": b.get("real_time")}
        for key, value in b.items():
            if key in EXACT or key in HIGHER_IS_BETTER or key.endswith(LOWER_IS_BETTER_SUFFIXES):
                row[key] = value
        out[name] = {k: v for k, v in row.items() if isinstance(v, (int, float))}
    return out


def verdict(key, base, new, tolerance):
    """The ratio new / base and whether it is a regression."""
    ratio = new / base if base else (1.0 if new == base else float("inf"))
    if key.startswith("max_"):
        return ratio, False
    if key in EXACT:
        return ratio, new > base + 1e-9
    if key in HIGHER_IS_BETTER:
        return ratio, new * tolerance < base
    return ratio, new > base * tolerance


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("base")
    parser.add_argument("new")
    parser.add_argument("--tolerance", type=float, default=1.5)
    args = parser.parse_args()
    base, new = figures(args.base), figures(args.new)
    worse = []
    for name in sorted(set(base) & set(new)):
        for key in sorted(set(base[name]) & set(new[name])):
            ratio, regressed = verdict(key, base[name][key], new[name][key], args.tolerance)
            mark = "  WORSE" if regressed else ""
            print(f"{name} {key}: {base[name][key]:.4g} -> {new[name][key]:.4g} "
                  f"(x{ratio:.3g}){mark}")
            if regressed:
                worse.append(f"{name} {key}")
    for name in sorted(set(base) ^ set(new)):
        print(f"{name}: only in {'the baseline' if name in base else 'this build'}")
    if worse:
        print(f"compare: {len(worse)} figure(s) worse than the baseline: " + ", ".join(worse))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
