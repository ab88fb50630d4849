// SPDX-License-Identifier: MIT
// The pictures' content against brute force, on seeded two-product grids of several families.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include "certified/solve_run.h"
#include "planner/picture_layout.h"
#include "planner/plan_explanation.h"
#include "planner/plan_picture.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "support/certificate.h"
#include "support/private_locale.h"
#include "support/random_grid.h"
#include "support/recording_canvas.h"
#include "support/text_grid.h"

namespace {

using planner::PlanePoint;
using testing_support::RandomGrid;

// Every boundary as c1 x1 + c2 x2 <= d: the axes, each shop row, each line with a figure above 0.
std::vector<std::array<mpq_class, 3>> Rows(const exact::ExactProblem& problem) {
  std::vector<std::array<mpq_class, 3>> rows = {{-1, 0, 0}, {0, -1, 0}};
  for (int r = 1; r <= problem.ConstraintRows(); ++r) {
    rows.push_back({problem.Coefficient(1, r), problem.Coefficient(2, r), 100});
  }
  return rows;
}

bool Fits(const exact::ExactProblem& problem, const PlanePoint& p) {
  for (const auto& row : Rows(problem)) {
    if (row[0] * p[0] + row[1] * p[1] > row[2]) return false;
  }
  return true;
}

// The vertices by brute force: every crossing of two boundaries that fits.
std::set<PlanePoint> BruteVertices(const exact::ExactProblem& problem) {
  std::set<PlanePoint> vertices;
  const auto rows = Rows(problem);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      const mpq_class det = rows[i][0] * rows[j][1] - rows[i][1] * rows[j][0];
      if (sgn(det) == 0) continue;
      const PlanePoint p{(rows[i][2] * rows[j][1] - rows[i][1] * rows[j][2]) / det,
                         (rows[i][0] * rows[j][2] - rows[i][2] * rows[j][0]) / det};
      if (Fits(problem, p)) vertices.insert(p);
    }
  }
  return vertices;
}

struct Decided {
  exact::ExactProblem problem;
  certified::SolveRunResult run;
  planner::PlanExplanation explanation;
  planner::PlanPicture picture;
};

std::optional<Decided> Decide(testing_support::TextGrid& texts) {
  testing_support::RecordedMessages messages;
  try {
    certified::SolveRunResult run = certified::SolveRun(texts, messages);
    exact::ExactProblem problem = run.plan.Problem();
    planner::PlanExplanation e = planner::ExplainPlan(problem, run.plan.exact, run.quantities);
    planner::PlanPicture picture = planner::BuildPlanPicture(problem, run.plan.exact, e, ',');
    return Decided{std::move(problem), std::move(run), std::move(e), std::move(picture)};
  } catch (const platform::Exception&) {
    return std::nullopt;
  }
}

std::optional<Decided> Decide(const RandomGrid& grid) {
  testing_support::TextGrid texts = testing_support::TextsOf(grid);
  return Decide(texts);
}

// The plan fits every shop exactly, whatever the size of its quantities.
bool FitsExactly(const exact::ExactProblem& problem, const planner::LatticePoint& p) {
  return sgn(p[0]) >= 0 && sgn(p[1]) >= 0 && Fits(problem, {mpq_class(p[0]), mpq_class(p[1])});
}

