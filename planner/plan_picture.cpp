// SPDX-License-Identifier: MIT
#include "planner/plan_picture.h"

#include <algorithm>
#include <limits>

#include "certified/shop_names.h"
#include "exact/final_figures.h"
#include "exact/number_text.h"

namespace planner {

namespace {

// c1 x1 + c2 x2 <= d.
struct HalfPlane {
  // All three are exact fractions, so the sign of a half-plane's test at a point is exact and a
  // point on the boundary gives exactly 0.
  mpq_class c1, c2, d;
};

// The rows that bound two products' plans: the axes, the shops with a term, the assembly lines
// with a figure above 0.
std::vector<HalfPlane> HalfPlanes(const exact::ExactProblem& problem) {
  // The axes as -x1 <= 0 and -x2 <= 0, in the same form as the shops. Every d in the list is 0 or
  // more, so the origin satisfies each half-plane.
  std::vector<HalfPlane> planes = {{-1, 0, 0}, {0, -1, 0}};
  for (int r = 1; r <= 2; ++r) {
    const mpq_class& a1 = problem.Coefficient(1, r);
    const mpq_class& a2 = problem.Coefficient(2, r);
    // A row with both terms 0 reads 0 <= 100, which bounds nothing and has no line to draw. The
    // right side is 100 because coefficients are in per cent of capacity.
    if (sgn(a1) != 0 || sgn(a2) != 0) planes.push_back({a1, a2, 100});
  }
  for (int k = 1; k <= 2; ++k) {
    const mpq_class& line = problem.figure[k - 1][k + 1];
    // Line k bounds product k alone: a figure of 50 for k = 1 gives 1 x1 + 0 x2 <= 50.
    if (sgn(line) > 0) planes.push_back({k == 1 ? 1 : 0, k == 2 ? 1 : 0, line});
  }
  return planes;
}

// Negative inside, 0 on the boundary, positive outside. The value is not scaled to a distance, so
// only its sign, or a ratio of two values for the same half-plane, has a meaning.
mpq_class Side(const HalfPlane& h, const PlanePoint& p) {
  return h.c1 * p[0] + h.c2 * p[1] - h.d;
}

// The polygon cut by the half-plane (Sutherland and Hodgman), exactly.
std::vector<PlanePoint> Clip(const std::vector<PlanePoint>& polygon, const HalfPlane& h) {
  std::vector<PlanePoint> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PlanePoint& a = polygon[i];
    // The index wraps round so that the edge from the last vertex back to the first is cut too.
    const PlanePoint& b = polygon[(i + 1) % polygon.size()];
    const mpq_class sa = Side(h, a), sb = Side(h, b);
    if (sgn(sa) <= 0) kept.push_back(a);
    // Both signs are strict: an end lying on the boundary is kept as a vertex in its own right and
    // needs no crossing computed.
    if ((sgn(sa) < 0 && sgn(sb) > 0) || (sgn(sa) > 0 && sgn(sb) < 0)) {
      // The side value is linear along the edge, so this is the fraction of the way from a to b
      // where it reaches 0. With sa = -3 and sb = 1, t = 3/4. Opposite signs keep the divisor away
      // from 0.
      const mpq_class t = sa / (sa - sb);
      kept.push_back({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])});
    }
  }
  // Cuts through a vertex leave it twice.
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  while (kept.size() > 1 && kept.front() == kept.back()) kept.pop_back();
  return kept;
}

// Where two boundary lines cross, if they do.
std::optional<PlanePoint> Crossing(const HalfPlane& p, const HalfPlane& q) {
  // Cramer's rule. For 2 x1 + x2 = 100 and x1 = 40, det = -1, x1 = -40 / -1 = 40 and x2 = (80 -
  // 100) / -1 = 20. A zero det means parallel or coinciding lines, which have no single crossing.
  const mpq_class det = p.c1 * q.c2 - p.c2 * q.c1;
  if (sgn(det) == 0) return std::nullopt;
  return PlanePoint{(p.d * q.c2 - p.c2 * q.d) / det, (p.c1 * q.d - p.d * q.c1) / det};
}

// The same half-plane in whole numbers: its figures times the least common multiple of their
// denominators.
struct WholeHalfPlane {
  mpz_class c1, c2, d;
  // Compares lengths in limbs, not values, because it serves to price arithmetic on the row. The
  // reference points into this object.
  const mpz_class& Longest() const {
    const auto size = [](const mpz_class& v) { return mpz_size(v.get_mpz_t()); };
    const mpz_class& c = size(c1) >= size(c2) ? c1 : c2;
    return size(c) >= size(d) ? c : d;
  }
};

