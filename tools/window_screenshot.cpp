// SPDX-License-Identifier: MIT
// Renders the main window with a filled three-product grid into a PNG, on any Qt platform
// (offscreen included), with a second file the report box with its details open, and with a
// third the pictures of the two-product example as the details show them, and with a fourth the
// steps of that example on its second step, the path on the plane beside the tableau. On a real X
// server the box and the steps are taken from the screen, with their window manager's frame.
// Usage: prodplan-screenshot OUTPUT.png [BOX.png [PICTURES.png [STEPS.png]]]
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "certified/solve_run.h"
#include "planner/plan_explanation.h"
#include "planner/plan_picture.h"
#include "qt/application.h"
#include "runtime/decimal_separator.h"
#include "window/Unit1.h"
#include "window/plan_picture_view.h"
#include "window/report_box.h"
#include "window/steps_dialog.h"

namespace {

// The two-product example: profits 3 and 5, stamping 25 and 50, finishing 50 and 20, lines 40
// and 25.
class ExampleCells final : public solver::CellTextSource {
 public:
  std::string_view CellText(int product, int grid_row) override {
    static const char* const figures[2][5] = {{"3", "25", "50", "40", nullptr},
                                              {"5", "50", "20", nullptr, "25"}};
    const char* figure = figures[product - 1][grid_row - 1];
    return figure != nullptr ? figure : solver::kClosedCellText;
  }
};

class Silent final : public certified::ReportOperation {
 public:
  void Show(std::string_view) override {}
};

bool SavePictures(const QString& file) {
  solver::ProductCount = 2;
  ExampleCells cells;
  Silent silent;
  const certified::SolveRunResult run = certified::SolveRun(cells, silent);
  const exact::ExactProblem& problem = run.plan.Problem();
  const planner::PlanExplanation e = planner::ExplainPlan(problem, run.plan.exact, run.quantities);
  PlanPictureView view(
      planner::BuildPlanPicture(problem, run.plan.exact, e, platform::DecimalSeparator()));
  view.resize(720, view.heightForWidth(720));
  return view.grab().save(file);
}

// A top-level window as the user sees it: with its frame on a real X server.
QPixmap Shot(QWidget* window) {
  const QRect frame = window->frameGeometry();
  return QGuiApplication::platformName() == QLatin1String("xcb")
             ? window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
             : window->grab();
}

bool SaveSteps(const QString& file) {
  solver::ProductCount = 2;
  ExampleCells cells;
  Silent silent;
  steps::FloatRunRecord record;
  const certified::SolveRunResult run =
      certified::SolveRun(cells, silent, solver::kPivotLimit, &record);
  steps::StepAccount account(std::move(record), run.plan);
  steps::StepPages pages(account, platform::DecimalSeparator());
  StepsDialog dialog(pages);
  dialog.resize(1100, 620);
  dialog.show();
  dialog.GoTo(2);
  QTest::qWait(500);
  return Shot(&dialog).save(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 5) {
    std::fprintf(stderr, "usage: %s OUTPUT.png [BOX.png [PICTURES.png [STEPS.png]]]\n", argv[0]);
    return 2;
  }
  TApplication application;
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  Form1->show();
  Form1->Edit1->SetText("3");
  Form1->Button1->click();
  // A grid whose best whole-unit plan earns more than the report's, so that the box has a line.
  const char* figures[3][4] = {
      {"12,5", "400", "600", "300"}, {"18", "250", "500", "200"}, {"9,75", "800", "300", "400"}};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 0; j < 3; ++j) CellEdits[i][j + 1]->SetText(figures[i - 1][j]);
    CellEdits[i][3 + i]->SetText(figures[i - 1][3]);
  }
  QTest::qWait(50);
  bool saved = Form1->grab().save(QString::fromLocal8Bit(argv[1]));
  if (argc >= 3) {
    const QString box_file = QString::fromLocal8Bit(argv[2]);
    bool box_saved = false;
    QTimer::singleShot(100, [&] {
      auto* box = qobject_cast<ReportBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      box->DetailsButton()->click();
      QTest::qWait(500);
      box_saved = Shot(box).save(box_file);
      box->OkButton()->click();
    });
    Form1->Button1->click();
    saved = saved && box_saved;
  }
  if (argc >= 4) saved = SavePictures(QString::fromLocal8Bit(argv[3])) && saved;
  if (argc == 5) saved = SaveSteps(QString::fromLocal8Bit(argv[4])) && saved;
  Application->Finalize();
  return saved ? 0 : 1;
}
