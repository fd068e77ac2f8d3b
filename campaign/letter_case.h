// Letter case of the characters that campaign files may hold in their
// names: the letters of the Windows code pages the program writes.
#pragma once

namespace kestavon {

// The lower-case letter of an upper-case one; any other character as it is.
char32_t FoldCase(char32_t cp);

}  // namespace kestavon
