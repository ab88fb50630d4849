// SPDX-License-Identifier: MIT
// The steps of the method in the window: pages, keys, the tableau's marks, the two kinds of
// numbers and what Ctrl+C copies, offscreen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/decimal_separator.h"
#include "steps/step_pages.h"
#include "support/recorded_steps.h"
#include "window/plan_picture_view.h"
#include "window/steps_dialog.h"
#include "window/tableau_table.h"

// gtest prints a QString as its text.
void PrintTo(const QString& text, std::ostream* os) {
  *os << text.toStdString();
}

namespace {

using testing_support::ProductTexts;

// One row a product: profit per unit, then the units that stamping, finishing and its own line
// could make. As shares of capacity in percent, stamping gives 4 x1 + 2 x2 <= 100 and finishing 2
// x1 + 5 x2 <= 100; the numbers expected below follow from these two.
const std::vector<ProductTexts> kTwoProducts{{"3", "25", "50", "40"}, {"5", "50", "20", "25"}};
// The run's last step leaves a rounding residue in b of row 4, which is 0 in fractions.
const std::vector<ProductTexts> kRoundingResidue{{"5", "200", "50", "40"},
                                                 {"15", "30", "100", "30"}};
// The run ends on a negative quotient that is a residue; the exact stage makes a pivot of its own.
const std::vector<ProductTexts> kNegativeResidue{{"2", "3", "3", "0"}, {"1", "0", "5", "0"}};

// Opened in binary so that the bytes are compared as they are stored. A file that cannot be opened
// gives an empty string, not an error, and the searches for non-empty text in it then fail.
std::string ReadFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(PRODPLAN_GOLDEN_DIR) / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A dialog over the steps of a grid, shown, with the comma as the separator.
class Steps {
 public:
  // The comma expression puts the separator in force before the steps are recorded, as the first
  // thing the constructor does. The pages get the same comma explicitly.
  explicit Steps(const std::vector<ProductTexts>& grid)
      : recorded_((platform::SetDecimalSeparator(','), testing_support::RecordSteps(grid))),
        pages_(recorded_->account, ','),
        dialog_(pages_) {
    dialog_.show();
    // The first round handles what showing the dialog posted, the second what that handling posted
    // in turn, so that a test meets the dialog laid out.
    QApplication::processEvents();
    QApplication::processEvents();
  }
  StepsDialog& Dialog() { return dialog_; }

 private:
  // The order of these members matters: the pages are built over the record's account and the
  // dialog over the pages. They are destroyed in reverse, so the dialog goes while its pages still
  // exist.
  std::unique_ptr<testing_support::RecordedSteps> recorded_;
  steps::StepPages pages_;
  StepsDialog dialog_;
};

enum class Focus { kTable, kText, kButton };

// One turn of the pages: start at page `from`, counted from 0, put the focus on one kind of
// widget, run `act`, and expect `position` as the title of the page then in view.
struct TurnCase {
  const char* name;
  std::size_t from;
  Focus focus;
  std::function<void(StepsDialog&)> act;
  QString position;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
  *os << c.name;
}

// QTest sends a key to the widget it is given, whether that has the focus or not, so the focus is
// looked up at each press to take the way of a real key. Without a focus widget the dialog itself
// gets the key.
void Key(StepsDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                         : static_cast<QWidget*>(&dialog),
                  key, modifiers);
}

class StepsDialogTurn : public testing::TestWithParam<TurnCase> {};

// Five pages for two pivots: "Задача", "Шаг 1 из 2", "Шаг 2 из 2", "Итог", "Как считает
// программа"; every key and button turns them wherever the focus is.
TEST_P(StepsDialogTurn, TurnsToThePage) {
  const TurnCase& c = GetParam();
  Steps steps(kTwoProducts);
  StepsDialog& dialog = steps.Dialog();
  ASSERT_EQ(dialog.Count(), 5u);
  dialog.GoTo(c.from);
  // setFocus() makes a widget the application's focus only in an active window, and Key() asks the
  // application where to send its press.
  dialog.activateWindow();
  switch (c.focus) {
    case Focus::kTable:
      // A hidden table would not take the focus, and the key would go to another widget; the case
      // would then test something else than its name says.
      ASSERT_TRUE(dialog.Table()->isVisible());
      dialog.Table()->setFocus();
      break;
    case Focus::kText:
      ASSERT_TRUE(dialog.TextView()->isVisible());
      dialog.TextView()->setFocus();
      break;
    case Focus::kButton:
      dialog.CopyAllButton()->setFocus();
      break;
  }
  QApplication::processEvents();
  c.act(dialog);
  EXPECT_EQ(dialog.Position(), c.position);
  // The position shown and the title of the page underneath must agree, so a label that moved on
  // without its page is caught.
  EXPECT_EQ(dialog.Position().toStdString(), dialog.Page().title);
}

