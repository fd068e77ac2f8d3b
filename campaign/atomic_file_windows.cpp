// Reading and atomically replacing files with the Windows API. Errors are
// reported as errno values, as on every other platform.
#include "atomic_file.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <windows.h>

namespace kestavon {
namespace {

int ErrnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        default:
            return EIO;
    }
}

// Closes a handle when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    void Close() {
        if (valid()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

int WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return ErrnoOf(GetLastError());
        bytes.remove_prefix(written);
    }
    return 0;
}

}  // namespace

int ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return EISDIR;
    Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return ErrnoOf(GetLastError());

    bytes.clear();
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) return ErrnoOf(GetLastError());
        if (got == 0) return 0;
        bytes.append(buffer, got);
    }
}

int ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // A new name beside the file: "<name>.<process>.<n>.tmp".
    std::filesystem::path temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = path;
        temporary += L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
                     std::to_wstring(attempt) + L".tmp";
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD failure = GetLastError();
        if (created == INVALID_HANDLE_VALUE && (failure != ERROR_FILE_EXISTS || attempt == 100)) {
            return ErrnoOf(failure);
        }
    }
    Handle file(created);

    int error = WriteAll(file.get(), bytes);
    if (error == 0 && !FlushFileBuffers(file.get())) error = ErrnoOf(GetLastError());
    file.Close();
    if (error == 0) {
        // ReplaceFileW keeps the old file's attributes and access rights;
        // a file that is not there yet is simply moved into place.
        const bool replaced =
            GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES
                ? ReplaceFileW(path.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                               nullptr, nullptr)
                : MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH);
        if (!replaced) error = ErrnoOf(GetLastError());
    }
    if (error != 0) DeleteFileW(temporary.c_str());
    return error;
}

}  // namespace kestavon
