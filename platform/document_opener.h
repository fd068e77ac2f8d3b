// Asking the desktop to open a document with the program it associates with
// it, and hearing whether it could. The windows take an opener so that
// tests can record the request and answer it.
#pragma once

#include <functional>

#include <QString>

namespace kestavon {

// Told once what became of a request: an empty text when the desktop has
// opened the document or is opening it, otherwise why it could not, in
// words that end a sentence ("no program on this computer can open it").
using DocumentAnswer = std::function<void(const QString& failure)>;

// Asks for the document at `path` to be opened. The answer may come before
// it returns or later, from the event loop.
using DocumentOpener = std::function<void(const QString& path, DocumentAnswer answer)>;

// Hands the document to the desktop: on Windows the shell's "open" verb,
// which answers at once; elsewhere xdg-open, which answers when it ends and,
// on a desktop without a session of its own, not before the program it
// started has ended.
void OpenWithDesktop(const QString& path, DocumentAnswer answer);

}  // namespace kestavon