// The Ctrl and Alt cases start in widgets that have uses of their own for such keys, and the two
// "Stays" cases hold the ends: no turning past page 0 or page 4. The name of a case becomes part
// of the test's name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    KeysAndButtons, StepsDialogTurn,
    testing::Values(
        TurnCase{"PageDownInTheTable", 1, Focus::kTable,
                 [](StepsDialog& d) { Key(d, Qt::Key_PageDown); }, "Шаг 2 из 2"},
        TurnCase{"PageUpInTheTable", 2, Focus::kTable,
                 [](StepsDialog& d) { Key(d, Qt::Key_PageUp); }, "Шаг 1 из 2"},
        TurnCase{"PageDownInTheText", 0, Focus::kText,
                 [](StepsDialog& d) { Key(d, Qt::Key_PageDown); }, "Шаг 1 из 2"},
        TurnCase{"CtrlEndInTheTable", 1, Focus::kTable,
                 [](StepsDialog& d) { Key(d, Qt::Key_End, Qt::ControlModifier); },
                 "Как считает программа"},
        TurnCase{"CtrlHomeInTheTable", 3, Focus::kTable,
                 [](StepsDialog& d) { Key(d, Qt::Key_Home, Qt::ControlModifier); }, "Задача"},
        TurnCase{"AltRightOnAButton", 2, Focus::kButton,
                 [](StepsDialog& d) { Key(d, Qt::Key_Right, Qt::AltModifier); }, "Итог"},
        TurnCase{"AltLeftInTheTable", 3, Focus::kTable,
                 [](StepsDialog& d) { Key(d, Qt::Key_Left, Qt::AltModifier); }, "Шаг 2 из 2"},
        TurnCase{"PageUpOnTheFirstPageStays", 0, Focus::kText,
                 [](StepsDialog& d) { Key(d, Qt::Key_PageUp); }, "Задача"},
        TurnCase{"PageDownOnTheLastPageStays", 4, Focus::kText,
                 [](StepsDialog& d) { Key(d, Qt::Key_PageDown); }, "Как считает программа"},
        TurnCase{"NextButton", 0, Focus::kButton,
                 [](StepsDialog& d) { QTest::mouseClick(d.NextButton(), Qt::LeftButton); },
                 "Шаг 1 из 2"},
        TurnCase{"BackButton", 2, Focus::kButton,
                 [](StepsDialog& d) { QTest::mouseClick(d.BackButton(), Qt::LeftButton); },
                 "Шаг 1 из 2"},
        TurnCase{"LastButton", 0, Focus::kButton,
                 [](StepsDialog& d) { QTest::mouseClick(d.LastButton(), Qt::LeftButton); },
                 "Как считает программа"},
        TurnCase{"FirstButton", 3, Focus::kButton,
                 [](StepsDialog& d) { QTest::mouseClick(d.FirstButton(), Qt::LeftButton); },
                 "Задача"}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST(StepsDialog, FramesThePivotAndSaysTheStepInWords) {
  Steps steps(kTwoProducts);
  StepsDialog& dialog = steps.Dialog();
  dialog.GoTo(1);
  QApplication::processEvents();
  TableauTable* table = dialog.Table();
  // x2 enters in row 2 (s2): column 2 of b, x1, x2 …, row 2 below the profit row.
  EXPECT_EQ(table->PivotRow(), 2);
  EXPECT_EQ(table->PivotColumn(), 2);
  // The pivot is 100 / 20 = 5, the share of finishing that a unit of product 2 takes. Row 1 offers
  // the ratio 100 / 2 = 50 and row 2 100 / 5 = 20, the smaller, so s2 leaves.
  QTableWidgetItem* pivot = table->item(2, 2);
  EXPECT_EQ(pivot->text(), "5");
  EXPECT_TRUE(pivot->font().bold());
  EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "x2");
  EXPECT_EQ(table->verticalHeaderItem(2)->text(), "s2 (2)");
  EXPECT_EQ(table->horizontalHeaderItem(table->columnCount() - 1)->text(), "отношение");
  EXPECT_EQ(table->item(1, table->columnCount() - 1)->text(), "50");
  EXPECT_EQ(table->item(2, 0)->data(Qt::AccessibleTextRole).toString(),
            "строка s2 (2), столбец b: 100");
  // The frame is drawn in the text's colour along the pivot cell's inner edge, and nowhere else.
  QTest::qWait(20);
  // visualItemRect() answers in the viewport's coordinates as they stand, so the scrolling comes
  // before both the picture and the rectangles; done later, the pixels read would belong to other
  // cells.
  table->scrollToItem(pivot);
  QApplication::processEvents();

  const QImage image = table->viewport()->grab().toImage();
  const QRect cell = table->visualItemRect(pivot);
  const QColor ink = table->palette().color(QPalette::Text);
  const QRect other = table->visualItemRect(table->item(2, 1));
  // Read one pixel inside the edge and halfway along it. The rectangle's coordinates serve as the
  // image's pixels only while the device pixel ratio is 1.
  EXPECT_EQ(image.pixelColor(cell.left() + 1, cell.center().y()), ink);
  EXPECT_EQ(image.pixelColor(cell.center().x(), cell.top() + 1), ink);
  EXPECT_NE(image.pixelColor(other.left() + 1, other.center().y()), ink);
  const QString sentence =
      "Входит x2: у него наибольший положительный элемент строки прибыли (5). Выходит s2 "
      "(резерв: Отделка): наименьшее отношение 100 / 5 = 20. Строку 2 делим на 5; из остальных "
      "строк вычитаем её, умноженную на их элемент в столбце x2.";
  // The sentence must be the same in the dialog and in both accessible descriptions, or a screen
  // reader would tell another step than the one in view.
  EXPECT_EQ(dialog.Sentence(), sentence);
  EXPECT_EQ(dialog.accessibleDescription(), sentence);
  EXPECT_EQ(dialog.Table()->accessibleDescription(), sentence);
  EXPECT_TRUE(dialog.findChild<QLabel*>(QString(), Qt::FindChildrenRecursively) != nullptr);
}

