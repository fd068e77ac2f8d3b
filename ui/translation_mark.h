// Marks an English text for the translations without translating it: lupdate
// finds the text and its context, and the code translates it where it shows
// it (QCoreApplication::translate). Qt's own QT_TRANSLATE_NOOP, spelt the
// same, for the tables of controls that tools/control_points.cpp also reads
// without Qt.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