TEST(PlanPicture, ThePlaneMatchesBruteForceAndTheLoadsTheExplanation) {
  platform::SetDecimalSeparator(',');
  std::mt19937_64 random(29);
  RandomGrid (*const families[])(std::mt19937_64&, int) = {
      testing_support::RealisticGrid, testing_support::DecimalGrid, testing_support::MessyGrid};
  int bounded = 0, unbounded = 0, dotted = 0;
  for (int trial = 0; trial < 240; ++trial) {
    const std::optional<Decided> d = Decide(families[trial % 3](random, 2));
    if (!d) continue;
    const std::string where = "trial " + std::to_string(trial);
    ASSERT_TRUE(d->picture.plane) << where;
    const planner::Plane& plane = *d->picture.plane;

    const std::vector<PlanePoint> vertices = planner::RegionVertices(plane);
    EXPECT_EQ(std::set<PlanePoint>(vertices.begin(), vertices.end()), BruteVertices(d->problem))
        << where;
    for (const PlanePoint& p : plane.region) EXPECT_TRUE(Fits(d->problem, p)) << where;

    if (plane.unbounded) {
      ++unbounded;
      // The ray stays within every row and raises the profit.
      for (const auto& row : Rows(d->problem)) {
        EXPECT_LE(row[0] * plane.ray[0] + row[1] * plane.ray[1], 0) << where;
      }
      EXPECT_GT(plane.profit[0] * plane.ray[0] + plane.profit[1] * plane.ray[1], 0) << where;
      EXPECT_FALSE(plane.whole_points) << where;
    } else {
      ++bounded;
      // The line of equal profit passes through the optimum, a vertex, at the greatest profit.
      ASSERT_TRUE(plane.optimum) << where;
      EXPECT_EQ(plane.profit[0] * (*plane.optimum)[0] + plane.profit[1] * (*plane.optimum)[1],
                d->explanation.lp_optimum->ToMpq())
          << where;
      EXPECT_TRUE(BruteVertices(d->problem).contains(*plane.optimum)) << where;

      // The whole-unit plans that fit, by brute force over the region's bounding box; none are
      // counted where the region itself runs on (a product that earns nothing can grow).
      const bool region_runs_on = std::any_of(
          plane.region.begin(), plane.region.end(),
          [&](const PlanePoint& p) { return p[0] == plane.view_x || p[1] == plane.view_y; });
      mpq_class far_x = 0, far_y = 0;
      for (const PlanePoint& p : vertices) {
        far_x = std::max(far_x, p[0]);
        far_y = std::max(far_y, p[1]);
      }
      const long last_x = mpz_class(far_x.get_num() / far_x.get_den()).get_si();
      const long last_y = mpz_class(far_y.get_num() / far_y.get_den()).get_si();
      std::vector<planner::LatticePoint> brute;
      for (long x1 = 0; x1 <= last_x && brute.size() <= 2000; ++x1) {
        for (long x2 = 0; x2 <= last_y && brute.size() <= 2000; ++x2) {
          if (testing_support::PlanFitsPlainly(d->problem, {x1, x2}))
            brute.push_back({mpz_class(x1), mpz_class(x2)});
        }
      }
      if (plane.whole_points) {
        ++dotted;
        EXPECT_FALSE(region_runs_on) << where;
        EXPECT_EQ(*plane.whole_points, brute) << where;
      } else {
        EXPECT_TRUE(region_runs_on || brute.size() > 2000u) << where;
      }
    }

    // The loads: the report's as the explanation has them, the best whole-unit plan's summed here.
    ASSERT_EQ(d->picture.loads.size(), 4u) << where;
    for (int r = 1; r <= 4; ++r) {
      const planner::ShopLoadBar& bar = d->picture.loads[r - 1];
      EXPECT_EQ(bar.report_load, d->explanation.shops[r - 1].load_percent.ToMpq()) << where;
      EXPECT_EQ(bar.limits, d->explanation.shops[r - 1].Limits()) << where;
      if (!bar.best_whole_load) continue;
      mpq_class load = 0;
      for (int i = 1; i <= 2; ++i) {
        load += d->problem.Coefficient(i, r) *
                mpq_class(mpz_class(static_cast<long>(d->explanation.best_whole.plan[i - 1])));
      }
      EXPECT_EQ(*bar.best_whole_load, load) << where;
    }
  }
  EXPECT_GT(bounded, 100);
  EXPECT_GT(unbounded, 0);
  EXPECT_GT(dotted, 20);
}

