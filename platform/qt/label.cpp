// SPDX-License-Identifier: MIT
#include "qt/label.h"

#include "qt/form.h"

// The label starts hidden and appears once SetParent passes it to the form's AdoptControl, which
// shows it without a Tab stop.
TLabel::TLabel(TForm* owner) : QLabel(owner) {
  hide();
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetParent(TForm* parent) {
  parent->AdoptControl(this);
}

void TLabel::SetCaption(std::string_view caption) {
  setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  adjustSize();
}
