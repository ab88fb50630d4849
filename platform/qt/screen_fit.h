// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Puts a top-level window within its screen's available area, frame included: smaller where
// shrink allows and it must be, moved onto the screen, centred on it when asked.
void FitToScreen(QWidget* window, bool centre, bool shrink);

// FitToScreen again, without centring, at moments after the window is first shown: a window
// manager frames a window some time after it maps, and until then its frame's top may lie above
// the screen. A maximised window is left to the manager.
void RefitOnceFramed(QWidget* window, bool shrink);
