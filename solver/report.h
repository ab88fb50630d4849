#pragma once

#include <string>

namespace solver {

// The plan as the tableau holds it: one line per product, "Изделий №<i> : <whole units> шт.",
// each ended by CR LF. A product that is not basic gets 0. Raises EInvalidOp when any constraint
// row's right-hand side has a whole part outside the signed 64-bit range.
std::string ReportText();

}  // namespace solver
