// A decorative strip filled with a gradient in a fixed number of colour
// bands, from a start colour to an end colour (left to right).
#pragma once

#include <QWidget>

#include "shell/style/ColourScheme.h"

namespace zm {

class TGradientStrip : public QWidget {
  Q_OBJECT

 public:
  explicit TGradientStrip(QWidget *parent = nullptr);

  TColor StartColor = 0;
  TColor EndColor = 0xE6EDF2;
  int ColorSteps = 20;

 protected:
  void paintEvent(QPaintEvent *event) override;
};

}  // namespace zm
