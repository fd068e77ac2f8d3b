// Captions that fit their controls. The windows are laid out for Tahoma at
// 8.25 points, but the Tahomas of different systems draw different widths,
// and a wider one would cut a caption off at the edges of its button. Each
// caption that does not fit is set smaller, a quarter point at a time, until
// it does; a caption that fits keeps its font as it is.
#pragma once

class QWidget;

namespace kestavon {

// Fits the captions of the window's command buttons, labels and panels. Call
// once, after the controls are built, sized and given their fonts.
void FitCaptions(QWidget& window);

}  // namespace kestavon
