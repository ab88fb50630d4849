#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that the project's documents cannot go stale.

- Every console example in README.md, CONTRIBUTING.md and docs/*.md is run and its output
  compared exactly: a fenced block whose first line is `$ prodplan-cli ...` (or
  `$ printf '...' | prodplan-cli ...`), run from the repository's folder under ru_RU.UTF-8, its
  standard output and error together against the rest of the block. A block that elides output
  with "…" says so in its first line and is skipped.
- Every relative link and picture points to a file of the repository, and a link to a section
  (`#anchor`) to a heading of its document.
- The user's guide has its required sections, and the sections the window opens it at
  (window/help_window.h) are among them.

Usage: check_docs.py ROOT PRODPLAN_CLI LOCALES_DIR
Exits 1 and says what differs when any check fails.
"""
import os
import re
import shlex
import subprocess
import sys

GUIDE = "docs/guide.ru.md"
GUIDE_SECTIONS = [
    "Ввод данных",
    "Отчёт и подробности",
    "Рисунки",
    "Шаги решения",
    "Обмен с электронной таблицей",
    "Консольная программа",
]
# printf with one quoted argument piped into the program, or the program alone.
COMMAND = re.compile(r"^(printf '[^']*' \| )?prodplan-cli( [^|;&<>`$()]*)?$")
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")


def documents(root):
    names = ["README.md", "CONTRIBUTING.md"]
    names += sorted("docs/" + n for n in os.listdir(os.path.join(root, "docs")) if n.endswith(".md"))
    return [n for n in names if os.path.exists(os.path.join(root, n))]


def fenced_blocks(text):
    """(line number, lines) of each fenced block."""
    blocks, current, start = [], None, 0
    for number, line in enumerate(text.split("\n"), 1):
        if line.startswith("```"):
            if current is None:
                current, start = [], number
            else:
                blocks.append((start, current))
                current = None
        elif current is not None:
            current.append(line)
    return blocks


def anchor(heading):
    """A heading's anchor as GitHub names it."""
    heading = heading.strip().lower()
    heading = re.sub(r"[^\w\- ]", "", heading)
    return heading.replace(" ", "-")


def headings(text):
    in_block, found = False, []
    for line in text.split("\n"):
        if line.startswith("```"):
            in_block = not in_block
        elif not in_block and re.match(r"^#{1,6} ", line):
            found.append(line.lstrip("#").strip())
    return found


def check_examples(root, name, text, cli, environment, failures):
    ran = 0
    for start, lines in fenced_blocks(text):
        if not lines or not lines[0].startswith("$ "):
            continue
        command = lines[0][2:]
        if "prodplan-cli" not in command:
            continue
        if "…" in lines[0]:
            continue  # elided output, said so in its first line
        if not COMMAND.match(command):
            failures.append("%s:%d: not an example this check runs: %s" % (name, start + 1, command))
            continue
        words = command.replace("prodplan-cli", shlex.quote(cli), 1)
        done = subprocess.run(["bash", "-c", words], cwd=root, env=environment,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
        expected = "\n".join(lines[1:]) + "\n"
        shown = done.stdout.decode("utf-8", "replace")
        ran += 1
        if shown != expected:
            failures.append("%s:%d: `%s` printed\n%s\ninstead of\n%s" %
                            (name, start + 1, command, shown, expected))
    return ran


def check_links(root, name, text, failures):
    folder = os.path.dirname(os.path.join(root, name))
    # Links inside code are code, not links.
    prose = re.sub(r"```.*?```", "", text, flags=re.S)
    prose = re.sub(r"`[^`\n]*`", "", prose)
    for target in LINK.findall(prose):
        if re.match(r"^[a-z]+:", target):
            continue  # another site, or mail
        path, _, section = target.partition("#")
        document = os.path.normpath(os.path.join(folder, path)) if path else os.path.join(root, name)
        if not os.path.exists(document):
            failures.append("%s: the link %s leads to no file" % (name, target))
            continue
        if section and document.endswith(".md"):
            with open(document, encoding="utf-8") as f:
                anchors = {anchor(h) for h in headings(f.read())}
            if section not in anchors:
                failures.append("%s: the link %s leads to no heading" % (name, target))


def check_guide(root, failures):
    with open(os.path.join(root, GUIDE), encoding="utf-8") as f:
        found = headings(f.read())
    for section in GUIDE_SECTIONS:
        if section not in found:
            failures.append("%s: no section \"%s\"" % (GUIDE, section))
    with open(os.path.join(root, "window/help_window.h"), encoding="utf-8") as f:
        opened = re.findall(r'inline constexpr char k\w+\[\] = "([^"]*)";', f.read())
    if not opened:
        failures.append("window/help_window.h: no sections found")
    for section in opened:
        if section not in found:
            failures.append("window/help_window.h: the window opens the guide at \"%s\", which "
                            "%s has not" % (section, GUIDE))


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip().split("\n\n")[-2], file=sys.stderr)
        return 2
    root, cli, locales = sys.argv[1:]
    environment = dict(os.environ, LC_ALL="ru_RU.UTF-8", LANG="ru_RU.UTF-8", LOCPATH=locales)
    failures, ran = [], 0
    for name in documents(root):
        with open(os.path.join(root, name), encoding="utf-8") as f:
            text = f.read()
        ran += check_examples(root, name, text, cli, environment, failures)
        check_links(root, name, text, failures)
    check_guide(root, failures)
    for failure in failures:
        print("FAILED: " + failure)
    print("%d examples run, %d documents, %d failures" % (ran, len(documents(root)), len(failures)))
    return 1 if failures or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
