/*
 * Draws lines of text with embedded tags and makes some of the text clickable. LayOut walks the
 * lines with a TPen, sending plain text to OutputRun and whatever stands between '<' and '>' to
 * ProcessTag, which changes the pen or asks the owner's handlers. The same walk serves painting,
 * measuring for sizeHint and rebuilding the spot lists. Several setters clear FSpotsCurrent, so
 * that mouseMoveEvent lays out again before it looks for a spot. A press then acts on the id that
 * the last move found.
 */
#include "shell/controls/TextLbl.h"

#include "platform/Dialogs.h"
#include "base/Text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace zm {

namespace {

enum class TRunAlignment { Left, Right, Centre };

// Delphi-style rounding of pixel values: halves to even.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// The C tag's colours 1..18 (17 and 18 are the button face and the window colour).
QColor TagColour(int index, const QPalette &palette) {
  static const QColor fixed[16] = {
      QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
      QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 128),
      QColor(192, 192, 192), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),
      QColor(255, 0, 255),   QColor(0, 255, 255), QColor(255, 255, 255), QColor(255, 255, 0)};
  if (index >= 1 && index <= 16) return fixed[index - 1];
  return index == 17 ? palette.color(QPalette::Button) : palette.color(QPalette::Base);
}

// The number of an item's argument: at most Width characters after the
// item's letter; the default (when given) for an unreadable number.
std::optional<int> ItemNumber(const QString &Item, int Width, std::optional<int> Default = std::nullopt) {
  // Characters past Width are ignored: "C123" with width 2 reads 12.
  const QByteArray arg = Item.mid(1, Width).toLatin1();
  int32_t value = 0;
  if (TryStrToInt(std::string_view(arg.constData(), static_cast<size_t>(arg.size())), value)) return value;
  return Default;
}

}  // namespace

// The state of one pass. It carries over from line to line, so a font or colour set in one line
// still holds in the next; LineShown starts afresh with each line. JumpID and ScreenID make a run
// clickable when above 0, and Spacing counts tenths of the font height, 10 being single.
struct TTextLbl::TPen {
  QPainter *Painter = nullptr;
  bool Drawing = false;
  QRect Rect;
  QFont Font;
  QColor Colour;
  int X = 0, Y = 0, Indent = 0, Spacing = 10;
  TRunAlignment Alignment = TRunAlignment::Left;
  int JumpID = 0, ScreenID = 0;
  bool LineShown = true;
};

TTextLbl::TTextLbl(QWidget *parent) : QWidget(parent) {
  setFont(QFont(QStringLiteral("Arial"), 10));
  resize(80, 40);
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  // Moves must arrive without a pressed button, or the hand cursor would not show over a spot.
  setMouseTracking(true);
  Loaded();
}

void TTextLbl::Loaded() {
  // What tags and mouse later return to: the size for '.', the colour for 'c' with 0, the cursor
  // away from the spots.
  FBaseFontSize = font().pointSize();
  FSavedFontColor = FFontColor;
  FSavedCursor = cursor();
}

void TTextLbl::ChangeScale(int Multiplier, int Divisor) {
  if (Divisor == 0) return;
  FScale = double(Multiplier) / Divisor;
  // Positions use the full scale, font sizes one cut to two decimals: 4/3 gives 1.33. Each call
  // replaces the scale and does not multiply the former one.
  FFontScale = std::trunc(FScale * 100) / 100;
  update();
}

void TTextLbl::SetText(const QStringList &Value) {
  FText = Value;
  // The spots are stale until the next Refresh, from painting or from mouseMoveEvent, whichever
  // comes first.
  FSpotsCurrent = false;
  repaint();
}

void TTextLbl::SetLineSpacing(int Value) {
  if (Value == FLineSpacing) return;
  FLineSpacing = Value;
  FSpotsCurrent = false;
  repaint();
}

void TTextLbl::SetBevelInner(TBevelCut Value) {
  FBevelInner = Value;
  FSpotsCurrent = false;
  update();
}

