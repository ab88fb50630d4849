#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Applies one-line changes to the rules, one at a time, to a copy of the tree; builds the copy,
runs the quick tests (ctest -LE long) and prints which tests caught each change. A change that no
test catches is a rule no test pins. Exits 1 when any change survives.

The copy and its build live in WORK (default build-mutants/): the first run builds everything,
later runs rebuild only what each change touches. The working tree is never modified.

Usage: scripts/measure/mutants.py [--work DIR] [--only M01,M05,...] [--jobs N]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import time

# (id, file, text as it stands, text after the change, what the change does)
MUTANTS = [
    ("M01", "solver/iteration.cpp", "if (Tableau[c][0] >= running_max) {",
     "if (Tableau[c][0] > running_max) {", "float run: leftmost of equal entering columns"),
    ("M02", "solver/iteration.cpp", "if (quotient <= stored_min) {", "if (quotient < stored_min) {",
     "float run: the backward pass keeps the last eligible row on ties"),
    ("M03", "solver/bland_choice.cpp", "BasisColumn[r] < BasisColumn[choice.row]",
     "BasisColumn[r] > BasisColumn[choice.row]",
     "float run's Bland: the highest basic column leaves on ties"),
    ("M04", "solver/pivoting_run.cpp", "      cycling = true;", "      cycling = false;",
     "the float run never switches to Bland"),
    ("M05", "exact/pivot_rules.cpp", "if (column == 0 || entries.OrderOf(c, column) >= 0) column = c;",
     "if (column == 0 || entries.OrderOf(c, column) > 0) column = c;",
     "replay: leftmost of equal entering columns"),
    ("M06", "exact/pivot_rules.cpp",
     "tie_won = order == 0 && bland && solution.BasicColumn(r) < solution.BasicColumn(row);",
     "tie_won = order == 0 && bland && solution.BasicColumn(r) > solution.BasicColumn(row);",
     "replay's Bland: the wrong leaving row on ties"),
    ("M07", "exact/exact_run.cpp", "history.Repeats(BasisSet(solution))) outcome.bland = true;",
     "history.Repeats(BasisSet(solution))) outcome.bland = false;",
     "the replay never switches to Bland"),
    ("M08", "exact/pivot_rules.cpp", "(!bland && Magnitude(d) > largest)",
     "(!bland && Magnitude(d) >= largest)", "engine's primal pricing: the last of equal"),
    ("M09", "exact/pivot_rules.cpp", "(order == 0 && variable < choice.blocking)",
     "(order == 0 && variable > choice.blocking)",
     "engine's primal ratio test: the highest of tied"),
    ("M10", "exact/pivot_rules.cpp", "d * best_alpha < best_d * m", "d * best_alpha <= best_d * m",
     "engine's dual ratio test: the last of tied"),
    ("M11", "exact/pivot_rules.cpp", ": amount > worst)", ": amount < worst)",
     "engine's dual pricing: the least infeasible row leaves"),
    ("M12", "planner/branch_and_bound.cpp", "lp_.upper[j] = lp_.lower[j] + steps;",
     "lp_.upper[j] = lp_.lower[j] + steps - 1;",
     "search: reduced-profit fixing one unit too tight"),
    ("M13", "planner/branch_and_bound.cpp",
     "return exact::FloorDiv(z.num, T(z.den * granularity_)) * granularity_;",
     "return exact::FloorDiv(z.num, T(z.den * granularity_)) * granularity_ - granularity_;",
     "search: the bound one granule too low"),
    ("M14", "planner/ranging.cpp", "return {low.Plus(profit), high.Plus(profit)};",
     "return {high.Plus(profit), low.Plus(profit)};", "ranging: the profit range's ends swapped"),
    ("M15", "exact/basis_solution.cpp",
     "return -(HundredG() * f) / Of(model_.line[k]);",
     "return (HundredG() * f) / Of(model_.line[k]);",
     "the interval of a line slack's entry with the wrong sign"),
    ("M16", "exact/enclosure.cpp", "sum.high_ += CeilShiftedRight(term->high_, down);",
     "sum.high_ += FloorShiftedRight(term->high_, down);",
     "the interval sum rounds its upper end inwards"),
    ("M17", "exact/leading_bits_order.cpp", "bounds.high *= kept + 1;", "bounds.high *= kept;",
     "the leading-bits bound not strict"),
    ("M18", "certified/report.cpp", 'text += " шт.\\r\\n";', 'text += " шт.\\n";',
     "report lines end in LF, not CR LF"),
    ("M19", "exact/bounded_lp.cpp", "if (AtUpper(v) ? d < 0 : d > 0) return false;",
     "if (AtUpper(v) ? d > 0 : d < 0) return false;",
     "the engine's dual feasibility test inverted"),
    ("M20", "planner/explanation_text.cpp", "if (e.plan_fits && gain <= 0) return {};",
     "if (e.plan_fits && gain < 0) return {};",
     "the line to act on shown for an equal plan"),
    ("M21", "exact/shop_model.cpp", ": den == scale ? values[i].num",
     ": den == scale ? T(values[i].num * 2)", "model: a row already at its scale doubled"),
    ("M22", "solver/pivot.cpp", "for (int r = 0; r <= m; ++r) {", "for (int r = 1; r <= m; ++r) {",
     "the pivot skips the objective row"),
]


