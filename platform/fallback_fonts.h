// The windows are drawn in Tahoma. Where the system has no Tahoma, the
// metric-compatible one that Debian ships with fonts-wine (in a folder that
// fontconfig does not scan) is registered with the program, so captions
// keep the widths the windows were laid out for. Its regular face alone is
// registered, drawn from its outlines only (outline_font.h): its bold face's
// outlines are as thin as the regular ones, so bold text is the regular
// outlines thickened by the font engine, at every scale and in every
// language alike.
#pragma once

namespace kestavon {

// Call after the QGuiApplication exists, before any text is drawn; any
// thread may. Returns whether a font named Tahoma is available afterwards.
bool EnsureTahoma();

}  // namespace kestavon
