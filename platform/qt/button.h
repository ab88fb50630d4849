// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>
#include <functional>
#include <string>
#include <string_view>

#include "qt/application.h"

class TForm;

// A push button; OnClick may be rebound at any time, even from inside its own handler.
// It is neither a default nor a cancel button: Enter and Escape do not press it.
class TButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(TForm* owner);

  void SetParent(TForm* parent);
  void SetCaption(std::string_view caption);
  std::string Caption() const { return text().toStdString(); }

  std::function<void(TObject*)> OnClick;

 private:
  void DispatchClick();
};
