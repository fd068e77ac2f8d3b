// The suite's entry point: GoogleTest's own, with standard output written as
// it comes. On Windows, output into a pipe or a file is otherwise kept in a
// buffer until the program ends, so a run that ends abruptly (a crash, or
// the process killed) would show nothing of the tests that ran before.
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
