// SPDX-License-Identifier: MIT
// A whole solve run on hostile cell texts. The input's first line is the header: its first byte
// gives the number of products (digit d is d products, '0' ten; any other byte is taken modulo
// ten) and a ',' as its second byte makes ',' the decimal separator. Each further line is the
// text of the next open cell in reading order; cells the input leaves out hold "0".
// Every run must end with the report, "2" then the report, or a known error after at most "2";
// the same texts run twice must give the same outcome; the caller's control word must survive.
// The exact stage behind a report must end on a feasible basis, optimal unless unbounded. The
// float run must end alike, to the bit, with the x87 unit and with the software arithmetic.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "certified/certified_plan.h"
#include "certified/exact_reading.h"
#include "certified/solve_run.h"
#include "exact/final_figures.h"
#include "exact/whole_quantities.h"
#include "float_run_adapter.h"
#include "fuzz_check.h"
#include "fuzz_grid.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/extended_arithmetic.h"
#include "solver/planning_state.h"
#include "support/certificate.h"
#include "support/grid_fractions.h"
#include "support/text_grid.h"

namespace {

using testing_support::RecordedMessages;
using testing_support::ReportLine;
using testing_support::TextGrid;

struct Outcome {
  std::vector<std::string> shown;
  std::string error;  // empty when the run reported
  bool operator==(const Outcome&) const = default;
};

Outcome Run(TextGrid& cells) {
  RecordedMessages messages;
  Outcome outcome;
  try {
    certified::SolveRun(cells, messages);
  } catch (const platform::Exception& e) {
    outcome.error = e.Message();
    FUZZ_CHECK(!outcome.error.empty());
  }
  outcome.shown = std::move(messages.shown);
  return outcome;
}

// One line per product, as the report writes it for some whole quantity.
bool IsReport(std::string_view text) {
  for (int i = 1; i <= solver::ProductCount; ++i) {
    const std::size_t line_end = text.find("\r\n");
    const std::size_t quantity_at = text.find(" : ");
    if (line_end == std::string_view::npos || quantity_at > line_end) return false;
    const char* first = text.data() + quantity_at + 3;
    long long quantity = 0;
    std::from_chars(first, text.data() + line_end, quantity);
    const std::string line = ReportLine(i, quantity);
    if (text.substr(0, line.size()) != line) return false;
    text.remove_prefix(line.size());
  }
  return text.empty();
}

// The exact stage's answer must prove itself by plain evaluation: a plan that fits with a dual
// solution that is feasible and earns the same, or a ray that grows the profit. Where no figure
// is negative, the whole units it reports must fit every shop exactly.
void CheckExactStage(TextGrid& cells) {
  const certified::CertifiedPlan plan = certified::PlanFromCells(cells);
  // The figures read apart from the run's model, which the certificate then does not trust.
  const exact::ExactProblem problem = testing_support::FractionsOf(plan.figures);
  FUZZ_CHECK(testing_support::CertificateFault(problem, plan.exact.unbounded(),
                                               exact::FiguresOf(plan.exact))
                 .empty());
  const std::vector<std::int64_t> plan_units = exact::WholeQuantities(plan.exact);
  bool negative_figure = false;
  for (const auto& figures : problem.figure) {
    for (const mpq_class& v : figures) negative_figure = negative_figure || sgn(v) < 0;
  }
  FUZZ_CHECK(negative_figure || testing_support::PlanFitsPlainly(problem, plan_units));
}

bool IsKnownError(const std::string& error, TextGrid& cells) {
  if (error == platform::EOverflow().Message() || error == platform::EInvalidOp().Message()) {
    return true;
  }
  for (int i = 1; i <= solver::ProductCount; ++i) {
    for (int j = 1; j <= solver::GridRowCount(); ++j) {
      if (error ==
          "'" + std::string(cells.CellText(i, j)) + "' is not a valid floating point value")
        return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.empty()) return 0;
  TextGrid cells = GridFromFuzzInput(input);

  const std::uint16_t control_word = platform::x87::CurrentX87ControlWord();
  const Outcome first = Run(cells);
  FUZZ_CHECK(platform::x87::CurrentX87ControlWord() == control_word);

  const std::size_t shown = first.shown.size();
  const bool unbounded = shown >= 1 && first.shown[0] == "2";
  if (first.error.empty()) {
    FUZZ_CHECK(shown == (unbounded ? 2u : 1u));
    FUZZ_CHECK(IsReport(first.shown.back()));
    CheckExactStage(cells);
  } else {
    FUZZ_CHECK(shown == (unbounded ? 1u : 0u));
    FUZZ_CHECK(IsKnownError(first.error, cells));
  }

  // Nothing of a run reaches the next one.
  FUZZ_CHECK(Run(cells) == first);

  std::vector<std::vector<std::string>> texts(solver::ProductCount);
  for (int i = 1; i <= solver::ProductCount; ++i) {
    for (int j = 1; j <= solver::GridRowCount(); ++j)
      texts[i - 1].emplace_back(cells.CellText(i, j));
  }
  const char separator = platform::DecimalSeparator();
  FUZZ_CHECK(hardware_float_run::FloatRunDigest(texts, separator) ==
             portable_float_run::FloatRunDigest(texts, separator));
  return 0;
}
