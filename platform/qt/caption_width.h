// SPDX-License-Identifier: MIT
#pragma once

class QMessageBox;

// Widens a box, where it needs it, so that a window manager's caption bar has room for the box's
// title beside its own buttons.
void WidenToCaption(QMessageBox& box);