TEST(PlanPicture, TenProductsHaveLoadsAloneAndTheDescriptionSaysWhatLimits) {
  platform::SetDecimalSeparator(',');
  std::mt19937_64 random(10);
  const std::optional<Decided> d = Decide(testing_support::RealisticGrid(random, 10));
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->picture.plane);
  EXPECT_EQ(d->picture.loads.size(), 12u);
  for (const planner::ShopLoadBar& bar : d->picture.loads) {
    EXPECT_NE(d->picture.description.find(bar.caption), std::string::npos) << bar.caption;
  }
  const bool any_limits = std::any_of(d->picture.loads.begin(), d->picture.loads.end(),
                                      [](const planner::ShopLoadBar& b) { return b.limits; });
  EXPECT_EQ(d->picture.description.find("ограничивает план") != std::string::npos, any_limits);
}

}  // namespace

namespace {

struct EdgePlane {
  const char* name;
  std::vector<testing_support::ProductTexts> products;
  bool drawable;
};

void PrintTo(const EdgePlane& c, std::ostream* os) {
  *os << c.name;
}

class PlanPictureEdges : public testing::TestWithParam<EdgePlane> {};

// Where doubles cannot hold the view, one sentence stands for the plane and the loads stay; the
// layout ends, measures what it draws and draws nothing but finite figures; every dot is a plan
// that fits.
TEST_P(PlanPictureEdges, EndsDrawsOnlyFiniteFiguresAndDotsOnlyPlansThatFit) {
  platform::SetDecimalSeparator('.');
  testing_support::TextGrid texts(GetParam().products);
  const std::optional<Decided> d = Decide(texts);
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->picture.plane);
  const planner::Plane& plane = *d->picture.plane;
  EXPECT_EQ(plane.Drawn(), GetParam().drawable);
  EXPECT_EQ(d->picture.loads.size(), 4u);
  const bool told = d->picture.description.find(planner::kPlaneNotDrawable) != std::string::npos;
  EXPECT_EQ(told, !GetParam().drawable) << d->picture.description;

  testing_support::RecordingCanvas canvas;
  const planner::PictureGeometry geometry = planner::DrawPlanPicture(d->picture, canvas, 720);
  EXPECT_TRUE(canvas.AllFinite());
  EXPECT_LT(canvas.Calls(), 5000u);
  EXPECT_EQ(canvas.Joined().find(planner::kPlaneNotDrawable) != std::string::npos,
            !GetParam().drawable);
  testing_support::RecordingCanvas metrics;
  EXPECT_EQ(planner::PlanPictureHeight(d->picture, metrics, 720), geometry.height);
  EXPECT_EQ(metrics.Calls(), 0u);

  if (plane.whole_points) {
    for (const planner::LatticePoint& p : *plane.whole_points) {
      EXPECT_TRUE(FitsExactly(d->problem, p)) << p[0] << ", " << p[1];
    }
  }
}

const std::string kLongTail = "-100." + std::string(304, '0') + "1";
const std::string kTinyTail = "50." + std::string(339, '0') + "1";

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PlanPictureEdges,
    testing::Values(
        EdgePlane{"ViewBeyondTheLargestDouble",
                  {{"0", "0", "0", "1.7e308"}, {"1", "50", "0", "10"}},
                  false},
        EdgePlane{"CrossingNearTheLargestDouble",
                  {{"1", "50", "100", "10"}, {"1", "-50", kLongTail, "10"}},
                  false},
        EdgePlane{"CrossingBelowTheSmallestDouble",
                  {{"1", "50", "0", kTinyTail}, {"-1", "-1", "0", "0"}},
                  false},
        EdgePlane{
            "WedgeBeyondInt64", {{"1", "-1e-18", "1e-19", "2"}, {"-1e-18", "10", "-1", "0"}}, true},
        EdgePlane{"TwoProducts", {{"3", "25", "50", "40"}, {"5", "50", "20", "25"}}, true}),
    [](const testing::TestParamInfo<EdgePlane>& info) { return std::string(info.param.name); });

