// A windowless label that paints text lines with inline markup. Tags between
// '<' and '>' (items separated by ';') set the font, colour, pen position,
// alignment and line spacing, select the section of the text shown, mark
// runs as clickable hot spots (J jump, G screen) and ask the owner for text
// (V), a colour (c) or whether the rest of a line is shown (v). A line that
// starts with ';' is a comment. A '<' without a '>' after it is drawn as text.
#pragma once

#include <QColor>
#include <QCursor>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace zm {

class TTextLbl;

enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

using TJumpEvent = std::function<void(TTextLbl *Sender, int JumpID)>;
using TScreenEvent = std::function<void(TTextLbl *Sender, int ScreenID)>;
// The text to insert in place of a V tag.
using TScreenTagEvent = std::function<void(TTextLbl *Sender, int ScreenTagID, QString &Tag)>;
// Whether the rest of the line after a v tag is shown (Pass comes in True).
using TCheckTagEvent = std::function<void(TTextLbl *Sender, int CheckTagID, bool &Pass)>;
using TColorTagEvent = std::function<void(TTextLbl *Sender, int ColorTagID, QColor &TagColor)>;
using TLabelNotifyEvent = std::function<void(TTextLbl *Sender)>;
using TLabelMouseEvent = std::function<void(TTextLbl *Sender, QMouseEvent *Event)>;

class TTextLbl : public QWidget {
  Q_OBJECT

 public:
  // A run of text painted while a jump or screen id was set: its pen
  // position and the position plus the run's width and height.
  struct THotSpot {
    int ID;
    int Left, Top, Right, Bottom;
  };

  explicit TTextLbl(QWidget *parent = nullptr);

  const QStringList &Text() const { return FText; }
  void SetText(const QStringList &Value);
  // Line advance in tenths of the height of "H".
  int LineSpacing() const { return FLineSpacing; }
  void SetLineSpacing(int Value);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int Value);
  // The section being painted (changed by s tags; 999: every section).
  int Section() const { return FSection; }
  void SetSection(int Value) { FSection = Value; }
  int CurrentSection() const { return FCurrentSection; }
  void SetCurrentSection(int Value);
  bool CalculateHeight() const { return FCalculateHeight; }
  void SetCalculateHeight(bool Value);
  int BottomMargin() const { return FBottomMargin; }
  void SetBottomMargin(int Value);
  // Distance kept from the parent's bottom edge; -1: none.
  int ParentBottomMargin() const { return FParentBottomMargin; }
  void SetParentBottomMargin(int Value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  // Background colour (invalid: the parent's window colour) and font colour.
  QColor Color() const { return FColor; }
  void SetColor(const QColor &Value);
  QColor FontColor() const { return FFontColor; }
  void SetFontColor(const QColor &Value);

  // Takes the base font size and the font colour that the reset and c0
  // tags return to, and the cursor outside hot spots.
  void Loaded();
  // The form's scaling by Multiplier / Divisor (positions and font sizes).
  void ChangeScale(int Multiplier, int Divisor);

  // The ids of the hot spot under the mouse (after a mouse move).
  int JumpID() const { return FJumpID; }
  int ScreenID() const { return FScreenID; }
  const std::vector<THotSpot> &JumpSpots() const { return FJumpSpots; }
  const std::vector<THotSpot> &ScreenSpots() const { return FScreenSpots; }

  // The extent of the laid-out text (80 x 40 without text), for layouts.
  QSize sizeHint() const override;

  TLabelNotifyEvent OnClick;
  TLabelNotifyEvent OnDblClick;
  TLabelMouseEvent OnMouseDown;
  TLabelMouseEvent OnMouseMove;
  TLabelMouseEvent OnMouseUp;
  TJumpEvent OnJumpClick;
  TScreenEvent OnScreenClick;
  TScreenTagEvent OnScreenTag;
  TCheckTagEvent OnCheckTag;
  TColorTagEvent OnColorTag;

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  struct TPen;
  // Both layout passes (the first only processes the tags); the second
  // records the hot spots and draws when a painter is given.
  void Refresh(QPainter *Painter);
  // Answers the pen's final y.
  int LayOut(QPainter *Painter, bool Drawing);
  void ProcessTag(TPen &Pen, const QString &Tag, QString &Rest);
  void OutputRun(TPen &Pen, const QString &Run);
  int BevelInset() const;
  bool SectionShown() const { return FSection == FCurrentSection || FSection == 999; }
  void DrawBevels(QPainter &Painter);

  QStringList FText;
  std::vector<THotSpot> FJumpSpots;
  int FJumpID = 0;
  std::vector<THotSpot> FScreenSpots;
  int FScreenID = 0;
  int FLineSpacing = 10;
  QCursor FSavedCursor;
  TBevelCut FBevelInner = TBevelCut::bvNone;
  TBevelCut FBevelOuter = TBevelCut::bvNone;
  int FBevelWidth = 1;
  int FBaseFontSize = 0;
  int FSection = 1;
  int FCurrentSection = 1;
  bool FCalculateHeight = false;
  int FBottomMargin = 3;
  int FParentBottomMargin = -1;
  QColor FSavedFontColor;
  double FScale = 1.0;
  double FFontScale = 1.0;
  int FAvailableHeight = 0;
  bool FTransparent = false;
  QColor FColor;
  QColor FFontColor = Qt::black;
  bool FSpotsCurrent = false;
  // Set while sizeHint lays the text out: no spots, no moves, the widest pen.
  bool FMeasuring = false;
  int FMeasuredRight = 0;
};

}  // namespace zm
