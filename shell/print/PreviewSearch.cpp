#include "shell/print/PreviewSearch.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace zm {

namespace {

const char *NotFoundStyle = "QLabel { color: #C00000; font-weight: bold; }";
const char *NotFoundBoxStyle = "QLineEdit { background: #FFD8D8; }";

// The search text as the pages hold their texts (Latin-1). A character the
// printout cannot hold is on no page, so such a text is empty and finds
// nothing; a plain conversion would turn it into "?" and find question marks.
std::string PrintedText(const QString &typed) {
  for (const QChar c : typed)
    if (c.unicode() > 0xFF) return {};
  return typed.toLatin1().toStdString();
}

}  // namespace

TPreviewSearchBar::TPreviewSearchBar(const report::TReportDocument &document, QWidget *parent)
    : QToolBar(parent), Document(document) {
  setObjectName("tbFind");
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  addWidget(new QLabel(" Find: ", this));
  ebFindText = new QLineEdit(DefaultFindText, this);
  ebFindText->setObjectName("ebFindText");
  ebFindText->setToolTip("Text to find (Ctrl+F)");
  ebFindText->setMinimumWidth(220);
  ebFindText->setMaximumWidth(320);
  ebFindText->installEventFilter(this);
  addWidget(ebFindText);

  actFind = new QAction("Find", this);
  actFind->setShortcut(QKeySequence::Find);
  actFind->setShortcutContext(Qt::WindowShortcut);
  connect(actFind, &QAction::triggered, this, [this] {
    ebFindText->setFocus(Qt::ShortcutFocusReason);
    ebFindText->selectAll();
  });
  parent->addAction(actFind);

  actFindPrevious = addAction("Find Previous");
  actFindPrevious->setToolTip("Find Previous (Shift+F3)");
  actFindPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
  actFindPrevious->setShortcutContext(Qt::WindowShortcut);
  connect(actFindPrevious, &QAction::triggered, this, [this] { FindPrevious(); });
  actFindNext = addAction("Find Next");
  actFindNext->setToolTip("Find Next (F3)");
  actFindNext->setShortcut(QKeySequence(Qt::Key_F3));
  actFindNext->setShortcutContext(Qt::WindowShortcut);
  connect(actFindNext, &QAction::triggered, this, [this] { FindNext(); });

  lblFindResult = new QLabel(this);
  lblFindResult->setObjectName("lblFindResult");
  lblFindResult->setMinimumWidth(120);
  addWidget(lblFindResult);

  // A changed text is searched afresh from the page shown.
  connect(ebFindText, &QLineEdit::textEdited, this, [this] {
    SearchedText.clear();
    Hits.clear();
    HitIndex = -1;
    lblFindResult->clear();
    ebFindText->setStyleSheet({});
    if (ShowHit) ShowHit();
  });
}

const report::TTextHit *TPreviewSearchBar::CurrentHit() const {
  return HitIndex >= 0 && HitIndex < int(Hits.size()) ? &Hits[size_t(HitIndex)] : nullptr;
}

bool TPreviewSearchBar::Find(bool forward) {
  const std::string text = PrintedText(ebFindText->text());
  if (text != SearchedText || Hits.empty()) {
    SearchedText = text;
    Hits = report::FindText(Document, text);
    HitIndex = -1;
  }
  if (Hits.empty()) {
    ShowResult(false);
    return false;
  }
  const int count = int(Hits.size());
  const int page = CurrentPage ? CurrentPage() : 0;
  const bool shownOnPage = HitIndex >= 0 && Hits[size_t(HitIndex)].Page == page;
  if (!shownOnPage) {
    // From the page shown: the first hit on it or after it, or the last on
    // it or before it.
    if (forward) {
      const auto at = std::find_if(Hits.begin(), Hits.end(), [&](auto &h) { return h.Page >= page; });
      HitIndex = at == Hits.end() ? 0 : int(at - Hits.begin());
    } else {
      const auto at = std::find_if(Hits.rbegin(), Hits.rend(), [&](auto &h) { return h.Page <= page; });
      HitIndex = at == Hits.rend() ? count - 1 : count - 1 - int(at - Hits.rbegin());
    }
  } else {
    HitIndex = (HitIndex + (forward ? 1 : count - 1)) % count;
  }
  ShowResult(true);
  return true;
}

void TPreviewSearchBar::ShowResult(bool found) {
  if (found) {
    lblFindResult->setStyleSheet({});
    lblFindResult->setText(QString(" %1 of %2").arg(HitIndex + 1).arg(Hits.size()));
    ebFindText->setStyleSheet({});
  } else {
    lblFindResult->setStyleSheet(NotFoundStyle);
    lblFindResult->setText(QString(" ") + NotFoundText);
    ebFindText->setStyleSheet(NotFoundBoxStyle);
    QApplication::beep();
  }
  if (ShowHit) ShowHit();
}

bool TPreviewSearchBar::eventFilter(QObject *watched, QEvent *event) {
  if (watched != ebFindText) return QToolBar::eventFilter(watched, event);
  // Entering the box selects its text, so that typing replaces it.
  if (event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, ebFindText, [box = ebFindText] { box->selectAll(); });
  // Enter finds the next hit, Shift+Enter the previous one.
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Find(!(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return QToolBar::eventFilter(watched, event);
}

}  // namespace zm