// The thin wedge 10^19 x1 - 1 <= x2 <= 10^19 x1 + 10, x1 <= 2: its plans, by brute force over a
// window around each column, are the dots; most of them lie beyond 2^63 - 1.
TEST(PlanPicture, TheWedgesDotsAreItsPlansBeyondSixtyFourBits) {
  platform::SetDecimalSeparator('.');
  testing_support::TextGrid texts({{"1", "-1e-18", "1e-19", "2"}, {"-1e-18", "10", "-1", "0"}});
  const std::optional<Decided> d = Decide(texts);
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->picture.plane && d->picture.plane->whole_points);
  std::vector<planner::LatticePoint> brute;
  const mpz_class step("10000000000000000000");
  for (long x1 = 0; x1 <= 3; ++x1) {
    for (mpz_class x2 = step * x1 - 3; x2 <= step * x1 + 13; ++x2) {
      const planner::LatticePoint p{mpz_class(x1), x2};
      if (FitsExactly(d->problem, p)) brute.push_back(p);
    }
  }
  EXPECT_EQ(brute.size(), 35u);
  EXPECT_EQ(*d->picture.plane->whole_points, brute);
}

// Where the budget cannot cover the plane's exact figures, one sentence stands in its place; where
// it covers them but not counting the dots, the picture and its description say so.
TEST(PlanPicture, TheBudgetStopsThePlaneOrItsDotsAndThePictureSaysSo) {
  platform::SetDecimalSeparator('.');
  testing_support::TextGrid texts({{"3", "25", "50", "40"}, {"5", "50", "20", "25"}});
  const std::optional<Decided> d = Decide(texts);
  ASSERT_TRUE(d);
  const auto build = [&](std::int64_t budget) {
    return planner::BuildPlanPicture(d->problem, d->run.plan.exact, d->explanation, '.', budget);
  };
  const planner::PlanPicture full = build(planner::kPictureWorkBudget);
  ASSERT_TRUE(full.plane && full.plane->whole_points);
  EXPECT_FALSE(full.plane->whole_points_cut);

  const planner::PlanPicture none = build(10);
  ASSERT_TRUE(none.plane);
  EXPECT_EQ(none.plane->not_drawn, planner::kPlaneTooLong);
  EXPECT_NE(none.description.find(planner::kPlaneTooLong), std::string::npos);
  EXPECT_EQ(none.loads.size(), 4u);

  // The least budget, in powers of two, that draws the plane is short of its 40 columns of dots.
  std::int64_t budget = 1;
  while (!build(budget).plane->Drawn()) budget *= 2;
  const planner::PlanPicture cut = build(budget);
  EXPECT_FALSE(cut.plane->whole_points);
  EXPECT_TRUE(cut.plane->whole_points_cut);
  EXPECT_NE(cut.description.find(planner::kWholePointsCut), std::string::npos);
  testing_support::RecordingCanvas canvas;
  planner::DrawPlanPicture(cut, canvas, 720);
  EXPECT_NE(canvas.Joined().find(planner::kWholePointsCut), std::string::npos);
}

