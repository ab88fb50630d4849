// SPDX-License-Identifier: MIT
#include "window/solver_seams.h"

#include "qt/message_box.h"
#include "window/Unit1.h"

std::string_view CellEditTexts::CellText(int product, int grid_row) {
  text_ = CellEdits[product][grid_row]->Text();
  return text_;
}

void MessageBoxOperation::Show(std::string_view text) {
  ShowMessage(text);
}
