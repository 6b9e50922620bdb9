// The controls and the top row that every data-entry screen builds alike.
#pragma once

#include <QString>
#include <Qt>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace zm {

// The screen's title "lblTitle": centred, bold, 1.3 times the usual size.
QLabel *MakeScreenTitle(const QString &text, QWidget *parent = nullptr);

// The form's title "lblTaxZemra" above the client summary: bold, at the right.
QLabel *MakeFormTitle(const QString &text, QWidget *parent = nullptr);

// A coloured band across the top of a group box: bold, 22 pixels high.
QLabel *MakeScreenHeader(const char *name, const QString &text, QWidget *parent = nullptr);

// A screen's push button (Prev, Next, Close, ...), at least 80 pixels wide.
QPushButton *MakeScreenButton(const char *name, const char *caption, Qt::FocusPolicy focus = Qt::StrongFocus,
                              QWidget *parent = nullptr);

// A small flat button with a bold glyph at the top right ("?", "i"); never
// takes the focus.
QToolButton *MakeCornerButton(const char *name, const char *glyph, QWidget *parent = nullptr);

// The top row: the title, the form's title above the client summary, then the
// help and About buttons.
QHBoxLayout *MakeScreenTop(QLabel *title, QLabel *formTitle, QLabel *summary, QToolButton *help,
                           QToolButton *about);

}  // namespace zm
