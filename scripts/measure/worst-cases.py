#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times the console front end on crafted inputs that make the exact side work hardest, each
within the 1 MiB input bound, and prints the slowest.

Families: figures equal as doubles that differ in long tails (the float run's basis is then
singular or infeasible, and the exact stage pivots on its own), ten products with long figures
of random digits, the longest single figure the conversion accepts, long figures with exponents,
equal-ratio grids with long coprime figures, and ten products equal as doubles whose figures
carry about 20 zeros, 30 digits that steer the float run's path and filler to 1 MiB (several
seeds, and the seeds whose exact stage pivots most), the same with long line figures instead of
long shop figures; realistic ten-product grids whose profits carry long random tails, on the seeds whose
search needs the most nodes; planes whose view lies beyond the doubles; and bands of a million
columns of product 1 along the diagonal, of short and of long figures, where counting the
whole-unit plans costs most. With --sweep N, N more inputs crafted at random from those traits
follow. With --picture each input also runs with --plot (SVG), and the time it adds to the same
options without it is what the limit bounds. With --window TOOL each input is typed into the
window instead (TOOL is build/tools/prodplan-press-latency, on Qt's offscreen platform), and the
time from the press to the report box is what the limit bounds; with --window TOOL --steps the
box's "Шаги решения…" is pressed too, and the time from that press to the steps' first page is
what the limit bounds.

Each run's peak memory is its ru_maxrss, as GNU time (package time) reports it. With
--same-as OLD_CLI each input also goes to the older build, and any difference in what the two
write (standard output and error, and the exit status) is listed.

Usage: scripts/measure/worst-cases.py CLI [--options "--explain"] [--limit SECONDS]
       [--memory-limit MB] [--sweep N] [--same-as OLD_CLI] [--picture] [--window TOOL [--steps]]
Exits 1 when an input takes longer than the limit or more memory, or is answered differently.
"""
import argparse
import itertools
import os
import random
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from grids import grid_text  # noqa: E402

BOUND = 1 << 20
sys.set_int_max_str_digits(0)


def digits(rng, count):
    return str(rng.randint(1, 9)) + "".join(rng.choices("0123456789", k=count - 1))


def exact_quotient(decimal, divisor):
    """decimal / divisor as a decimal text; divisor's only prime factors are 2 and 5."""
    whole, fraction = decimal.split(",")
    scale = len(fraction)
    value = int(whole + fraction)
    extra = 0
    while value % divisor:
        value *= 10
        extra += 1
    text = str(value // divisor).rjust(scale + extra + 1, "0")
    return text[:-(scale + extra)] + "," + text[-(scale + extra):]


def fit(make):
    """The largest size s for which make(s) stays within the bound."""
    low, high = 1, BOUND
    while low < high:
        middle = (low + high + 1) // 2
        if len(make(middle).encode()) <= BOUND:
            low = middle
        else:
            high = middle - 1
    return make(low)


# Seeds of the steered family whose exact stage pivots most: 11 exact pivots (13 steps with the
# replay) among seeds 4 to 39, where seeds 1 to 3 take 6 to 9; and 627, which a tester found.
STEERED_MOST_EXACT_PIVOTS = (18, 22, 29, 627)


def steered(rng, n=10, zeros=20, steering=30, long_lines=False):
    """Ten products equal as doubles (profit 10, stamping and finishing 1000, line 500) whose shop
    figures carry zeros, digits that steer the float run, then filler up to the bound. With
    long_lines the shop figures keep a filler of 2 000 digits and the lines take the rest: each
    line is 500 with a tail of its own length (the longest about 94 000 digits)."""
    def figure(filler):
        return "1000," + "0" * zeros + digits(rng, steering) + "".join(rng.choices("0123456789", k=filler))
    def line(product, filler):
        return "500," + "".join(rng.choices("0123456789", k=filler - 997 * product))
    def make(filler):
        state = rng.getstate()
        if long_lines:
            rows = [["10", figure(2000), figure(2000)] for _ in range(n)]
            for product, row in enumerate(rows):
                row.append(line(product, filler))
        else:
            rows = [["10", figure(filler), figure(filler), "500"] for _ in range(n)]
        text = grid_text(rows)
        rng.setstate(state)
        return text
    text = fit(make)
    return text


def crafted(rng):
    """One input mixing the families' traits at random sizes: long tails, figures equal as
    doubles, exponents, round figures, the band's near-equal ratios of either sign, figures at
    the doubles' ends (two products draw the plane), and long profits on any of them."""
    n = rng.choice((1, 2, 2, 3, 5, 10)) if rng.random() < 0.5 else rng.randint(1, 10)
    size = rng.choice((20, 200, 2000, 20000, 100000 // n))
    long_profits = rng.random() < 0.3
    def figure():
        kind = rng.randrange(8)
        if kind == 0:
            return "%d,%s" % (rng.randint(1, 999), digits(rng, size))
        if kind == 1:
            return "1000," + "0" * rng.randint(15, 25) + digits(rng, size)
        if kind == 2:
            return "%se-%d" % (digits(rng, min(size, 300)), rng.randint(0, 300))
        if kind == 3:
            return str(rng.choice((0, 10, 25, 50, 100, 500)))
        if kind == 4:
            return rng.choice(ROUND)
        if kind == 5:
            return rng.choice(("", "-")) + "0,000707" + digits(rng, size)
        if kind == 6:
            return rng.choice(("1,7e308", "50," + "0" * rng.randint(300, 340) + "1", "1e-300",
                               "-100," + "0" * rng.randint(300, 310) + "1", "1000000"))
        return "-" + digits(rng, rng.randint(1, 5))
    def profit():
        whole = str(rng.randint(-5, 99))
        return whole + "," + digits(rng, size) if long_profits else whole
    text = grid_text([[profit(), figure(), figure(), figure()] for _ in range(n)])
    return text if len(text.encode()) <= BOUND else grid_text([["1", "1", "1", "1"]])


ROUND = ["10", "20", "25", "50", "75", "100", "150", "300", "0", "0"]


def long_profits(seed, size):
    """A realistic ten-product grid whose profits carry `size` random decimals."""
    rng, tails = random.Random(seed), random.Random(seed * 7919)
    cells = [[str(rng.randint(1, 99)), rng.choice(ROUND), rng.choice(ROUND), rng.choice(ROUND)]
             for _ in range(10)]
    for product in cells:
        product[0] += "," + digits(tails, size)
    return grid_text(cells)


def band(size):
    """Two products along the diagonal: stamping and finishing figures of +-0,000707 and `size`
    more digits, in opposite signs, so that the plans that fit form a band a thousandth wide,
    and a line of a million for product 1."""
    rng = random.Random(7)
    a, b = "0,000707" + digits(rng, size), "0,000707" + digits(rng, size)
    return grid_text([["1", a, "-" + a, "1000000"], ["1", "-" + b, b, "0"]])


def families(rng):
    def tails(size, n=10, base="100", profit_tail=False):
        def figure(k):
            return ("%d,%s" % (int(base) - 1, "9" * size)) if k % 2 else ("%s,%s1" % (base, "0" * size))
        return grid_text([[("7," + "3" * size) if profit_tail else str(5 + i % 3), figure(i), figure(i + 1),
                           figure(i + 2)] for i in range(n)])
    yield "tails equal as doubles, 10 products", fit(lambda s: tails(s))
    yield "tails equal as doubles, 2 products", fit(lambda s: tails(s, 2))
    yield "tails equal as doubles, long profits", fit(lambda s: tails(s, 10, "50", True))
    yield "long whole figures, beyond the range", fit(
        lambda s: grid_text([[digits(random.Random(i), s) for _ in range(4)] for i in range(10)]))
    yield "long random decimals, 10 products", fit(
        lambda s: grid_text([["%d,%s" % (1 + i, digits(random.Random(i), s)) for _ in range(4)]
                             for i in range(10)]))
    yield "one longest figure", fit(lambda s: grid_text([[digits(rng, s), "100", "50", "40"], ["5", "50", "20", "25"]]))
    yield "one longest decimal", fit(lambda s: grid_text([["3", "0," + digits(rng, s), "50", "40"], ["5", "50", "20", "25"]]))
    yield "long figures with exponents", fit(
        lambda s: grid_text([["%se-%d" % (digits(random.Random(i), s), s - 3 + i) for _ in range(4)]
                             for i in range(10)]))
    yield "equal ratios, long coprime figures", fit(
        lambda s: grid_text([[str(2 * (i + 1)), "%d,%s" % (i + 1, digits(random.Random(i), s)), "0", "0"]
                             for i in range(10)]))
    for size in (30, 600, 1000, 5000):
        rng_size = random.Random(size)
        yield "ten products, %d-digit figures" % size, grid_text(
            [["%d,%s" % (rng_size.randint(1, 99), digits(rng_size, size)) for _ in range(4)]
             for _ in range(10)])
        yield "equal ratios, %d-digit coprime figures" % size, grid_text(
            [[str(p), "%d,%s" % (p, digits(rng_size, size)), "0", "0"]
             for p in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29)])
    # Every product earns the same per per cent of stamping, R / 100 with R of many digits.
    for size in (20, 2000, 20000):
        r = "1047," + digits(random.Random(size), size)
        profits = (1, 2, 4, 5, 8, 10, 16, 20, 25, 32)
        yield "equal-ratio knapsack, R of %d digits" % size, grid_text(
            [[str(p), exact_quotient(r, p), "0", "0"] for p in profits])
    for seed in (1, 2, 3) + STEERED_MOST_EXACT_PIVOTS:
        yield "steered tails equal as doubles, seed %d" % seed, steered(random.Random(seed))
    for seed in (1,) + STEERED_MOST_EXACT_PIVOTS:
        yield "steered tails with long lines, seed %d" % seed, steered(random.Random(seed), long_lines=True)
    # The seeds of 5 000 whose search needs the most nodes with 20-digit tails.
    for seed in (4790, 681):
        for size in (10000, 32000):
            yield "long profits, hard search, seed %d, %d digits" % (seed, size), long_profits(seed, size)
    for size in (20, 3100):
        yield "a band of a million columns, %d-digit figures" % size, band(size)
    yield "plane beyond the largest double", grid_text([["0", "0", "0", "1,7e308"], ["1", "50", "0", "10"]])
    yield "plane crossing near the largest double", grid_text(
        [["1", "50", "100", "10"], ["1", "-50", "-100," + "0" * 304 + "1", "10"]])
    yield "plane crossing below the smallest double", grid_text(
        [["1", "50", "0", "50," + "0" * 339 + "1"], ["-1", "-1", "0", "0"]])
    yield "equal ratios, knapsack", grid_text(
        [[str(p), str(p * 1000 // 64), "0", "0"] for p in (2, 4, 8, 10, 16, 20, 32, 40, 50, 64)])


def run(cli, options, text):
    """(seconds, exit status, peak resident KiB, first line of output, all of it). GNU time
    starts the program and reports its peak: a child's ru_maxrss counts its parent's pages until
    its exec, and GNU time is small where this script is not."""
    with tempfile.TemporaryFile() as given, tempfile.TemporaryFile() as shown, \
            tempfile.NamedTemporaryFile(mode="r") as peak:
        given.write(text.encode())
        given.seek(0)
        start = time.monotonic()
        status = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak.name, cli,
                                 "--decimal-separator=,"] + options,
                                stdin=given, stdout=shown, stderr=subprocess.STDOUT).returncode
        seconds = time.monotonic() - start
        shown.seek(0)
        output = shown.read()
        first = output[:4096].decode(errors="replace").splitlines()[:1]
        kib = int(peak.read().split()[-1])
    return seconds, status, kib, first[0][:60] if first else "", output


def press(tool, text, steps=False):
    """The window's press-to-box time, as press(): (seconds, status, peak KiB, first line, output);
    with steps, the time from the box's "Шаги решения…" to the steps' first page instead, and the
    press-to-box time in the first line."""
    with tempfile.NamedTemporaryFile(mode="r") as peak:
        done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak.name, tool,
                               "--decimal-separator=,"] + (["--steps"] if steps else []),
                              input=text.encode(), capture_output=True,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        kib = int(peak.read().split()[-1])
    lines = done.stdout.decode(errors="replace").splitlines()
    if lines and lines[0] == "refused":
        return 0.0, done.returncode, kib, "refused: " + lines[1][:50] if len(lines) > 1 else "", done.stdout
    seconds = float(lines[0].split()[0]) if lines else float("inf")
    first = lines[1][:60] if len(lines) > 1 else ""
    if steps:
        box = seconds
        seconds = float(lines[2].split()[1]) if len(lines) > 2 and lines[2].startswith("steps") else float("inf")
        first = "steps after the box at %.3f s: %s" % (box, first)
    return seconds, done.returncode, kib, first, done.stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--options", default="")
    parser.add_argument("--limit", type=float, default=1.0)
    parser.add_argument("--memory-limit", type=float, default=200.0)
    parser.add_argument("--sweep", type=int, default=0)
    parser.add_argument("--same-as")
    parser.add_argument("--picture", action="store_true")
    parser.add_argument("--window")
    parser.add_argument("--steps", action="store_true")
    args = parser.parse_args()
    rng = random.Random(20261216)
    sweep_rng = random.Random(20261227)
    inputs = itertools.chain(families(rng),
                             (("crafted %d" % k, crafted(sweep_rng)) for k in range(args.sweep)))
    slowest, largest, sweep_slowest = (0.0, ""), (0, ""), (0.0, "")
    differing = []
    picture = tempfile.NamedTemporaryFile(suffix=".svg")
    for name, text in inputs:
        seconds, status, kib, first, output = run(args.cli, args.options.split(), text)
        if args.window:
            seconds, status, kib, first, output = press(args.window, text, args.steps)
        elif args.picture:
            plain = seconds
            seconds, status, kib, first, output = run(
                args.cli, args.options.split() + ["--plot", picture.name], text)
            seconds = max(seconds - plain, 0.0)
            first = "picture adds to %.3f s: %s" % (plain, first)
        print("%7.3f s  %7.1f MB  exit %d  %7d bytes  %s: %s" % (
            seconds, kib / 1024, status, len(text.encode()), name, first))
        if args.same_as:
            _, old_status, _, _, old_output = run(args.same_as, args.options.split(), text)
            if (old_status, old_output) != (status, output):
                print("         differs from the older build: %s" % name)
                differing.append(name)
        slowest = max(slowest, (seconds, name))
        largest = max(largest, (kib, name))
        if name.startswith("crafted"):
            sweep_slowest = max(sweep_slowest, (seconds, name))
    print("slowest: %.3f s, %s" % slowest)
    print("largest: %.1f MB, %s" % (largest[0] / 1024, largest[1]))
    if args.sweep:
        print("slowest of the sweep: %.3f s, %s" % sweep_slowest)
    if args.same_as:
        print("answered differently by the older build: %d" % len(differing))
    too_costly = slowest[0] > args.limit or largest[0] / 1024 > args.memory_limit
    return 1 if too_costly or differing else 0


if __name__ == "__main__":
    sys.exit(main())
