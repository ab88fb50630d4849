// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <span>

#include "qt/button.h"
#include "qt/edit.h"
#include "qt/form.h"
#include "qt/system_colors.h"

// A form's stored layout: its settings and its controls, with the handlers they are bound to,
// as data. Applying it creates the controls in tab order and gives each the form as parent.
template <class Form>
struct StoredEdit {
  TEdit* Form::*field;
  int left, top, width, height, tab_order;
  const char* text;
  void (Form::*on_key_press)(TObject*, QChar&);
  const char* accessible_name;  // what a screen reader announces
};

template <class Form>
struct StoredButton {
  TButton* Form::*field;
  int left, top, width, height, tab_order;
  const char* caption;
  void (Form::*on_click)(TObject*);
};

template <class Form>
struct StoredForm {
  int left, top, width, height;
  TColor color;
  int font_pixels;
  TColor font_color;
  void (Form::*on_create)(TObject*);
  std::span<const StoredEdit<Form>> edits;
  std::span<const StoredButton<Form>> buttons;
  const char* icon;  // a resource folder holding the icon at its sizes, as prodplan-<size>.png
};

template <class Form>
void ApplyStoredLayout(Form& form, const StoredForm<Form>& stored) {
  form.SetBounds(stored.left, stored.top, stored.width, stored.height);
  form.SetColor(stored.color);
  form.SetFontPixels(stored.font_pixels, stored.font_color);
  if (stored.icon != nullptr) form.SetIconFromFolder(stored.icon);
  const int controls = static_cast<int>(stored.edits.size() + stored.buttons.size());
  for (int order = 0; order < controls; ++order) {
    for (const StoredEdit<Form>& e : stored.edits) {
      if (e.tab_order != order) continue;
      TEdit* edit = new TEdit(&form);
      form.*e.field = edit;
      edit->setGeometry(e.left, e.top, e.width, e.height);
      edit->SetText(e.text);
      if (e.accessible_name != nullptr) edit->SetAccessibleName(e.accessible_name);
      if (e.on_key_press) {
        edit->OnKeyPress = [&form, handler = e.on_key_press](TObject* s, QChar& k) {
          (form.*handler)(s, k);
        };
      }
      edit->SetParent(&form);
    }
    for (const StoredButton<Form>& b : stored.buttons) {
      if (b.tab_order != order) continue;
      TButton* button = new TButton(&form);
      form.*b.field = button;
      button->setGeometry(b.left, b.top, b.width, b.height);
      button->SetCaption(b.caption);
      if (b.on_click) {
        button->OnClick = [&form, handler = b.on_click](TObject* s) { (form.*handler)(s); };
      }
      button->SetParent(&form);
    }
  }
  if (stored.on_create) {
    form.OnCreate = [&form, handler = stored.on_create](TObject* s) { (form.*handler)(s); };
  }
}
