// Prints the code page Windows is set to, so that a run of the tests under
// Wine can tell which one it had.
#include <windows.h>

#include <cstdio>

int main() {
    std::printf("%u\n", GetACP());
    return 0;
}