void TTextLbl::SetBevelOuter(TBevelCut Value) {
  FBevelOuter = Value;
  FSpotsCurrent = false;
  update();
}

void TTextLbl::SetBevelWidth(int Value) {
  FBevelWidth = Value;
  FSpotsCurrent = false;
  update();
}

void TTextLbl::SetCurrentSection(int Value) {
  if (Value == FCurrentSection) return;
  FCurrentSection = Value;
  FSpotsCurrent = false;
  update();
}

void TTextLbl::SetCalculateHeight(bool Value) {
  if (Value == FCalculateHeight) return;
  FCalculateHeight = Value;
  update();
}

void TTextLbl::SetBottomMargin(int Value) {
  if (Value == FBottomMargin) return;
  FBottomMargin = Value;
  update();
}

void TTextLbl::SetParentBottomMargin(int Value) {
  if (Value == FParentBottomMargin) return;
  FParentBottomMargin = Value;
  update();
}

void TTextLbl::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  // An opaque widget promises Qt to paint all its pixels; a transparent one must withdraw that for
  // the parent to show through.
  setAttribute(Qt::WA_OpaquePaintEvent, !Value);
  update();
}

void TTextLbl::SetColor(const QColor &Value) {
  FColor = Value;
  update();
}

void TTextLbl::SetFontColor(const QColor &Value) {
  FFontColor = Value;
  FSavedFontColor = Value;
  update();
}

void TTextLbl::changeEvent(QEvent *event) {
  // A font set on the label becomes the size the reset tag returns to.
  if (event->type() == QEvent::FontChange) {
    FBaseFontSize = font().pointSize();
    FSpotsCurrent = false;
  }
  QWidget::changeEvent(event);
}

int TTextLbl::BevelInset() const {
  // Each bevel in use adds 1 to the factor: two bevels of width 2 give 4.
  return FBevelWidth * ((FBevelInner != TBevelCut::bvNone) + (FBevelOuter != TBevelCut::bvNone));
}

// ---- layout ----

void TTextLbl::OutputRun(TPen &Pen, const QString &Run) {
  // With Drawing off nothing happens here, not even a move of X; such a pass only runs the tags
  // and advances the lines.
  if (!Pen.Drawing || !Pen.LineShown || !SectionShown() || Run.isEmpty()) return;
  const QFontMetrics fm(Pen.Font, this);
  const int width = fm.horizontalAdvance(Run);
  const int height = fm.height();
  // X is the anchor of the run: at X 200 a run 50 wide starts at 150 when right-aligned and at 175
  // when centred.
  if (Pen.Alignment == TRunAlignment::Right) Pen.X -= width;
  if (Pen.Alignment == TRunAlignment::Centre) Pen.X -= width / 2;
  if (Pen.Painter) {
    Pen.Painter->setFont(Pen.Font);
    Pen.Painter->setPen(Pen.Colour);
    // drawText wants the baseline, while Y is the top of the line.
    Pen.Painter->drawText(Pen.X, Pen.Y + fm.ascent(), Run);
  }
  // Measuring records no spots, so sizeHint leaves the lists of the last layout alone.
  if (FMeasuring) {
    FMeasuredRight = std::max(FMeasuredRight, Pen.X + width);
    Pen.X += width;
    return;
  }
  if (Pen.JumpID > 0) FJumpSpots.push_back({Pen.JumpID, Pen.X, Pen.Y, Pen.X + width, Pen.Y + height});
  if (Pen.ScreenID > 0) FScreenSpots.push_back({Pen.ScreenID, Pen.X, Pen.Y, Pen.X + width, Pen.Y + height});
  Pen.X += width;
}

