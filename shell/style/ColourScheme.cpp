/*
 * Holds the fixed colour table and applies it to widgets through their palettes. The Apply
 * routines pick entries from the table and pass them to the two setters, or to a calendar's text
 * formats. ToQColor and FromQColor translate at the border with Qt, since the table stores blue in
 * the high byte and red in the low one.
 */
#include "shell/style/ColourScheme.h"

#include "shell/controls/EsDateEdit.h"

#include <QCalendarWidget>
#include <QColor>
#include <QPalette>
#include <QTextCharFormat>
#include <QWidget>

namespace zm {

// The values are matched to the fields by position; the names in the comments are not checked, so
// the order must follow TColourScheme.
const TColourScheme ColourScheme = {
    /*NavigatorColour*/ 0x9D7865,
    /*NavigatorFontColour*/ 0xFFFFFF,
    /*TitleColour*/ 0x9D7865,
    /*TitleFontColour*/ 0xFFFFFF,
    /*HeaderColour*/ 0x996633,
    /*HeaderFontColour*/ 0xFFFFFF,
    /*PanelColour*/ 0xFFFFFF,
    /*CalendarDaysColour*/ 0x800000,
    /*CalendarWeekendColour*/ 0x808000,
};

// 0x9D7865 becomes red 0x65, green 0x78 and blue 0x9D.
QColor ToQColor(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

TColor FromQColor(const QColor &c) {
  // Alpha is dropped, so a translucent colour comes back from ToQColor as opaque.
  return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

void SetControlColour(QWidget *control, TColor colour) {
  QPalette pal = control->palette();
  const QColor qc = ToQColor(colour);
  // Widgets differ in the role they paint their background with: a label uses Window, a text field
  // Base and a push button Button.
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    pal.setColor(role, qc);
  control->setPalette(pal);
  // Without this a plain label would leave its background unpainted and the new colour would not
  // show.
  control->setAutoFillBackground(true);
}

void SetControlFontColour(QWidget *control, TColor colour) {
  QPalette pal = control->palette();
  const QColor qc = ToQColor(colour);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(role, qc);
  control->setPalette(pal);
}

// Window is one of the roles SetControlColour sets, so this reads back the colour given there.
TColor ControlColour(const QWidget *control) { return FromQColor(control->palette().color(QPalette::Window)); }

TColor ControlFontColour(const QWidget *control) {
  return FromQColor(control->palette().color(QPalette::WindowText));
}

void ApplyTitleColours(QWidget *control) {
  SetControlColour(control, ColourScheme.TitleColour);
  SetControlFontColour(control, ColourScheme.TitleFontColour);
}

void ApplyHeaderColours(QWidget *control) {
  SetControlColour(control, ColourScheme.HeaderColour);
  SetControlFontColour(control, ColourScheme.HeaderFontColour);
}

void ApplyPanelColour(QWidget *control) { SetControlColour(control, ColourScheme.PanelColour); }

void ApplyCalendarColours(QCalendarWidget *calendar) {
  QTextCharFormat days;
  days.setForeground(ToQColor(ColourScheme.CalendarDaysColour));
  QTextCharFormat weekend;
  weekend.setForeground(ToQColor(ColourScheme.CalendarWeekendColour));
  // Qt numbers the days from Monday = 1 to Sunday = 7, so the loop covers the whole week.
  for (int d = Qt::Monday; d <= Qt::Sunday; ++d) {
    const auto day = Qt::DayOfWeek(d);
    const bool isWeekend = day == Qt::Saturday || day == Qt::Sunday;
    calendar->setWeekdayTextFormat(day, isWeekend ? weekend : days);
  }
}

void ApplyCalendarColours(TEsCustomDateEdit *edit) {
  edit->SetPopupCalColors({ToQColor(ColourScheme.CalendarDaysColour), ToQColor(ColourScheme.CalendarWeekendColour)});
}

}  // namespace zm
