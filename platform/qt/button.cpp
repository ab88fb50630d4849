// SPDX-License-Identifier: MIT
#include "qt/button.h"

#include "qt/form.h"

// Passes Qt's clicked signal through DispatchClick to OnClick, inside Application's Invoke, so an
// exception from the handler ends in the error box.
TButton::TButton(TForm* owner) : QPushButton(owner) {
  hide();
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, &TButton::DispatchClick);
}

void TButton::SetParent(TForm* parent) {
  parent->AdoptControl(this);
}

void TButton::SetCaption(std::string_view caption) {
  setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TButton::DispatchClick() {
  // A copy: the handler may rebind OnClick while it runs.
  const std::function<void(TObject*)> handler = OnClick;
  // With no handler bound a click does nothing, and Application is not touched.
  if (handler) Application->Invoke([&] { handler(this); });
}
