// SPDX-License-Identifier: MIT
#include "window/steps_dialog.h"
#include "window/help_window.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "exact/whole_quantities.h"
#include "planner/plan_explanation.h"
#include "planner/plan_picture.h"
#include "qt/application.h"
#include "qt/message_box.h"
#include "qt/screen_fit.h"
#include "runtime/decimal_separator.h"
#include "window/help_window.h"
#include "window/plan_picture_view.h"
#include "window/tableau_table.h"

namespace {

// Shows a solve's steps a page at a time in a modal dialog. ShowSteps builds the account, the
// pages over it and the dialog over those, then blocks until it closes. Buttons and page keys go
// through GoTo, and the number style through SetNumbers; both set the index and then call
// ShowPage, which fetches the page into page_ and refreshes the widgets from it. The page count
// depends on the number style, so count_ must be renewed before index_ is used with it. With two
// products a plane stands beside the tableau, and its marked vertex follows index_ and numbers_.
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The page of the same kind in a mode with count pages: a step keeps its number where it can.
std::size_t SamePlace(const steps::StepPage& page, std::size_t index, std::size_t count) {
  switch (page.kind) {
    case steps::StepPage::Kind::kProblem:
      return 0;
    case steps::StepPage::Kind::kStep:
      // With 8 pages the steps are 1 to 5, so step 7 of a longer run lands on 5. With 3 pages the
      // minimum would give 0, the problem page, hence the separate case that gives 1, the ending.
      return count == 3 ? count - 2 : std::min(index, count - 3);  // no steps: the ending
    case steps::StepPage::Kind::kEnding:
      return count - 2;
    case steps::StepPage::Kind::kNote:
      return count - 1;
  }
  return 0;
}

}  // namespace

