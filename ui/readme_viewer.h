// View Readme: the note to read the guide thoroughly, then the player's
// guide opened on the desktop, in the program's language where there is
// one, and a warning that says which file and why when it cannot be.
#pragma once

#include "document_opener.h"
#include "toolkit_services.h"

class QObject;

namespace kestavon {

// The guide lies beside the executable and is opened from there, wherever
// the program was started: in the program's language as readme_<code>.doc
// (readme_ru.doc) when that file is there, otherwise the English
// readme.doc. Only when there is no readme.doc beside the program is one
// looked for in the working directory. The desktop's answer may come later;
// it is told only while `owner` lives.
void ViewReadme(ToolkitServices& services, const DocumentOpener& opener, const QObject& owner);

}  // namespace kestavon
