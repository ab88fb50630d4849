// SPDX-License-Identifier: MIT
#include "window/Unit1_layout.h"

namespace {

// Button1Click returns on this starting "0", so a press before any typing builds no grid.
const StoredEdit<TForm1> kEdits[] = {
    {&TForm1::Edit1, 224, 144, 121, 21, 0, "0", &TForm1::Edit1KeyPress, "Количество изделий"},
};

// BuildGrid later replaces this click handler with ButDalClick, so it serves the count entry only.
const StoredButton<TForm1> kButtons[] = {
    {&TForm1::Button1, 504, 328, 75, 25, 1, "Далее >", &TForm1::Button1Click},
};

}  // namespace

const StoredForm<TForm1> kForm1Layout = {
    190,
    133,
    592,
    392,
    clBtnFace,
    11,
    clWindowText,
    &TForm1::FormCreate,
    kEdits,
    kButtons,
    ":/prodplan/icons",
};