// The scale is positive, so the inequality keeps its direction: 1/2 x1 + 1/3 x2 <= 100 has scale 6
// and becomes 3 x1 + 2 x2 <= 600. Whole figures let the column count use integer floor and ceiling
// divisions.
WholeHalfPlane Cleared(const HalfPlane& h) {
  mpz_class scale;
  mpz_lcm(scale.get_mpz_t(), h.c1.get_den_mpz_t(), h.c2.get_den_mpz_t());
  mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), h.d.get_den_mpz_t());
  const auto whole = [&](const mpq_class& v) {
    return mpz_class(v.get_num() * (scale / v.get_den()));
  };
  return {whole(h.c1), whole(h.c2), whole(h.d)};
}

// Doubles can draw a span between the smallest normal double and the largest one.
bool Drawable(const mpq_class& span) {
  // The comparison is made on the exact fraction, before any conversion could round it to 0 or
  // overflow. A span of 0 fails as well.
  return span >= mpq_class(std::numeric_limits<double>::min()) &&
         span <= mpq_class(std::numeric_limits<double>::max());
}

std::string Number(const mpq_class& value, char separator) {
  return exact::GroupedText(value, value.get_den() == 1 ? 0 : 2, separator);
}

// A semicolon parts the coordinates, so a comma used as the decimal separator cannot be mistaken
// for it.
std::string PointText(const PlanePoint& p, char separator) {
  return "(" + Number(p[0], separator) + "; " + Number(p[1], separator) + ")";
}

std::string PointText(const WholePoint& p) {
  return "(" + exact::GroupedText(p[0]) + "; " + exact::GroupedText(p[1]) + ")";
}

std::string Percent(const mpq_class& value, char separator) {
  return exact::GroupedText(value, 1, separator) + exact::kNoBreakSpace + "%";
}

// Coefficients are per cent of capacity per unit, so the sum is already a percentage: 1/2 and 1/4
// with a plan of 60 and 40 give 30 + 10 = 40. The plan needs an entry for each product.
mpq_class Load(const exact::ExactProblem& problem, const std::vector<std::int64_t>& plan, int r) {
  mpq_class load = 0;
  for (int i = 1; i <= problem.products; ++i) {
    load += problem.Coefficient(i, r) * mpq_class(mpz_class(static_cast<long>(plan[i - 1])));
  }
  return load;
}

std::vector<ShopLoadBar> LoadBars(const exact::ExactProblem& problem,
                                  const PlanExplanation& explanation) {
  // Decided once for all bars, so either every bar has a best whole load or none has. Description
  // relies on this when it looks only at the first bar.
  const bool best_known = explanation.best_whole.outcome != WholePlanSearch::Outcome::kUnbounded &&
                          !explanation.best_whole.plan.empty();
  std::vector<ShopLoadBar> bars;
  for (int r = 1; r <= problem.ConstraintRows(); ++r) {
    const ShopFigures& shop = explanation.shops[r - 1];
    ShopLoadBar bar{certified::ShopCaption(r), shop.load_percent.ToMpq(), std::nullopt,
                    shop.Limits()};
    if (best_known) bar.best_whole_load = Load(problem, explanation.best_whole.plan, r);
    bars.push_back(std::move(bar));
  }
  return bars;
}

// What the plane's exact figures cost: a few hundred operations on fractions, each with its gcd,
// on the longest of the programme's figures.
std::int64_t PlaneWork(const exact::ExactProblem& problem) {
  // Holds a pointer to the longest part met so far, which avoids copying long numbers. Length
  // again means limbs, and a tie keeps the earlier one.
  const mpz_class* longest = &problem.profit[0].get_num();
  const auto take = [&](const mpq_class& v) {
    for (const mpz_class* part : {&v.get_num(), &v.get_den()}) {
      if (mpz_size(part->get_mpz_t()) > mpz_size(longest->get_mpz_t())) longest = part;
    }
  };
  for (int i = 1; i <= problem.products; ++i) {
    take(problem.profit[i - 1]);
    for (int r = 1; r <= problem.ConstraintRows(); ++r) take(problem.Coefficient(i, r));
  }
  constexpr std::int64_t kOperations = 400;
  return kOperations * exact::OperationWeight(*longest);
}