void TTextLbl::ProcessTag(TPen &Pen, const QString &Tag, QString &Rest) {
  if (Tag.isEmpty()) return;
  const int inset = BevelInset();
  const auto lineHeight = [&] {
    return RoundHalfEven(QFontMetrics(Pen.Font, this).height() * Pen.Spacing / 10.0);
  };
  for (const QString &item : Tag.split(QLatin1Char(';'))) {
    if (item.isEmpty()) {
      Dialogs().Beep();
      continue;
    }
    const char16_t kind = item.at(0).unicode();
    // In a section that is not shown only 's' still counts, so that a later tag can open another
    // section.
    if (kind != 's' && !SectionShown()) continue;
    bool failed = false;
    // Without a default an unreadable number sets failed; the item then leaves the pen as it is
    // and a beep follows the switch.
    const auto number = [&](int width, std::optional<int> def = std::nullopt) {
      const std::optional<int> n = ItemNumber(item, width, def);
      if (!n) failed = true;
      return n.value_or(0);
    };
    switch (kind) {
      case '.':
        // Returns font, colour and spot ids to the label's own; alignment, spacing, indent and
        // position stay.
        Pen.Font = font();
        Pen.Font.setPointSize(std::max(1, int(std::trunc(FBaseFontSize * FFontScale))));
        Pen.Colour = FFontColor;
        Pen.JumpID = 0;
        Pen.ScreenID = 0;
        break;
      case 'A': {
        const QChar a = item.size() > 1 ? item.at(1) : QChar();
        Pen.Alignment = a == QLatin1Char('R')   ? TRunAlignment::Right
                        : a == QLatin1Char('C') ? TRunAlignment::Centre
                                                : TRunAlignment::Left;
        break;
      }
      case 'C': {
        const int n = number(2);
        if (!failed && (n < 1 || n > 18)) failed = true;
        if (!failed) Pen.Colour = TagColour(n, palette());
        break;
      }
      case 'F':
        Pen.Font.setFamily(item.mid(1, 30));
        break;
      case 'S': {
        const int size = int(std::trunc(number(3) * FFontScale));
        if (!failed && size <= 0) failed = true;
        if (!failed) Pen.Font.setPointSize(size);
        break;
      }
      case 'T': {
        const int style = number(3);
        if (!failed) {
          // The number is a set of bits: 5 is bold and underlined, 0 clears all three.
          Pen.Font.setBold(style & 1);
          Pen.Font.setItalic(style & 2);
          Pen.Font.setUnderline(style & 4);
        }
        break;
      }
      case 'L':
        Pen.Spacing = number(2, 10);
        break;
      case 'X': {
        const int n = number(4);
        if (!failed) {
          // 'X' also sets the indent at which the following lines begin; 'x' only moves the
          // current position.
          Pen.Indent = RoundHalfEven(n * FScale);
          Pen.X = Pen.Rect.left() + Pen.Indent + inset;
        }
        break;
      }
      case 'x': {
        const int n = number(4);
        if (!failed) Pen.X += RoundHalfEven(n * FScale);
        break;
      }
      case 'Y': {
        const int n = number(4);
        if (failed) break;
        // The sign is read from the text and not from n, so that -0 counts from the bottom too and
        // sets the line against the lower edge.
        if (item.size() > 1 && item.at(1) == QLatin1Char('-'))
          Pen.Y = Pen.Rect.top() + Pen.Rect.height() - std::abs(RoundHalfEven(n * FScale)) - inset - lineHeight();
        else
          Pen.Y = Pen.Rect.top() + RoundHalfEven(n * FScale) + inset;
        break;
      }
      case 'y': {
        const int n = number(4);
        if (!failed) Pen.Y += RoundHalfEven(n * FScale);
        break;
      }
      case 'J':
        Pen.JumpID = number(5, 0);
        break;
      case 'G':
        Pen.ScreenID = number(5, 0);
        break;
      case 'V': {
        const int id = number(5, 0);
        if (id != 0 && OnScreenTag) {
          QString inserted;
          OnScreenTag(this, id, inserted);
          // The inserted text goes before the rest of the line, and LayOut parses it next, tags
          // included. The later items of this tag run first.
          Rest = inserted + Rest;
        }
        break;
      }
      case 'c': {
        const int id = number(5, 0);
        if (id != 0) {
          if (OnColorTag) {
            QColor colour = Pen.Colour;
            OnColorTag(this, id, colour);
            Pen.Colour = colour;
          }
        } else {
          FFontColor = FSavedFontColor;
          Pen.Colour = FFontColor;
        }
        break;
      }
      case 'v': {
        const int id = number(5, 0);
        bool pass = true;
        if (OnCheckTag && id != 0) OnCheckTag(this, id, pass);
        Pen.LineShown = pass;
        break;
      }
      case 's':
        // The section is a member and not part of the pen, so it outlives the line and the pass.
        FSection = number(5, 1);
        break;
      default:
        break;
    }
    if (failed) Dialogs().Beep();
    if (!Pen.LineShown) return;  // the rest of the line goes, its tags too
  }
}

