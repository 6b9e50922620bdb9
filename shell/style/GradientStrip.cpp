/*
 * Paints the widget as side-by-side colour bands, blending from the start colour in the first to
 * the end colour in the last.
 */
#include "shell/style/GradientStrip.h"

#include <QPainter>

namespace zm {

TGradientStrip::TGradientStrip(QWidget *parent) : QWidget(parent) {}

void TGradientStrip::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const int steps = ColorSteps > 0 ? ColorSteps : 1;
  const QColor a = ToQColor(StartColor), b = ToQColor(EndColor);
  for (int i = 0; i < steps; ++i) {
    // Multiplying before dividing leaves no gaps: at width 50 with 20 steps, band 0 covers 0 to 2
    // and band 1 covers 2 to 5.
    const int x0 = width() * i / steps, x1 = width() * (i + 1) / steps;
    // A single band takes the start colour, which avoids dividing by zero.
    const double t = steps == 1 ? 0.0 : double(i) / (steps - 1);
    const QColor c(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                   int(a.blue() + (b.blue() - a.blue()) * t));
    painter.fillRect(x0, 0, x1 - x0, height(), c);
  }
}

}  // namespace zm