// Every figure drawn takes the separator the picture was built with, whatever the C library's
// numeric locale: the console front end leaves it "C", the window sets the user's.
// The method's path: a dot at each vertex where the layout says it went, one label for the
// numbers of one point, an arrow along each pivot that moved the plan (dashed for the exact
// stage's), the current vertex ringed, the legend's entries, and the vertices in words.
TEST(PlanPicture, ThePathIsDrawnNumberedAndNamed) {
  testing_support::TextGrid texts({{"3", "25", "50", "40"}, {"5", "50", "20", "25"}});
  std::optional<Decided> d = Decide(texts);
  ASSERT_TRUE(d);
  planner::PlanPicture picture = d->picture;
  const std::string before = picture.description;
  planner::AddPath(picture, {{{0, 0}, "0", false},
                             {{0, 20}, "1", false},
                             {{0, 20}, "2", false},
                             {{mpq_class(75, 4), mpq_class(25, 2)}, "т1", true}});
  picture.plane->current = 1;
  EXPECT_EQ(picture.description,
            before +
                " Путь симплекс-метода: 0 (0; 0), 1 (0; 20), 2 (0; 20); шаги точного этапа: "
                "т1 (18,75; 12,50).");
  testing_support::RecordingCanvas canvas;
  const planner::PictureGeometry geometry = planner::DrawPlanPicture(picture, canvas, 720);
  ASSERT_EQ(geometry.path.size(), 4u);
  ASSERT_TRUE(geometry.optimum);
  EXPECT_NEAR(geometry.path[3].x, geometry.optimum->x, 1e-9);
  EXPECT_NEAR(geometry.path[3].y, geometry.optimum->y, 1e-9);
  EXPECT_EQ(geometry.path[1].x, geometry.path[2].x);
  const auto count = [&](const std::string& text) {
    return std::count(canvas.texts.begin(), canvas.texts.end(), text);
  };
  EXPECT_EQ(count("0"), 3);  // the vertex, and 0 on either axis
  EXPECT_EQ(count("1, 2"), 1);
  EXPECT_EQ(count("т1"), 1);
  EXPECT_EQ(count("шаги симплекс-метода"), 1);
  EXPECT_EQ(count("шаги точного этапа"), 1);
  // The arrows: 0 to 1 solid, none for the pivot that stayed, 2 to т1 dashed, each with a head.
  const auto ends_at = [&](const planner::CanvasPoint& from, const planner::CanvasPoint& to,
                           planner::Ink ink) {
    return std::count_if(canvas.lines.begin(), canvas.lines.end(), [&](const auto& line) {
      const double dx = line.points[1].x - line.points[0].x,
                   dy = line.points[1].y - line.points[0].y;
      const double ux = to.x - from.x, uy = to.y - from.y;
      // An arrow starts a little off its vertex, where an axis would start on it.
      const double off = std::hypot(line.points[0].x - from.x, line.points[0].y - from.y);
      return line.ink == ink && std::abs(dx * uy - dy * ux) < 1e-6 * (1 + std::abs(ux * uy)) &&
             dx * ux + dy * uy > 0 && off > 1 && off < 14;
    });
  };
  EXPECT_EQ(ends_at(geometry.path[0], geometry.path[1], planner::Ink::kText), 1);
  EXPECT_EQ(ends_at(geometry.path[2], geometry.path[3], planner::Ink::kBest), 1);
  EXPECT_TRUE(canvas.AllFinite());
}

TEST(PlanPicture, LabelsTakeTheProgramsSeparatorNotTheLocales) {
  const std::filesystem::path locales = testing_support::TestLocales();
  ASSERT_FALSE(locales.empty()) << "localedef could not build the test locales";
  setenv("LOCPATH", locales.c_str(), 1);
  ASSERT_NE(setlocale(LC_NUMERIC, "xx_XX.UTF-8"), nullptr);  // a decimal comma
  testing_support::TextGrid texts({{"3", "25", "50", "40"}, {"5", "50", "20", "25"}});
  const std::optional<Decided> d = Decide(texts);
  ASSERT_TRUE(d);
  for (const char separator : {'.', ','}) {
    const planner::PlanPicture picture =
        planner::BuildPlanPicture(d->problem, d->run.plan.exact, d->explanation, separator);
    testing_support::RecordingCanvas canvas;
    planner::DrawPlanPicture(picture, canvas, 720);
    int decimals = 0;
    // Every '.' or ',' between two digits is a figure's separator.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (const std::string& text : canvas.texts) {
      for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if ((text[i] != '.' && text[i] != ',') || !digit(text[i - 1]) || !digit(text[i + 1])) {
          continue;
        }
        EXPECT_EQ(text[i], separator) << text;
        ++decimals;
      }
    }
    EXPECT_GT(decimals, 0) << "no figure with decimals was drawn";
  }
  setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
}

}  // namespace
