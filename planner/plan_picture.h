// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exact/exact_problem.h"
#include "exact/exact_run.h"
#include "exact/work_meter.h"
#include "planner/plan_explanation.h"

namespace planner {

// A point of the plane of two products: units of product 1, units of product 2.
using PlanePoint = std::array<mpq_class, 2>;
using WholePoint = std::array<std::int64_t, 2>;
// A whole-unit plan of the plane, however large its quantities.
using LatticePoint = std::array<mpz_class, 2>;

// One shop's bar: its load in per cent of capacity under the report's plan and under the best
// whole-unit plan.
struct ShopLoadBar {
  std::string caption;  // Штамповка, Отделка, Сборка k
  mpq_class report_load;
  std::optional<mpq_class> best_whole_load;  // absent where the search found no plan
  bool limits = false;                       // its shadow price is above 0
};

// A shop at 100 % of its capacity: a1 x1 + a2 x2 = 100 for a stamping or finishing row (a = 100 /
// V per unit), x_k = V for an assembly line.
struct PlaneLine {
  std::string caption;
  mpq_class a1, a2, rhs;
};

// A vertex of the simplex method's path: the basic solution of a basis the steps went through.
struct PathVertex {
  PlanePoint at;
  std::string label;  // "0", "1", … after as many of the run's pivots; "т1", … the exact stage's
  bool exact_stage = false;  // reached by a pivot of the exact stage's own, drawn dashed
};

// The graphical method for two products, in exact figures.
struct Plane {
  std::vector<PlaneLine> lines;
  // The plans that fit, within the view [0, view_x] x [0, view_y]: a convex polygon, its vertices
  // counter-clockwise from (0, 0). Where the region is unbounded it runs to the view's edge.
  std::vector<PlanePoint> region;
  mpq_class view_x, view_y;
  bool unbounded = false;
  PlanePoint ray;                     // when unbounded: a direction that fits and raises profit
  std::optional<PlanePoint> optimum;  // the fractional optimum, unless unbounded
  PlanePoint profit;                  // p1, p2: the line of equal profit is p . x = p . optimum
  WholePoint report_plan{};
  std::optional<WholePoint> best_whole;
  // The whole-unit plans that fit, where there are at most kMostWholePoints and the work budget
  // covered counting them; absent otherwise.
  std::optional<std::vector<LatticePoint>> whole_points;
  bool whole_points_cut = false;  // the work budget ran out while counting them
  // Why the plane is not drawn, one sentence that stands in its place; empty where it is. Doubles
  // draw a view whose width and height lie between the smallest normal double and the largest
  // one, and the work budget must cover the plane's exact figures.
  std::string not_drawn;
  bool Drawn() const { return not_drawn.empty(); }
  std::string note;  // a sentence on negative figures, or empty
  // The simplex method's path, numbered, where the steps are shown; the vertex to emphasise.
  std::vector<PathVertex> path;
  std::optional<std::size_t> current;
};

inline constexpr int kMostWholePoints = 2000;

// Work units (see exact::WorkMeter) that building the pictures may spend: counting the
// whole-unit plans of a long thin region is what costs, a column of plans at a time.
inline constexpr std::int64_t kPictureWorkBudget = 250'000'000;

// The sentences that stand where the pictures leave something out.
inline constexpr char kPlaneNotDrawable[] =
    "Плоскость не нарисована: её масштаб выходит за пределы чисел, которые можно нарисовать.";
inline constexpr char kPlaneTooLong[] =
    "Плоскость не нарисована: на точный расчёт её вершин не хватило предела работы.";
inline constexpr char kWholePointsCut[] =
    "Точки планов в целых единицах не нарисованы: на их подсчёт не хватило предела работы.";

struct PlanPicture {
  std::vector<ShopLoadBar> loads;  // every shop, stamping first; none where only the plane is shown
  std::optional<Plane> plane;      // with two products
  std::string description;         // the same facts in words, for a screen reader
  char separator = '.';            // the decimal separator of every figure drawn
};

// The pictures of a decided plan. The figures are exact; only drawing turns them into doubles.
PlanPicture BuildPlanPicture(const exact::ExactProblem& problem, const exact::ExactOutcome& outcome,
                             const PlanExplanation& explanation, char separator,
                             std::int64_t work_budget = kPictureWorkBudget);

// Puts the simplex method's path on a drawn plane and names its vertices at the end of the
// description; nothing where the plane is not drawn.
void AddPath(PlanPicture& picture, std::vector<PathVertex> path);

// The region's true vertices: those of the clipped polygon that do not lie on the view's far edges.
std::vector<PlanePoint> RegionVertices(const Plane& plane);

// The whole-unit plans of two products that fit, row by row of product 1, each charged to the
// meter; nullopt when there are more than `most`, the region is unbounded, it reaches past a
// million units of product 1 or the meter's budget runs out.
std::optional<std::vector<LatticePoint>> WholePointsThatFit(const exact::ExactProblem& problem,
                                                            exact::WorkMeter& meter,
                                                            int most = kMostWholePoints);

}  // namespace planner
