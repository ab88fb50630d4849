// SPDX-License-Identifier: MIT
#pragma once

#include "solver/message_operation.h"

namespace solver {

// One step of Bland's rule, which cannot cycle: the lowest-numbered column with a positive
// objective-row entry enters; among eligible rows tied at the smallest quotient, the one whose
// basic column has the lowest number leaves. Finishes exactly like Itteracia, "2" included.
bool BlandStep(MessageOperation& show);

// The column that step would bring in: the lowest-numbered with a positive objective-row entry;
// 0 when there is none.
int BlandColumn();

}  // namespace solver
