// The code pages the program names to the player: those it writes, in
// words, and those it declines for holding characters in two bytes.
#include "code_page_list.h"

#include <gtest/gtest.h>

namespace kestavon {
namespace {

TEST(SingleByteCodePagesInWords, JoinsRunsOfNumbers) {
    EXPECT_EQ(SingleByteCodePagesInWords("and", false), "874 and 1250 to 1258");
    EXPECT_EQ(SingleByteCodePagesInWords("or", true), "874 (Thai) or 1250 to 1258");
}

TEST(MultiByteCodePages, AreTheEastAsianOnes) {
    for (const int code_page : {932, 936, 949, 950}) EXPECT_TRUE(IsMultiByteCodePage(code_page)) << code_page;
    for (const int code_page : {874, 1250, 1252, 1258, 437, 65001, 0, 951}) {
        EXPECT_FALSE(IsMultiByteCodePage(code_page)) << code_page;
    }
}

}  // namespace
}  // namespace kestavon
