// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "planner/explanation_text.h"
#include "sheet/html_table.h"

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;

// What a report box says below its text: a line to act on (empty for none), always in view, and
// the details, inline below it once asked for, with a picture above them where picture makes one.
// Where the plan above is not the one to act on, the comparison stands in the line's place as a
// table, and the line holds it as text for copying.
struct ReportContent {
  std::string line;
  std::string details;
  std::function<QWidget*()> picture = nullptr;
  // Opens the steps of the method over the box; none where there are no steps to show.
  std::function<void(QWidget* box)> steps = nullptr;
  std::optional<planner::PlanComparison> comparison = std::nullopt;
  // The plan to act on, as "Копировать план" copies it; none where there is no such plan.
  sheet::Table plan = {};
};

// The modal box of a report: its text, the line, and details that show in the same box; its
// buttons "Показать подробности…", "Шаги решения…", "Копировать план", OK and "Справка", left to
// right; "Справка" and F1 open the guide at its part on the report.
// With a picture, the picture and the details share the room below the line with a splitter
// between them; the details take what their lines need, up to 24, and the picture the rest, room
// the box gains included.
// "Копировать план" puts the plan on the clipboard as text and as an HTML table. It can
// be resized and maximised (resizable from the start, so that a window manager frames it the same
// way before and after the details open); with them shown it opens with room for at least 24
// lines of them where the screen has it, never reaches past the screen, and scrolls them inside.
// The details are a read-only text that Tab reaches, the keys scroll and a screen reader reads.
// Ctrl+C copies the text, the line and the details, in that order. OK, the default, has the
// focus; Enter and Escape press it.
class ReportBox final : public QDialog {
  Q_OBJECT

 public:
  ReportBox(std::string_view text, const ReportContent& content, QWidget* parent = nullptr);

  QString Text() const;
  QString Line() const;
  QString Details() const;
  QAbstractButton* OkButton() const;
  QAbstractButton* DetailsButton() const;
  QAbstractButton* StepsButton() const;
  QAbstractButton* CopyPlanButton() const;
  QAbstractButton* HelpButton() const;
  // The comparison's table, or null.
  QWidget* Comparison() const { return comparison_; }
  QPlainTextEdit* DetailsView() const { return details_; }
  // The picture above the details, or null.
  QWidget* Picture() const { return picture_; }
  bool DetailsShown() const;
  // Everything, as Ctrl+C copies it.
  QString CopiedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ToggleDetails();
  // Within the screen's available area, frame included: smaller where it must be, moved onto it,
  // centred on the screen when first shown.
  void FitToScreen(bool centre);

  QLabel* text_;
  QLabel* line_;
  QPlainTextEdit* details_;
  QWidget* picture_ = nullptr;
  QScrollArea* picture_area_ = nullptr;
  QSplitter* split_ = nullptr;  // the picture above the details, where there is a picture
  // As given: the view's own plain text turns no-break spaces into spaces.
  QString details_text_;
  QPushButton* details_button_;
  QPushButton* steps_button_;
  QPushButton* copy_plan_;
  QWidget* comparison_ = nullptr;
  QPushButton* ok_;
  QPushButton* help_;
  bool placed_ = false;
};

// Shows the report box and returns once it is closed. content is computed first, under a wait
// cursor; where it fails, the details say why and the line stays empty. steps, where given, opens
// the steps over the box, whether or not the content could be computed.
void ShowReport(std::string_view text, const std::function<ReportContent()>& content,
                const std::function<void(QWidget*)>& steps = nullptr);