int TTextLbl::LayOut(QPainter *Painter, bool Drawing) {
  TPen pen;
  pen.Painter = Painter;
  pen.Drawing = Drawing;
  pen.Rect = rect();
  pen.Font = font();
  pen.Colour = FFontColor;
  pen.Spacing = FLineSpacing;
  const int inset = BevelInset();
  pen.X = pen.Rect.left() + inset;
  pen.Y = pen.Rect.top() + inset;

  // Without text the object's name stands in, and neither size nor position is changed.
  if (FText.isEmpty()) {
    if (Drawing && Painter) {
      Painter->setFont(pen.Font);
      Painter->setPen(pen.Colour);
      Painter->drawText(pen.Rect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, objectName());
    }
    return pen.Y;
  }
  for (const QString &line : FText) {
    if (line.startsWith(QLatin1Char(';'))) continue;
    pen.LineShown = true;
    QString rest = line;
    while (!rest.isEmpty() && pen.LineShown) {
      const qsizetype open = rest.indexOf(QLatin1Char('<'));
      const qsizetype close = open < 0 ? -1 : rest.indexOf(QLatin1Char('>'), open + 1);
      if (close < 0) {  // no tag, or a tag without its end: the rest is text
        OutputRun(pen, rest);
        break;
      }
      OutputRun(pen, rest.left(open));
      const QString tag = rest.mid(open + 1, close - open - 1);
      rest = rest.mid(close + 1);
      ProcessTag(pen, tag, rest);
    }
    if (pen.LineShown && SectionShown()) {
      // The font in force at the line's end gives its height; a hidden line takes none, so the
      // next one moves up.
      pen.Y += RoundHalfEven(QFontMetrics(pen.Font, this).height() * pen.Spacing / 10.0);
      pen.X = pen.Rect.left() + pen.Indent + inset;
    }
  }
  if (!Drawing || FMeasuring) return pen.Y;
  QWidget *parent = parentWidget();
  const QScreen *scr = screen();
  FAvailableHeight = scr && scr->geometry().height() > 600 ? 447 : (parent ? parent->height() : height());
  // Resized before the move below, because the new top is worked out from height().
  if (FCalculateHeight && height() != FBottomMargin + pen.Y) resize(width(), FBottomMargin + pen.Y);
  if (FParentBottomMargin != -1 && parent) {
    const int base = FScale != 1.0 ? parent->height() : FAvailableHeight;
    // With base 400, height 100 and margin 20 the top is 280. A margin of -1 turns this off.
    const int top = base - height() - FParentBottomMargin;
    if (top != y()) move(x(), top);
  }
  return pen.Y;
}

QSize TTextLbl::sizeHint() const {
  if (FText.isEmpty()) return QSize(80, 40);
  auto *self = const_cast<TTextLbl *>(this);
  const int section = FSection;
  // Measuring has to pass Drawing as true, since OutputRun returns at once otherwise. FMeasuring
  // keeps spots and geometry unchanged, and the section that tags may switch is put back
  // afterwards. The tag handlers do run.
  self->FMeasuring = true;
  self->FMeasuredRight = 0;
  const int bottom = self->LayOut(nullptr, true);
  self->FMeasuring = false;
  self->FSection = section;
  // FMeasuredRight already holds the left inset; this adds the right and the lower one.
  return QSize(FMeasuredRight + BevelInset(), bottom + BevelInset());
}

