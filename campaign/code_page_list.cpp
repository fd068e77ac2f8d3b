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
        while (last + 1 < kSingleByteCodePages.size() &&
               kSingleByteCodePages[last + 1].number == kSingleByteCodePages[last].number + 1) {
            ++last;
        }
        const bool final_run = last + 1 == kSingleByteCodePages.size();
        if (!words.empty()) words += final_run ? " " + std::string(conjunction) + " " : ", ";
        words += std::to_string(kSingleByteCodePages[first].number);
        if (last != first) {
            words += " to " + std::to_string(kSingleByteCodePages[last].number);
        } else if (named) {
            words += " (" + std::string(kSingleByteCodePages[first].script) + ")";
        }
        first = last + 1;
    }
    return words;
}

}  // namespace kestavon
