// SPDX-License-Identifier: MIT
// The exact side's view of a tableau basis against elimination by the book.
#include "exact/basis_solution.h"

#include <gtest/gtest.h>

#include <random>

#include "exact/shop_model.h"
#include "support/dense_tableau.h"
#include "support/grid_fractions.h"
#include "support/random_grid.h"

namespace {

using testing_support::DenseTableau;

exact::ExactProblem ReadmeGrid(std::vector<std::vector<mpq_class>> figure = {{25, 50, 40, 0},
                                                                             {50, 20, 0, 25}}) {
  return exact::ExactProblem({3, 5}, std::move(figure));
}

// Every entry of the view's tableau equals the dense tableau's.
void ExpectSameTableau(const exact::BasisSolution<mpz_class>& view, const DenseTableau& dense,
                       const std::string& where) {
  for (int c = 0; c <= dense.LastColumn(); ++c) {
    const std::vector<exact::Fraction<mpz_class>> column = view.FullColumn(c);
    for (int r = 0; r <= dense.Rows(); ++r) {
      ASSERT_EQ(column[r].ToMpq(), dense.At(c, r)) << where << " column " << c << " row " << r;
    }
  }
}

TEST(DenseTableau, MovingToABasisMatchesPivotingIntoIt) {
  const exact::ExactProblem problem = ReadmeGrid();
  DenseTableau pivoted(problem);
  pivoted.Pivot(2, 2);
  pivoted.Pivot(1, 1);
  EXPECT_EQ(pivoted.At(0, 0), mpq_class(-475, 4));
  EXPECT_EQ(pivoted.At(0, 1), mpq_class(75, 4));

  // The same basis with its first two rows the other way round: rows are exchanged on the way.
  DenseTableau moved(problem);
  ASSERT_TRUE(moved.MoveTo({0, 2, 1, 5, 6}));
  for (int c = 0; c <= pivoted.LastColumn(); ++c) {
    EXPECT_EQ(moved.At(c, 0), pivoted.At(c, 0)) << "column " << c;
    EXPECT_EQ(moved.At(c, 1), pivoted.At(c, 2)) << "column " << c;
    EXPECT_EQ(moved.At(c, 2), pivoted.At(c, 1)) << "column " << c;
  }
  EXPECT_EQ(moved.BasisColumn(1), 2);
}

TEST(BasisSolution, SingularBasesAreRefusedLikeTheDenseTableaus) {
  // Without a line 1 figure, x1 has no entry in row 3 or 4 once the shops' slacks hold rows 1
  // and 2: that basis is singular.
  const exact::ExactProblem no_line = ReadmeGrid({{25, 50, 0, 0}, {50, 20, 0, 25}});
  const exact::ShopModel<mpz_class> model = testing_support::ModelOf(no_line);
  exact::BasisSolution<mpz_class> view(model);
  DenseTableau dense(no_line);
  EXPECT_FALSE(dense.MoveTo({0, 3, 4, 1, 6}));
  EXPECT_FALSE(view.Solve({0, 3, 4, 1, 6}));
  EXPECT_TRUE(view.Solve({0, 1, 4, 5, 6}));
}

// Random walks of pivots on any non-zero entry, feasible or not, over seeded grids of every kind
// and size: at each basis the view's every entry equals the dense tableau's.
TEST(BasisSolution, EveryEntryMatchesEliminationByTheBookOnRandomBases) {
  std::mt19937_64 random(20261219);
  int pivots = 0;
  for (int trial = 0; trial < 120; ++trial) {
    const int n = 1 + static_cast<int>(random() % 10);
    const testing_support::RandomGrid grid = trial % 2 == 0
                                                 ? testing_support::RealisticGrid(random, n)
                                                 : testing_support::DecimalGrid(random, n);
    const exact::ShopModel<mpz_class> model = testing_support::ModelOf(grid.exact);
    exact::BasisSolution<mpz_class> view(model);
    DenseTableau dense(grid.exact);
    for (int step = 0; step < 12; ++step) {
      exact::TableauBasis basis(dense.Rows() + 1, 0);
      for (int r = 1; r <= dense.Rows(); ++r) basis[r] = dense.BasisColumn(r);
      const std::string where = "trial " + std::to_string(trial) + " step " + std::to_string(step);
      ASSERT_TRUE(view.Solve(basis)) << where;
      ExpectSameTableau(view, dense, where);
      const int column = 1 + static_cast<int>(random() % dense.LastColumn());
      const int row = 1 + static_cast<int>(random() % dense.Rows());
      if (dense.At(column, row) != 0) {
        dense.Pivot(column, row);
        ++pivots;
      }
    }
  }
  // The walk leaves the slack basis: on average more than two pivots a grid (369 on this seed).
  EXPECT_GT(pivots, 120 * 2);
}

}  // namespace
