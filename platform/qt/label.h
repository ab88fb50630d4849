// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <string>
#include <string_view>

class TForm;

// A caption that sizes itself to its text.
class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(TForm* owner);

  void SetParent(TForm* parent);
  void SetLeft(int left) { move(left, y()); }
  void SetTop(int top) { move(x(), top); }
  void SetCaption(std::string_view caption);
  std::string Caption() const { return text().toStdString(); }
};
