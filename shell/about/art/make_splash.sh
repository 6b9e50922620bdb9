#!/bin/sh
# Draws the About box's splash picture (450 x 321) with ImageMagick:
#   shell/about/art/make_splash.sh shell/about/splash.png
# The text of the box is laid over the light lower part by the program.
set -eu
out=${1:-splash.png}
convert -size 450x321 gradient:'#FFFFFF'-'#E6EDF2' \
  \( -size 450x92 gradient:'#16325C'-'#24507F' \) -geometry +0+0 -composite \
  -fill '#2E8C8C' -draw 'rectangle 0,92 450,95' \
  -fill 'rgba(255,255,255,0.08)' -draw 'circle 390,20 470,20' \
  -fill 'rgba(255,255,255,0.92)' -draw 'roundrectangle 24,22 58,66 4,4' \
  -fill '#24507F' -draw 'polygon 48,22 58,32 48,32' \
  -stroke '#2E8C8C' -strokewidth 3 -fill none -draw 'polyline 31,47 38,55 52,36' \
  -stroke none -fill '#FFFFFF' -font Liberation-Sans-Bold -pointsize 24 -annotate +72+51 'Tax Zemra' \
  -fill '#BFD3E6' -font Liberation-Sans -pointsize 12 -annotate +73+70 'Practice software for Australian tax agents' \
  -fill '#2E8C8C' -draw 'rectangle 0,315 450,321' \
  -fill '#9FB2C2' -font Liberation-Sans -pointsize 10 -annotate +330+306 'Pellam Zemra' \
  -depth 8 -strip "$out"
