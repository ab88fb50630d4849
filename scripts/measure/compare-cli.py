#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs two builds of the console front end on the same seeded grids and compares what they
print, byte for byte: standard output, standard error, exit code, and the LP file.

Every grid gets the plain report; one in four (one in N with --all-modes-every N, none with 0)
also --explain, --format=json, --write-lp, --steps, --steps=exact and --plot (SVG, figures with
the full stop). The counts are per mode.
Grids come in three kinds: realistic (round figures, many exact ties), messy (decimals, long
digit strings, exponents, negative figures, zeros) and constructed (figures that lead the float
run to a singular or infeasible final basis, a false "2", long tails equal as doubles, whole parts
beyond 64 bits, degenerate ties).

With --search-changed, the best whole-unit plan's search may stop at another point under the work
budget: in --explain and --format=json, an output that differs where either side's search stopped
at its limit is counted apart, as a search that now stops, no longer stops, or stops after another
count of nodes, and each such grid is listed with both counts of nodes (JSON only).

With --shadow-rates, the newer build may give each shop its rates just above and just below
100 % of capacity: an --explain output whose only differences lie in the shops' table and the
legend below it, and a --format=json output whose only differences are the shadow_price_up and
shadow_price_down lines, are counted apart as "shadow rates". With --beyond-int64, an output
where the newer build's search stopped at quantities beyond 2^63 - 1 and the older one's at its
work limit is counted apart as "search beyond 64 bits".

With --steps-wording, a --steps or --steps=exact output that is the same once each side's rules
paragraph, closing note "Как считает программа" and row operations ("Строку 4 делим на …") are
left out is counted apart as "steps wording"; and a failure whose standard error holds the same
lines in another order is counted apart as "error order".

With --failure-lines, a failure whose standard error differs only by the line that says what to
change ("prodplan-cli: Не число." and the like) and by the cell an overflow names is counted apart
as "failure lines".

Usage: scripts/measure/compare-cli.py OLD_CLI NEW_CLI [--grids N] [--seed S] [--jobs J]
       [--all-modes-every N] [--search-changed] [--shadow-rates] [--beyond-int64]
       [--steps-wording] [--failure-lines]
