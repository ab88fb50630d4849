// SPDX-License-Identifier: MIT
// An edit's context menu speaks the user's language: the application loads Qt's translations at
// start-up. Run on a real X server; exits 0 when every standard action is Russian under ru_RU.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "qt/application.h"
#include "qt/edit.h"
#include "qt/form.h"
#include "support/private_locale.h"
#include "window/popup_menu_watch.h"

namespace {

// Opens the context menu of an edit on an otherwise empty form and passes only if its actions are
// in Cyrillic. The locale is set first, then the application starts, and a zero timer sends the
// menu event once the event loop runs. The watch's callback judges the menu, stores the exit
// status and quits the loop.
class EmptyForm : public TForm {
 protected:
  void CreateFromStoredLayout() override {}
};

// One character from U+0400 to U+04FF is enough, so a mixed text passes; an empty text does not.
bool Cyrillic(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path locales = testing_support::TestLocales();
  if (locales.empty()) {
    std::fprintf(stderr, "localedef could not build ru_RU.UTF-8 (package locales)\n");
    return 1;
  }
  // The environment must be ready before Initialize, which loads the translations for the user's
  // language.
  setenv("LOCPATH", locales.c_str(), 1);
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  setenv("LANG", "ru_RU.UTF-8", 1);

  // Failure until a menu proves otherwise, so a menu that never opens also ends in 1.
  int status = 1;
  {
    TApplication application;
    Application->Initialize(argc, argv);
    EmptyForm* form = nullptr;
    Application->CreateForm(form);
    TEdit* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetText("12,5");
    form->show();
    PopupMenuWatch look([&](QMenu* menu) {
      if (menu == nullptr) {
        std::fprintf(stderr, "no context menu opened\n");
      } else {
        int english = 0, actions = 0;
        for (QAction* action : menu->actions()) {
          // Separators carry no wording to judge and would count as untranslated.
          if (action->isSeparator()) continue;
          ++actions;
          const QString text = action->text();
          std::printf("%s\n", text.toUtf8().constData());
          if (!Cyrillic(text)) ++english;
        }
        // The minimum of five keeps an empty or nearly empty menu from passing with no English
        // found.
        status = actions >= 5 && english == 0 ? 0 : 1;
        menu->close();
      }
      QApplication::quit();
    });
    QTimer::singleShot(0, [&] {
      if (!QTest::qWaitForWindowExposed(form)) std::fprintf(stderr, "the form was never shown\n");
      // Started before the event is sent, so the watch is already looking when the menu opens.
      look.Start();
      QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              edit->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(edit, &event);
    });
    QApplication::exec();
  }
  return status;
}
