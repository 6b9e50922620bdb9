// The module's fixed window colours and the routines that paint a title
// label, a group header label, a panel and a date edit's popup calendar in
// them. Colours are 0x00BBGGRR values as the hub's windows keep them.
#pragma once

#include <cstdint>

class QColor;
class QWidget;
class QCalendarWidget;

namespace zm {

class TEsCustomDateEdit;

using TColor = uint32_t;  // 0x00BBGGRR

struct TColourScheme {
  TColor NavigatorColour;
  TColor NavigatorFontColour;
  TColor TitleColour;
  TColor TitleFontColour;
  TColor HeaderColour;
  TColor HeaderFontColour;
  TColor PanelColour;
  TColor CalendarDaysColour;
  TColor CalendarWeekendColour;
};

// Filled once at program start; never changes.
extern const TColourScheme ColourScheme;

QColor ToQColor(TColor colour);
TColor FromQColor(const QColor &colour);

// A control's background colour and its font colour.
void SetControlColour(QWidget *control, TColor colour);
void SetControlFontColour(QWidget *control, TColor colour);
TColor ControlColour(const QWidget *control);
TColor ControlFontColour(const QWidget *control);

void ApplyTitleColours(QWidget *control);
void ApplyHeaderColours(QWidget *control);
void ApplyPanelColour(QWidget *control);
// The popup calendar of a date edit: day numbers and weekend days.
void ApplyCalendarColours(QCalendarWidget *calendar);
// The same for a date edit: its popup calendar takes the two colours
// whenever it opens.
void ApplyCalendarColours(TEsCustomDateEdit *edit);

}  // namespace zm
