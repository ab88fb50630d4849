#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times the console front end on crafted inputs that make the exact side work hardest, each
within the 1 MiB input bound, and prints the slowest.

Families: figures equal as doubles that differ in long tails (the float run's basis is then
singular or infeasible, and the exact stage pivots on its own), ten products with long figures
of random digits, the longest single figure the conversion accepts, long figures with exponents,
and equal-ratio grids with long coprime figures.

Usage: scripts/measure/worst-cases.py CLI [--options "--explain"] [--limit SECONDS]
Exits 1 when an input takes longer than the limit.
"""
import argparse
import os
import random
import subprocess
import sys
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
    yield "equal ratios, knapsack", grid_text(
        [[str(p), str(p * 1000 // 64), "0", "0"] for p in (2, 4, 8, 10, 16, 20, 32, 40, 50, 64)])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--options", default="")
    parser.add_argument("--limit", type=float, default=1.0)
    args = parser.parse_args()
    rng = random.Random(20261216)
    slowest = (0.0, "")
    for name, text in families(rng):
        start = time.monotonic()
        done = subprocess.run([args.cli, "--decimal-separator=,"] + args.options.split(),
                              input=text.encode(), capture_output=True)
        seconds = time.monotonic() - start
        first = (done.stdout or done.stderr).decode(errors="replace").splitlines()[:1]
        print("%7.3f s  exit %d  %7d bytes  %s: %s" % (seconds, done.returncode, len(text.encode()), name,
                                                    first[0][:60] if first else ""))
        slowest = max(slowest, (seconds, name))
    print("slowest: %.3f s, %s" % slowest)
    return 1 if slowest[0] > args.limit else 0


if __name__ == "__main__":
    sys.exit(main())
