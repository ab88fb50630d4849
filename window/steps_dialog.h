// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include "steps/step_pages.h"
#include "steps/step_path.h"

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class PlanPictureView;
class TableauTable;

// The steps of the simplex method over the report box, a page at a time: "Задача", "Шаг k из K"
// for each pivot, "Итог" and "Как считает программа". A step's page shows its tableau with the
// pivot framed and the step in words below it; "Дроби" and "Десятичные" switch between the same
// steps in fractions and in the run's own numbers. Page Up and Page Down, Ctrl+Home and Ctrl+End,
// Alt+Left and Alt+Right turn the pages wherever the focus is; Ctrl+C copies the page as the
// console prints it. With two products the plane stands beside the tableau, the method's path on
// it and the page's vertex ringed. It opens within the screen and can be resized; the content
// scrolls inside.
class StepsDialog final : public QDialog {
  Q_OBJECT

 public:
  // With two products the plane is the given picture's, where there is one, else built here.
  explicit StepsDialog(steps::StepPages& pages, const planner::PlanPicture* picture = nullptr,
                       QWidget* parent = nullptr);

  std::size_t Index() const { return index_; }
  std::size_t Count() const { return count_; }
  steps::StepNumbers Numbers() const { return numbers_; }
  const steps::StepPage& Page() const { return page_; }
  QString Position() const;  // "Шаг k из K" as the navigation shows it
  QString Sentence() const;
  QString PageText() const;  // as Ctrl+C copies it
  QString AllText();         // as "Копировать все шаги" copies it

  void GoTo(std::size_t index);
  void SetNumbers(steps::StepNumbers numbers);

  TableauTable* Table() const { return table_; }
  // The plane with the method's path, beside the tableau, for two products; else null.
  PlanPictureView* Plane() const { return plane_; }
  const steps::StepPath& Path() const { return path_; }
  // The path's vertex of the page shown, or none.
  std::optional<std::size_t> CurrentVertex() const;
  QPlainTextEdit* TextView() const { return text_; }
  QAbstractButton* FirstButton() const;
  QAbstractButton* BackButton() const;
  QAbstractButton* NextButton() const;
  QAbstractButton* LastButton() const;
  QAbstractButton* FractionsButton() const;
  QAbstractButton* DecimalsButton() const;
  QAbstractButton* CopyAllButton() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // F1 opens the guide at its part on the steps, wherever the focus is.
  bool OpenHelpOn(const QKeyEvent* key);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // True where the key turns a page; it is turned.
  bool TurnPage(const QKeyEvent* key);
  void ShowPage();
  void CopyPage();
  void AddPlane(const planner::PlanPicture* given);
  void ShareTheWidth();

  steps::StepPages& pages_;
  steps::StepNumbers numbers_ = steps::StepNumbers::kRun;
  std::size_t index_ = 0;
  std::size_t count_ = 0;
  steps::StepPage page_;
  QStackedWidget* stack_;
  QPlainTextEdit* text_;
  QWidget* tableau_page_;
  TableauTable* table_;
  QLabel* sentence_;
  QSplitter* splitter_;
  PlanPictureView* plane_ = nullptr;
  steps::StepPath path_;
  QLabel* position_;
  QPushButton* first_;
  QPushButton* back_;
  QPushButton* next_;
  QPushButton* last_;
  QRadioButton* decimals_;
  QRadioButton* fractions_;
  QPushButton* copy_all_;
  QPushButton* close_;
  bool placed_ = false;
  bool shared_ = false;  // the splitter has shared the width once
};

// Opens the steps of a solve run over parent and returns once they are closed; the plane of two
// products is the picture's where one is given.
void ShowSteps(const steps::FloatRunRecord& run, const certified::CertifiedPlan& plan,
               QWidget* parent, const planner::PlanPicture* picture = nullptr);
