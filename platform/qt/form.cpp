// SPDX-License-Identifier: MIT
#include "qt/form.h"

#include <QAccessible>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>

#include "qt/screen_fit.h"

TForm::TForm() : QWidget(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  move(left, top);
  resize(width - kFrameWidth, height - kFrameHeight);
}

void TForm::SetColor(TColor color) {
  color_ = color;
  ApplyColor(this, QPalette::Window, color);
  setAutoFillBackground(true);
}

void TForm::SetFontPixels(int pixels, TColor color) {
  QFont font;
  // Metric-compatible faces first, so that captions keep the widths the layout was drawn for.
  font.setFamilies(QStringList{"Liberation Sans", "Arimo", "Arial", "DejaVu Sans"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  setFont(font);
  ApplyColor(this, QPalette::WindowText, color);
  ApplyColor(this, QPalette::Text, color);
}

void TForm::SetIconFromFolder(const char* folder) {
  QIcon icon;
  for (int size : {PRODPLAN_ICON_SIZES}) {
    icon.addFile(QString("%1/prodplan-%2.png").arg(folder).arg(size), QSize(size, size));
  }
  setWindowIcon(icon);
}

void TForm::SetCaption(std::string_view caption) {
  setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  // Screen readers announce a caption that changes while the window is open.
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

std::string TForm::Caption() const {
  return windowTitle().toStdString();
}

void TForm::AdoptControl(QWidget* control) {
  if (control->parentWidget() != this) control->setParent(this);
  control->show();
  // Every control but a caption joins the Tab chain: a disabled edit is passed over until it is
  // enabled.
  if (qobject_cast<QLabel*>(control) == nullptr) {
    if (last_tab_stop_ != nullptr) QWidget::setTabOrder(last_tab_stop_, control);
    last_tab_stop_ = control;
  }
}

void TForm::RunOnCreate() {
  if (OnCreate) Application->Invoke([this] { OnCreate(this); });
}

void TForm::showEvent(QShowEvent* event) {
  if (!shown_before_ && !event->spontaneous()) {
    KeepOnScreen();
    // The estimate above knows no real frame; a window taller than the screen at a large scale
    // had its caption bar above it.
    RefitOnceFramed(this, false);
  }
  shown_before_ = true;
  QWidget::showEvent(event);
}

void TForm::KeepOnScreen() {
  const QScreen* place = screen();
  if (place == nullptr) return;
  const QRect area = place->availableGeometry();
  const int outer_width = width() + kFrameWidth;
  const int outer_height = height() + kFrameHeight;
  // The top left corner last, so that a window larger than the screen keeps its caption and
  // left edge within reach.
  const int left = std::max(area.left(), std::min(x(), area.left() + area.width() - outer_width));
  const int top = std::max(area.top(), std::min(y(), area.top() + area.height() - outer_height));
  if (left != x() || top != y()) move(left, top);
}