// pages is kept by reference and must outlive the dialog, while picture is read during
// construction and not kept.
StepsDialog::StepsDialog(steps::StepPages& pages, const planner::PlanPicture* picture,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      pages_(pages),
      stack_(new QStackedWidget(this)),
      text_(new QPlainTextEdit(this)),
      tableau_page_(new QWidget(this)),
      table_(new TableauTable(this)),
      sentence_(new QLabel(this)),
      splitter_(new QSplitter(Qt::Horizontal, this)),
      position_(new QLabel(this)),
      first_(new QPushButton(QStringLiteral("В начало"), this)),
      back_(new QPushButton(QStringLiteral("< Назад"), this)),
      next_(new QPushButton(QStringLiteral("Вперёд >"), this)),
      last_(new QPushButton(QStringLiteral("В конец"), this)),
      decimals_(new QRadioButton(QStringLiteral("Десятичные"), this)),
      fractions_(new QRadioButton(QStringLiteral("Дроби"), this)),
      copy_all_(new QPushButton(QStringLiteral("Копировать все шаги"), this)),
      close_(new QPushButton(QStringLiteral("Закрыть"), this)) {
  setWindowTitle(QStringLiteral("Шаги симплекс-метода"));
  setModal(true);
  setSizeGripEnabled(true);

  // The opening and the closing note are the console's text: its equations align by characters.
  text_->setReadOnly(true);
  // Comes after setReadOnly, which resets these flags and would drop selection by keyboard.
  text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setTabChangesFocus(true);
  text_->setAccessibleName(QStringLiteral("Текст страницы"));

  sentence_->setWordWrap(true);
  sentence_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A label guesses its format by default, so a sentence with a less-than sign in it could be
  // taken for markup.
  sentence_->setTextFormat(Qt::PlainText);
  sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Comes after the interaction flags, because setting those changes the focus policy too; Tab
  // must be able to reach the sentence.
  sentence_->setFocusPolicy(Qt::StrongFocus);
  sentence_->setAccessibleName(QStringLiteral("Шаг словами"));
  // In a scroll area of its own, a long sentence scrolls instead of forcing the dialog to grow.
  auto* sentence_area = new QScrollArea(tableau_page_);
  sentence_area->setWidget(sentence_);
  sentence_area->setWidgetResizable(true);
  sentence_area->setFrameShape(QFrame::NoFrame);
  auto* tableau_layout = new QVBoxLayout(tableau_page_);
  tableau_layout->setContentsMargins(0, 0, 0, 0);
  // The table as large as its entries where the dialog has the room, the words right below it.
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // The stretch of 0 here and 1 below gives spare height to the words and none to the table.
  tableau_layout->addWidget(table_, 0);
  tableau_layout->addWidget(sentence_area, 1);
  stack_->addWidget(text_);
  stack_->addWidget(tableau_page_);
  splitter_->addWidget(stack_);
  splitter_->setChildrenCollapsible(false);

  auto* numbers = new QButtonGroup(this);
  numbers->addButton(decimals_);
  numbers->addButton(fractions_);
  decimals_->setChecked(true);
  decimals_->setToolTip(QStringLiteral("Числа расчёта, как он их хранил"));
  fractions_->setToolTip(QStringLiteral("Те же шаги в точных дробях"));
  // A switch toggles both radio buttons, one off and one on; testing on makes a switch call
  // SetNumbers once.
  connect(decimals_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) SetNumbers(steps::StepNumbers::kRun);
  });
  connect(fractions_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) SetNumbers(steps::StepNumbers::kFractions);
  });
  // Two short rows rather than one long one, so that the dialog fits a small screen at twice the
  // scale: the numbers and the whole text above, the pages below.
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Числа:"), this));
  top->addWidget(decimals_);
  top->addWidget(fractions_);
  top->addStretch(1);
  top->addWidget(copy_all_);
  top->addWidget(close_);

  connect(first_, &QPushButton::clicked, this, [this] { GoTo(0); });
  // The index is unsigned: 0 - 1 would wrap to a huge number, which GoTo would clamp to the last
  // page.
  connect(back_, &QPushButton::clicked, this, [this] { GoTo(index_ == 0 ? 0 : index_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { GoTo(index_ + 1); });
  connect(last_, &QPushButton::clicked, this, [this] { GoTo(count_ - 1); });
  connect(copy_all_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(AllText()); });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  // Push buttons in a dialog are auto-default, so a focused one would take Enter over from the
  // close button.
  for (QPushButton* button : {first_, back_, next_, last_, copy_all_})
    button->setAutoDefault(false);
  close_->setDefault(true);
  position_->setAlignment(Qt::AlignCenter);
  // A minimum width keeps the buttons after the title from shifting as shorter titles come and go.
  position_->setMinimumWidth(
      position_->fontMetrics().horizontalAdvance(QStringLiteral("Как считает программа")));
  auto* navigation = new QHBoxLayout;
  navigation->addWidget(first_);
  navigation->addWidget(back_);
  navigation->addWidget(position_);
  navigation->addWidget(next_);
  navigation->addWidget(last_);
  navigation->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(splitter_, 1);
  layout->addLayout(navigation);

  // The keys that turn pages work wherever the focus is, the table and the text included.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  // Each call places its second widget right after its first, so the chain has to be built from
  // front to back.
  setTabOrder(decimals_, fractions_);
  setTabOrder(fractions_, text_);
  setTabOrder(text_, table_);
  setTabOrder(table_, sentence_);
  setTabOrder(sentence_, first_);
  setTabOrder(first_, back_);
  setTabOrder(back_, next_);
  setTabOrder(next_, last_);
  setTabOrder(last_, copy_all_);
  setTabOrder(copy_all_, close_);

  // The plane and the count come before the first ShowPage, which reads both to mark the vertex
  // and enable the buttons. ShowPage is called directly because GoTo(0) would return at once,
  // index_ being 0 already.
  AddPlane(picture);
  count_ = pages_.Count(numbers_);
  ShowPage();
  // Room for the tableau and the plane where the screen has it; FitToScreen keeps it on the screen.
  resize(sizeHint().expandedTo(QSize(720, 520)));
}

