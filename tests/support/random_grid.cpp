// SPDX-License-Identifier: MIT
#include "support/random_grid.h"

#include <cstdio>

#include "solver/planning_state.h"

namespace testing_support {

namespace {

struct Figure {
  std::string text;
  mpq_class value;
};

Figure Whole(long value) {
  return {std::to_string(value), mpq_class(value)};
}

// thousandths / 1000, typed with ',' and three decimals.
Figure Thousandths(long thousandths) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld,%03ld", thousandths / 1000, thousandths % 1000);
  mpq_class value(thousandths, 1000);
  value.canonicalize();
  return {text, value};
}

RandomGrid Build(int products, auto&& figure_for_row) {
  std::vector<std::vector<std::string>> texts;
  std::vector<mpq_class> profit(products);
  std::vector<std::vector<mpq_class>> figure(products, std::vector<mpq_class>(products + 2));
  for (int i = 1; i <= products; ++i) {
    std::vector<std::string> column;
    for (int j = 1; j <= products + 3; ++j) {
      if (!solver::IsOpenCell(i, j)) {
        column.emplace_back(solver::kClosedCellText);
        continue;
      }
      Figure f = figure_for_row(j);
      column.push_back(f.text);
      (j == 1 ? profit[i - 1] : figure[i - 1][j - 2]) = f.value;
    }
    texts.push_back(std::move(column));
  }
  return {std::move(texts), exact::ExactProblem(std::move(profit), std::move(figure))};
}

}  // namespace

RandomGrid RealisticGrid(std::mt19937_64& random, int products) {
  static const long kRound[] = {10, 20, 25, 50, 75, 100, 150, 300, 0, 0};
  return Build(products, [&](int row) {
    if (row == 1) return Whole(1 + static_cast<long>(random() % 100));
    return Whole(kRound[random() % std::size(kRound)]);
  });
}

RandomGrid DecimalGrid(std::mt19937_64& random, int products) {
  return Build(products, [&](int row) {
    const long top = row == 1 ? 100 : 500;
    if (random() % 4 == 0) return Whole(0);
    if (random() % 2 == 0) return Whole(1 + static_cast<long>(random() % top));
    return Thousandths(1 + static_cast<long>(random() % (top * 1000)));
  });
}

TextGrid TextsOf(const RandomGrid& random_grid) {
  const int n = random_grid.exact.products;
  TextGrid grid(n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n + 3; ++j) grid.Set(i, j, random_grid.texts[i - 1][j - 1]);
  }
  return grid;
}

}  // namespace testing_support
