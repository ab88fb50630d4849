// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QShortcut;
class QTextBrowser;

// The sections of the user's guide that a window opens it at, by their headings.
namespace help {
inline constexpr char kEntering[] = "Ввод данных";
inline constexpr char kReport[] = "Отчёт и подробности";
inline constexpr char kPictures[] = "Рисунки";
inline constexpr char kSteps[] = "Шаги решения";
inline constexpr char kSpreadsheet[] = "Обмен с электронной таблицей";
inline constexpr char kConsole[] = "Консольная программа";
}  // namespace help

// "Справка": the user's guide, compiled into the program with its pictures, so that the window
// reads no file. A read-only text that Tab reaches, the keys scroll and a screen reader reads;
// links within the guide move to their section, others are not followed. It is a window of its
// own over the one in front, so that a modal box in front does not block it, and fits the
// screen at any scale. Escape and "Закрыть" close it.
class HelpWindow final : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);

  // Scrolls to the section whose heading is the given text; the top where none is.
  void ShowSection(const QString& heading);
  // The heading of the section at the top of the view.
  QString SectionInView() const;
  QTextBrowser* Text() const { return text_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // The text's width changed: the pictures are fitted again, the place in the text kept.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTextBrowser* text_;
  QPushButton* close_;
};

// Opens the guide at the section over the window in front (raised where it is open already) and
// returns it.
HelpWindow* OpenHelp(QWidget* front, const QString& heading);

// F1 on the window opens the guide at the section.
QShortcut* AddHelpKey(QWidget* window, const char* heading);