// The plane of the report's details, without the loads, with the path on it. A plan whose
// explanation fails (a whole part beyond 64 bits after "2") shows its steps without it.
void StepsDialog::AddPlane(const planner::PlanPicture* given) {
  steps::StepAccount& account = pages_.Account();
  // On this return, as on the failed explanation below, plane_ stays null and path_ empty, which
  // ShowPage, CurrentVertex and ShareTheWidth take as no plane.
  if (account.Products() != 2) return;
  const certified::CertifiedPlan& plan = account.Plan();
  const char separator = platform::DecimalSeparator();
  planner::PlanPicture picture;
  if (given != nullptr) {
    // A copy, since the loads are removed and the path added below, and the caller's picture must
    // stay as it is.
    picture = *given;
  } else {
    try {
      const planner::PlanExplanation explanation =
          planner::ExplainPlan(plan.Problem(), plan.exact, exact::WholeQuantities(plan.exact));
      picture = planner::BuildPlanPicture(plan.Problem(), plan.exact, explanation, separator);
    } catch (const platform::Exception&) {
      return;
    }
  }
  picture.loads.clear();
  path_ = steps::PathOf(account);
  planner::AddPath(picture, path_.vertices);
  plane_ = new PlanPictureView(std::move(picture));
  plane_->setAccessibleName(QStringLiteral("Плоскость двух изделий с путём симплекс-метода"));
  auto* area = new QScrollArea(this);
  // The scroll area takes ownership of the view, which was created without a parent.
  area->setWidget(plane_);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  splitter_->addWidget(area);
  // Index 0 is the page stack, added in the constructor, and index 1 the plane, so spare width is
  // shared 3 to 2.
  splitter_->setStretchFactor(0, 3);
  splitter_->setStretchFactor(1, 2);
}

// Maps the page to a vertex of the path; the problem page, the note and a negative entry give
// none.
std::optional<std::size_t> StepsDialog::CurrentVertex() const {
  if (path_.vertices.empty()) return std::nullopt;
  int vertex = -1;
  // count_ is at least 3 here: the problem, the ending and the note exist even without steps.
  const std::size_t steps = count_ - 3;
  if (numbers_ == steps::StepNumbers::kRun) {
    // run_vertex holds an entry for each step and one more for the ending: with 4 steps, pages 1
    // to 5 read entries 0 to 4.
    if (index_ >= 1 && index_ <= steps + 1) vertex = path_.run_vertex[index_ - 1];
  } else if (index_ >= 1 && index_ <= steps) {
    // In fractions the step's own number, not the page index, picks the entry, and exact_stage
    // picks the list it counts in.
    const steps::FractionStep& step = pages_.Account().Fractions().steps[index_ - 1];
    vertex =
        step.exact_stage ? path_.exact_vertex[step.number - 1] : path_.run_vertex[step.number - 1];
  } else if (index_ == steps + 1) {
    vertex = path_.exact_vertex.back();
  }
  if (vertex < 0) return std::nullopt;
  return static_cast<std::size_t>(vertex);
}

QAbstractButton* StepsDialog::FirstButton() const {
  return first_;
}
QAbstractButton* StepsDialog::BackButton() const {
  return back_;
}
QAbstractButton* StepsDialog::NextButton() const {
  return next_;
}
QAbstractButton* StepsDialog::LastButton() const {
  return last_;
}
QAbstractButton* StepsDialog::FractionsButton() const {
  return fractions_;
}
QAbstractButton* StepsDialog::DecimalsButton() const {
  return decimals_;
}
QAbstractButton* StepsDialog::CopyAllButton() const {
  return copy_all_;
}

QString StepsDialog::Position() const {
  return position_->text();
}

QString StepsDialog::Sentence() const {
  return Q(page_.sentence);
}

// Taken from the page and not from the widgets, so that it serves tableau pages as well, where the
// text view is not filled.
QString StepsDialog::PageText() const {
  return Q(page_.text);
}

QString StepsDialog::AllText() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString text = Q(pages_.AllText(numbers_));
  QApplication::restoreOverrideCursor();
  return text;
}

