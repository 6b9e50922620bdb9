/*
 * Builds the labels, buttons and top row of a screen with uniform fonts, sizes and object names.
 * The functions keep no state: each returns a new object, which belongs to the given parent.
 * Without a parent, the caller owns it until a layout or widget adopts it.
 */
#include "shell/screens/ScreenControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zm {

QLabel *MakeScreenTitle(const QString &text, QWidget *parent) {
  auto *title = new QLabel(text, parent);
  title->setObjectName("lblTitle");
  title->setAlignment(Qt::AlignCenter);
  title->setFixedHeight(30);
  title->setMinimumWidth(160);
  QFont font = title->font();
  font.setBold(true);
  // Scales the inherited size, so 10 points become 13. This needs a font sized in points, as
  // pointSizeF is -1 for one sized in pixels.
  font.setPointSizeF(font.pointSizeF() * 1.3);
  title->setFont(font);
  return title;
}

QLabel *MakeFormTitle(const QString &text, QWidget *parent) {
  auto *title = new QLabel(text, parent);
  title->setObjectName("lblTaxZemra");
  title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont font = title->font();
  font.setBold(true);
  title->setFont(font);
  return title;
}

QLabel *MakeScreenHeader(const char *name, const QString &text, QWidget *parent) {
  auto *header = new QLabel(text, parent);
  header->setObjectName(name);
  header->setFixedHeight(22);
  header->setContentsMargins(8, 0, 8, 0);
  QFont font = header->font();
  font.setBold(true);
  header->setFont(font);
  return header;
}

QPushButton *MakeScreenButton(const char *name, const char *caption, Qt::FocusPolicy focus, QWidget *parent) {
  // Qt reads an ampersand in the caption as the mark of a keyboard shortcut.
  auto *button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFocusPolicy(focus);
  button->setMinimumWidth(80);
  return button;
}

QToolButton *MakeCornerButton(const char *name, const char *glyph, QWidget *parent) {
  auto *button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(glyph);
  QFont font = button->font();
  font.setBold(true);
  button->setFont(font);
  button->setFixedSize(24, 24);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QHBoxLayout *MakeScreenTop(QLabel *title, QLabel *formTitle, QLabel *summary, QToolButton *help,
                           QToolButton *about) {
  // Neither layout has a parent yet. The column passes to the row when added, and the widgets get
  // their parent once the row is installed in a widget.
  auto *corner = new QVBoxLayout;
  corner->setSpacing(2);
  corner->addWidget(formTitle);
  corner->addWidget(summary);
  auto *top = new QHBoxLayout;
  top->setSpacing(8);
  // Only the title has a stretch factor, so it takes the spare width.
  top->addWidget(title, 1);
  top->addLayout(corner);
  top->addWidget(help, 0, Qt::AlignTop);
  top->addWidget(about, 0, Qt::AlignTop);
  return top;
}

}  // namespace zm
