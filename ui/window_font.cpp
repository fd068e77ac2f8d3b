#include "window_font.h"

#include <QString>

namespace kestavon {

QFont WindowFont(bool bold) {
    QFont font(QString::fromLatin1(kWindowFontFamily));
    font.setPointSizeF(kWindowFontPointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // The stand-in Tahoma draws its bold from embedded bitmaps, which are used
    // only without antialiasing; crisp unsmoothed text is also how these
    // windows have always looked. Latin text is set glyph by glyph, without
    // the OpenType shaper and its pair kerning: start-up never loads it.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace kestavon
