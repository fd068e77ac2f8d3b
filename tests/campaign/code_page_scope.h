// A system code page for the time of one test, Windows-1252 again after it.
#pragma once

#ifndef _WIN32
#include "system_code_page_choice.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kestavon::testing {

class CodePageScope {
public:
    explicit CodePageScope(int code_page) { EXPECT_TRUE(UseSystemCodePage(code_page)); }
    // The code page of `locale`, as the program takes it at start.
    explicit CodePageScope(std::string_view locale) { UseLocaleCodePage(locale); }
    ~CodePageScope() { UseSystemCodePage(1252); }
    CodePageScope(const CodePageScope&) = delete;
    CodePageScope& operator=(const CodePageScope&) = delete;
};

}  // namespace kestavon::testing
#endif
