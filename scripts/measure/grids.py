# SPDX-License-Identifier: MIT
"""Grids as the console front end reads them, for the measuring scripts."""


def grid_text(products):
    """products: [profit, stamping, finishing, own line] texts for each product."""
    n = len(products)
    lines = []
    for j in range(n + 3):
        row = []
        for i, p in enumerate(products):
            row.append(p[j] if j < 3 else (p[3] if j == 3 + i else "-"))
        lines.append("\t".join(row))
    return "\n".join(lines) + "\n"
