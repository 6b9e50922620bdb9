// What the main window does to the controls of a screen it hosts: wires the
// screen's standard buttons to its own requests, puts the focus on the
// first control, and paints titles, headers, group boxes and calendars in
// the colour scheme.
#pragma once

class QAbstractButton;
class QObject;
class QWidget;

namespace zm {

// Whether the screen gave the button a click handler of its own.
bool HasClickHandler(const QAbstractButton *button);

// Over the screen's controls, names compared without regard to case: push
// buttons btnClose, btnPrev and btnNext post WM_CLOSE, WM_PREVSCREEN and
// WM_NEXTSCREEN (wParam 0) to the main window; tool buttons btnAbout and
// btnHelp post WM_SHOWABOUT and WM_SHOWHELPCONTENTS. A button with a click
// handler of its own keeps it. btnAbout always gets the hint "About Tax
// Zemra DI Form".
void WireChildButtons(QWidget *screen, QObject *mainWindow);

// Takes the container's first child in tab order (tab order 0) when it is
// visible and enabled; goes on inside it when it is a panel or a group box,
// else gives it the focus. Only controls that can hold the focus, panels and
// group boxes take part (labels do not). Nothing found: the focus stays.
void FocusFirstControl(QWidget *container);

// Over the screen's controls: a label named lblTitle gets the title
// colours, another label whose name begins with "lbl" and ends with
// "Header" the header colours, a group box the panel colour, and a date
// edit's popup calendar (any calendar of the screen) the calendar colours.
void StyleChildControls(QWidget *screen);

}  // namespace zm