// Needs a problem of exactly two products. The view depends on the crossings and plans, the region
// on the view, and the whole points on the plane being drawable, so the steps keep this order.
Plane PlaneOf(const exact::ExactProblem& problem, const exact::ExactOutcome& outcome,
              const PlanExplanation& explanation, exact::WorkMeter& meter) {
  Plane plane;
  // The charge comes before the exact arithmetic it pays for. On refusal only not_drawn is set and
  // the optimum stays absent, so readers must test Drawn() first.
  if (!meter.Charge(PlaneWork(problem))) {
    plane.not_drawn = kPlaneTooLong;
    return plane;
  }
  // These tests repeat those of HalfPlanes, so that each shop that bounds the region also gets a
  // captioned line. A change to one has to be made in the other.
  for (int r = 1; r <= 2; ++r) {
    const mpq_class& a1 = problem.Coefficient(1, r);
    const mpq_class& a2 = problem.Coefficient(2, r);
    if (sgn(a1) != 0 || sgn(a2) != 0)
      plane.lines.push_back({certified::ShopCaption(r), a1, a2, 100});
  }
  for (int k = 1; k <= 2; ++k) {
    const mpq_class& line = problem.figure[k - 1][k + 1];
    if (sgn(line) > 0) {
      plane.lines.push_back({certified::ShopCaption(k + 2), k == 1 ? 1 : 0, k == 2 ? 1 : 0, line});
    }
  }
  plane.profit = {problem.profit[0], problem.profit[1]};
  plane.report_plan = {explanation.plan[0], explanation.plan[1]};
  const WholePlanSearch& best = explanation.best_whole;
  if (best.outcome != WholePlanSearch::Outcome::kUnbounded && best.plan.size() == 2) {
    plane.best_whole = WholePoint{best.plan[0], best.plan[1]};
  }
  const exact::FinalFigures figures = exact::FiguresOf(outcome);
  plane.unbounded = explanation.Unbounded();
  // Exactly one of ray and optimum is filled, and Description dereferences the optimum whenever
  // the plane is drawn and not unbounded.
  if (plane.unbounded) {
    plane.ray = {figures.ray[0], figures.ray[1]};
  } else {
    plane.optimum = PlanePoint{figures.quantities[0], figures.quantities[1]};
  }

  // The view holds every crossing of two boundary lines that lies in the quadrant, and the plans.
  const std::vector<HalfPlane> planes = HalfPlanes(problem);
  mpq_class far_x = 0, far_y = 0;
  const auto take = [&](const mpq_class& x, const mpq_class& y) {
    // A crossing with a negative coordinate lies outside the quadrant and must not stretch the
    // view.
    if (sgn(x) < 0 || sgn(y) < 0) return;
    far_x = std::max(far_x, x);
    far_y = std::max(far_y, y);
  };
  for (std::size_t i = 0; i < planes.size(); ++i) {
    for (std::size_t j = i + 1; j < planes.size(); ++j) {
      if (const auto p = Crossing(planes[i], planes[j])) take((*p)[0], (*p)[1]);
    }
  }
  take(plane.report_plan[0], plane.report_plan[1]);
  if (plane.best_whole) take((*plane.best_whole)[0], (*plane.best_whole)[1]);
  // A margin of 15 %: a farthest point at 100 gives a view to 115. The view thus ends strictly
  // beyond every true vertex, which is how RegionVertices tells those from points on the far
  // edges.
  const mpq_class margin(23, 20);
  // With no extent along one axis, the view borrows the other's: far_x = 0 and far_y = 40 give 40
  // by 46. If both are 0, it is 1 by 1, so neither side is ever 0.
  plane.view_x = far_x > 0 ? far_x * margin : mpq_class(std::max<mpq_class>(far_y, 1));
  plane.view_y = far_y > 0 ? far_y * margin : mpq_class(std::max<mpq_class>(far_x, 1));
  if (plane.unbounded) {
    // Room for the region to run on.
    plane.view_x *= 2;
    plane.view_y *= 2;
  }
  std::vector<PlanePoint> polygon = {
      {0, 0}, {plane.view_x, 0}, {plane.view_x, plane.view_y}, {0, plane.view_y}};
  // Each cut keeps the counter-clockwise order. The origin satisfies every half-plane, so it
  // survives as the first vertex and the polygon is never empty.
  for (const HalfPlane& h : planes) polygon = Clip(polygon, h);
  plane.region = std::move(polygon);
  if (!Drawable(plane.view_x) || !Drawable(plane.view_y)) plane.not_drawn = kPlaneNotDrawable;
  if (plane.Drawn() && !plane.unbounded) {
    plane.whole_points = WholePointsThatFit(problem, meter);
    // An absent list has several causes; the meter tells a spent budget from too many points or
    // too many columns.
    plane.whole_points_cut = meter.Exhausted();
  }

  // The outer condition ends the search once a note is written, as the break leaves only the inner
  // loop. The first negative figure is named, going shop by shop.
  for (int r = 1; r <= 2 && plane.note.empty(); ++r) {
    for (int k = 1; k <= 2; ++k) {
      if (sgn(problem.figure[k - 1][r - 1]) < 0) {
        plane.note = "Отрицательная мощность (" + certified::ShopCaption(r) + ", изделие " +
                     std::to_string(k) +
                     ") нарисована как есть: такой цех не ограничивает выпуск этого изделия.";
        break;
      }
    }
  }
  return plane;
}

