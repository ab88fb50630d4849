// SPDX-License-Identifier: MIT
// Prints, for seeded random grids, what the float run does: how it ended, its pivots (or its
// error) and a digest of the final tableau's bits. Built once per arithmetic backend; the two
// outputs must be the same byte for byte.
// Usage: float_run_digest GRIDS SEED
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/extended_arithmetic.h"
#include "solver/cell_reading.h"
#include "solver/pivoting_run.h"
#include "solver/planning_state.h"
#include "solver/tableau_setup.h"

namespace {

// Figures as users type them, realistic and not: round capacities, decimals, tiny and huge ones,
// negative ones and zeros.
std::string RandomFigure(std::mt19937_64& random) {
  static const char* const kRound[] = {"10", "20", "25", "50", "75", "100",  "150",  "300", "0",
                                       "3",  "9",  "22", "11", "7",  "12,5", "33,5", "-50"};
  char text[64];
  switch (random() % 6) {
    case 0:
    case 1:
      return kRound[random() % std::size(kRound)];
    case 2:
      std::snprintf(text, sizeof text, "%llu,%03llu",
                    static_cast<unsigned long long>(random() % 500),
                    static_cast<unsigned long long>(random() % 1000));
      return text;
    case 3:
      std::snprintf(text, sizeof text, "%llue%d",
                    static_cast<unsigned long long>(1 + random() % 99),
                    static_cast<int>(random() % 40) - 20);
      return text;
    case 4:
      return "0";
    default:
      std::snprintf(text, sizeof text, "%llu",
                    static_cast<unsigned long long>(1 + random() % 1000));
      return text;
  }
}

class Grid final : public solver::CellTextSource {
 public:
  Grid(std::mt19937_64& random, int n) : n_(n), texts_(n * (n + 3)) {
    for (std::string& t : texts_) t = RandomFigure(random);
  }
  std::string_view CellText(int product, int grid_row) override {
    if (!solver::IsOpenCell(product, grid_row)) return solver::kClosedCellText;
    return texts_[(product - 1) * (n_ + 3) + grid_row - 1];
  }

 private:
  int n_;
  std::vector<std::string> texts_;
};

class Pivots final : public solver::PivotObserver {
 public:
  void Started() override { text.clear(); }
  void Pivoted(int column, int row) override {
    text += " " + std::to_string(column) + "/" + std::to_string(row);
  }
  std::string text;
};

// FNV-1a over the bits of the used region of the tableau and of the basis record.
std::uint64_t TableauDigest() {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  const auto add = [&hash](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
  };
  for (int c = 0; c <= solver::LastColumn(); ++c)
    add(solver::Tableau[c], sizeof(double) * (solver::ConstraintRowCount() + 1));
  add(solver::BasisColumn, sizeof solver::BasisColumn);
  return hash;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s GRIDS SEED\n", argv[0]);
    return 2;
  }
  const int grids = std::atoi(argv[1]);
  std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10));
  platform::SetDecimalSeparator(',');
  for (int g = 0; g < grids; ++g) {
    const int n = 1 + static_cast<int>(random() % 10);
    solver::ProductCount = static_cast<std::uint8_t>(n);
    Grid grid(random, n);
    Pivots pivots;
    std::string outcome;
    try {
      const platform::ArithmeticScope float_run_arithmetic;
      solver::S4itivanie(grid);
      solver::Na4alo();
      const solver::FloatRunEnd end = solver::RunPivoting(solver::kPivotLimit, &pivots);
      outcome = end == solver::FloatRunEnd::kOptimal     ? "optimal"
                : end == solver::FloatRunEnd::kUnbounded ? "unbounded"
                                                         : "bound";
    } catch (const platform::Exception& e) {
      outcome = "error " + e.Message();
    }
    std::printf("%d %s%s %016llx\n", g, outcome.c_str(), pivots.text.c_str(),
                static_cast<unsigned long long>(TableauDigest()));
  }
  return 0;
}