"""
import argparse
import collections
import concurrent.futures
import json
import os
import random
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from grids import grid_text  # noqa: E402

ROUND = ["10", "20", "25", "50", "75", "100", "150", "300", "0", "0"]


def realistic(rng, n):
    cells = []
    for i in range(n):
        cells.append([str(rng.randint(1, 100))] + [rng.choice(ROUND) for _ in range(3)])
    return cells


def messy_figure(rng):
    kind = rng.randrange(10)
    if kind == 0:
        return "0"
    if kind == 1:
        return "%d,%03d" % (rng.randrange(500), rng.randrange(1000))
    if kind == 2:
        return "%de%d" % (rng.randint(1, 99), rng.randint(-20, 20))
    if kind == 3:
        return "-%d" % rng.randint(1, 500)
    if kind == 4:
        digits = rng.randint(15, 25)
        return "%d,%s" % (rng.randint(1, 500), "".join(rng.choice("0123456789") for _ in range(digits)))
    if kind == 5:
        return rng.choice(["12,5", "33,5", "0,001", "1e3", "7", "11", "22", "3", "9"])
    return str(rng.randint(1, 1000))


def messy(rng, n):
    return [[messy_figure(rng) for _ in range(4)] for _ in range(n)]


EIGHT = [["67", "40", "100", "150"], ["71", "250", "250", "10"], ["74", "150", "0", "300"],
         ["67", "25", "300", "20"], ["64", "25", "20", "200"], ["38", "100", "0", "40"],
         ["69", "10", "80", "20"], ["85", "20", "20", "50"]]


def tail(rng, base):
    """A figure equal to base as a double, with a long decimal tail."""
    sign = rng.choice(["0" * rng.randint(17, 40) + "1", "9" * rng.randint(17, 40)])
    if sign.startswith("9"):
        return "%d,%s" % (int(base) - 1, sign)
    return "%s,%s" % (base, sign)


def constructed(rng, n):
    kind = rng.randrange(7)
    if kind == 0:  # the float run pivots on a rounding residue; its basis is singular
        cells = [list(p) for p in EIGHT]
        rng.shuffle(cells)
        return cells[:rng.randint(6, 8)]
    if kind == 1:  # shops equal as doubles, not exactly
        return [[str(rng.randint(1, 9)), tail(rng, "1"), "1", "0"]] + realistic(rng, rng.randint(0, 3))
    if kind == 2:  # residues that show a false "2"
        k = rng.choice([1, 2, 3, 6])
        return rng.choice([[["2", "3", "3", "0"], ["1", "0", "5", "0"]],
                           [["6", "17", "12", "45"], ["6", "6", "6", "12"]],
                           [[str(2 * k), "3", "3", "0"], [str(k), "0", "5", "0"]]])
    if kind == 3:  # figures equal as doubles with long tails, everywhere
        base = rng.choice(["10", "20", "25", "50", "100"])
        return [[str(rng.randint(1, 50)), tail(rng, base), tail(rng, base), tail(rng, base)]
                for _ in range(n)]
    if kind == 4:  # whole parts beyond 64 bits, and unbounded programmes
        return [[str(rng.randint(0, 9)), rng.choice(["1e30", "0", "1e25"]), rng.choice(["0", "1e28"]),
                 rng.choice(["0", "1e30"])] for _ in range(n)]
    if kind == 5:  # degenerate ties: every product alike
        p = [str(rng.randint(1, 5)), rng.choice(ROUND[:8]), rng.choice(ROUND[:8]), rng.choice(ROUND)]
        return [list(p) for _ in range(n)]
    return [[messy_figure(rng) if rng.random() < 0.3 else rng.choice(ROUND) for _ in range(4)]
            for _ in range(n)]


# The options that write a file, with its name's suffix. The picture is drawn with the full stop:
# builds before the pictures took the program's separator drew their figures in the C locale's.
FILE_MODES = {"lp": (["--decimal-separator=,", "--write-lp"], ".lp"),
              "plot": (["--decimal-separator=.", "--plot"], ".svg")}


def run(cli, options, grid_file, lp_file, file_mode="lp"):
    args = [cli, "--decimal-separator=,"] + options + [grid_file]
    if lp_file:
        if os.path.exists(lp_file):
            os.remove(lp_file)
        args = [cli] + FILE_MODES[file_mode][0] + [lp_file, grid_file]
    try:
        done = subprocess.run(args, capture_output=True, timeout=60)
    except subprocess.TimeoutExpired:
        return ("timeout",)
    lp = b""
    if lp_file and os.path.exists(lp_file):
        with open(lp_file, "rb") as f:
            lp = f.read()
    return (done.returncode, done.stdout, done.stderr, lp)


# What a stopped search's output says, read with its lines joined: the text wraps between words.
SEARCH_STOPPED = ("поиск превысил".encode(), "пределе работы".encode(), "лучший из найденных".encode(),
                  b'"node_limit"')


def stopped(side):
    text = side[1].replace(b"\n", b" ")
    return any(mark in text for mark in SEARCH_STOPPED)


def search_verdict(name, a, b):
    """For --search-changed: how a search stopped by the budget changed, or None."""
    if name not in ("--explain", "--format=json") or a == b or not (stopped(a) or stopped(b)):
        return None
    return {(False, True): "search now stops", (True, False): "search no longer stops",
            (True, True): "search stops elsewhere"}[stopped(a), stopped(b)]


RATE_KEYS = (b'"shadow_price_up":', b'"shadow_price_down":')


def without_rates(name, side):
    """The output with what --shadow-rates lets differ left out."""
    lines = side[1].split(b"\n")
    if name == "--format=json":
        lines = [line for line in lines if not line.strip().startswith(RATE_KEYS)]
    elif name == "--explain":
        kept, skipping = [], False
        for line in lines:
            if line.startswith("Цех ".encode()):
                skipping = True
            elif skipping and line.startswith("Пределы —".encode()):
                skipping = "last"
            elif skipping == "last" and line == b"":
                skipping = False
            if not skipping:
                kept.append(line)
        lines = kept
    return (side[0], b"\n".join(lines), side[2], side[3])


def beyond_int64(a, b):
    """The newer build's search stopped beyond 64 bits where the older one's stopped at its limit."""
    return stopped(a) and (b'"beyond_int64"' in b[1] or "не рассматривались".encode() in b[1])


STEPS_WORDING = ("Правила расчёта", "Правила в точных дробях", "Правила симплекс-метода",
                 "Те же шаги в дробях", "Как считает программа")


def without_steps_wording(side):
    """A --steps output without its rules, its closing note and its row operations."""
    text = side[1].decode()
    kept = [part for part in text.split("\n\n") if not part.startswith(STEPS_WORDING)]
    lines = []
    in_operation = False  # a row operation may wrap onto a second line
    for line in "\n\n".join(kept).split("\n"):
        if line.startswith("Строку ") and " делим на " in line:
            in_operation = True
        if not in_operation:
            lines.append(line)
        elif line.endswith("."):
            in_operation = False
    return (side[0], "\n".join(lines), side[2])


FAILURE_LINES = tuple(("prodplan-cli: " + line).encode() for line in (
    "Пустая ячейка.", "Не число.", "Десятичный разделитель здесь", "Число слишком велико.",
    "Число так мало, что 100 / V"))


def without_failure_lines(side):
    """A failure's standard error without the lines that say what to change, and an overflow's
    message without the cell it names."""
    lines = [re.sub(rb"^prodplan-cli: .*: Floating point overflow\.$",
                    b"prodplan-cli: Floating point overflow.", line)
             for line in side[2].split(b"\n") if not line.startswith(FAILURE_LINES)]
    return (side[0], side[1], b"\n".join(lines), side[3])


def same_but_error_order(a, b):
    return (a[0], a[1], a[3]) == (b[0], b[1], b[3]) and sorted(a[2].split(b"\n")) == sorted(b[2].split(b"\n"))


def nodes(side):
    """The search's count of nodes in a --format=json output, or '-'."""
    try:
        return json.loads(side[1])["best_whole_nodes"]
    except (ValueError, KeyError, TypeError):
        return "-"


