/*
 * Tells whether a number is one of the multi-byte code pages, and puts the single-byte ones into a
 * phrase for the player, both from the tables in the header.
 */
#include "code_page_list.h"

#include <algorithm>
#include <cstddef>

namespace kestavon {

bool IsMultiByteCodePage(int code_page) {
    return std::find(kMultiByteCodePages.begin(), kMultiByteCodePages.end(), code_page) !=
           kMultiByteCodePages.end();
}

std::string SingleByteCodePagesInWords(std::string_view conjunction, bool named) {
    std::string words;
    for (std::size_t first = 0; first < kSingleByteCodePages.size();) {
        std::size_t last = first;
        // Only a number one higher than its neighbour extends the run, so the table must stay in
        // ascending order: 874 stands alone, while 1250 to 1258 become one run.
        while (last + 1 < kSingleByteCodePages.size() &&
               kSingleByteCodePages[last + 1].number == kSingleByteCodePages[last].number + 1) {
            ++last;
        }
        const bool final_run = last + 1 == kSingleByteCodePages.size();
        // The conjunction goes before the last run only, and a sole run gets none.
        if (!words.empty()) words += final_run ? " " + std::string(conjunction) + " " : ", ";
        const std::string number = std::to_string(kSingleByteCodePages[first].number);
        if (last != first) {
            words += Filled(Words(KESTAVON_TEXT("Kestavon", "%1 to %2")),
                            {number, std::to_string(kSingleByteCodePages[last].number)});
        } else {
            words += number;
            if (named) words += " (" + Words(kSingleByteCodePages[first].script) + ")";
        }
        first = last + 1;
    }
    return words;
}

}  // namespace kestavon
