#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole processes as a user runs them, interleaved: prodplan-cli against glpsol, cbc and lp_solve
on the same grids, each peer reading the LP file that prodplan-cli --write-lp writes (lp_solve its
free MPS translation by glpsol), the plain report against the LP and --format=json (which
searches for the best whole-unit plan) against the whole-unit file (--lp-whole).

The grids: the benchmark's ten-product grid and N seeded realistic ten-product grids, as
compare-cli.py makes them. Each round runs every command on every grid once, in a shuffled
order; the medians of each command's times and the median over the grids of each ratio are
printed. With --old OLD_CLI the older build's two runs join the same rounds.

Usage: scripts/measure/process-times.py CLI [--old OLD_CLI] [--grids N] [--seed S] [--rounds R]
"""
import argparse
import importlib.util
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from grids import grid_text  # noqa: E402

_found = importlib.util.spec_from_file_location("compare_cli", os.path.join(HERE, "compare-cli.py"))
compare_cli = importlib.util.module_from_spec(_found)
_found.loader.exec_module(compare_cli)

STAMPING = [300, 400, 600, 240, 200, 150, 120, 360, 480, 720]
FINISHING = [240, 360, 200, 300, 600, 400, 720, 150, 180, 450]


def benchmark_grid():
    return [[str(10 + 3 * k), str(STAMPING[k - 1]), str(FINISHING[k - 1]), str(20 + 2 * k)]
            for k in range(1, 11)]


def must(args):
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if done.returncode != 0:
        sys.exit("failed (%d): %s\n%s" % (done.returncode, " ".join(args), done.stderr.decode()))
    return done.stdout


def commands(cli, old, folder, index):
    grid = os.path.join(folder, "grid-%d.tsv" % index)
    lp = os.path.join(folder, "grid-%d.lp" % index)
    whole = os.path.join(folder, "whole-%d.lp" % index)
    mps, whole_mps = lp[:-3] + ".mps", whole[:-3] + ".mps"
    must([cli, "--decimal-separator=.", "--write-lp", lp, grid])
    must([cli, "--decimal-separator=.", "--write-lp", whole, "--lp-whole", grid])
    must(["glpsol", "--lp", lp, "--check", "--wfreemps", mps])
    must(["glpsol", "--lp", whole, "--check", "--wfreemps", whole_mps])
    runs = {
        "prodplan-cli": [cli, "--decimal-separator=.", grid],
        "prodplan-cli --format=json": [cli, "--decimal-separator=.", "--format=json", grid],
        "glpsol --lp": ["glpsol", "--lp", lp],
        "glpsol --lp (whole)": ["glpsol", "--lp", whole],
        "cbc (whole)": ["cbc", whole, "solve", "quit"],
        "lp_solve": ["lp_solve", "-S1", "-fmps", mps],
        "lp_solve (whole)": ["lp_solve", "-S1", "-fmps", whole_mps],
    }
    if old:
        runs["old prodplan-cli"] = [old, "--decimal-separator=.", grid]
        runs["old prodplan-cli --format=json"] = [old, "--decimal-separator=.", "--format=json",
                                                  grid]
    for args in runs.values():
        must(args)  # each runs once, and must succeed, before it is timed
    return runs


RATIOS = [("prodplan-cli", "glpsol --lp"), ("prodplan-cli", "lp_solve"),
          ("prodplan-cli --format=json", "glpsol --lp (whole)"),
          ("prodplan-cli --format=json", "cbc (whole)"),
          ("prodplan-cli --format=json", "lp_solve (whole)"),
          ("prodplan-cli", "old prodplan-cli"),
          ("prodplan-cli --format=json", "old prodplan-cli --format=json")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--old")
    parser.add_argument("--grids", type=int, default=20)
    parser.add_argument("--seed", type=int, default=20261218)
    parser.add_argument("--rounds", type=int, default=20)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    grids = [benchmark_grid()] + [compare_cli.realistic(rng, 10) for _ in range(args.grids)]
    with tempfile.TemporaryDirectory() as folder:
        runs = []
        for index, products in enumerate(grids):
            with open(os.path.join(folder, "grid-%d.tsv" % index), "w") as f:
                f.write(grid_text(products))
            runs.append(commands(args.cli, args.old, folder, index))
        times = [{name: [] for name in run} for run in runs]
        order = [(index, name) for index, run in enumerate(runs) for name in run]
        for _ in range(args.rounds):
            rng.shuffle(order)
            for index, name in order:
                start = time.perf_counter()
                subprocess.run(runs[index][name], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
                times[index][name].append(time.perf_counter() - start)
    medians = [{name: statistics.median(t) for name, t in grid.items()} for grid in times]
    print("median of %d runs, ms          benchmark grid   realistic grids (median)" % args.rounds)
    for name in runs[0]:
        realistic = statistics.median(m[name] for m in medians[1:]) if len(medians) > 1 else 0
        print("%-32s %14.2f   %14.2f" % (name, 1000 * medians[0][name], 1000 * realistic))
    print("\nratio (first / second)")
    for first, second in RATIOS:
        if second not in runs[0]:
            continue
        ratios = [m[first] / m[second] for m in medians]
        realistic = statistics.median(ratios[1:]) if len(ratios) > 1 else 0
        print("%-32s / %-32s %6.2f   %6.2f" % (first, second, ratios[0], realistic))


if __name__ == "__main__":
    main()
