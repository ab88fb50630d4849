// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "cli/grid_input.h"
#include "exact/shop_model.h"
#include "qt/application.h"
#include "qt/message_box.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "solver/planning_state.h"
#include "support/private_locale.h"
#include "window/Unit1.h"
#include "window/box_watcher.h"
#include "window/cell_help.h"
#include "window/grid_clipboard.h"
#include "window/help_window.h"
#include "window/report_box.h"
#include "window/steps_dialog.h"

namespace {

// The window's caption tells its two states apart: this one stands while the count is asked for,
// the next once the grid is built. Both are compared with Form1->Caption() as whole UTF-8 strings,
// so the spelling here has to be the window's own, letter for letter.
const char* const kCountCaption = "Введите колличество изделий (не более 10)";
const char* const kGridCaption = "Заполните таблицу начальных данных";
// Boxes are expected to carry this title, so renaming the test's target means changing it here
// too. unboundedBoxNamesTheProductsThatGrow also measures it to check a box's width.
const QString kTitle = QStringLiteral("window_test");  // the executable's name

// Finds the edits at any depth below the form and leaves out the count field. The comparison is
// with the global Form1, so the form passed in has to be that one. After the grid is built
// Form1->Edit1 is null and nothing is left out: two products give 2 * (2 + 3) = 10 cells.
std::vector<TEdit*> Cells(QWidget* form) {
  std::vector<TEdit*> cells;
  for (TEdit* edit : form->findChildren<TEdit*>()) {
    if (edit != Form1->Edit1) cells.push_back(edit);
  }
  return cells;
}

// Looks at the form's direct children alone, so a label inside another widget is not returned.
// grid() pairs the result with its expected list by position, and so depends on the order; raising
// or lowering a label would change its place in children().
std::vector<QLabel*> Captions(QWidget* form) {
  std::vector<QLabel*> labels;
  for (QObject* child : form->children()) {
    if (auto* label = qobject_cast<QLabel*>(child)) labels.push_back(label);
  }
  return labels;  // in the order of creation
}

// F1 (or a click of the button, where given) on a window in front opens the guide over it at the
// section: its text from the program's resource, named for a screen reader, and taking keys while
// the window in front is modal. The guide is closed again.
void ExpectHelpAt(QWidget* front, QWidget* target, const char* section,
                  QAbstractButton* button = nullptr) {
  // F1 goes to the window that has the keyboard: the one in front, once it is active.
  front->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(front));
  // With a button given, the target is not used, and a caller may pass null for it.
  if (button != nullptr) {
    QTest::mouseClick(button, Qt::LeftButton);
  } else {
    QTest::keyClick(target, Qt::Key_F1);
  }
  QCoreApplication::processEvents();
  // The guide is looked up as a child of the window in front. That parentage is what keeps it
  // usable above a modal dialog, and it means Qt would delete the guide along with that window.
  auto* help = front->findChild<HelpWindow*>();
  // A failed check returns from this helper before the pointer is used. It does not return from
  // the calling test, which goes on although it is already marked as failed.
  QVERIFY2(help != nullptr, section);
  QVERIFY(help->isVisible());
  QCOMPARE(help->windowTitle(), QString("Справка"));
  QCOMPARE(help->SectionInView(), QString::fromUtf8(section));
  QTextBrowser* text = help->Text();
  QCOMPARE(text->accessibleName(), QString("Справка"));
  QVERIFY(text->toPlainText().contains("Консольная программа"));
  // Not blocked by a modal window in front: its keys scroll it.
  text->setFocus();
  // The check needs text left below the section in view: with the view already at the end, Page
  // Down could not raise the value.
  const int before = text->verticalScrollBar()->value();
  QTest::keyClick(text, Qt::Key_PageDown);
  QVERIFY(text->verticalScrollBar()->value() > before);
  // Deleting it takes it out of the children of the window in front, so that a second call on the
  // same window, as over the report box, finds the guide it has opened itself and not this one.
  delete help;
  // As a window manager gives the focus back to the window below.
  front->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(front));
}

// Ends the whole run on a box of another kind, so callers may use the result without a null check.
// onePressBuildsOneModel does its own cast, since it passes over such a box.
ReportBox* AsReport(QDialog* box) {
  auto* report = qobject_cast<ReportBox*>(box);
  if (report == nullptr) qFatal("a report box was expected");
  return report;
}

// Takes a plain QDialog so that it can be assigned to BoxWatcher::on_box as it stands.
void OpenDetails(QDialog* box) {
  QTest::mouseClick(AsReport(box)->DetailsButton(), Qt::LeftButton);
}

// The README's grid: the report is 18 and 12, the best whole-unit plan 19 and 12.
const std::vector<std::vector<std::string>> kReadmeGrid = {{"3", "25", "50", "40"},
                                                           {"5", "50", "20", "25"}};
// The line to act on, as the box copies it: the table in the line's place ("_" a no-break space).
const QString kReadmeLine = QString::fromUtf8(
                                "Изделие   План выше   Выгоднее\n"
                                "№_1          18_шт.     19_шт.   ◀\n"
                                "№_2          12_шт.     12_шт.\n"
                                "Прибыль      114,00     117,00\n")
                                .replace("_", QChar(0x00A0));

// Sends one key event for each character, so the text passes through the widget's key filter,
// which SetText() and a paste do not do in the same way. toLatin1() turns a character outside
// Latin-1 into a null one, so Cyrillic text cannot be entered with it.
void Type(QWidget* widget, const QString& keys) {
  for (QChar c : keys) QTest::keyClick(widget, c.toLatin1());
}

}  // namespace

// A window whose grid build fails after a number of cells, as when memory runs out.
class FailingGridForm : public TForm1 {
 public:
  // How many cells are still to be made before the failure. With 5, calls one to five see 5, 4, 3,
  // 2 and 1 and succeed, and the sixth sees 0 and throws. Three products need 18 cells, so the
  // build breaks off with part of the grid made.
  int cells_before_failure = 5;

 protected:
  TEdit* NewCell() override {
    // The value is lowered even by the call that throws, which leaves it at -1, so the calls after
    // the failure succeed. Setting it to -1 from outside switches the failure off in the same way.
    if (cells_before_failure-- == 0) throw std::bad_alloc();
    return TForm1::NewCell();
  }
};

// Drives the real form through key and mouse events. init() gives each test function, and each of
// its data rows, a new window in the count-entry state; EnterCount() and FillGrid() take it on
// from there. Form1, CellEdits, solver::ProductCount, the decimal separator and the clipboard are
// shared by the whole process, so a test sets what it depends on. A BoxWatcher has to exist before
// the click that opens a box: it runs on_box while the box is open and keeps a record of it in
// boxes, and the click then returns.
class WindowTest : public QObject {
  Q_OBJECT

 private:
  TApplication application_;  // the test's QApplication is already running
  // Where the locales built for the tests lie; empty when they could not be built, in which case
  // the tests that need them fail with a message that says so.
  std::filesystem::path locales_;

  // Replaces the window with a new one that is shown and active. The wait for activation matters
  // to the tests that follow: focus and key handling are checked through
  // QApplication::focusWidget(), which is null while no window of the program is active.
  void NewWindow() {
    // Deleting the form sets Form1 to null, and deleting null does nothing, so this serves the
    // first test and a test that has already deleted its window alike.
    delete Form1;
    // The count is a global that outlives the form. Left as it was, it would carry the last test's
    // value into checks that expect 0 after a refused count.
    solver::ProductCount = 0;
    Application->CreateForm(Form1);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Form1->activateWindow();  // there is no window manager under a bare X server
    QVERIFY(QTest::qWaitForWindowActive(Form1));
  }

  // Puts the text in directly, past the field's key filter, and accepts it with the button. It
  // works once for a window: an accepted count removes Edit1 and fills CellEdits, and the button
  // solves from then on.
  void EnterCount(int n) {
    Form1->Edit1->SetText(std::to_string(n));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(int(solver::ProductCount), n);
  }

  // The count, then the cells four to a product: profit, stamping, finishing, its line.
  void EnterGrid(int products, const QStringList& cells) {
    EnterCount(products);
    std::vector<std::vector<std::string>> grid(products);
    // Integer division deals the flat list out by fours: for two products, texts 0 to 3 go to
    // grid[0] and 4 to 7 to grid[1]. The list has to hold exactly four for each product, since
    // FillGrid() reads four and a longer list would index past the grid.
    for (int i = 0; i < cells.size(); ++i) grid[i / 4].push_back(cells[i].toStdString());
    FillGrid(grid);
  }

  // The input counts from 0, CellEdits from 1, as [product][grid row]. Rows 1 to 3 are profit,
  // stamping and finishing; row 3 + i is the assembly line of product i, so product 2's fourth
  // figure goes to CellEdits[2][5]. Closed cells are not touched. The texts go in by SetText(),
  // which lets a test put in what the keyboard would refuse, such as "1e20".
  void FillGrid(const std::vector<std::vector<std::string>>& products) {
    for (std::size_t i = 1; i <= products.size(); ++i) {
      for (int j = 1; j <= 3; ++j) CellEdits[i][j]->SetText(products[i - 1][j - 1]);
      CellEdits[i][3 + i]->SetText(products[i - 1][3]);
    }
  }

 private slots:
  // Qt Test calls this before each test function and each data row. The separator is set again
  // because the locale tests and some data rows change it for the whole process.
  void init() {
    platform::SetDecimalSeparator(',');
    NewWindow();
  }

  // Runs once, ahead of the first init(), so the locales are prepared a single time for both tests
  // that use them.
  void initTestCase() { locales_ = testing_support::TestLocales(); }

  // There is no cleanup() after single tests: a test's window stays until the next init() deletes
  // it, and the last one goes here.
  void cleanupTestCase() { delete Form1; }