void StepsDialog::GoTo(std::size_t index) {
  // Callers may ask for one page too many: on page 7 of 8 pages, next asks for 8, gets 7 and the
  // line below leaves the view untouched.
  index = std::min(index, count_ - 1);
  if (index == index_) return;
  index_ = index;
  ShowPage();
}

void StepsDialog::SetNumbers(steps::StepNumbers numbers) {
  // Also ends the recursion: checking the radio button below fires toggled, which calls back here
  // with numbers_ already set.
  if (numbers == numbers_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The old page's kind and the old index together decide the place among the new pages, so both
  // are used before ShowPage replaces page_.
  const steps::StepPage was = page_;
  numbers_ = numbers;
  count_ = pages_.Count(numbers_);
  index_ = SamePlace(was, index_, count_);
  QApplication::restoreOverrideCursor();
  (numbers == steps::StepNumbers::kRun ? decimals_ : fractions_)->setChecked(true);
  // Not through GoTo, which would do nothing where the index stays the same although the page's
  // numbers have changed.
  ShowPage();
}

// Expects index_ and count_ to be up to date and index_ to be below count_.
void StepsDialog::ShowPage() {
  page_ = pages_.Page(numbers_, index_);
  position_->setText(Q(page_.title));
  if (page_.tableau) {
    table_->Show(*page_.tableau);
    sentence_->setText(Q(page_.sentence));
    stack_->setCurrentWidget(tableau_page_);
    // A negative pivot row means the tableau has no pivot to scroll to.
    if (page_.tableau->pivot_row >= 0) {
      table_->scrollToItem(table_->item(page_.tableau->pivot_row, page_.tableau->pivot_column));
    }
  } else {
    text_->setPlainText(Q(page_.text));
    stack_->setCurrentWidget(text_);
  }
  // A page without a sentence is described by its title, so a description from the page before
  // never lingers.
  const QString description = Q(page_.sentence.empty() ? page_.title : page_.sentence);
  tableau_page_->setAccessibleDescription(description);
  table_->setAccessibleDescription(description);
  setAccessibleDescription(description);
  if (plane_ != nullptr) plane_->SetCurrentVertex(CurrentVertex());
  ShareTheWidth();
  first_->setEnabled(index_ > 0);
  back_->setEnabled(index_ > 0);
  next_->setEnabled(index_ + 1 < count_);
  last_->setEnabled(index_ + 1 < count_);
  // A screen reader hears the new page's name.
  QAccessibleEvent changed(position_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  QAccessibleEvent described(table_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
}

// Once a tableau is laid out for the first time: the tableau whole where it fits in two thirds of
// the width, the plane the rest. The user's own split stands after that.
void StepsDialog::ShareTheWidth() {
  // Called on page changes and on showing, since either may come last; until the dialog is visible
  // with a tableau on it, the sharing is put off.
  if (plane_ == nullptr || shared_ || !isVisible() || !page_.tableau) return;
  // Set before the timer fires, so that a quick page turn doesn't queue a second sharing.
  shared_ = true;
  // Waits for the event loop so that the pending layout is done and the widths are real.
  QTimer::singleShot(0, this, [this] {
    const int whole = splitter_->width();
    // The scroll bar's width is counted even while it is hidden, so its appearance doesn't cover a
    // column.
    const int table = table_->verticalHeader()->width() + table_->horizontalHeader()->length() +
                      2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    // In a width of 900, a table of 700 gets 600 and the plane 300; a table of 400 gets its 400
    // and the plane 500.
    const int tableau = std::min(table, whole * 2 / 3);
    splitter_->setSizes({tableau, whole - tableau});
  });
}

void StepsDialog::CopyPage() {
  QApplication::clipboard()->setText(PageText());
}

bool StepsDialog::TurnPage(const QKeyEvent* key) {
  // Leaves the keypad flag out, so keypad keys count too, while the exact comparisons below let
  // Shift+Page Down pass.
  const Qt::KeyboardModifiers modifiers =
      key->modifiers() &
      (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const int code = key->key();
  std::size_t to = index_;
  if (modifiers == Qt::NoModifier && code == Qt::Key_PageDown) {
    to = index_ + 1;
  } else if (modifiers == Qt::NoModifier && code == Qt::Key_PageUp) {
    to = index_ == 0 ? 0 : index_ - 1;
  } else if (modifiers == Qt::AltModifier && code == Qt::Key_Right) {
    to = index_ + 1;
  } else if (modifiers == Qt::AltModifier && code == Qt::Key_Left) {
    to = index_ == 0 ? 0 : index_ - 1;
  } else if (modifiers == Qt::ControlModifier && code == Qt::Key_Home) {
    to = 0;
  } else if (modifiers == Qt::ControlModifier && code == Qt::Key_End) {
    to = count_ - 1;
  } else {
    return false;
  }
  GoTo(to);
  // True even at the first or last page, where GoTo changes nothing: the key is used up and
  // doesn't scroll the child instead.
  return true;
}

bool StepsDialog::OpenHelpOn(const QKeyEvent* key) {
  if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  OpenHelp(this, QString::fromUtf8(help::kSteps));
  return true;
}

// Gets the keys pressed on the dialog itself and those its children leave unhandled; the base
// class then handles Escape and Enter.
void StepsDialog::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyPage();
    return;
  }
  if (TurnPage(event) || OpenHelpOn(event)) return;
  QDialog::keyPressEvent(event);
}

// The table and the text would take the page keys for their own scrolling, a button the arrows
// for moving the focus, and the text Ctrl+C for its selection: the page keys turn pages in every
// child, F1 opens the guide at the steps, and Ctrl+C with nothing selected copies the page.
bool StepsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // A selection counts just in the widget that gets the key: text selected in one view doesn't
    // stop Ctrl+C in the table from copying the page.
    const bool selected = (watched == text_ && text_->textCursor().hasSelection()) ||
                          (watched == sentence_ && sentence_->hasSelectedText());
    if (key->matches(QKeySequence::Copy) && !selected) {
      // The same press arrives first as ShortcutOverride and then as KeyPress. Accepting the first
      // makes Qt deliver the second as an ordinary key, and copying on the second alone copies
      // once.
      if (event->type() == QEvent::KeyPress) CopyPage();
      event->accept();
      return true;
    }
    // Limited to KeyPress for the same reason: acting on both events would turn two pages at one
    // press.
    if (event->type() == QEvent::KeyPress && (TurnPage(key) || OpenHelpOn(key))) return true;
    if (event->type() == QEvent::ShortcutOverride) return false;
  }
  return QDialog::eventFilter(watched, event);
}

void StepsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centres on the first showing alone; later showings keep the place the user gave the dialog.
  FitToScreen(this, !placed_, true);
  if (!placed_) {
    // Again once the window manager has framed the dialog: until it reports its frame, the frame
    // counts as none, and the dialog would reach past the screen by it.
    for (const int delay : {0, 100, 300, 1000, 3000}) {
      QTimer::singleShot(delay, this, [this] {
        // Doesn't centre, so a dialog moved in the meantime isn't pulled back, and leaves a hidden
        // or maximised one alone.
        if (isVisible() && !isMaximized()) FitToScreen(this, false, true);
      });
    }
  }
  placed_ = true;
  // Covers a dialog that already holds a tableau page when shown; ShowPage could not share the
  // width while it was hidden.
  ShareTheWidth();
}

void ShowSteps(const steps::FloatRunRecord& run, const certified::CertifiedPlan& plan,
               QWidget* parent, const planner::PlanPicture* picture) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // Declared in order of dependence, so the dialog is destroyed before the pages it refers to.
    steps::StepAccount account(run, plan);
    steps::StepPages pages(account, platform::DecimalSeparator());
    StepsDialog dialog(pages, picture, parent);
    // Restored before exec, which runs until the dialog closes and would otherwise keep the wait
    // cursor throughout.
    QApplication::restoreOverrideCursor();
    dialog.exec();
  } catch (const std::exception& error) {
    // A failure while building leaves the wait cursor set, and it has to go before the error
    // message opens.
    if (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    ShowErrorMessage("Шаги составить не удалось: " + TApplication::ExceptionText(error));
  }
}
