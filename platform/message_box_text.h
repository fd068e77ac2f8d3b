// The text of a message box laid out so that it breaks between words only:
// a file path stays whole on one line, however many slashes it holds.
#pragma once

class QMessageBox;
class QString;

namespace kestavon {

// Gives `box` the plain text `text`, its long lines broken at blanks into
// lines of the width Qt gives a box of sentences, or of the widest word or
// path where that is wider, up to the widest box the screen allows. The box
// is made as wide as the widest line, so that it breaks no line anywhere
// else: a word or a path stays whole unless it is wider than the screen
// allows. The text shown is the text given with some blanks turned into
// line breaks, and nothing added. Without the label Qt names
// "qt_msgbox_label" the box keeps `text` as it lays it out itself.
void SetTextBrokenAtBlanks(QMessageBox& box, const QString& text);

}  // namespace kestavon