  void startsInTheCountEntryState() {
    QCOMPARE(Form1->Caption(), std::string(kCountCaption));
    QCOMPARE(Form1->pos(), QPoint(190, 133));
    // 592 x 392 is the window with its frame; size() excludes the frame, so the frame's constants
    // are taken off.
    QCOMPARE(Form1->size(), QSize(592 - TForm::kFrameWidth, 392 - TForm::kFrameHeight));
    QCOMPARE(Form1->Color(), clBtnFace);
    QCOMPARE(Form1->font().pixelSize(), 11);
    QCOMPARE(Form1->Edit1->geometry(), QRect(224, 144, 121, 21));
    QCOMPARE(Form1->Edit1->Text(), std::string("0"));
    QCOMPARE(Form1->Button1->geometry(), QRect(504, 328, 75, 25));
    QCOMPARE(Form1->Button1->Caption(), std::string("Далее >"));
    // As a default button it could be pressed by Enter from another field; the last lines of this
    // test check the same from the keyboard.
    QVERIFY(!Form1->Button1->isDefault());
    // The count field has the focus with its text selected, so a digit replaces the "0".
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    QCOMPARE(Form1->Edit1->selectedText(), QString("0"));
    QTest::keyClick(Form1->Edit1, '5');
    QCOMPARE(Form1->Edit1->Text(), std::string("5"));
    // Enter in the field does not press the button.
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    // Had Enter pressed the button, the count of 5 would have been accepted and Edit1 set to null.
    QVERIFY(Form1->Edit1 != nullptr);
  }

