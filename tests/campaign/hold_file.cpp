// Holds a file open as another program may while Kestavon writes it:
//
//   hold_file unshared PATH   opens PATH shared with nobody (an editor, the
//                             simulator, a virus scanner reading it)
//   hold_file deleting PATH   opens PATH and marks it for deletion, so that
//                             it is on its way out until this program ends
//                             (a writer that has just finished with it)
//
// Prints "held" once it holds the file, or "failed" when it cannot, and
// keeps the file until its standard input ends.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 3) return 2;
    const bool deleting = std::wcscmp(arguments[1], L"deleting") == 0;
    const HANDLE file =
        deleting ? CreateFileW(arguments[2], GENERIC_READ | DELETE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)
                 : CreateFileW(arguments[2], GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    bool held = file != INVALID_HANDLE_VALUE;
    if (held && deleting) {
        FILE_DISPOSITION_INFO removal{};
        removal.DeleteFile = TRUE;
        held = SetFileInformationByHandle(file, FileDispositionInfo, &removal, sizeof removal) != 0;
    }
    std::printf(held ? "held\n" : "failed\n");
    std::fflush(stdout);
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
    }
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return held ? 0 : 1;
}
