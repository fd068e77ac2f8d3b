#include "window_font.h"

#include "design_scale.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kestavon {

namespace {

// Only Windows' own Tahoma is hinted by hand for the design size. Elsewhere
// the Tahoma at hand is Wine's stand-in: on Linux the one fallback_fonts.h
// registers, and under Wine (or Proton) the one Wine gives the Windows
// program, whose crisp forms at that size break letters apart ("м" as a
// hook, "ři" as one letter). Both are drawn from their outlines, which need
// smoothing at every size.
bool CrispAtDesignScale() {
#ifdef Q_OS_WIN
    static const bool under_wine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return !under_wine;
#else
    return false;
#endif
}

// Where the Tahoma at hand has no bold face of its own (Wine's stand-in), the
// font engine draws bold by thickening the regular outlines, each letter by
// a twenty-fourth of the font's size, without moving the letters apart:
// they are set that much further apart here, as a bold face would set them,
// so that no stroke runs into the next letter ("\u0165t").
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kThickenedBoldSpacing = kWindowFontPointSize * kPixelsPerPoint / 24.0;

// Windows always has Tahoma's bold face, and draws it when bold is asked
// for, though Qt's list of the family's styles there names no "Bold".
bool BoldIsThickened() {
#ifdef Q_OS_WIN
    return false;
#else
    return !QFontDatabase::styles(QString::fromLatin1(kWindowFontFamily))
                .contains(QStringLiteral("Bold"));
#endif
}

}  // namespace

QFont WindowFont(bool bold) {
    QFont font(QString::fromLatin1(kWindowFontFamily));
    font.setPointSizeF(kWindowFontPointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Latin text is set glyph by glyph, without the OpenType shaper and its
    // pair kerning: start-up never loads it.
    if (CrispAtDesignScale() && AtDesignScale()) {
        // Crisp and unsmoothed, as Windows draws its own Tahoma at the size
        // it was hand-tuned for and as these windows have always looked.
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
        font.setHintingPreference(QFont::PreferFullHinting);
    } else {
        // Smoothed outlines, placed at the font's own advances, which keeps
        // the letter spacing even at every scale; bold is the same outlines
        // thickened where the font has no bold face of its own.
        font.setStyleStrategy(
            QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
        font.setHintingPreference(QFont::PreferVerticalHinting);
    }
    if (bold && BoldIsThickened()) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, kThickenedBoldSpacing);
    }
    return font;
}

}  // namespace kestavon
