// Asking the desktop to open a document with the application it associates
// with it. The windows take an opener so that tests can record the request.
#pragma once

#include <functional>

#include <QString>

namespace kestavon {

using DocumentOpener = std::function<void(const QString& path)>;

// Hands the file to the desktop (on Windows the shell's "open" verb) and
// returns at once; whether a program could be found for it is not reported.
void OpenWithDesktop(const QString& path);

}  // namespace kestavon
