// Captions that fit their controls. The windows are laid out for Tahoma at
// 8.25 points, but the Tahomas of different systems draw different widths
// (Wine's, through Windows' text drawing, is wider than on Linux), and a
// wider one would cut a caption off at the edges of its button. Each caption
// that does not fit has its letters set closer than its font sets them, a
// quarter pixel at a time and at most a pixel, until it fits: the letters
// keep their size and their shapes, which a smaller size would not (on
// Windows it is drawn from other, poorer hand-tuned shapes). A caption that
// fits keeps its font as it is.
//
// A translated label may be longer than the English one its width was made
// for. Before its letters are set closer, such a label grows to the right
// into the room the layout leaves it: up to the gap the window keeps between
// a label and its box (as between "Player Aircraft:" and its combo box), and
// never over another control. A label that reaches under its box ("Your
// Name:") has its caption kept to that gap too.
#pragma once

class QWidget;

namespace kestavon {

// Fits the captions of the window's command buttons, labels and panels. Call
// once, after the controls are built, sized and given their fonts.
void FitCaptions(QWidget& window);

}  // namespace kestavon