void TTextLbl::Refresh(QPainter *Painter) {
  FJumpSpots.clear();
  FScreenSpots.clear();
  FJumpID = FScreenID = 0;
  // This pass outputs nothing but runs the tags and their handlers, so the section it ends in is
  // the one the output pass starts from. Handlers therefore run twice in a Refresh.
  LayOut(nullptr, false);
  if (Painter) {
    if (!FTransparent) Painter->fillRect(rect(), FColor.isValid() ? FColor : palette().color(QPalette::Window));
  }
  FJumpSpots.clear();
  FScreenSpots.clear();
  FJumpID = FScreenID = 0;
  LayOut(Painter, true);
  if (Painter) DrawBevels(*Painter);
  FSpotsCurrent = true;
}

void TTextLbl::DrawBevels(QPainter &Painter) {
  QRect r = rect();
  // The outer bevel goes first; r shrinks by one pixel a side with each ring, so the inner one
  // lies inside it.
  for (TBevelCut cut : {FBevelOuter, FBevelInner}) {
    if (cut == TBevelCut::bvNone) continue;
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    const QColor topLeft = cut == TBevelCut::bvLowered ? shadow : highlight;
    const QColor bottomRight = cut == TBevelCut::bvLowered ? highlight : shadow;
    for (int i = 0; i < FBevelWidth && r.width() > 0 && r.height() > 0; ++i) {
      Painter.setPen(topLeft);
      Painter.drawLine(r.left(), r.top(), r.right(), r.top());
      Painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
      Painter.setPen(bottomRight);
      Painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
      Painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
      r.adjust(1, 1, -1, -1);
    }
  }
}

void TTextLbl::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  Refresh(&painter);
}

// ---- mouse ----

void TTextLbl::mouseMoveEvent(QMouseEvent *event) {
  QWidget::mouseMoveEvent(event);
  if (OnMouseMove) OnMouseMove(this, event);
  // With a null painter the lists are filled and the label may still be resized or moved, but
  // nothing is drawn.
  if (!FSpotsCurrent) Refresh(nullptr);  // the same layout as the painting
  const QPoint p = event->position().toPoint();
  const auto holds = [&](const THotSpot &s) {
    return p.x() >= s.Left && p.x() <= s.Right && p.y() >= s.Top && p.y() <= s.Bottom;
  };
  bool hit = false;
  for (const THotSpot &s : FJumpSpots)
    if (holds(s)) {
      FJumpID = s.ID;
      FScreenID = 0;
      hit = true;
      break;
    }
  // Screen spots are searched second and win over a jump spot at the same point; setting one id
  // clears the other.
  for (const THotSpot &s : FScreenSpots)
    if (holds(s)) {
      FScreenID = s.ID;
      FJumpID = 0;
      hit = true;
      break;
    }
  if (hit)
    setCursor(Qt::PointingHandCursor);
  else
    setCursor(FSavedCursor);
}

void TTextLbl::mousePressEvent(QMouseEvent *event) {
  QWidget::mousePressEvent(event);
  if (OnMouseDown) OnMouseDown(this, event);
  // The ids keep their old values when the mouse leaves a spot, so the hand shape set by the last
  // move is the sign that they still count. No button is tested: each one works a spot.
  if (cursor().shape() != Qt::PointingHandCursor) return;
  if (FJumpID > 0 && OnJumpClick) OnJumpClick(this, FJumpID);
  if (FScreenID > 0 && OnScreenClick) OnScreenClick(this, FScreenID);
}

void TTextLbl::mouseReleaseEvent(QMouseEvent *event) {
  QWidget::mouseReleaseEvent(event);
  if (OnMouseUp) OnMouseUp(this, event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick(this);
}

void TTextLbl::mouseDoubleClickEvent(QMouseEvent *event) {
  QWidget::mouseDoubleClickEvent(event);
  if (OnDblClick) OnDblClick(this);
}

}  // namespace zm
