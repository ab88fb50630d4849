// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Puts a top-level window within its screen's available area, frame included: smaller where
// shrink allows and it must be, moved onto the screen, centred on it when asked.
void FitToScreen(QWidget* window, bool centre, bool shrink);
