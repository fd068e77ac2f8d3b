// A TrueType font file made to draw every letter from its outlines.
//
// The stand-in Tahoma that Wine ships carries, beside its outlines, bitmaps
// hand-drawn for a few small sizes. They do not serve a program that draws
// text as a Windows player sees it:
//  - at a bitmap size the font's height is the bitmaps' own, two pixels short
//    of Windows' Tahoma, so the accents over capital letters ("Ú", "Ä", "Ř")
//    stand above the line and are cut off by the top of their control;
//  - the bold face's bitmaps of Polish and Czech letters ("ń", "Ł", "ř") are
//    drawn at regular weight, and "ř" runs into the letter after it;
//  - at any other size the font asks for its typographic heights, which
//    leave out the accents too.
// The outlines hold every letter whole. Without the bitmap tables, and with
// the heights Windows uses (the font's Windows ascent and descent, which its
// horizontal header repeats), each letter is drawn from one outline at
// every size, inside its line.
#pragma once

#include <optional>
#include <string>

namespace kestavon {

// The font file `font` (the bytes of a .ttf) without its embedded bitmaps
// (the tables EBLC, EBDT, EBSC and "BDF "), and with the flag that asks for
// typographic heights cleared. Nothing when the bytes are not a TrueType
// font with an OS/2 table.
std::optional<std::string> OutlinesOnly(std::string font);

}  // namespace kestavon