def run(command, cwd, log):
    with open(log, "w") as out:
        return subprocess.run(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT).returncode


def copy_tree(root, source):
    files = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=root,
                           check=True, capture_output=True).stdout.decode().split("\0")
    for name in filter(None, files):
        origin = os.path.join(root, name)
        if not os.path.isfile(origin):
            continue
        target = os.path.join(source, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(origin, "rb") as f:
            data = f.read()
        # Rewritten only when it differs, so that ninja rebuilds no more than it must.
        if not os.path.exists(target) or open(target, "rb").read() != data:
            with open(target, "wb") as f:
                f.write(data)
            shutil.copymode(origin, target)


def failed_tests(log):
    text = open(log, encoding="utf-8", errors="replace").read()
    if "The following tests FAILED:" not in text:
        return []
    tail = text.split("The following tests FAILED:", 1)[1]
    return re.findall(r"^\s*\d+ - (\S+)", tail, re.M)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True,
                          capture_output=True, text=True).stdout.strip()
    parser.add_argument("--work", default=os.path.join(root, "build-mutants"))
    parser.add_argument("--only", default="")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    chosen = [m for m in MUTANTS if not args.only or m[0] in args.only.split(",")]

    source = os.path.join(args.work, "source")
    build = os.path.join(args.work, "build")
    logs = os.path.join(args.work, "logs")
    os.makedirs(logs, exist_ok=True)
    copy_tree(root, source)
    for ident, path, old, new, _ in chosen:
        count = open(os.path.join(source, path), encoding="utf-8").read().count(old)
        if count != 1:
            sys.exit(f"{ident}: the text to change occurs {count} times in {path}")
    if run(["cmake", "-S", source, "-B", build, "-G", "Ninja", "-DPRODPLAN_TESTS=ON",
            "-DPRODPLAN_BENCH=OFF"], root, os.path.join(logs, "configure.log")) != 0:
        sys.exit("configuring failed: " + os.path.join(logs, "configure.log"))
    if run(["cmake", "--build", build, "-j", str(args.jobs)], root,
           os.path.join(logs, "unchanged-build.log")) != 0:
        sys.exit("the unchanged tree does not build: " + os.path.join(logs, "unchanged-build.log"))

    survived = []
    for ident, path, old, new, what in chosen:
        target = os.path.join(source, path)
        original = open(target, encoding="utf-8").read()
        started = time.monotonic()
        try:
            with open(target, "w", encoding="utf-8") as f:
                f.write(original.replace(old, new))
            log = os.path.join(logs, ident + ".log")
            if run(["cmake", "--build", build, "-j", str(args.jobs)], root, log) != 0:
                caught = ["(the build)"]
            else:
                run(["ctest", "--test-dir", build, "-LE", "long", "-j", str(args.jobs)], root, log)
                caught = failed_tests(log)
        finally:
            with open(target, "w", encoding="utf-8") as f:
                f.write(original)
        seconds = time.monotonic() - started
        shown = ", ".join(caught[:3]) + (f" and {len(caught) - 3} more" if len(caught) > 3 else "")
        print(f"{ident}  {path:32} {what}\n      {'caught by ' + shown if caught else 'SURVIVED'}"
              f"  ({seconds:.0f} s)", flush=True)
        if not caught:
            survived.append(ident)
    # The tree as it stands, for the next run.
    run(["cmake", "--build", build, "-j", str(args.jobs)], root, os.path.join(logs, "restore.log"))
    print(f"\n{len(chosen) - len(survived)} of {len(chosen)} changes caught"
          + (f"; survived: {', '.join(survived)}" if survived else ""))
    return 1 if survived else 0


if __name__ == "__main__":
    sys.exit(main())
