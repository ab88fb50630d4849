#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs two builds of the benchmark in turn, round after round on the same machine, and prints
each benchmark's median CPU time for both (in the unit it reports) and their ratio (new / old),
so that a change's cost is read from one interleaved run rather than from two runs at different
moments.

With --pairs it then prints, for both builds, the ratios of the pairs that the new build's
benchmark holds (the time of one benchmark over another's, such as a peer's over ours), each from
the same interleaved medians, with the goal the pair is held to.

Usage: scripts/measure/compare-bench.py OLD_BENCH NEW_BENCH [--rounds N] [--filter REGEX] [--pairs]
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
    parser.add_argument("--pairs", action="store_true")
    args = parser.parse_args()
    times = {"old": collections.defaultdict(list), "new": collections.defaultdict(list)}
    for _ in range(args.rounds):
        for side in ("old", "new"):
            for name, cpu in run(getattr(args, side), args.filter).items():
                times[side][name].append(cpu)
    worst = 0.0
    print("%-48s %12s %12s %7s" % ("benchmark", "old", "new", "ratio"))
    for name in times["old"]:
        if name not in times["new"]:
            continue
        old, new = statistics.median(times["old"][name]), statistics.median(times["new"][name])
        worst = max(worst, new / old)
        print("%-48s %12.4g %12.4g %7.3f" % (name, old, new, new / old))
    print("largest ratio %.3f over %d rounds" % (worst, args.rounds))
    if args.pairs:
        print_pairs(args.new, times)
    return 0


def print_pairs(binary, times):
    listed = subprocess.run([binary, "--prodplan_pairs"], capture_output=True, text=True,
                            check=True).stdout
    print("\n%-36s %-32s %8s %8s  %s" % ("slower", "faster", "old", "new", "goal"))
    for line in listed.splitlines():
        pair = json.loads(line)
        ratios = []
        for side in ("old", "new"):
            slower, faster = times[side].get(pair["slower"]), times[side].get(pair["faster"])
            ratios.append(statistics.median(slower) / statistics.median(faster)
                          if slower and faster else None)
        if ratios[1] is None:
            continue
        goal = ""
        if pair["goal"]:
            met = ratios[1] <= pair["goal"] if pair["ceiling"] else ratios[1] >= pair["goal"]
            goal = "%s %g: %s" % ("<=" if pair["ceiling"] else ">=", pair["goal"],
                                  "met" if met else "NOT met")
        print("%-36s %-32s %8s %8.2f  %s" % (pair["slower"], pair["faster"],
                                            "-" if ratios[0] is None else "%.2f" % ratios[0],
                                            ratios[1], goal))


if __name__ == "__main__":
    sys.exit(main())
