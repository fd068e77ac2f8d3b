#include "window_font.h"

#include "design_scale.h"

#include <QString>

namespace kestavon {

QFont WindowFont(bool bold) {
    QFont font(QString::fromLatin1(kWindowFontFamily));
    font.setPointSizeF(kWindowFontPointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Latin text is set glyph by glyph, without the OpenType shaper and its
    // pair kerning: start-up never loads it.
    if (AtDesignScale()) {
        // Crisp and unsmoothed, as these windows have always looked; the
        // stand-in Tahoma draws it from its embedded bitmaps, which are used
        // only without antialiasing.
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
        font.setHintingPreference(QFont::PreferFullHinting);
    } else {
        // No bitmaps for the size: smoothed outlines, placed at the font's own
        // advances, which keeps the letter spacing even at every scale.
        font.setStyleStrategy(
            QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
        font.setHintingPreference(QFont::PreferVerticalHinting);
    }
    return font;
}

}  // namespace kestavon