TEST(StepsDialog, SwitchesBetweenTheRunsNumbersAndFractionsOnTheSamePage) {
  Steps steps(kTwoProducts);
  StepsDialog& dialog = steps.Dialog();
  dialog.GoTo(2);
  QApplication::processEvents();
  // The first pivot leaves 4 - 2 * 2 / 5 = 3.2 in x1's column of row 1, in fractions 16/5. The
  // same row's b is 100 - 2 * 20 = 60, hence the ratio 60 / (16/5) = 75/4 in the sentence below.
  EXPECT_EQ(dialog.Table()->item(1, 1)->text(), "3,2");
  QTest::mouseClick(dialog.FractionsButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.Numbers(), steps::StepNumbers::kFractions);
  EXPECT_EQ(dialog.Position(), "Шаг 2 из 2");
  EXPECT_EQ(dialog.Table()->item(1, 1)->text(), "16/5");
  EXPECT_TRUE(dialog.Sentence().contains("60 / 16/5 = 75/4"));
  QTest::mouseClick(dialog.DecimalsButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.Numbers(), steps::StepNumbers::kRun);
  EXPECT_EQ(dialog.Table()->item(1, 1)->text(), "3,2");
}

TEST(StepsDialog, MarksAResidueWithItsFloatValueInTheTooltip) {
  Steps steps(kRoundingResidue);
  StepsDialog& dialog = steps.Dialog();
  dialog.GoTo(2);
  QApplication::processEvents();
  // The mark hides the float's value, so the tooltip has to give it, and the accessible
  // description repeats it for those who cannot hover. The neighbour in the same row is an
  // ordinary number and must carry no such note.
  QTableWidgetItem* residue = dialog.Table()->item(4, 0);
  EXPECT_EQ(residue->text(), "≈0");
  EXPECT_EQ(residue->toolTip(), "остаток округления; в расчёте -4,44089e-15");
  EXPECT_EQ(residue->data(Qt::AccessibleDescriptionRole).toString(), residue->toolTip());
  EXPECT_TRUE(dialog.Table()->item(4, 1)->toolTip().isEmpty());
}

// Ctrl+C copies the page as the console prints that part; "Копировать все шаги" all of it.
TEST(StepsDialog, CopiesWhatTheConsolePrints) {
  Steps steps(kTwoProducts);
  StepsDialog& dialog = steps.Dialog();
  const std::string console = ReadFile("steps-two-products.txt");
  for (std::size_t page = 0; page < dialog.Count(); ++page) {
    dialog.GoTo(page);
    QApplication::processEvents();
    // Cleared for each page, so that a Ctrl+C that copies nothing shows as an empty text and not
    // as the page before.
    QApplication::clipboard()->clear();
    QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier);
    const std::string copied = QApplication::clipboard()->text().toStdString();
    ASSERT_FALSE(copied.empty()) << "page " << page;
    EXPECT_NE(console.find(copied), std::string::npos) << copied;
  }
  dialog.GoTo(1);
  EXPECT_EQ(dialog.PageText().toStdString().rfind("Шаг 1: входит x2", 0), 0u);
  QTest::mouseClick(dialog.CopyAllButton(), Qt::LeftButton);
  const std::string all = QApplication::clipboard()->text().toStdString();
  // rfind() from position 0 can match at the start alone, so 0 means that the console's output
  // begins with the copied text. A single page, above, may lie anywhere in it.
  EXPECT_EQ(console.rfind(all, 0), 0u);
  EXPECT_NE(all.find("Как считает программа"), std::string::npos);
}

