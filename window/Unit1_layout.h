// SPDX-License-Identifier: MIT
#pragma once

#include "qt/stored_layout.h"
#include "window/Unit1.h"

// The window as first shown.
extern const StoredForm<TForm1> kForm1Layout;
