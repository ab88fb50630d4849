#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs two builds of the benchmark in turn, round after round on the same machine, and prints
each benchmark's median CPU time for both and their ratio (new / old), so that a change's cost
is read from one interleaved run rather than from two runs at different moments.

Usage: scripts/measure/compare-bench.py OLD_BENCH NEW_BENCH [--rounds N] [--filter REGEX]
"""
import argparse
import collections
import json
import statistics
import subprocess
import sys


def run(binary, pattern):
    done = subprocess.run([binary, "--benchmark_format=json", "--benchmark_filter=" + pattern],
                          capture_output=True, text=True, check=True)
    return {b["name"]: b["cpu_time"] for b in json.loads(done.stdout)["benchmarks"]
            if b.get("run_type", "iteration") == "iteration"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--filter", default=".")
    args = parser.parse_args()
    times = {"old": collections.defaultdict(list), "new": collections.defaultdict(list)}
    for _ in range(args.rounds):
        for side in ("old", "new"):
            for name, cpu in run(getattr(args, side), args.filter).items():
                times[side][name].append(cpu)
    worst = 0.0
    print("%-48s %12s %12s %7s" % ("benchmark", "old (ns)", "new (ns)", "ratio"))
    for name in times["old"]:
        if name not in times["new"]:
            continue
        old, new = statistics.median(times["old"][name]), statistics.median(times["new"][name])
        worst = max(worst, new / old)
        print("%-48s %12.0f %12.0f %7.3f" % (name, old, new, new / old))
    print("largest ratio %.3f over %d rounds" % (worst, args.rounds))
    return 0


if __name__ == "__main__":
    sys.exit(main())