  // Rows marked as pasted go in through the clipboard, since the field's key filter would discard
  // a minus sign or a letter. An accepted count of 0 with an empty error means that the click does
  // nothing and opens no box; with an error, one box with that text is expected.
  void countEntry_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<int>("accepted");  // 0: ignored or refused
    QTest::addColumn<QString>("error");
    QTest::newRow("0 as started") << "0" << false << 0 << "";
    QTest::newRow("1") << "1" << false << 1 << "";
    QTest::newRow("10") << "10" << false << 10 << "";
    QTest::newRow("11") << "11" << false << 0 << "";
    QTest::newRow("007") << "007" << false << 7 << "";
    // 257 is 1 modulo 256, so a count cut down to a byte before its range check would pass as 1.
    QTest::newRow("257") << "257" << false << 0 << "";
    QTest::newRow("pasted -3") << "-3" << true << 0 << "";
    // One more than 2147483647, the largest 32-bit int, so the text does not convert and the error
    // box appears. 11 and 257 do convert and are merely out of range, which opens no box.
    QTest::newRow("pasted 2^31") << "2147483648" << true << 0
                                 << "'2147483648' is not a valid integer value.";
    QTest::newRow("emptied") << "" << true << 0 << "'' is not a valid integer value.";
    QTest::newRow("pasted letters") << "3a" << true << 0 << "'3a' is not a valid integer value.";
  }

  void countEntry() {
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(int, accepted);
    QFETCH(QString, error);
    // Kept so that a refused count can be shown to leave the very same field in place. After an
    // accepted one Form1->Edit1 is null, and that branch does not use this pointer again.
    TEdit* edit = Form1->Edit1;
    edit->selectAll();
    if (pasted) {
      QApplication::clipboard()->setText(text);
      // The selected "0" is removed first, so that the row with empty text ends with an empty
      // field without depending on what pasting nothing does to a selection.
      edit->del();
      edit->paste();
    } else {
      Type(edit, text);
    }
    // Makes sure that the field holds the row's text before the click; otherwise a discarded key
    // would let the row test some other count.
    QCOMPARE(edit->text(), text);

    BoxWatcher watcher;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    if (!error.isEmpty()) {
      QCOMPARE(watcher.boxes.size(), std::size_t{1});
      QCOMPARE(watcher.boxes[0].text, error);
      QCOMPARE(watcher.boxes[0].icon, QMessageBox::Critical);
      QCOMPARE(watcher.boxes[0].title, kTitle);
    } else {
      QVERIFY(watcher.boxes.empty());
    }
    if (accepted != 0) {
      QCOMPARE(int(solver::ProductCount), accepted);
      QVERIFY(Form1->Edit1 == nullptr);
      QCOMPARE(Form1->Caption(), std::string(kGridCaption));
      // Each product has a cell in the three common rows and in the assembly row of each product:
      // a count of 7 gives 7 * 10 = 70 cells.
      QCOMPARE(Cells(Form1).size(), std::size_t(accepted * (accepted + 3)));
    } else {
      QCOMPARE(int(solver::ProductCount), 0);
      QCOMPARE(Form1->Edit1, edit);
      QCOMPARE(edit->text(), text);
      QCOMPARE(Form1->Caption(), std::string(kCountCaption));
      QVERIFY(Cells(Form1).empty());
    }
  }

  void countFieldTakesOnlyDigitsAndBackspace() {
    TEdit* edit = Form1->Edit1;
    edit->SetText("12");
    // Puts the caret at the end with nothing selected, so that a character let through would show
    // up after the "12" and not replace it.
    edit->end(false);
    Type(edit, "a -,.+");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) QTest::keyClick(edit, key);
    QApplication::clipboard()->setText("99");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);  // a typed character, discarded
    QCOMPARE(edit->text(), QString("12"));
    // Backspace takes "12" to "1", and the two digits typed after it make "134".
    QTest::keyClick(edit, Qt::Key_Backspace);
    Type(edit, "34");
    QCOMPARE(edit->text(), QString("134"));
    // Keys that type nothing still work.
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Left);
    // Two steps left of the end of "134" the caret stands between 1 and 3, so Delete leaves "14",
    // and the 5 typed at Home makes "514".
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, '5');
    QCOMPARE(edit->text(), QString("514"));
    QTest::keyClick(edit, Qt::Key_Home);
    // From the start, Shift+End selects the whole text, so the 0 typed next replaces it.
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(edit, '0');
    QCOMPARE(edit->text(), QString("0"));
  }

  // The filter judges characters one at a time and not the number they make. That is why "-1,--,,"
  // can be typed in the end; a text that is no number is reported when the grid is solved.
  void cellsTakeDigitsCommaMinusAndBackspace() {
    EnterCount(1);
    TEdit* cell = CellEdits[1][1];
    // Focus given for the reason of Tab selects the cell's text, so the first key typed replaces
    // the "0".
    cell->setFocus(Qt::TabFocusReason);
    QCOMPARE(cell->selectedText(), QString("0"));
    Type(cell, "-1,5");
    QCOMPARE(cell->text(), QString("-1,5"));
    Type(cell, "+a e");
    QTest::keyClick(cell, Qt::Key_Return);
    QTest::keyClick(cell, Qt::Key_B, Qt::ControlModifier);  // no shortcut: a control character
    QCOMPARE(cell->text(), QString("-1,5"));
    QTest::keyClick(cell, Qt::Key_Backspace);
    Type(cell, "--,,");
    QCOMPARE(cell->text(), QString("-1,--,,"));
  }

  // The smallest count, the smallest with a second product, and the largest that the count field
  // accepts.
  void grid_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("10") << 10;
  }

  void grid() {
    QFETCH(int, n);
    EnterCount(n);
    std::vector<TEdit*> cells = Cells(Form1);
    QCOMPARE(cells.size(), std::size_t(n * (n + 3)));
    int open = 0;
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n + 3; ++j) {
        TEdit* cell = CellEdits[i][j];
        QVERIFY(cell != nullptr && cell->isVisible());
        // Cells are 45 x 20 and touch one another: product 2's cell in row 5 stands at x = 45 * 2
        // + 20 = 110, y = 20 * 5 + 10 = 110.
        QCOMPARE(cell->geometry(), QRect(45 * i + 20, 20 * j + 10, 45, 20));
        // A product is open in the three common rows and in its own assembly row. For product 2
        // these are rows 1, 2, 3 and 5; row 4 is the line of product 1 and stays closed, greyed
        // and filled with dashes.
        const bool is_open = j <= 3 || j == 3 + i;
        open += is_open;
        QCOMPARE(cell->Enabled(), is_open);
        QCOMPARE(cell->Color(), is_open ? clWindow : clBtnFace);
        QCOMPARE(cell->Text(), std::string(is_open ? "0" : "----------"));
      }
    }
    QCOMPARE(open, 4 * n);

    struct Expected {
      QString text;
      int left, top;
    };
    // Listed in the order in which the form creates its labels: four fixed ones, then a heading
    // and an assembly caption in turn for each product. The comparison below goes by index, so a
    // change of that order in the form has to be made here too.
    std::vector<Expected> expected = {
        {"Изделия :", 10, 10}, {"Прибыль", 5, 35}, {"Штамповка", 5, 55}, {"Отделка", 5, 75}};
    for (int k = 1; k <= n; ++k) {
      expected.push_back({QString("№ %1").arg(k), 45 * k + 30, 10});
      // An assembly caption stands 5 pixels below the top of its row of cells: for k = 2 it is at
      // y = 115, while row 5 begins at y = 110.
      expected.push_back({QString("Сборка %1").arg(k), 5, 20 * k + 75});
    }
    const std::vector<QLabel*> captions = Captions(Form1);
    QCOMPARE(captions.size(), expected.size());
    for (std::size_t c = 0; c < captions.size(); ++c) {
      QLabel* label = captions[c];
      QCOMPARE(label->text(), expected[c].text);
      QCOMPARE(label->pos(), QPoint(expected[c].left, expected[c].top));
      // Whole, and clear of the cells: row captions end left of the first column.
      QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()));
      // Row captions are known by their left edge of 5. The first column of cells begins at 45 * 1
      // + 20 = 65, and right() is the last pixel a label covers, so staying below 65 keeps it
      // clear of the cells.
      if (expected[c].left == 5)
        QVERIFY2(label->geometry().right() < 65, qPrintable(label->text()));
    }
    QCOMPARE(Form1->Button1->geometry(), QRect(504, 328, 75, 25));

    // Tab from the button visits the open cells product by product, then returns to it.
    std::vector<QWidget*> order = {Form1->Button1};
    for (int i = 1; i <= n; ++i) {
      // For two products this gives rows 1, 2, 3, 4 of the first and then 1, 2, 3, 5 of the
      // second. Closed cells are disabled and take no focus, so Tab has to pass over them.
      for (int j : {1, 2, 3, 3 + i}) order.push_back(CellEdits[i][j]);
    }
    order.push_back(Form1->Button1);
    Form1->Button1->setFocus();
    for (std::size_t step = 1; step < order.size(); ++step) {
      // The key goes to the widget that has the focus at this moment, as a real one would, so the
      // walk depends on each earlier step and the first wrong stop fails.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), order[step]);
    }
    // Starts from the closing button, where the forward walk has ended, and tests before it
    // lowers: with 6 entries the body sees 4, 3, 2, 1 and 0. The index is unsigned, so a plain
    // test for >= 0 would not end the loop.
    for (std::size_t step = order.size() - 1; step-- > 0;) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), order[step]);
    }
  }

  // One watcher stays for the whole test, so its boxes add up over the presses and the indices go
  // on: 1 box after the first press, then 3, 4, 5 and 6.
  void solveRunsThroughTheButton() {
    EnterCount(2);
    FillGrid({{"3", "25", "50", "40"}, {"5", "50", "20", "25"}});
    BoxWatcher watcher;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    // The stamping figures 25 and 50 mean 100 / 25 = 4 % and 100 / 50 = 2 % of the shop for a
    // unit. The best fractional plan is 18.75 and 12.5, and the report gives the whole parts. The
    // 18 and 12 load stamping by 18 * 4 + 12 * 2 = 96 %.
    QCOMPARE(watcher.boxes[0].text, QString("Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n"));
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(watcher.boxes[0].title, kTitle);

    // A zero stands for no limit, so product 2, which earns 1 and is limited nowhere, can grow for
    // ever. A box with "2" then comes ahead of the report, which makes two new boxes from this
    // press.
    FillGrid({{"5", "50", "0", "20"}, {"1", "0", "0", "0"}});
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{3});
    QCOMPARE(watcher.boxes[1].text, QString("2"));
    QCOMPARE(watcher.boxes[2].text, QString("Изделий №1 : 20 шт.\nИзделий №2 : 0 шт.\n"));

    CellEdits[2][2]->SetText("");
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{4});
    QCOMPARE(watcher.boxes[3].text, QString("'' is not a valid floating point value.\n"
                                            "Ячейка: строка 2 (Штамповка), изделие 2.\n"
                                            "Пустая ячейка."));
    QCOMPARE(watcher.boxes[3].icon, QMessageBox::Critical);
    // An error leaves the grid as the user entered it, the faulty cell included, so that it can be
    // corrected and solved again.
    QCOMPARE(CellEdits[2][2]->Text(), std::string(""));
    QCOMPARE(Form1->Caption(), std::string(kGridCaption));

    // Text that looks like markup has to reach the message character for character.
    CellEdits[2][2]->SetText("<b>x</b>");
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{5});
    QCOMPARE(watcher.boxes[4].text, QString("'<b>x</b>' is not a valid floating point value.\n"
                                            "Ячейка: строка 2 (Штамповка), изделие 2.\n"
                                            "Не число."));

    // Now product 2 is limited by stamping at 50 and product 1 earns nothing, so the plan is
    // bounded again: no "2" this time, and a single box with 0 and 50.
    CellEdits[2][2]->SetText("50");
    CellEdits[1][1]->SetText("0");
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{6});
    QCOMPARE(watcher.boxes[5].text, QString("Изделий №1 : 0 шт.\nИзделий №2 : 50 шт.\n"));
  }

  // A whole part beyond 64 bits belongs to no cell: the platform's message, then what it means,
  // as the console says it.
  void aWholePartBeyondSixtyFourBitsIsExplainedAfterTheMessage() {
    // With profit 1 and stamping as the one limit, the plan is 1e20 units, above the largest
    // signed 64-bit number of about 9.22e18. The cell's key filter would discard the "e", but
    // EnterGrid() sets the text directly.
    EnterGrid(1, {"1", "1e20", "0", "0"});
    BoxWatcher watcher;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    QCOMPARE(watcher.boxes[0].text,
             QString("Invalid floating point operation.\nизделие 1: целое количество больше "
                     "9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0807\u00A0шт. и не "
                     "умещается в 64 бита"));
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::Critical);
  }

  // The report box is an alert, with the report as its description, as a message box is: a
  // screen reader speaks the report when it opens.
  void reportBoxIsAnAlertThatCarriesTheReport() {
    // The box is built directly, without a solve and without being shown. It is given CR LF line
    // ends, and the description is expected with plain line feeds.
    ReportBox box("Изделий №1 : 18 шт.\r\nИзделий №2 : 12 шт.\r\n", ReportContent{});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::AlertMessage);
    QCOMPARE(accessible->text(QAccessible::Description),
             QString("Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n"));
    QCOMPARE(accessible->text(QAccessible::Name), box.windowTitle());
  }

  // F1 opens "Справка" in every state: at entering the figures over the count and over the
  // grid, at the report over the report box (its "Справка", last in its row, too), at the steps
  // over the steps.
  void f1OpensTheGuideAtTheSectionForWhatIsInFront() {
    ExpectHelpAt(Form1, Form1->Edit1, help::kEntering);
    EnterCount(2);
    FillGrid(kReadmeGrid);
    ExpectHelpAt(Form1, CellEdits[2][1], help::kEntering);
    BoxWatcher watcher;
    int steps_seen = 0;
    // Runs while the report box is open, so the guide is tried over a modal window. The report is
    // tried twice, by F1 on OK and by a click on its own help button, for which no target is
    // needed.
    watcher.on_box = [&steps_seen](QDialog* box) {
      ReportBox* report = AsReport(box);
      QVERIFY(report->HelpButton()->x() > report->OkButton()->x());
      ExpectHelpAt(box, report->OkButton(), help::kReport);
      ExpectHelpAt(box, nullptr, help::kReport, report->HelpButton());
      // Queued ahead of the click that opens the steps: the dialog is modal and holds that click
      // until it closes, so the checks have to run from the dialog's own event loop.
      QTimer::singleShot(0, [&steps_seen] {
        auto* dialog = qobject_cast<StepsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        ExpectHelpAt(dialog, dialog->NextButton(), help::kSteps);
        // A failed QVERIFY in this lambda returns from the lambda alone. The counter, compared
        // with 1 at the end, shows that it ran this far.
        ++steps_seen;
        // Closes the steps, which lets the click on their button return and the report box go on
        // to its end.
        dialog->accept();
      });
      QTest::mouseClick(report->StepsButton(), Qt::LeftButton);
    };
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    // The steps dialog is not recorded by the watcher; the one box is the report.
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    QCOMPARE(steps_seen, 1);
  }

  // "Шаги решения…" stands between the details' button and OK, after "2" too, and opens the
  // steps over the box.
  void reportBoxOpensTheSteps() {
    EnterGrid(2, {"5", "50", "0", "20", "1", "0", "0", "0"});
    BoxWatcher watcher;
    std::vector<QString> opened;  // each steps dialog's title and last page's sentence
    watcher.on_box = [&opened](QDialog* box) {
      ReportBox* report = AsReport(box);
      QAbstractButton* steps = report->StepsButton();
      QVERIFY(steps->isVisible());
      QCOMPARE(steps->text(), QString("Шаги решения…"));
      QVERIFY(report->DetailsButton()->x() < steps->x());
      QVERIFY(steps->x() < report->OkButton()->x());
      // Has to be queued before the click below, which does not return while the steps are open.
      QTimer::singleShot(0, [&opened] {
        auto* dialog = qobject_cast<StepsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        dialog->GoTo(dialog->Count() - 2);
        opened.push_back(dialog->windowTitle() + ": " + dialog->Sentence());
        dialog->accept();
      });
      QTest::mouseClick(steps, Qt::LeftButton);
    };
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    // An unbounded grid opens a box with "2" and then the report. on_box runs for both, so the
    // steps are opened twice.
    QCOMPARE(watcher.boxes.size(), std::size_t{2});
    QCOMPARE(watcher.boxes[0].text, QString("2"));
    QCOMPARE(opened.size(), std::size_t{2});
    QVERIFY2(opened[0].startsWith("Шаги симплекс-метода: В столбце x2 нет положительных"),
             qPrintable(opened[0]));
    // Both boxes belong to one solve and have to lead to the same steps.
    QCOMPARE(opened[1], opened[0]);
  }

  void reportBoxExplainsThePlanInItsDetails() {
    EnterCount(2);
    FillGrid(kReadmeGrid);
    BoxWatcher watcher;
    watcher.on_box = OpenDetails;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    QCOMPARE(watcher.boxes[0].text, QString("Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n"));
    QVERIFY(watcher.boxes[0].ok_has_focus);
    QCOMPARE(watcher.boxes[0].line, kReadmeLine);
    const QString nbsp = QString(QChar(0x00A0));
    QCOMPARE(watcher.boxes[0].details,
             QString("Прибыль плана: 114,00\n"
                     "Наибольшая прибыль при дробных количествах: 118,75\n"
                     "\n"
                     "Изделие   По плану   Лучший целый   Пределы прибыли за шт.\n"
                     "№_1         18_шт.         19_шт.   от 2,00 до 10,00\n"
                     "№_2         12_шт.         12_шт.   от 1,50 до 7,50\n"
                     "\n"
                     "Цех         Загрузка    Резерв   Теневая цена   Пределы мощности\n"
                     "Штамповка    96,00_%    4,00_%           0,31   от 40,00_% до 168,00_% — "
                     "ограничивает план\n"
                     "Отделка      96,00_%    4,00_%           0,88   от 50,00_% до 150,00_% — "
                     "ограничивает план\n"
                     "Сборка 1     45,00_%   55,00_%           0,00   от 46,88_%\n"
                     "Сборка 2     48,00_%   52,00_%           0,00   от 50,00_%\n"
                     "\n"
                     "Теневая цена — на сколько выросла бы наибольшая прибыль, будь у цеха ещё "
                     "один процент мощности.\n"
                     "Пределы — в них можно менять одно число, оставив прочие: пока прибыль за шт. "
                     "в своих пределах,\n"
                     "дробный план тот же; пока мощность в своих, те же теневые цены.\n"
                     "\n"
                     "Лучший план в целых единицах: 19, 12 (прибыль 117,00, на 3,00 больше).\n")
                 .replace("_", nbsp));
    // A number and its unit never apart: no ordinary space between them.
    QVERIFY(!watcher.boxes[0].details.contains(QRegularExpression("[0-9] (шт|%)")));
  }

  // The plan to act on stands beside the plan above exactly when a whole-unit plan earns more
  // or the report's plan does not fit: a table whose differing rows are bold and marked "◀".
  // After "2" the report box says in view that the plan can grow.
  void planToActOnAppearsExactlyWhenItShould_data() {
    // The table column is empty where no comparison is expected; the line is then what the box
    // should say in its place, empty again when there is nothing to say.
    QTest::addColumn<int>("products");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("table");  // header, then "above | other" per row
    QTest::addColumn<QString>("line");
    QTest::newRow("better") << 2 << QStringList{"3", "25", "50", "40", "5", "50", "20", "25"}
                            << QStringList{"План выше | Выгоднее", "18 шт. | 19 шт. ◀ (bold)",
                                           "12 шт. | 12 шт.", "114,00 | 117,00"}
                            << kReadmeLine;
    // Negative figures make the rounding harmful. Product 3's stamping of -1 counts as -100 % for
    // a unit, so the fractional plan of about 18.16 and 0.40 fits, but its whole parts, 18 and 0,
    // load stamping by 18 * 100 / 13 = 138 %. With 16 and 1 the load is 23 %, and the profit is 16
    // * 7 + 4 = 116.
    QTest::newRow("does not fit") << 3 << QStringList{"-2", "0", "1", "19", "7", "13",
                                                      "19", "0", "4", "-1", "9", "-17"}
                                  << QStringList{"План выше | Умещается в мощности",
                                                 "0 шт. | 0 шт.", "18 шт. | 16 шт. ◀ (bold)",
                                                 "0 шт. | 1 шт. ◀ (bold)", "126,00 | 116,00"}
                                  << QString();
    // The assembly line sets the limit at 20, a whole number, so rounding loses nothing and there
    // is no other plan to offer.
    QTest::newRow("best already") << 1 << QStringList{"3", "50", "0", "20"} << QStringList{}
                                  << QString();
    QTest::newRow("unbounded")
        << 2 << QStringList{"5", "50", "0", "20", "1", "0", "0", "0"} << QStringList{}
        << QString::fromUtf8(
               "План может расти без ограничения: №\u00A02; количества выше — "
               "лишь точка, где расчёт остановился.");
  }

  void planToActOnAppearsExactlyWhenItShould() {
    QFETCH(int, products);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, table);
    QFETCH(QString, line);
    EnterGrid(products, cells);
    BoxWatcher watcher;
    QStringList shown;
    bool line_in_view = false;
    watcher.on_box = [&](QDialog* box) {
      ReportBox* report = AsReport(box);
      // The box with "2" has no plan to compare; that its line is empty is checked after the
      // press.
      if (report->Text() == "2") return;
      for (const QLabel* label : report->findChildren<QLabel*>())
        line_in_view = line_in_view || (label->isVisible() && label->text() == line);
      auto* comparison = qobject_cast<QTableWidget*>(report->Comparison());
      // No table is a valid outcome for the rows that expect none; shown then stays empty and is
      // compared with an empty list.
      if (comparison == nullptr) return;
      shown << comparison->horizontalHeaderItem(0)->text() + " | " +
                   comparison->horizontalHeaderItem(1)->text();
      for (int row = 0; row < comparison->rowCount(); ++row) {
        const QTableWidgetItem* other = comparison->item(row, 1);
        QString cells = comparison->item(row, 0)->text() + " | " + other->text() +
                        (other->font().bold() ? " (bold)" : "");
        // The box keeps a number and its unit together with no-break spaces. They become ordinary
        // ones here, so that the expected rows can be written with plain spaces.
        shown << cells.replace(QChar(0x00A0), ' ');
      }
    };
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!watcher.boxes.empty());
    for (const BoxWatcher::Box& box : watcher.boxes) {
      if (box.text == "2") QCOMPARE(box.line, QString());
    }
    QCOMPARE(shown, table);
    // Without a table the line itself has to be in view in a label, or absent when none is
    // expected. With a table the line is what the box copies, so its text is compared but it is
    // not looked for among the labels.
    if (table.isEmpty()) {
      QCOMPARE(watcher.boxes.back().line, line);
      QCOMPARE(line_in_view, !line.isEmpty());
    } else if (!line.isEmpty()) {
      QCOMPARE(watcher.boxes.back().line, line);
    }
  }

  // Ten products, one of which differs: that row alone is marked.
  void planToActOnMarksTheOneProductThatDiffers() {
    // The comparison is put together by hand, with no solve behind it, so that one known row
    // differs: index 6, which is product 7.
    planner::PlanComparison c;
    c.above = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    c.other = c.above;
    c.other[6] = 6;
    c.profit_above = 50;
    c.profit_other = 53;
    ReportContent content;
    content.comparison = c;
    ReportBox box("Изделий №1 : 5 шт.\r\n", content);
    auto* table = qobject_cast<QTableWidget*>(box.Comparison());
    QVERIFY(table != nullptr);
    // Ten rows for the products and one below them for the profit, at index 10.
    QCOMPARE(table->rowCount(), 11);
    for (int row = 0; row < 10; ++row) {
      const bool marked = table->item(row, 1)->text().endsWith(QString::fromUtf8(" ◀"));
      QCOMPARE(marked, row == 6);
      QCOMPARE(table->item(row, 1)->font().bold(), row == 6);
      // In the row that differs both numbers are bold, but the mark stands after the second one
      // alone.
      QCOMPARE(table->item(row, 0)->font().bold(), row == 6);
    }
    QCOMPARE(table->verticalHeaderItem(10)->text(), QString("Прибыль"));
    QCOMPARE(table->item(10, 0)->text(), QString("50,00"));
    // Every row in view: the table is as tall as its rows.
    QVERIFY(table->sizeHint().height() >= table->rowHeight(0) * 11);
  }

  // One press builds the run's model once: the report, its details and the picture all read it.
  void onePressBuildsOneModel_data() {
    // The rows take the different ways through a solve: two products, where the steps have a plane
    // to draw; an unbounded plan, which opens two boxes from one press; a figure with far more
    // digits than a 64-bit integer holds; and three products.
    QTest::addColumn<int>("products");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("two products, with the plane")
        << 2 << QStringList{"3", "25", "50", "40", "5", "50", "20", "25"};
    QTest::newRow("unbounded") << 2 << QStringList{"5", "50", "0", "20", "1", "0", "0", "0"};
    QTest::newRow("beyond machine integers")
        << 2
        << QStringList{
               "3", "25,000000000000000000000000000000000000001", "50", "40", "5", "50", "20",
               "25"};
    QTest::newRow("three products")
        << 3 << QStringList{"3", "25", "50", "40", "5", "50", "20", "25", "4", "30", "30", "50"};
  }

  void onePressBuildsOneModel() {
    QFETCH(int, products);
    QFETCH(QStringList, cells);
    EnterGrid(products, cells);
    BoxWatcher watcher;
    // Opens the details wherever the box offers them, so that they too are made during the press
    // and a second model built for them would be counted.
    watcher.on_box = [](QDialog* box) {
      auto* report = qobject_cast<ReportBox*>(box);
      if (report != nullptr && report->DetailsButton() != nullptr &&
          report->DetailsButton()->isVisible()) {
        OpenDetails(box);
      }
    };
    // The counter runs on through the whole process, and earlier tests have built models too, so
    // the difference is what counts.
    const std::int64_t before = exact::ShopModelsBuilt();
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!watcher.boxes.empty());
    QCOMPARE(exact::ShopModelsBuilt() - before, std::int64_t{1});
  }

  void detailsAreReachedByTabAndScrolledByPageDown() {
    // Ten products make the details long enough to need scrolling in a short box.
    EnterCount(10);
    std::vector<std::vector<std::string>> grid;
    for (int i = 0; i < 10; ++i) grid.push_back({std::to_string(10 + i), "300", "250", "40"});
    FillGrid(grid);
    BoxWatcher watcher;
    watcher.on_box = [](QDialog* box) {
      ReportBox* report = AsReport(box);
      OpenDetails(box);
      QVERIFY(report->DetailsView()->isVisible());
      // A short box, so that the text must scroll.
      report->resize(report->width(), report->minimumHeight());
      // The new size reaches the text view through later layout events, so the scroll range is
      // waited for and not read at once.
      QTRY_VERIFY(report->DetailsView()->verticalScrollBar()->maximum() > 0);
      QWidget* focus = report->focusWidget();
      // Six presses of Tab at most: if the focus does not reach the details, the loop ends and the
      // comparison below fails, where an open loop would hang the test.
      for (int k = 0; k < 6 && focus != report->DetailsView(); ++k) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = report->focusWidget();
      }
      QCOMPARE(focus, static_cast<QWidget*>(report->DetailsView()));
      QScrollBar* bar = report->DetailsView()->verticalScrollBar();
      const int before = bar->value();
      QTest::keyClick(report->DetailsView(), Qt::Key_PageDown);
      QVERIFY2(bar->value() > before, qPrintable(QString::number(bar->value())));
      QVERIFY(report->DetailsView()->isReadOnly());
    };
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
  }

  void unboundedBoxNamesTheProductsThatGrow() {
    EnterCount(2);
    FillGrid({{"5", "50", "0", "20"}, {"1", "0", "0", "0"}});
    BoxWatcher watcher;
    watcher.on_box = OpenDetails;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    // The details' button is pressed in both boxes: "2" names the product that can grow, and the
    // report gives the profit of the point reached, 20 * 5 = 100, before it says the same.
    QCOMPARE(watcher.boxes.size(), std::size_t{2});
    QCOMPARE(watcher.boxes[0].text, QString("2"));
    QCOMPARE(watcher.boxes[0].details,
             QString("План может расти без ограничения: изделие 2 можно выпускать сколько "
                     "угодно.\n"));
    QVERIFY(watcher.boxes[1].details.startsWith("Прибыль плана: 100,00\nПлан может расти"));
    // Room for the caption beside a window manager's buttons.
    const int caption = QFontMetrics(QApplication::font()).horizontalAdvance(kTitle);
    // The width needed is that of the title in the application's font and 60 pixels more.
    QVERIFY2(watcher.boxes[0].width > caption + 60,
             qPrintable(QString::number(watcher.boxes[0].width)));
  }

  // "Копировать план" copies the plan to act on, as text and as the table a spreadsheet pastes
  // as numbers: the better plan where there is one, the report's otherwise, none after "2".
  void copyPlanCopiesThePlanToActOn_data() {
    // The text is what a plain paste gives, with tabs between the columns. The values are the
    // numbers as the HTML table holds them, with a full stop whatever the separator: "117,00" in
    // the text is "117.00" there. An empty text means that no copy button is expected.
    QTest::addColumn<int>("products");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("better") << 2 << QStringList{"3", "25", "50", "40", "5", "50", "20", "25"}
                            << "Изделие\tКоличество, шт.\n№ 1\t19\n№ 2\t12\nПрибыль\t117,00\n"
                            << QStringList{"19", "12", "117.00"};
    QTest::newRow("the report's") << 1 << QStringList{"3", "50", "0", "20"}
                                  << "Изделие\tКоличество, шт.\n№ 1\t20\nПрибыль\t60,00\n"
                                  << QStringList{"20", "60.00"};
    QTest::newRow("after 2") << 2 << QStringList{"5", "50", "0", "20", "1", "0", "0", "0"}
                             << QString() << QStringList{};
  }

  void copyPlanCopiesThePlanToActOn() {
    QFETCH(int, products);
    QFETCH(QStringList, cells);
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    EnterGrid(products, cells);
    // Cleared first, so that a plan left by an earlier row cannot pass for this one.
    QApplication::clipboard()->clear();
    BoxWatcher watcher;
    bool shown = false;
    watcher.on_box = [&shown](QDialog* box) {
      ReportBox* report = AsReport(box);
      // The box with "2" is passed over, and so is a report whose copy button is hidden, as after
      // an unbounded plan; shown then stays false.
      if (report->Text() == "2" || !report->CopyPlanButton()->isVisible()) return;
      shown = true;
      QVERIFY(report->StepsButton()->x() < report->CopyPlanButton()->x());
      QVERIFY(report->CopyPlanButton()->x() < report->OkButton()->x());
      report->CopyPlanButton()->click();
    };
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(shown, !text.isEmpty());
    if (text.isEmpty()) return;
    QCOMPARE(QApplication::clipboard()->text(), text);
    const QString html = QApplication::clipboard()->mimeData()->html();
    // A spreadsheet takes the number from the sdval attribute and not from the text of the cell,
    // so it is the attribute that is looked for.
    for (const QString& value : values)
      QVERIFY2(html.contains("sdval=\"" + value + "\""), qPrintable(html));
    QVERIFY(html.contains("<td>Количество, шт.</td>"));
  }

  void ctrlCCopiesTheTextTheLineAndTheDetails() {
    EnterCount(2);
    FillGrid(kReadmeGrid);
    QApplication::clipboard()->clear();
    BoxWatcher watcher;
    // The key goes to the box itself and the details are not opened first, yet the copy has to
    // hold them.
    watcher.on_box = [](QDialog* box) { QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier); };
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    const QString copied = QApplication::clipboard()->text();
    // The copy's order is the report, the line with the better plan, a blank line and then the
    // details.
    QVERIFY2(copied.startsWith("Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n" + kReadmeLine +
                               "\nПрибыль плана: 114,00\n"),
             qPrintable(copied));
    QVERIFY2(
        copied.endsWith("Лучший план в целых единицах: 19, 12 (прибыль 117,00, на 3,00 больше).\n"),
        qPrintable(copied));
  }

  void detailsThatFailShowTheirErrorInPlace() {
    BoxWatcher watcher;
    watcher.on_box = OpenDetails;
    // The box takes a function that makes the content. When that function throws, the report is
    // still shown, with no line, and the error's message stands where the details would be.
    ShowReport("Изделий №1 : 1 шт.", []() -> ReportContent { throw platform::EOverflow(); });
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    QCOMPARE(watcher.boxes[0].line, QString());
    QCOMPARE(watcher.boxes[0].details,
             QString("Подробности составить не удалось: Floating point overflow."));
  }

  // The edit's own shortcuts work in an open cell; the key filter still discards letters.
  void shortcutsWorkInOpenCells_data() {
    // In the row "1|2,5|" the text is "12,5" with "2,5" selected. The clipboard column has two
    // uses: "pasted" is put on the clipboard beforehand, another text is what the shortcut should
    // leave there, and an empty one is not checked.
    QTest::addColumn<QString>("before");  // | marks the selection's start and end
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboard");
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    QTest::newRow("Ctrl+A then 7") << "12,5" << int(Qt::Key_A) << ctrl << "7"
                                   << "";
    QTest::newRow("Ctrl+C") << "1|2,5|" << int(Qt::Key_C) << ctrl << "12,5"
                            << "2,5";
    QTest::newRow("Ctrl+Insert") << "1|2,5|" << int(Qt::Key_Insert) << ctrl << "12,5"
                                 << "2,5";
    QTest::newRow("Ctrl+X") << "1|2,5|" << int(Qt::Key_X) << ctrl << "1"
                            << "2,5";
    QTest::newRow("Shift+Delete") << "1|2,5|" << int(Qt::Key_Delete) << shift << "1"
                                  << "2,5";
    // The key filter acts on typed characters. Pasted letters do go in, and are reported when the
    // grid is solved.
    QTest::newRow("Ctrl+V") << "1|2|" << int(Qt::Key_V) << ctrl << "1pasted"
                            << "pasted";
    QTest::newRow("Shift+Insert") << "1|2|" << int(Qt::Key_Insert) << shift << "1pasted"
                                  << "pasted";
    // Characters typed one after another are undone together, so a single Ctrl+Z empties the cell.
    QTest::newRow("Ctrl+Z") << "12,5" << int(Qt::Key_Z) << ctrl << ""
                            << "";
    QTest::newRow("Ctrl+Shift+Z") << "12,5" << int(Qt::Key_Z) << (ctrl | shift) << "12,5"
                                  << "";
  }

  void shortcutsWorkInOpenCells() {
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    QFETCH(QString, clipboard);
    EnterCount(1);
    TEdit* cell = CellEdits[1][1];
    cell->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(clipboard == "pasted" ? "pasted" : "");
    const QString plain = QString(before).remove('|');
    // Typed, so that undo has something to take back.
    cell->SetText("");
    Type(cell, plain.toStdString().c_str());
    QCOMPARE(cell->text(), plain);
    if (key == Qt::Key_Z && (modifiers & Qt::ShiftModifier))
      QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);  // something to redo
    if (before.contains('|')) {
      // The first bar's index is the selection's start, since no bar stands before it. The length
      // is the distance between the bars less one for the first bar: in "1|2,5|" they are at 1 and
      // 5, which gives 5 - 1 - 1 = 3 characters.
      const int from = int(before.indexOf('|'));
      cell->setSelection(from, int(before.lastIndexOf('|')) - from - 1);
    }
    QTest::keyClick(cell, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Ctrl+A changes nothing that can be read in the text; the 7 shows that everything was
    // selected, by replacing it.
    if (QString(QTest::currentDataTag()) == "Ctrl+A then 7") QTest::keyClick(cell, '7');
    QCOMPARE(cell->text(), after);
    if (!clipboard.isEmpty() && clipboard != "pasted")
      QCOMPARE(QApplication::clipboard()->text(), clipboard);
    // After the shortcut, typed letters still have to be discarded.
    Type(cell, "ab");
    QCOMPARE(cell->text(), after);
  }

  // With the comma as the separator, a full stop is turned into it on both ways in, so "12.5" does
  // not end as a text that fails at the solve.
  void fullStopBecomesTheSeparatorTypedOrPasted() {
    EnterCount(1);
    TEdit* cell = CellEdits[1][1];
    cell->setFocus(Qt::TabFocusReason);
    Type(cell, "12.5");
    QCOMPARE(cell->text(), QString("12,5"));
    cell->selectAll();
    QApplication::clipboard()->setText("7.25");
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cell->text(), QString("7,25"));
  }

  // A block from a spreadsheet laid out as the console front end's file, pasted into product
  // 1's profit, fills the grid; "-" on a closed cell is how the file marks it.
  void blockFillsTheGridFromTheCell() {
    EnterCount(3);
    const QString block =
        "12.5\t18\t9,75\r\n400\t250\t800\r\n600\t500\t300\r\n"
        "300\t-\t-\r\n-\t200\t-\r\n-\t-\t400\r\n";
    QApplication::clipboard()->setText(block);
    CellEdits[1][1]->setFocus(Qt::TabFocusReason);
    BoxWatcher watcher;
    QTest::keyClick(CellEdits[1][1], Qt::Key_V, Qt::ControlModifier);
    // Dashes that fall on closed cells are not counted as values left out, so no box appears.
    QVERIFY(watcher.boxes.empty());
    QCOMPARE(CellEdits[1][1]->text(), QString("12,5"));
    QCOMPARE(CellEdits[3][3]->text(), QString("300"));
    QCOMPARE(CellEdits[2][5]->text(), QString("200"));
    QCOMPARE(CellEdits[3][4]->text(), QString("----------"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.back().text,
             QString("Изделий №1 : 300 шт.\nИзделий №2 : 19 шт.\nИзделий №3 : 138 шт.\n"));
  }

  // A block as a spreadsheet copies it: digit groups' spaces go, captions are set aside, empty
  // edges change nothing, a sheet laid out a row per product goes in as the user answers; one
  // Ctrl+Z takes each back.
  void pasteReadsWhatASpreadsheetCopies_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("products");
    QTest::addColumn<QPoint>("into");  // product, grid row
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("cells");  // "product,row=text"
    QTest::addColumn<QStringList>("boxes");
    // The same 2 x 2 block is expected from several rows. The last entry, a 0 in finishing, shows
    // that a caption or an empty line did not push the figures down or spill into the next row.
    const QStringList two{"1,1=3", "2,1=5", "1,2=25", "2,2=50", "1,3=0"};
    // The expected cells after "Да": a line of the sheet is a product, so its fourth figure goes
    // to that product's own assembly row, 4 for the first and 5 for the second.
    const QStringList by_products{"1,1=3", "1,2=25", "1,3=50", "1,4=40",
                                  "2,1=5", "2,2=50", "2,3=20", "2,5=25"};
    const QString question = "Вставить по изделиям: строка — изделие?";
    QTest::newRow("groups: space, one cell") << "," << 1 << QPoint(1, 1) << "2 000,00\n"
                                             << "" << QStringList{"1,1=2000,00"} << QStringList{};
    QTest::newRow("groups: no-break spaces")
        << "," << 2 << QPoint(1, 1) << "2\u00A0000,5\t1\u202F000\n"
        << "" << QStringList{"1,1=2000,5", "2,1=1000"} << QStringList{};
    QTest::newRow("groups: commas under a full stop")
        << "." << 2 << QPoint(1, 1) << "2,000.00\t3 000.5\n"
        << "" << QStringList{"1,1=2000.00", "2,1=3000.5"} << QStringList{};
    // A comma is dropped as a group's mark when three digits follow it, as in "2,000.00". Neither
    // "12,5" nor "1,2,3" has that form, so both stay as copied.
    QTest::newRow("other commas stay")
        << "." << 2 << QPoint(1, 1) << "12,5\t1,2,3\n"
        << "" << QStringList{"1,1=12,5", "2,1=1,2,3"} << QStringList{};
    // Here the comma is the decimal separator and is not taken for a group's mark, while the full
    // stop becomes a comma as in typing. The result, "2,000,00", is no number and is left for the
    // user to see.
    QTest::newRow("commas grouped under a comma stay")
        << "," << 1 << QPoint(1, 1) << "2,000.00"
        << "" << QStringList{"1,1=2,000,00"} << QStringList{};
    QTest::newRow("caption row") << "," << 2 << QPoint(1, 1)
                                 << "Изделие 1\tИзделие 2\n3\t5\n25\t50\n"
                                 << "" << two << QStringList{};
    QTest::newRow("caption column")
        << "," << 2 << QPoint(1, 1) << "Прибыль\t3\t5\nШтамповка\t25\t50\n"
        << "" << two << QStringList{};
    QTest::newRow("both captions")
        << "," << 2 << QPoint(1, 1) << "\tА\tБ\nПрибыль\t3\t5\nШтамповка\t25\t50\n"
        << "" << two << QStringList{};
    QTest::newRow("empty row and column") << "," << 2 << QPoint(1, 1) << "3\t5\t\n25\t50\t\n\t\t\n"
                                          << "" << two << QStringList{};
    const QString rows = "3\t25\t50\t40\n5\t50\t20\t25\n";
    QTest::newRow("a row per product: yes")
        << "," << 2 << QPoint(1, 1) << rows << "Да" << by_products << QStringList{question};
    // Pasting by products fills the grid from its first cell, whichever cell had the focus, so the
    // cells expected are the same as in the row before.
    QTest::newRow("a row per product: yes, into finishing 2")
        << "," << 2 << QPoint(2, 3) << rows << "Да" << by_products << QStringList{question};
    // Kept as copied, a line of the block is a grid row. It has four columns for two products, so
    // two values on each of the two lines fall outside: 4 left out.
    QTest::newRow("a row per product: no")
        << "," << 2 << QPoint(1, 1) << rows << "Нет"
        << QStringList{"1,1=3", "2,1=25", "1,2=5", "2,2=50", "1,3=0"}
        << QStringList{question, "Не вставлено значений: 4 (за пределами таблицы: 4)."};
    // Started one row lower, the block leaves the profit at 0 and fills stamping and finishing.
    QTest::newRow("a row per product: no, into stamping 1")
        << "," << 2 << QPoint(1, 2) << rows << "Нет"
        << QStringList{"1,1=0", "1,2=3", "2,2=25", "1,3=5", "2,3=50"}
        << QStringList{question, "Не вставлено значений: 4 (за пределами таблицы: 4)."};
    QTest::newRow("a row per product with captions")
        << "," << 2 << QPoint(1, 1)
        << "Изделие\tПрибыль\tШтамповка\tОтделка\tСборка\n№1\t3\t25\t50\t40\n№2\t5\t50\t20\t25\n"
        << "Да" << by_products << QStringList{question};
  }

  void pasteReadsWhatASpreadsheetCopies() {
    QFETCH(QString, separator);
    QFETCH(int, products);
    QFETCH(QPoint, into);
    QFETCH(QString, copied);
    QFETCH(QString, answer);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, boxes);
    // Set before the grid is built and the text pasted, in place of the comma from init().
    platform::SetDecimalSeparator(separator.toLatin1()[0]);
    EnterCount(products);
    QApplication::clipboard()->setText(copied);
    TEdit* target = CellEdits[into.x()][into.y()];
    target->setFocus(Qt::TabFocusReason);
    BoxWatcher watcher;
    watcher.answer = answer;
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QStringList shown;
    for (const BoxWatcher::Box& box : watcher.boxes) shown << box.text;
    QCOMPARE(shown, boxes);
    for (const QString& cell : cells) {
      // "1,2=25" is read as product 1, grid row 2, text "25". The split at the comma is made on
      // the part before the equals sign, so commas in the value do no harm.
      const QStringList at = cell.section('=', 0, 0).split(',');
      QCOMPARE(CellEdits[at[0].toInt()][at[1].toInt()]->text(), cell.section('=', 1));
    }
    // One Ctrl+Z has to empty the whole paste, for a block turned by the user's answer too. Open
    // cells are then back at "0"; closed ones hold dashes and are passed over.
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    for (int i = 1; i <= products; ++i)
      for (int j = 1; j <= products + 3; ++j)
        if (solver::IsOpenCell(i, j)) QCOMPARE(CellEdits[i][j]->text(), QString("0"));
  }

  void undoTakesBackTheWholeBlock() {
    EnterCount(2);
    QApplication::clipboard()->setText("1\t2\n3\t4\n");
    CellEdits[1][1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(CellEdits[1][1], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(CellEdits[2][2]->text(), QString("4"));
    // Sent to a cell outside the pasted block, which covers rows 1 and 2 alone: straight after a
    // paste, undo belongs to the grid and not to the cell with the focus.
    QTest::keyClick(CellEdits[2][3], Qt::Key_Z, Qt::ControlModifier);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) QCOMPARE(CellEdits[i][j]->text(), QString("0"));
    // After another edit, Ctrl+Z is the cell's own undo again.
    QTest::keyClick(CellEdits[1][1], Qt::Key_V, Qt::ControlModifier);
    Type(CellEdits[2][3], "5");
    QTest::keyClick(CellEdits[2][3], Qt::Key_Z, Qt::ControlModifier);
    // The undo took back the typed 5 and left the block, whose first figure is still there.
    QCOMPARE(CellEdits[1][1]->text(), QString("1"));
  }

  void blockBeyondTheGridSaysWhatWasLeftOut() {
    EnterCount(2);
    // Three columns for two products, and a figure on product 1's closed line 2.
    QApplication::clipboard()->setText("1\t2\t9\n3\t4\n5\t6\n7\t-\n8\t9\n");
    CellEdits[1][1]->setFocus(Qt::TabFocusReason);
    BoxWatcher watcher;
    QTest::keyClick(CellEdits[1][1], Qt::Key_V, Qt::ControlModifier);
    // The third figure of the first line has no product to go to, and the 8 in the last line falls
    // on product 1's closed cell. One box sums up both.
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    QCOMPARE(watcher.boxes[0].text,
             QString("Не вставлено значений: 2 (за пределами таблицы: 1, в закрытых ячейках: 1)."));
    // The values that do have a place go in even when others are left out.
    QCOMPARE(CellEdits[2][5]->text(), QString("9"));
  }

  // A text longer than a cell holds is refused whole, pasted or typed, with a box that names
  // the cell and the bound; the cell keeps its text. One that fits is taken whole, and the
  // grid's copy holds it as pasted.
  void aCellRefusesWhatItCannotHoldAndCutsNothing() {
    EnterCount(2);
    // The cell named is stamping of product 1. The block used below puts its long text in the
    // first column of its second line, the same cell, so one message serves both pastes.
    const QString box =
        "Текст не вставлен: ячейка (строка 2 (Штамповка), изделие 1) вмещает не "
        "больше 100\u00A0000 знаков, а в ней их было бы 100\u00A0003.";
    TEdit* stamping = CellEdits[1][2];
    stamping->setFocus(Qt::TabFocusReason);
    // Exactly as many characters as a cell may hold, so that one more key goes past the bound.
    const QString longest = "5" + QString(kMostCellCharacters - 1, QChar('0'));
    struct Case {
      const char* name;
      std::function<void()> act;
    };
    const Case cases[] = {
        {"pasted into the cell",
         [&] {
           stamping->selectAll();
           QApplication::clipboard()->setText(QString(100003, QChar('7')));
           QTest::keyClick(stamping, Qt::Key_V, Qt::ControlModifier);
         }},
        {"pasted in a block",
         [&] {
           QApplication::clipboard()->setText("1\t2\n" + QString(100003, QChar('7')) + "\t3\n");
           QTest::keyClick(CellEdits[1][1], Qt::Key_V, Qt::ControlModifier);
         }},
        {"typed past the bound",
         [&] {
           QVERIFY(stamping->SetText(longest.toStdString()));
           // With the text still selected, the key would replace it and stay within the bound; the
           // caret is put at the end so that it adds to it.
           stamping->deselect();
           stamping->end(false);
           QTest::keyClick(stamping, Qt::Key_1);
         }},
    };
    for (const Case& c : cases) {
      // Each case starts from the same texts, since the one before may have left a full cell
      // behind.
      QVERIFY(stamping->SetText("50"));
      QVERIFY(CellEdits[1][1]->SetText("0"));
      BoxWatcher watcher;
      c.act();
      QVERIFY2(watcher.boxes.size() == 1, c.name);
      // The typed case goes over by one character and not by three, so its box gives 100 001.
      // replace() changes the string it is called on, hence the copy.
      const QString expected = QString(c.name) == QString("typed past the bound")
                                   ? QString(box).replace("100\u00A0003", "100\u00A0001")
                                   : box;
      QCOMPARE(watcher.boxes[0].text, expected);
      if (QString(c.name) != QString("typed past the bound")) {
        QCOMPARE(stamping->text(), QString("50"));
        QCOMPARE(CellEdits[1][1]->text(), QString("0"));  // nothing of the block went in
      } else {
        QCOMPARE(stamping->text(), longest);
      }
    }

    // A figure of 40 001 characters fits, and the copy of the grid holds all of it.
    const QString figure = "0," + QString(39998, QChar('0')) + "5";
    stamping->selectAll();
    QApplication::clipboard()->setText(figure);
    BoxWatcher watcher;
    QTest::keyClick(stamping, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(watcher.boxes.empty());
    QCOMPARE(stamping->text(), figure);
    // The copy is made from the cells' texts and must not cut a long one either.
    QVERIFY(GridClipboard::GridText().contains(figure));
  }

  // A block longer than the console's bound for a grid is refused before any cell changes; line
  // ends of every kind break its lines.
  void aBlockPastTheConsolesBoundIsRefusedWhole() {
    EnterCount(2);
    // The first line takes 4 bytes and the second 1 048 576, together 1 048 580: over the bound by
    // those 4.
    QApplication::clipboard()->setText("1\t2\n" + QString(1 << 20, QChar('7')));
    CellEdits[1][1]->setFocus(Qt::TabFocusReason);
    BoxWatcher watcher;
    QTest::keyClick(CellEdits[1][1], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    QCOMPARE(watcher.boxes[0].text, QString("Текст не вставлен: в нём 1\u00A0048\u00A0580 байт, а "
                                            "таблица принимает не больше 1 МиБ "
                                            "(1\u00A0048\u00A0576 байт), как и prodplan-cli."));
    // The first line alone would have fitted these two cells, so the zeros show that the refusal
    // came before anything was written.
    QCOMPARE(CellEdits[1][1]->text(), QString("0"));
    QCOMPARE(CellEdits[2][1]->text(), QString("0"));

    // Lone carriage returns, with no line feed, have to break lines as well.
    QApplication::clipboard()->setText("1\t2\r3\t4\r");
    QTest::keyClick(CellEdits[1][1], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(CellEdits[2][1]->text(), QString("2"));
    QCOMPARE(CellEdits[1][2]->text(), QString("3"));
  }

  // A letter in a pasted block fails at the solve, as a typed one would, and the error box
  // names the cell, which has the focus afterwards with its text selected.
  void errorNamesItsCellAndFocusesIt() {
    EnterCount(2);
    QApplication::clipboard()->setText("3\t5\n25\t5o\n50\t20\n40\t-\n-\t25\n");
    CellEdits[1][1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(CellEdits[1][1], Qt::Key_V, Qt::ControlModifier);
    // The focus is moved away first, so that its return to the faulty cell can only come from the
    // handling of the error.
    Form1->Button1->setFocus();
    BoxWatcher watcher;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    QCOMPARE(watcher.boxes[0].text, QString("'5o' is not a valid floating point value.\n"
                                            "Ячейка: строка 2 (Штамповка), изделие 2.\n"
                                            "Не число."));
    QCOMPARE(Form1->focusWidget(), static_cast<QWidget*>(CellEdits[2][2]));
    QCOMPARE(CellEdits[2][2]->selectedText(), QString("5o"));
  }

  // What the mouse gets, the keyboard gets: Shift+F1 shows a cell's meaning where the tooltip
  // stands, Shift+F10 opens its menu as the Menu key does.
  void keysShowTheMeaningAndTheMenu() {
    EnterCount(2);
    TEdit* cell = CellEdits[2][3];
    cell->setFocus(Qt::TabFocusReason);
    // A tooltip left from an earlier test could otherwise satisfy the check below.
    QToolTip::hideText();
    QTest::keyClick(cell, Qt::Key_F1, Qt::ShiftModifier);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString::fromStdString(RowMeaning(3)));
    QCOMPARE(cell->accessibleDescription(), QString::fromStdString(RowMeaning(3)));
    QToolTip::hideText();

    QTest::keyClick(cell, Qt::Key_F10, Qt::ShiftModifier);
    // The menu is open when the key event returns, so it can be read as the active popup. It is
    // closed at the end, since an open popup would take the mouse and keys of the next test.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList actions;
    for (const QAction* action : menu->actions()) actions << action->text();
    QVERIFY2(actions.contains("Копировать таблицу"), qPrintable(actions.join(" | ")));
    menu->close();
  }

  // A figure longer than its cell shows its start once the focus leaves: "546201,4", not
  // "46201,4".
  void aCellShowsTheStartOfItsFigureOnceLeft() {
    EnterCount(2);
    TEdit* cell = CellEdits[1][1];
    cell->SetText("546201,4444444");
    cell->setFocus(Qt::TabFocusReason);
    cell->end(false);
    // The caret lies right of the middle, so the field is scrolled to the end of the figure and
    // its start may be out of view. After the focus leaves, the caret is back at 0 and on the left
    // half.
    QVERIFY(cell->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() > cell->width() / 2);
    QTest::keyClick(cell, Qt::Key_Tab);
    QVERIFY(!cell->hasFocus());
    QCOMPARE(cell->cursorPosition(), 0);
    QVERIFY(cell->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < cell->width() / 2);
  }

  // Below the platform's message and the cell, a line that says what to change; the cell to
  // change has the focus, for an overflow while pivoting too.
  void errorsSayWhatToChange_data() {
    // The figures are those of product 2; the grid row says which of them the message should name
    // and the focus go to: 2 for stamping, 1 for profit.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("profit");
    QTest::addColumn<QString>("stamping");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("grid_row");
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << ","
                           << "5"
                           << ""
                           << "'' is not a valid floating point value." << 2 << "Пустая ячейка.";
    QTest::newRow("letter") << ","
                            << "5"
                            << "1x"
                            << "'1x' is not a valid floating point value." << 2 << "Не число.";
    QTest::newRow("full stop wanted") << "."
                                      << "5"
                                      << "12,5"
                                      << "'12,5' is not a valid floating point value." << 2
                                      << "Десятичный разделитель здесь — «.».";
    QTest::newRow("comma wanted") << ","
                                  << "5"
                                  << "12.5"
                                  << "'12.5' is not a valid floating point value." << 2
                                  << "Десятичный разделитель здесь — «,».";
    QTest::newRow("too large") << ","
                               << "5"
                               << "1e999"
                               << "Floating point overflow." << 2 << "Число слишком велико.";
    // 1e-320 can still be held as a double, but 100 / 1e-320 = 1e322 is beyond the largest one,
    // about 1.8e308, so the advice speaks of the quotient.
    QTest::newRow("100 / V too large")
        << ","
        << "5"
        << "1e-320"
        << "Floating point overflow." << 2 << "Число так мало, что 100 / V слишком велико.";
    // Both figures are in range, but their product, 1e317, is not. The overflow comes up in the
    // course of the calculation and still has to be traced to a cell, here the profit.
    QTest::newRow("overflow while pivoting")
        << ","
        << "1e307"
        << "1e10"
        << "Floating point overflow." << 1 << "Число слишком велико.";
  }

  void errorsSayWhatToChange() {
    QFETCH(QString, separator);
    QFETCH(QString, profit);
    QFETCH(QString, stamping);
    QFETCH(QString, message);
    QFETCH(int, grid_row);
    QFETCH(QString, line);
    platform::SetDecimalSeparator(separator.toLatin1()[0]);
    EnterCount(2);
    // Product 1 is sound, so an error can come from product 2 alone. The texts are set past the
    // key filter, which would turn "12.5" into "12,5" and discard the letters.
    FillGrid({{"1", "5", "0", "0"}, {profit.toStdString(), stamping.toStdString(), "0", "0"}});
    Form1->Button1->setFocus();
    BoxWatcher watcher;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    QCOMPARE(watcher.boxes[0].text, message + "\nЯчейка: строка " + QString::number(grid_row) +
                                        " (" + (grid_row == 1 ? "Прибыль" : "Штамповка") +
                                        "), изделие 2.\n" + line);
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(Form1->focusWidget(), static_cast<QWidget*>(CellEdits[2][grid_row]));
  }

  // Copied, pasted back and read by the console front end, the grid stays the same.
  void gridCopiedAndPastedBackIsTheSameGrid() {
    EnterCount(2);
    FillGrid({{"3", "25", "50", "40"}, {"5", "50", "20,5", "25"}});
    CellEdits[1][1]->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->clear();
    // Ctrl+Shift+C copies the whole grid, where Ctrl+C copies the selected text of a cell.
    QTest::keyClick(CellEdits[1][1], Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, QString("3\t5\n25\t50\n50\t20,5\n40\t-\n-\t25\n"));
    // Beside it, the table a spreadsheet pastes into its cells: captions first, values in C form.
    const QString html = QApplication::clipboard()->mimeData()->html();
    for (const char* row :
         {"<tr><td>Прибыль</td><td sdval=\"3\" sdnum=\"1033;\">3</td><td sdval=\"5\" "
          "sdnum=\"1033;\">5</td></tr>",
          "<tr><td>Отделка</td><td sdval=\"50\" sdnum=\"1033;\">50</td><td sdval=\"20.5\" "
          "sdnum=\"1033;\">20,5</td></tr>",
          "<tr><td>Сборка 2</td><td>-</td><td sdval=\"25\" sdnum=\"1033;\">25</td></tr>"})
      QVERIFY2(html.contains(QString::fromUtf8(row)), qPrintable(html));
    // And as RTF, which Calc pastes without its import dialog.
    QVERIFY(QApplication::clipboard()->mimeData()->data("text/rtf").contains("\\u1055?"));
    // The console's reader takes the same text, which ties the two formats together. Its rows
    // count from 0: rows[2][1] is finishing of product 2.
    const cli::GridInput read = cli::ReadGridInput(copied.toStdString());
    QCOMPARE(read.products, 2);
    QCOMPARE(read.rows[2][1], std::string("20,5"));

    BoxWatcher watcher;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    // Zeros are put in between, so that the second report can agree with the first only if the
    // paste has brought the figures back.
    FillGrid({{"0", "0", "0", "0"}, {"0", "0", "0", "0"}});
    QApplication::clipboard()->setText(copied);
    QTest::keyClick(CellEdits[1][1], Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{2});
    QCOMPARE(watcher.boxes[1].text, watcher.boxes[0].text);
    QCOMPARE(QString::fromStdString(CellEdits[2][3]->Text()), QString("20,5"));
  }

  void figuresSayWhatTheyMean() {
    EnterCount(2);
    TEdit* stamping = CellEdits[1][2];
    QVERIFY(stamping->toolTip().startsWith("Сколько единиц этого изделия цех сделал бы"));
    QCOMPARE(stamping->accessibleDescription(), stamping->toolTip());
    QVERIFY(CellEdits[2][5]->toolTip().contains("сборочная линия"));
    QVERIFY(CellEdits[1][1]->toolTip().startsWith("Прибыль от одной единицы"));
    // The finishing caption has to carry the same explanation as a stamping cell, since the figure
    // means the same in both shops.
    bool caption_explained = false;
    for (QLabel* label : Captions(Form1))
      caption_explained = caption_explained ||
                          (label->text() == "Отделка" && label->toolTip() == stamping->toolTip());
    QVERIFY(caption_explained);
    // A text wider than the cell adds itself on a second line.
    const QString wide = "123456789012345678901234567890";
    stamping->setText(wide);
    // section('\n', 1) is what follows the first line break, so the explanation itself has to stay
    // on one line.
    QCOMPARE(stamping->toolTip().section('\n', 1), wide);
    stamping->setText("1");
    QVERIFY(!stamping->toolTip().contains('\n'));
  }

  void keypadDecimalKeyTypesTheLocalesSeparator_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("kept");
    QTest::newRow("C") << "C"
                       << "2.5";
    QTest::newRow("ru_RU") << "ru_RU.UTF-8"
                           << "2,5";
  }

  void keypadDecimalKeyTypesTheLocalesSeparator() {
    QFETCH(QString, locale);
    QFETCH(QString, kept);
    QVERIFY2(!locales_.empty(), "localedef could not build ru_RU.UTF-8 (package locales)");
    // LOCPATH leads the C library to the locales built for the tests, and LC_ALL chooses one. Both
    // have to be set before the separator is loaded and are unset straight after, so that later
    // tests do not inherit them; the separator itself is set back by init().
    qputenv("LOCPATH", locales_.c_str());
    qputenv("LC_ALL", locale.toUtf8());
    platform::LoadDecimalSeparatorFromLocale();
    qunsetenv("LC_ALL");
    qunsetenv("LOCPATH");

    EnterCount(1);
    TEdit* stamping = CellEdits[1][2];
    stamping->setFocus(Qt::TabFocusReason);
    QTest::keyClick(stamping, Qt::Key_2);
    // Keypads send the full stop or the comma, as the keyboard layout has it.
    QTest::keyClick(stamping, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(stamping, Qt::Key_5);
    QCOMPARE(stamping->text(), kept);
    stamping->clear();
    QTest::keyClick(stamping, Qt::Key_2);
    QTest::keyClick(stamping, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(stamping, Qt::Key_5);
    // Either keypad key gives the locale's separator, so the same text is expected after the comma
    // as after the full stop.
    QCOMPARE(stamping->text(), kept);
  }

  void aWindowThatWouldNotFitIsMovedOnScreen() {
    // Does not use NewWindow(), which shows the form at once: here it has to be moved between its
    // creation and show().
    delete Form1;
    Application->CreateForm(Form1);
    const QRect area = Form1->screen()->availableGeometry();
    // Leaves about 100 pixels of the width and 50 of the height within the screen, so the window
    // has to be brought back when it is shown.
    Form1->move(area.right() - 100, area.bottom() - 50);
    const QSize size = Form1->size();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    // It is to be moved and not made smaller.
    QCOMPARE(Form1->size(), size);
    // The form's own size leaves out the frame, so the frame's constants are added to check the
    // whole window.
    QVERIFY(area.contains(QRect(Form1->pos(), QSize(Form1->width() + TForm::kFrameWidth,
                                                    Form1->height() + TForm::kFrameHeight))));
  }

  void cellsTakeTheLocalesSeparator_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("report");  // for profit 1 and this stamping figure
    QTest::newRow("C, full stop") << "C"
                                  << "2.5"
                                  << "2.5"
                                  << "Изделий №1 : 2 шт.\n";
    // Under a full stop a typed comma is kept as it is and not turned into the separator. The
    // empty report means that this row ends before the solve.
    QTest::newRow("C, comma typed") << "C"
                                    << "2,5"
                                    << "2,5"
                                    << "";
    QTest::newRow("ru_RU, comma") << "ru_RU.UTF-8"
                                  << "2,5"
                                  << "2,5"
                                  << "Изделий №1 : 2 шт.\n";
    // A typed full stop is the locale's separator, so that 2.5 never reads as 25.
    QTest::newRow("ru_RU, full stop") << "ru_RU.UTF-8"
                                      << "2.5"
                                      << "2,5"
                                      << "Изделий №1 : 2 шт.\n";
  }

  void cellsTakeTheLocalesSeparator() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, report);
    QVERIFY2(!locales_.empty(), "localedef could not build ru_RU.UTF-8 (package locales)");
    qputenv("LOCPATH", locales_.c_str());
    qputenv("LC_ALL", locale.toUtf8());
    platform::LoadDecimalSeparatorFromLocale();
    qunsetenv("LC_ALL");
    qunsetenv("LOCPATH");

    EnterCount(1);
    FillGrid({{"1", "0", "0", "0"}});
    TEdit* stamping = CellEdits[1][2];
    stamping->setFocus(Qt::TabFocusReason);
    Type(stamping, typed);
    QCOMPARE(stamping->text(), kept);
    // With a stamping figure of 2.5, a unit takes 100 / 2.5 = 40 % of the shop, so 2 whole units
    // fit. Read as 25, the figure would give 25 units, and the report would show it.
    if (report.isEmpty()) return;
    BoxWatcher watcher;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    QCOMPARE(watcher.boxes[0].text, report);
  }

  void screenReadersHearWhatEachFieldIs() {
    QAccessibleInterface* count = QAccessible::queryAccessibleInterface(Form1->Edit1);
    QVERIFY(count != nullptr);
    QCOMPARE(count->text(QAccessible::Name), QString("Количество изделий"));

    EnterCount(3);
    struct Expected {
      int product, grid_row;
      QString name;
      bool unavailable;
    };
    // The last entry is a closed cell: it still has a name that says what it is, but is reported
    // as disabled and takes no focus.
    const Expected expected[] = {{2, 1, "Прибыль, изделие 2", false},
                                 {1, 2, "Штамповка, изделие 1", false},
                                 {3, 3, "Отделка, изделие 3", false},
                                 {3, 6, "Сборка 3, изделие 3", false},
                                 {1, 5, "Сборка 2, изделие 1", true}};
    for (const Expected& e : expected) {
      QAccessibleInterface* cell =
          QAccessible::queryAccessibleInterface(CellEdits[e.product][e.grid_row]);
      QVERIFY(cell != nullptr);
      QCOMPARE(cell->text(QAccessible::Name), e.name);
      QCOMPARE(bool(cell->state().disabled), e.unavailable);
      QCOMPARE(bool(cell->state().focusable), !e.unavailable);
    }
  }

  void windowCarriesTheProjectsIcon() {
    const QIcon icon = Form1->windowIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // The macro stands for a comma-separated list of sizes that the build supplies; the icon has
    // to hold each of them.
    for (int size : {PRODPLAN_ICON_SIZES}) QVERIFY(sizes.contains(QSize(size, size)));
  }

  void deletingTheWindowAnywhereLeavesNoDanglingPointer() {
    EnterCount(2);
    // A QPointer becomes null when its object is destroyed, which shows that the form is really
    // gone, apart from the program's own pointers being cleared.
    QPointer<TForm1> window = Form1;
    delete Form1;
    QVERIFY(window.isNull());
    QVERIFY(Form1 == nullptr);
    QVERIFY(Application->MainForm() == nullptr);
    // The cells go with the form that owns them, so the table of pointers has to be cleared too,
    // or a later use would reach deleted edits.
    QVERIFY(CellEdits[1][1] == nullptr);
    Application->Finalize();  // nothing left to delete twice
    // A new window can be made even after Finalize().
    NewWindow();
  }

  void aFailedGridBuildLeavesAWorkingCountEntry() {
    delete Form1;
    FailingGridForm* failing = nullptr;
    Application->CreateForm(failing);
    // CreateForm() has filled the local pointer, which keeps the type that has the counter.
    // Cells() and the checks below look at the global Form1, so it is pointed at the same window.
    Form1 = failing;
    failing->show();
    // Three products need 18 cells, so the build fails on the sixth, with five already made.
    failing->Edit1->SetText("3");
    BoxWatcher watcher;
    QTest::mouseClick(failing->Button1, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), std::size_t{1});
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(Form1->Caption(), std::string(kCountCaption));
    QVERIFY(Form1->Edit1 != nullptr);
    QCOMPARE(Form1->Edit1->Text(), std::string("3"));
    // The cells and captions made before the failure have to be taken away again, and the count
    // and the table of cells set back, so that the window is as it was before the click.
    QVERIFY(Cells(Form1).empty());
    QVERIFY(Captions(Form1).empty());
    QCOMPARE(int(solver::ProductCount), 0);
    QVERIFY(CellEdits[1][1] == nullptr);

    // A later click builds the grid.
    failing->cells_before_failure = -1;
    QTest::mouseClick(failing->Button1, Qt::LeftButton);
    QCOMPARE(int(solver::ProductCount), 3);
    // 3 * (3 + 3) = 18: the second build is whole, with nothing left over from the first.
    QCOMPARE(Cells(Form1).size(), std::size_t{18});
    QVERIFY(Form1->Edit1 == nullptr);
  }
};

// Makes the QApplication first and the test object after it, which the TApplication member depends
// on. The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