std::string Description(const PlanPicture& picture, char separator) {
  std::string text = "Загрузка цехов по плану отчёта";
  const bool best = !picture.loads.empty() && picture.loads.front().best_whole_load;
  if (best) text += " и по лучшему плану в целых единицах";
  text += ": ";
  for (std::size_t r = 0; r < picture.loads.size(); ++r) {
    const ShopLoadBar& bar = picture.loads[r];
    if (r > 0) text += "; ";
    text += bar.caption + " " + Percent(bar.report_load, separator);
    if (bar.best_whole_load) text += " и " + Percent(*bar.best_whole_load, separator);
    if (bar.limits) text += ", ограничивает план";
  }
  text += ".";
  if (!picture.plane) return text;
  const Plane& plane = *picture.plane;
  // The reason stands in for all the rest, since an undrawn plane may lack its optimum and region.
  if (!plane.Drawn()) return text + " " + plane.not_drawn;
  text += " Плоскость двух изделий: допустимые планы — многоугольник с вершинами ";
  const std::vector<PlanePoint> vertices = RegionVertices(plane);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    text += (i > 0 ? ", " : "") + PointText(vertices[i], separator);
  }
  if (plane.unbounded) {
    text += ", неограниченный: прибыль растёт вдоль направления " +
            PointText(plane.ray, separator) + ".";
  } else {
    text += ". Наибольшая прибыль при дробных количествах — в точке " +
            PointText(*plane.optimum, separator) + ".";
  }
  text += " План отчёта " + PointText(plane.report_plan) + ".";
  if (plane.best_whole)
    text += " Лучший план в целых единицах " + PointText(*plane.best_whole) + ".";
  if (plane.whole_points_cut) text += std::string(" ") + kWholePointsCut;
  if (!plane.note.empty()) text += " " + plane.note;
  return text;
}

}  // namespace

std::vector<PlanePoint> RegionVertices(const Plane& plane) {
  std::vector<PlanePoint> vertices;
  for (const PlanePoint& p : plane.region) {
    // Exact equality is enough: points on a far edge carry the view's own coordinate, unrounded
    // even after a cut along that edge.
    if (p[0] != plane.view_x && p[1] != plane.view_y) vertices.push_back(p);
  }
  return vertices;
}

