// SPDX-License-Identifier: MIT
#include "window/report_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "qt/application.h"
#include "qt/screen_fit.h"
#include "runtime/decimal_separator.h"
#include "window/help_window.h"
#include "window/plan_comparison_table.h"
#include "window/report_box_accessible.h"
#include "window/sheet_mime_data.h"

namespace {

// Line ends are CR LF in the program's texts; Qt wants bare line feeds.
QString Shown(std::string_view text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

const char kShowDetails[] = "Показать подробности…";
const char kHideDetails[] = "Скрыть подробности";
constexpr int kDetailLines = 24;

}  // namespace

ReportBox::ReportBox(std::string_view text, const ReportContent& content, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      text_(new QLabel(Shown(text), this)),
      line_(new QLabel(Shown(content.line), this)),
      details_(new QPlainTextEdit(Shown(content.details), this)),
      details_text_(Shown(content.details)),
      details_button_(new QPushButton(QString::fromUtf8(kShowDetails), this)),
      steps_button_(new QPushButton(QStringLiteral("Шаги решения…"), this)),
      copy_plan_(new QPushButton(QStringLiteral("Копировать план"), this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      help_(new QPushButton(QStringLiteral("Справка"), this)) {
  ExposeReportBoxesAsAlerts();
  setWindowTitle(Application->Title());
  setModal(true);
  // Cell texts appear in messages: never read them as markup.
  for (QLabel* label : {text_, line_}) {
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  line_->setWordWrap(true);
  line_->setVisible(!content.line.empty() && !content.comparison);
  line_->setAccessibleDescription(QStringLiteral("План к исполнению"));
  QFont bold = line_->font();
  bold.setBold(true);
  line_->setFont(bold);

  details_->setReadOnly(true);
  details_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  details_->setFocusPolicy(Qt::StrongFocus);
  details_->setTabChangesFocus(true);
  // The tables are aligned by characters; a line never breaks, it scrolls.
  details_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  details_->setLineWrapMode(QPlainTextEdit::NoWrap);
  details_->setAccessibleName(QStringLiteral("Подробности"));
  details_->installEventFilter(this);
  details_->hide();

  // In this order on every platform, whatever its own order of a dialog's buttons.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(details_button_);
  buttons->addWidget(steps_button_);
  buttons->addWidget(copy_plan_);
  buttons->addWidget(ok_);
  buttons->addWidget(help_);
  help_->setAutoDefault(false);
  connect(help_, &QPushButton::clicked, this,
          [this] { OpenHelp(this, QString::fromUtf8(help::kReport)); });
  AddHelpKey(this, help::kReport);
  details_button_->setAutoDefault(false);
  steps_button_->setAutoDefault(false);
  copy_plan_->setAutoDefault(false);
  copy_plan_->setVisible(!content.plan.empty());
  connect(copy_plan_, &QPushButton::clicked, this, [plan = content.plan] {
    QApplication::clipboard()->setMimeData(
        SheetMimeData(plan, QString::fromStdString(sheet::TabbedText(plan))));
  });
  steps_button_->setVisible(static_cast<bool>(content.steps));
  if (content.steps) {
    connect(steps_button_, &QPushButton::clicked, this,
            [this, steps = content.steps] { steps(this); });
  }
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(details_button_, &QPushButton::clicked, this, [this] { ToggleDetails(); });
  details_button_->setVisible(!content.details.empty());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(line_);
  if (content.comparison) {
    comparison_ = new PlanComparisonTable(*content.comparison, platform::DecimalSeparator(), this);
    layout->addWidget(comparison_);
    if (!content.comparison->note.empty()) {
      auto* note = new QLabel(QString::fromStdString(content.comparison->note), this);
      note->setTextFormat(Qt::PlainText);
      note->setWordWrap(true);
      layout->addWidget(note);
    }
  }
  if (content.picture) {
    // The picture and the details share the room below the line: a splitter between them, and
    // room the box gains goes to the picture. It scrolls inside where it is taller than its room.
    picture_ = content.picture();
    picture_area_ = new QScrollArea(this);
    picture_area_->setWidget(picture_);
    picture_area_->setWidgetResizable(true);
    picture_area_->setFrameShape(QFrame::NoFrame);
    picture_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    split_ = new QSplitter(Qt::Vertical, this);
    split_->setChildrenCollapsible(false);
    split_->addWidget(picture_area_);
    split_->addWidget(details_);
    split_->setStretchFactor(0, 1);
    split_->setStretchFactor(1, 0);
    split_->hide();
    layout->addWidget(split_, 1);
  } else {
    layout->addWidget(details_, 1);
  }
  layout->addLayout(buttons);
  setTabOrder(ok_, details_button_);
  setTabOrder(details_button_, steps_button_);
  setTabOrder(steps_button_, copy_plan_);
  setTabOrder(copy_plan_, help_);
  QWidget* last = help_;
  for (QWidget* next : {comparison_, picture_, static_cast<QWidget*>(details_)}) {
    if (next == nullptr) continue;
    setTabOrder(last, next);
    last = next;
  }
  ok_->setFocus();
}

QString ReportBox::Text() const {
  return text_->text();
}

QString ReportBox::Line() const {
  return line_->text();
}

QString ReportBox::Details() const {
  return details_text_;
}

QAbstractButton* ReportBox::OkButton() const {
  return ok_;
}

QAbstractButton* ReportBox::DetailsButton() const {
  return details_button_;
}

QAbstractButton* ReportBox::StepsButton() const {
  return steps_button_;
}

QAbstractButton* ReportBox::CopyPlanButton() const {
  return copy_plan_;
}

QAbstractButton* ReportBox::HelpButton() const {
  return help_;
}

bool ReportBox::DetailsShown() const {
  return details_->isVisible();
}

QString ReportBox::CopiedText() const {
  QString copied = Text();
  if (!Line().isEmpty()) copied += Line().endsWith('\n') ? Line() : Line() + QStringLiteral("\n");
  if (!Details().isEmpty()) copied += QStringLiteral("\n") + Details();
  return copied;
}

void ReportBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(CopiedText());
    return;
  }
  QDialog::keyPressEvent(event);
}

// In the details, Ctrl+C copies what is selected there, and with nothing selected the whole box.
bool ReportBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == details_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) && !details_->textCursor().hasSelection()) {
      QApplication::clipboard()->setText(CopiedText());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ReportBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // As a message box does, so that a screen reader speaks the report.
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  FitToScreen(!placed_);
  placed_ = true;
}

void ReportBox::ToggleDetails() {
  const bool show = !DetailsShown();
  // Before the details show: the box's height with its text, line and buttons, frame included.
  // A busy window manager may for a moment report a frame smaller than the box (1 pixel high has
  // been seen), which would hand the picture the details' lines: such a frame counts as none.
  const int closed_height = height() + std::max(0, frameGeometry().height() - geometry().height());
  details_->setVisible(show);
  if (split_ != nullptr) split_->setVisible(show);
  details_button_->setText(QString::fromUtf8(show ? kHideDetails : kShowDetails));
  if (!show) {
    showNormal();
    resize(sizeHint());
    FitToScreen(false);
    return;
  }
  // Room for the widest line and 24 lines, as far as the screen allows; the rest scrolls.
  const QFontMetrics metrics(details_->font());
  int widest = 0;
  for (QTextBlock block = details_->document()->begin(); block.isValid(); block = block.next())
    widest = std::max(widest, metrics.horizontalAdvance(block.text()));
  const int frame = 2 * details_->frameWidth() +
                    2 * static_cast<int>(details_->document()->documentMargin()) +
                    details_->verticalScrollBar()->sizeHint().width();
  const int wide = std::max(width(), widest + frame + 2 * layout()->contentsMargins().left());
  // The details take what their lines need, up to 24 of them; the picture the rest.
  const int lines = std::min(kDetailLines, details_->document()->blockCount());
  const int details = lines * metrics.lineSpacing() + frame;
  int picture = 0;
  if (picture_ != nullptr) {
    // The details' lines come first; the picture takes what the screen has left, at least four
    // lines of it, and scrolls inside where that is less than its height.
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QApplication::primaryScreen();
    const int available = screen != nullptr ? screen->availableGeometry().height() : 768;
    const int spacing = 2 * std::max(layout()->spacing(), 0) + split_->handleWidth();
    const int full = picture_->heightForWidth(wide - 2 * layout()->contentsMargins().left());
    const int least = std::min(full, 4 * fontMetrics().lineSpacing());
    picture = std::clamp(available - closed_height - details - spacing, least, full);
    // On a small screen the details give way below their lines, the picture not below four.
    picture_area_->setMinimumHeight(least);
    split_->setSizes({picture, details});
    picture += split_->handleWidth();
  }
  resize(QSize(wide, height() + picture + details));
  FitToScreen(false);
  // Again when the layout and the window manager have had their say: a busy manager reports
  // its frame late, and until then the frame's top may be placed above the screen.
  RefitOnceFramed(this, true);
}

void ReportBox::FitToScreen(bool centre) {
  ::FitToScreen(this, centre, DetailsShown());
}

void ShowReport(std::string_view text, const std::function<ReportContent()>& compute,
                const std::function<void(QWidget*)>& steps) {
  ReportContent content;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    content = compute();
  } catch (const std::exception& error) {
    content = {{}, "Подробности составить не удалось: " + TApplication::ExceptionText(error)};
  }
  content.steps = steps;
  QApplication::restoreOverrideCursor();
  ReportBox box(text, content);
  box.exec();
}