TEST(StepsDialog, ShowsTheExactStagesOwnPivotInFractions) {
  Steps steps(kNegativeResidue);
  StepsDialog& dialog = steps.Dialog();
  // The exact stage's pivot has its page among the fractions, so they are chosen before the pages
  // are counted: five again, with page 2 now the exact stage's step.
  QTest::mouseClick(dialog.FractionsButton(), Qt::LeftButton);
  ASSERT_EQ(dialog.Count(), 5u);
  dialog.GoTo(2);
  EXPECT_EQ(dialog.Position(), "Шаг 2 из 2 (точный этап)");
  EXPECT_TRUE(dialog.PageText().startsWith("Точный этап начинает с итогового базиса расчёта."));
  dialog.GoTo(3);
  EXPECT_TRUE(dialog.Sentence().startsWith("Оптимум достигнут")) << dialog.Sentence().toStdString();
  // The run's own numbers end on its "2", which the exact stage overrides.
  QTest::mouseClick(dialog.DecimalsButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.Position(), "Итог");
  EXPECT_TRUE(dialog.Sentence().contains("Ответ дал точный этап"))
      << dialog.Sentence().toStdString();
}

// With two products the plane stands beside the tableau: the path's vertices are drawn where the
// layout computed them, the last at the optimum, the page's vertex is the one ringed, and a screen
// reader hears the vertices.
TEST(StepsDialog, DrawsThePathOnThePlane) {
  Steps steps(kTwoProducts);
  StepsDialog& dialog = steps.Dialog();
  PlanPictureView* plane = dialog.Plane();
  ASSERT_NE(plane, nullptr);
  dialog.GoTo(2);
  // A page shows the tableau reached so far: page 2 follows one pivot and stands at vertex 1, page
  // 3 follows two and stands at vertex 2. Page 0 states the problem and has no vertex.
  EXPECT_EQ(dialog.CurrentVertex(), std::optional<std::size_t>(1));
  dialog.GoTo(3);
  EXPECT_EQ(dialog.CurrentVertex(), std::optional<std::size_t>(2));
  dialog.GoTo(0);
  EXPECT_EQ(dialog.CurrentVertex(), std::nullopt);
  // Taken on page 0, where no vertex is the current one, so the pixels read below are those of the
  // path's own points.
  const QImage image = plane->grab().toImage();
  const planner::PictureGeometry& geometry = plane->Geometry();
  ASSERT_EQ(geometry.path.size(), 3u);
  ASSERT_TRUE(geometry.optimum.has_value());
  EXPECT_NEAR(geometry.path[2].x, geometry.optimum->x, 1e-9);
  EXPECT_NEAR(geometry.path[2].y, geometry.optimum->y, 1e-9);
  // 0 at the origin, 1 straight above it on the axis of product 2.
  EXPECT_NEAR(geometry.path[1].x, geometry.path[0].x, 1e-9);
  // Canvas y grows downwards, so the vertex higher on the axis has the smaller y.
  EXPECT_LT(geometry.path[1].y, geometry.path[0].y);
  const QColor ink = plane->palette().color(QPalette::WindowText);
  for (const planner::CanvasPoint& point : geometry.path) {
    const QColor drawn = image.pixelColor(static_cast<int>(point.x), static_cast<int>(point.y));
    EXPECT_EQ(drawn, ink) << point.x << ", " << point.y;
  }
  // Vertex 1 is where finishing alone stops product 2, 100 / 5 = 20. Vertex 2 is where both shops
  // are full: 4 * 18.75 + 2 * 12.5 = 100 and 2 * 18.75 + 5 * 12.5 = 100.
  EXPECT_TRUE(plane->accessibleDescription().contains(
      "Путь симплекс-метода: 0 (0; 0), 1 (0; 20), 2 (18,75; 12,50)."))
      << plane->accessibleDescription().toStdString();
  // The temporary lives to the end of the whole expression, so the dialog still exists while its
  // plane is compared.
  EXPECT_EQ(Steps(kRoundingResidue).Dialog().Plane() != nullptr, true);
}

TEST(StepsDialog, HasNoPlaneBeyondTwoProducts) {
  Steps steps({{"3", "25", "50", "40"}, {"5", "50", "20", "25"}, {"4", "40", "40", "30"}});
  // Without a plane the accessor returns null, not a hidden widget, so callers have to test it
  // before use.
  EXPECT_EQ(steps.Dialog().Plane(), nullptr);
  EXPECT_EQ(steps.Dialog().CurrentVertex(), std::nullopt);
}

}  // namespace

int main(int argc, char** argv) {
  // The widgets need a QApplication before the first of them is made. Qt takes its own options out
  // of argv here, and gtest then reads what is left.
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
