// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The system colours the window uses, resolved from the application's palette when applied.
enum TColor { clBtnFace, clWindow, clWindowText };

QColor SystemColor(TColor color);

// Sets one palette role of a widget to a system colour in every colour group.
void ApplyColor(QWidget* widget, QPalette::ColorRole role, TColor color);
