#include "solver/report.h"

#include <cstdint>

#include "runtime/extended_arithmetic.h"
#include "runtime/integer_conversion.h"
#include "solver/planning_state.h"

namespace solver {

std::string ReportText() {
  std::int64_t Quantities[kMaxProducts + 1] = {};
  for (int k = 1; k <= ConstraintRowCount(); ++k) {
    // Every row is truncated, a slack row's too, so an out-of-range one is an error either way.
    const std::int64_t whole = platform::TruncToInt64(Tableau[0][k]);
    const int basic = BasisColumn[k];
    if (basic >= 1 && basic <= ProductCount) Quantities[basic] = whole;
  }
  std::string text;
  for (int i = 1; i <= ProductCount; ++i) {
    text += "Изделий №";
    text += platform::IntToStr(i);
    text += " : ";
    text += platform::IntToStr(Quantities[i]);
    text += " шт.\r\n";
  }
  return text;
}

}  // namespace solver