std::optional<std::vector<LatticePoint>> WholePointsThatFit(const exact::ExactProblem& problem,
                                                            exact::WorkMeter& meter, int most) {
  const std::vector<HalfPlane> planes = HalfPlanes(problem);
  // The largest x1 of the region, from its vertices; none where it is unbounded along x1.
  mpq_class far_x = 0;
  for (std::size_t i = 0; i < planes.size(); ++i) {
    for (std::size_t j = i + 1; j < planes.size(); ++j) {
      const auto p = Crossing(planes[i], planes[j]);
      if (!p) continue;
      bool fits = true;
      // A crossing is a vertex of the region only if it meets every half-plane. There are at most
      // six, so trying all pairs is cheap, and the origin always passes.
      for (const HalfPlane& h : planes) fits = fits && sgn(Side(h, *p)) <= 0;
      if (fits) far_x = std::max(far_x, (*p)[0]);
    }
  }
  // Along x1 = far_x + 1 a plan that fits shows the region unbounded (it is convex and holds 0).
  constexpr long kMostColumns = 1000000;
  if (far_x > kMostColumns) return std::nullopt;
  // Each column reads every row once: a product, a difference and a quotient of its figures.
  std::vector<WholeHalfPlane> rows;
  std::int64_t column_work = 0;
  for (const HalfPlane& h : planes) {
    rows.push_back(Cleared(h));
    column_work += 3 * exact::OperationWeight(rows.back().Longest());
  }
  std::vector<LatticePoint> points;
  // The quotient truncates, which is the floor as far_x is not negative: 7/2 gives 3. Columns 0 to
  // 3 are then listed and column 4 is only probed. The cap above keeps the value within a long.
  const long last = mpz_class(far_x.get_num() / far_x.get_den()).get_si();
  for (long x1 = 0; x1 <= last + 1; ++x1) {
    // Paid before the column is read; when the budget ends, the points found so far are dropped
    // rather than returned as a partial list.
    if (!meter.Charge(column_work)) return std::nullopt;
    mpz_class low = 0;
    std::optional<mpz_class> high;
    bool empty = false;
    mpz_class rest, bound;
    for (const WholeHalfPlane& h : rows) {
      // c2 x2 <= d - c1 x1: a ceiling below where c2 > 0, a floor above where c2 < 0.
      rest = h.d - h.c1 * x1;
      if (sgn(h.c2) > 0) {
        // Rounds down: 2 x2 <= 7 gives x2 <= 3.
        mpz_fdiv_q(bound.get_mpz_t(), rest.get_mpz_t(), h.c2.get_mpz_t());
        if (!high || bound < *high) high = bound;
      } else if (sgn(h.c2) < 0) {
        // Dividing by a negative c2 turns the inequality round, and the result is rounded up: -2
        // x2 <= -7 gives x2 >= 4.
        mpz_cdiv_q(bound.get_mpz_t(), rest.get_mpz_t(), h.c2.get_mpz_t());
        if (bound > low) low = bound;
      } else if (sgn(rest) < 0) {
        // The row has no x2 term and x1 alone breaks it, so no x2 can fit in this column.
        empty = true;
      }
    }
    // Tested before the missing upper bound, because a column with no plans says nothing about
    // whether x2 is bounded.
    if (empty) continue;
    if (!high) return std::nullopt;  // x2 has no bound
    if (x1 == last + 1) {
      if (*high >= low) return std::nullopt;  // a column beyond the vertices: unbounded along x1
      break;
    }
    if (*high < low) continue;
    // The whole column is counted before any of it is stored, so a huge one costs no loop or
    // memory. With 1990 points held and a limit of 2000, a column of 11 ends the count.
    if (*high - low + 1 > most - static_cast<long>(points.size())) return std::nullopt;
    for (mpz_class x2 = low; x2 <= *high; ++x2) points.push_back({mpz_class(x1), x2});
  }
  return points;
}

PlanPicture BuildPlanPicture(const exact::ExactProblem& problem, const exact::ExactOutcome& outcome,
                             const PlanExplanation& explanation, char separator,
                             std::int64_t work_budget) {
  PlanPicture picture;
  picture.loads = LoadBars(problem, explanation);
  // One budget covers both the plane's exact figures and the count of whole points; the load bars
  // are not charged.
  exact::WorkMeter meter(work_budget);
  if (problem.products == 2) picture.plane = PlaneOf(problem, outcome, explanation, meter);
  picture.description = Description(picture, separator);
  // Kept so that AddPath later writes its points with the same decimal separator as the
  // description.
  picture.separator = separator;
  return picture;
}

void AddPath(PlanPicture& picture, std::vector<PathVertex> path) {
  if (!picture.plane || !picture.plane->Drawn() || path.empty()) return;
  std::string text = " Путь симплекс-метода: ";
  bool exact_stage = false;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // The phrase for the exact stage appears where the flag turns on, and takes the place of the
    // comma before that vertex.
    if (path[i].exact_stage && !exact_stage) {
      text += "; шаги точного этапа: ";
    } else if (i > 0) {
      text += ", ";
    }
    exact_stage = path[i].exact_stage;
    text += path[i].label + " " + PointText(path[i].at, picture.separator);
  }
  picture.description += text + ".";
  // Moved last, because the loop above still reads the labels and points. The path is replaced,
  // while the description is only added to.
  picture.plane->path = std::move(path);
}

}  // namespace planner