def compare(job):
    (index, kind, text, old, new, folder, search_changed, all_modes_every, rates, beyond, wording,
     failure_lines) = job
    grid_file = os.path.join(folder, "grid-%d.tsv" % index)
    with open(grid_file, "w") as f:
        f.write(text)
    runs = [([], None)]
    if all_modes_every and index % all_modes_every == 0:
        runs += [(["--explain"], None), (["--format=json"], None), ([], "lp"),
                 (["--steps"], None), (["--steps=exact"], None), ([], "plot")]
    outcome = []
    for options, lp in runs:
        files = [os.path.join(folder, "%s-%d%s" % (side, index, FILE_MODES[lp][1])) if lp else None
                 for side in ("old", "new")]
        a = run(old, options, grid_file, files[0], lp)
        b = run(new, options, grid_file, files[1], lp)
        name = lp if lp else (options[0] if options else "report")
        verdict = search_verdict(name, a, b) if search_changed and "timeout" not in (a[0], b[0]) else None
        if a == ("timeout",) or b == ("timeout",):
            outcome.append((name, "timeout"))
        elif beyond and a != b and beyond_int64(a, b):
            outcome.append((name, "search beyond 64 bits"))
        elif rates and a != b and without_rates(name, a) == without_rates(name, b):
            outcome.append((name, "shadow rates"))
        elif wording and a != b and name.startswith("--steps") and \
                without_steps_wording(a) == without_steps_wording(b):
            outcome.append((name, "steps wording"))
        elif wording and a != b and same_but_error_order(a, b):
            outcome.append((name, "error order"))
        elif failure_lines and a != b and without_failure_lines(a) == without_failure_lines(b):
            outcome.append((name, "failure lines"))
        elif verdict is not None:
            outcome.append((name, verdict, nodes(a), nodes(b)))
        elif a != b:
            outcome.append((name, "differs"))
        else:
            outcome.append((name, "same"))
    for suffix in ("grid-%d.tsv", "old-%d.lp", "new-%d.lp", "old-%d.svg", "new-%d.svg"):
        path = os.path.join(folder, suffix % index)
        if os.path.exists(path):
            os.remove(path)
    return index, kind, text, outcome


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--grids", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=20261216)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--search-changed", action="store_true")
    parser.add_argument("--all-modes-every", type=int, default=4)
    parser.add_argument("--shadow-rates", action="store_true")
    parser.add_argument("--beyond-int64", action="store_true")
    parser.add_argument("--steps-wording", action="store_true")
    parser.add_argument("--failure-lines", action="store_true")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    makers = [("realistic", realistic), ("messy", messy), ("constructed", constructed)]
    counts = collections.Counter()
    differing = []
    searches = []  # (grid, kind, mode, verdict, old nodes, new nodes) under --search-changed
    with tempfile.TemporaryDirectory() as folder:
        def jobs():
            for index in range(args.grids):
                kind, make = makers[index % 3]
                products = make(rng, rng.randint(1, 10))[:10] or realistic(rng, 1)
                yield (index, kind, grid_text(products), args.old, args.new, folder, args.search_changed,
                       args.all_modes_every, args.shadow_rates, args.beyond_int64, args.steps_wording,
                       args.failure_lines)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for index, kind, text, outcome in pool.map(compare, jobs(), chunksize=16):
                counts[kind, "grids"] += 1
                for name, verdict, *search_nodes in outcome:
                    counts[kind, name + " " + verdict] += 1
                    if verdict == "differs" and len(differing) < 20:
                        differing.append((index, name, text))
                    if search_nodes:
                        searches.append((index, kind, name, verdict, *search_nodes))
    for key in sorted(counts):
        print("%-12s %-22s %d" % (key[0], key[1], counts[key]))
    for index, kind, name, verdict, old_nodes, new_nodes in sorted(searches):
        print("grid %-6d %-12s %-15s %-23s nodes %s -> %s" % (index, kind, name, verdict, old_nodes,
                                                            new_nodes))
    for index, name, text in differing:
        print("\n== grid %d differs in %s\n%s" % (index, name, text), end="")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
