// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "qt/application.h"
#include "qt/system_colors.h"

// A top-level window. Left, Top, Width and Height are the outer bounds, frame included; the
// controls' positions are in its client area.
class TForm : public QWidget {
  Q_OBJECT

 public:
  // Frame assumed around the client area (borders and caption bar at 96 dpi).
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 34;

  TForm();

  void SetBounds(int left, int top, int width, int height);
  void SetColor(TColor color);
  TColor Color() const { return color_; }
  // The window's font: the system's sans-serif at the given pixel size.
  void SetFontPixels(int pixels, TColor color);
  // The window's icon from a resource folder holding prodplan-<size>.png at the usual sizes.
  void SetIconFromFolder(const char* folder);
  void SetCaption(std::string_view caption);
  std::string Caption() const;

  std::function<void(TObject*)> OnCreate;

  // Gives a control this form as its parent; focus moves between controls by Tab in the order
  // in which they got it.
  void AdoptControl(QWidget* control);

 protected:
  friend class TApplication;
  // Applies the stored layout and then runs OnCreate, before the form is first shown.
  virtual void CreateFromStoredLayout() = 0;
  void RunOnCreate();
  void showEvent(QShowEvent* event) override;

 private:
  // Moves a window that would reach past the screen's available area so that it fits, where it
  // can; its size stays.
  void KeepOnScreen();

  TColor color_ = clBtnFace;
  QPointer<QWidget> last_tab_stop_;
  bool shown_before_ = false;
};
