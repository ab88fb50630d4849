// SPDX-License-Identifier: MIT
#include "support/random_grid.h"

#include <cstdio>
#include <cstdlib>

#include "solver/planning_state.h"

namespace testing_support {

namespace {

// Generates random grids in which a cell's typed text and its exact fraction come from the same
// integers, so neither is parsed from the other. The grid families pass Build a function that
// draws one figure for a given row. Build calls it for the open cells and collects texts and
// fractions side by side. TextsOf then turns the texts into the solver's cell source.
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
  // The remainder is padded to three digits: 12045 gives "12,045" and 7 gives "0,007".
  std::snprintf(text, sizeof text, "%ld,%03ld", thousandths / 1000, thousandths % 1000);
  mpq_class value(thousandths, 1000);
  // GMP expects fractions in lowest terms for comparison and arithmetic: 1500/1000 must become
  // 3/2.
  value.canonicalize();
  return {text, value};
}

// mantissa / 10^decimals, typed in full with ',' as the separator.
Figure Decimal(const mpz_class& mantissa, int decimals) {
  std::string digits = mpz_class(abs(mantissa)).get_str();
  if (static_cast<int>(digits.size()) <= decimals) {
    // Pads so that one digit is left before the separator: mantissa 5 with 3 decimals becomes
    // "0005", then "0,005". The sign goes in last, so it does not count as a digit here.
    digits.insert(0, decimals + 1 - digits.size(), '0');
  }
  std::string text = digits;
  if (decimals > 0) text.insert(text.size() - decimals, ",");
  if (sgn(mantissa) < 0) text.insert(0, "-");
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, decimals);
  mpq_class value(mantissa, scale);
  value.canonicalize();
  return {text, value};
}

// A whole number of the given count of random decimal digits, the first not 0.
mpz_class RandomDigits(std::mt19937_64& random, int digits) {
  // A first digit from 1 to 9 makes the number exactly as long as asked.
  std::string text(1, static_cast<char>('1' + random() % 9));
  while (static_cast<int>(text.size()) < digits) text += static_cast<char>('0' + random() % 10);
  return mpz_class(text);
}

RandomGrid Build(int products, auto&& figure_for_row) {
  std::vector<std::vector<std::string>> texts;
  std::vector<mpq_class> profit(products);
  std::vector<std::vector<mpq_class>> figure(products, std::vector<mpq_class>(products + 2));
  for (int i = 1; i <= products; ++i) {
    std::vector<std::string> column;
    for (int j = 1; j <= products + 3; ++j) {
      // A closed cell draws no figure; its text is the solver's marker and its fraction stays 0.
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
  // The repeated 0 makes a zero figure come up in two of ten draws.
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
    // Counted in thousandths, so the range is 0,001 up to 100 for profits and up to 500 for
    // capacity figures.
    return Thousandths(1 + static_cast<long>(random() % (top * 1000)));
  });
}

RandomGrid MessyGrid(std::mt19937_64& random, int products) {
  return Build(products, [&](int) {
    if (random() % 4 == 0) return Whole(0);
    const int decimals = static_cast<int>(random() % 7);
    // The length leaves 1 to 5 digits before the separator: 2 decimals and an extra 3 make six
    // digits, such as "1234,56".
    mpz_class mantissa = RandomDigits(random, 1 + decimals + static_cast<int>(random() % 5));
    if (random() % 6 == 0) mantissa = -mantissa;
    return Decimal(mantissa, decimals);
  });
}

RandomGrid LongDecimalGrid(std::mt19937_64& random, int products) {
  return Build(products, [&](int) {
    const int digits = 15 + static_cast<int>(random() % 11);
    // Leaves one to three digits before the separator, so nearly all the digits are decimals.
    return Decimal(RandomDigits(random, digits), digits - 1 - static_cast<int>(random() % 3));
  });
}

RandomGrid ExponentGrid(std::mt19937_64& random, int products) {
  return Build(products, [&](int) {
    if (random() % 5 == 0) return Whole(0);
    const long mantissa = 1 + static_cast<long>(random() % 999);
    // Shifts 0 to 18 down to -9 to 9.
    const int exponent = static_cast<int>(random() % 19) - 9;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
    // The power is built from the exponent's magnitude, so a negative exponent makes it the
    // denominator: 37e-5 is 37/100000.
    mpq_class value = exponent >= 0 ? mpq_class(mantissa * power) : mpq_class(mantissa, power);
    value.canonicalize();
    return Figure{std::to_string(mantissa) + "e" + std::to_string(exponent), value};
  });
}

RandomGrid EqualAsDoublesGrid(std::mt19937_64& random, int products) {
  static const long kRound[] = {4, 10, 25, 40, 50, 100, 150};
  return Build(products, [&](int row) {
    const long whole =
        row == 1 ? 1 + static_cast<long>(random() % 20) : kRound[random() % std::size(kRound)];
    // whole + k / 10^22, k from 0 to 99: 24 decimals, equal as doubles to whole.
    mpz_class mantissa;
    mpz_ui_pow_ui(mantissa.get_mpz_t(), 10, 24);
    // The last two of the 24 decimals vary: 25 with 7 added is 25,000000000000000000000007. The
    // offset stays below 10^-22, far under the spacing of doubles near 1, about 10^-16.
    mantissa = mantissa * whole + static_cast<long>(random() % 100);
    return Decimal(mantissa, 24);
  });
}

TextGrid TextsOf(const RandomGrid& random_grid) {
  const int n = random_grid.exact.products;
  TextGrid grid(n);
  for (int i = 1; i <= n; ++i) {
    // The solver's cells count from 1, the stored texts from 0.
    for (int j = 1; j <= n + 3; ++j) grid.Set(i, j, random_grid.texts[i - 1][j - 1]);
  }
  return grid;
}

}  // namespace testing_support
