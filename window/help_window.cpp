// SPDX-License-Identifier: MIT
#include "window/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "qt/screen_fit.h"

namespace {

// Where the resource compiled from docs/ holds the guide; its pictures lie beside it.
const char kGuide[] = "qrc:/prodplan/docs/guide.ru.md";

// The heading's anchor as a Markdown renderer names it: lower case, spaces as hyphens, and no
// punctuation but hyphens.
QString AnchorOf(const QString& heading) {
  QString anchor;
  for (const QChar c : heading.toLower()) {
    if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) {
      anchor += c;
    } else if (c.isSpace()) {
      anchor += QLatin1Char('-');
    }
  }
  return anchor;
}

QTextBlock HeadingBlock(const QTextDocument* document, const QString& heading) {
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0 && block.text() == heading) return block;
  }
  return {};
}

// Every picture of the guide as wide as it is drawn, or as the text's width where that is less,
// its height in proportion: a screenshot then needs no sideways scrolling on a small screen.
// The picture's own size: the browser hands the resource over as the file's bytes or as an image.
QSize NaturalSize(QTextDocument* document, const QString& name) {
  const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
  if (resource.canConvert<QImage>()) {
    if (const QImage image = resource.value<QImage>(); !image.isNull()) return image.size();
  }
  return QImage::fromData(resource.toByteArray()).size();
}

void FitPictures(QTextBrowser* text) {
  QTextDocument* document = text->document();
  const double room = text->viewport()->width() - 2 * document->documentMargin();
  if (room <= 0) return;
  // Found first, changed after: a change of format may rearrange the fragments being walked.
  struct Picture {
    int position;
    QTextImageFormat format;
  };
  std::vector<Picture> pictures;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.isValid() && fragment.charFormat().isImageFormat()) {
        pictures.push_back({fragment.position(), fragment.charFormat().toImageFormat()});
      }
    }
  }
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  for (Picture& picture : pictures) {
    const QSize natural = NaturalSize(document, picture.format.name());
    if (natural.isEmpty()) continue;
    const double width = std::min<double>(natural.width(), room);
    if (picture.format.width() == width) continue;
    picture.format.setWidth(width);
    picture.format.setHeight(width * natural.height() / natural.width());
    cursor.setPosition(picture.position);
    cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
    cursor.setCharFormat(picture.format);
  }
  cursor.endEditBlock();
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      text_(new QTextBrowser(this)),
      close_(new QPushButton(QStringLiteral("Закрыть"), this)) {
  setWindowTitle(QStringLiteral("Справка"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  text_->setOpenLinks(false);
  // The guide is always taller than its window: a scroll bar that is always there keeps the
  // text's width, and so the pictures' fit, from changing as it comes and goes.
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setAccessibleName(QStringLiteral("Справка"));
  text_->setAccessibleDescription(QStringLiteral("Руководство пользователя prodplan"));
  text_->setTabChangesFocus(true);
  text_->setSource(QUrl(QString::fromLatin1(kGuide)), QTextDocument::MarkdownResource);
  // Within the guide a link moves to its section; the window opens nothing outside it.
  connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (!url.hasFragment()) return;
    const QString wanted = url.fragment(QUrl::FullyDecoded);
    const QTextDocument* document = text_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      if (block.blockFormat().headingLevel() > 0 && AnchorOf(block.text()) == wanted) {
        ShowSection(block.text());
        return;
      }
    }
  });

  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  close_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addLayout(buttons);
  resize(760, 640);
  text_->viewport()->installEventFilter(this);
  text_->setFocus();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_->viewport() && event->type() == QEvent::Resize) {
    const QTextBlock top = text_->cursorForPosition(QPoint(0, 0)).block();
    FitPictures(text_);
    if (top.isValid()) {
      const QRectF place = text_->document()->documentLayout()->blockBoundingRect(top);
      text_->verticalScrollBar()->setValue(static_cast<int>(place.top()));
    }
  }
  return QDialog::eventFilter(watched, event);
}

void HelpWindow::ShowSection(const QString& heading) {
  const QTextBlock block = HeadingBlock(text_->document(), heading);
  QScrollBar* bar = text_->verticalScrollBar();
  if (!block.isValid()) {
    bar->setValue(0);
    return;
  }
  // The cursor there too, so that the keys and a screen reader start at the section.
  text_->setTextCursor(QTextCursor(block));
  const QRectF place = text_->document()->documentLayout()->blockBoundingRect(block);
  bar->setValue(static_cast<int>(place.top()));
}

QString HelpWindow::SectionInView() const {
  const QTextCursor top = text_->cursorForPosition(QPoint(0, 0));
  for (QTextBlock block = top.block(); block.isValid(); block = block.previous()) {
    if (block.blockFormat().headingLevel() > 0) return block.text();
  }
  return {};
}

void HelpWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitToScreen(this, true, true);
  RefitOnceFramed(this, true);
}

HelpWindow* OpenHelp(QWidget* front, const QString& heading) {
  static QPointer<HelpWindow> open;
  if (open && open->parentWidget() != front) delete open;
  if (!open) open = new HelpWindow(front);
  open->show();
  open->raise();
  open->activateWindow();
  // Laid out at its width once shown: the section's place is known from then on.
  open->ShowSection(heading);
  QTimer::singleShot(0, open, [window = open, heading] {
    if (window) window->ShowSection(heading);
  });
  return open;
}

QShortcut* AddHelpKey(QWidget* window, const char* heading) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, window,
                   [window, heading] { OpenHelp(window, QString::fromUtf8(heading)); });
  return key;
}
