// SPDX-License-Identifier: MIT
// The pictures of a decided plan on hostile cell texts, in the solve-run target's input form: the
// first line's first byte gives the number of products (digit d is d products, '0' ten), a ','
// as its second byte makes ',' the decimal separator, and each further line is the text of the
// next open cell in reading order. Wherever the run reports, the pictures' content and layout
// must end (the fuzzer's time bound), every dot, vertex and optimum of the plane must be a plan
// that fits exactly, and the layout must draw only finite figures, as tall as it measures. The
// explanation and the pictures get a fiftieth of their work budgets, so that an input ends within
// the fuzzer's time bound under the sanitizers too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "certified/solve_run.h"
#include "fuzz_check.h"
#include "fuzz_grid.h"
#include "planner/picture_layout.h"
#include "planner/plan_explanation.h"
#include "planner/plan_picture.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "solver/planning_state.h"
#include "support/recording_canvas.h"
#include "support/text_grid.h"

namespace {

bool Fits(const exact::ExactProblem& problem, const mpq_class& x1, const mpq_class& x2) {
  if (sgn(x1) < 0 || sgn(x2) < 0) return false;
  for (int r = 1; r <= problem.ConstraintRows(); ++r) {
    if (problem.Coefficient(1, r) * x1 + problem.Coefficient(2, r) * x2 > 100) return false;
  }
  return true;
}

void CheckPlane(const exact::ExactProblem& problem, const planner::Plane& plane) {
  for (const planner::PlanePoint& p : planner::RegionVertices(plane)) {
    FUZZ_CHECK(Fits(problem, p[0], p[1]));
  }
  if (plane.optimum) FUZZ_CHECK(Fits(problem, (*plane.optimum)[0], (*plane.optimum)[1]));
  if (plane.whole_points) {
    FUZZ_CHECK(plane.whole_points->size() <= static_cast<std::size_t>(planner::kMostWholePoints));
    for (const planner::LatticePoint& p : *plane.whole_points) {
      FUZZ_CHECK(Fits(problem, mpq_class(p[0]), mpq_class(p[1])));
    }
  }
  FUZZ_CHECK(!plane.whole_points || !plane.whole_points_cut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.empty()) return 0;
  testing_support::TextGrid cells = GridFromFuzzInput(input);

  testing_support::RecordedMessages messages;
  try {
    const certified::SolveRunResult run = certified::SolveRun(cells, messages);
    const exact::ExactProblem& problem = run.plan.Problem();
    const planner::PlanExplanation e = planner::ExplainPlan(problem, run.plan.exact, run.quantities,
                                                            planner::kWholePlanWorkBudget / 50);
    const planner::PlanPicture picture = planner::BuildPlanPicture(
        problem, run.plan.exact, e, platform::DecimalSeparator(), planner::kPictureWorkBudget / 50);
    FUZZ_CHECK(picture.loads.size() == static_cast<std::size_t>(problem.ConstraintRows()));
    FUZZ_CHECK(picture.plane.has_value() == (problem.products == 2));
    if (picture.plane) CheckPlane(problem, *picture.plane);

    for (const double width : {120.0, 720.0}) {
      testing_support::RecordingCanvas canvas;
      const planner::PictureGeometry geometry = planner::DrawPlanPicture(picture, canvas, width);
      FUZZ_CHECK(canvas.AllFinite());
      FUZZ_CHECK(canvas.Calls() < 20000);
      testing_support::RecordingCanvas metrics;
      FUZZ_CHECK(planner::PlanPictureHeight(picture, metrics, width) == geometry.height);
      FUZZ_CHECK(metrics.Calls() == 0);
    }
  } catch (const platform::Exception&) {
    // A text the conversion refuses, or a trap of the float run: no picture to draw.
  }
  return 0;
}
