// Reading and holding files with the Windows API. Errors are reported as
// errno values, as on every other platform.
#include "atomic_file.h"

#include "not_a_file.h"
#include "temporary_name.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <windows.h>
#include <winioctl.h>

namespace kestavon {
namespace {

constexpr int kMostLinks = 40;  // hops before a chain of links counts as a loop
constexpr std::chrono::milliseconds kLockPoll{10};
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

int ErrnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            return ENOENT;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_ACCESS_DENIED:
            return EACCES;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EBUSY;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_FILE_TOO_LARGE:
            return EFBIG;
        case ERROR_CANT_RESOLVE_FILENAME:
            return ELOOP;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        default:
            return EIO;
    }
}

// Closes a handle when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { if (valid()) CloseHandle(handle_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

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

// The layout of a symbolic link's reparse data (REPARSE_DATA_BUFFER in the
// driver kit's headers).
struct SymbolicLinkData {
    ULONG ReparseTag;
    USHORT ReparseDataLength;
    USHORT Reserved;
    USHORT SubstituteNameOffset;
    USHORT SubstituteNameLength;
    USHORT PrintNameOffset;
    USHORT PrintNameLength;
    ULONG Flags;
    WCHAR PathBuffer[1];
};
constexpr ULONG kSymbolicLinkRelative = 1;

// The path the system gives for an open file, without the "\\?\" prefix.
std::filesystem::path FinalPath(HANDLE file) {
    std::wstring name(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length >= name.size()) {
        name.resize(length);
        length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    if (length == 0) return {};
    name.resize(length);
    if (name.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\\\" + name.substr(8);
    if (name.rfind(L"\\\\?\\", 0) == 0) return name.substr(4);
    return name;
}

// What the symbolic link at `path` names, read from the link itself (its
// target need not exist). Empty for a reparse point that is no such link.
std::filesystem::path LinkTarget(const std::filesystem::path& path, int& error) {
    Handle link(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!link.valid()) {
        error = ErrnoOf(GetLastError());
        return {};
    }
    std::vector<char> buffer(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD got = 0;
    if (!DeviceIoControl(link.get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, buffer.data(),
                         static_cast<DWORD>(buffer.size()), &got, nullptr)) {
        error = ErrnoOf(GetLastError());
        return {};
    }
    SymbolicLinkData data;
    std::memcpy(&data, buffer.data(), offsetof(SymbolicLinkData, PathBuffer));
    if (data.ReparseTag != IO_REPARSE_TAG_SYMLINK) return {};
    const auto* names = reinterpret_cast<const WCHAR*>(buffer.data() + offsetof(SymbolicLinkData, PathBuffer));
    std::wstring target(names + data.PrintNameOffset / sizeof(WCHAR), data.PrintNameLength / sizeof(WCHAR));
    if (target.empty()) {
        target.assign(names + data.SubstituteNameOffset / sizeof(WCHAR),
                      data.SubstituteNameLength / sizeof(WCHAR));
        if (target.rfind(L"\\??\\", 0) == 0) target.erase(0, 4);
    }
    if (data.Flags & kSymbolicLinkRelative) return path.parent_path() / target;
    return target;
}

// Follows the symbolic links at `path` to what they lead to, which need not
// exist. Returns 0 or the system error.
int FollowLinks(std::filesystem::path& path) {
    for (int hops = 0; hops < kMostLinks; ++hops) {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return 0;
        // A link to a file that exists: the system follows the whole chain.
        Handle target(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (target.valid()) {
            const std::filesystem::path final_path = FinalPath(target.get());
            if (final_path.empty()) return ErrnoOf(GetLastError());
            path = final_path;
            return 0;
        }
        // A link to a file not there yet: one hop at a time.
        int error = 0;
        const std::filesystem::path next = LinkTarget(path, error);
        if (error != 0) return error;
        if (next.empty()) return 0;
        path = next;
    }
    return ELOOP;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Another program has the file open and shares it with no one, or has a part
// of it locked: it passes once that program lets go (a virus scanner reading
// a file just written, another writer of the same file).
bool IsBusy(DWORD failure) {
    return failure == ERROR_SHARING_VIOLATION || failure == ERROR_LOCK_VIOLATION;
}

// What stands at a temporary file's name, as its attributes tell. The
// system denies access alike to a folder, a read-only file, another user's
// file, a file being deleted and a new file in a folder that refuses one;
// only the deletion passes by itself.
enum class AtTemporaryName {
    Nothing,         // nothing, or a file this process may open
    BeingDeleted,    // a file on its way out, which refuses even a look until it has gone
    NotAPlainFile,   // a folder, or a file someone marked read-only: not this program's
    OtherUsersFile,  // a file that this user may not open, left by another user's run
};

// `denied`: access to the name was just denied.
AtTemporaryName LookAt(const std::filesystem::path& temporary, bool denied) {
    const DWORD attributes = GetFileAttributesW(temporary.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return GetLastError() == ERROR_ACCESS_DENIED ? AtTemporaryName::BeingDeleted : AtTemporaryName::Nothing;
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return AtTemporaryName::NotAPlainFile;
    return denied ? AtTemporaryName::OtherUsersFile : AtTemporaryName::Nothing;
}

}  // namespace

int ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return ErrnoOf(GetLastError());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
    Handle file(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return ErrnoOf(GetLastError());
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return ENODEV;

    bytes.clear();
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) return ErrnoOf(GetLastError());
        if (got == 0) return 0;
        bytes.append(buffer, got);
    }
}

ProfileWriteOutcome FileUpdate::Open(const std::filesystem::path& path, std::chrono::milliseconds wait,
                                     std::string& bytes) {
    Release();
    bytes.clear();
    found_ = false;
    file_ = path;
    if (const int error = FollowLinks(file_)) {
        return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotRead, error, path);
    }
    const DWORD attributes = GetFileAttributesW(file_.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return ProfileWriteOutcome::Of(ProfileWriteStatus::NotAFile, EISDIR, file_);
    }

    // The hold is a handle on the temporary file that no one else may share;
    // a second writer meets a sharing violation until it is closed.
    const std::filesystem::path folder = FolderOf(file_);
    const std::u16string name = file_.filename().u16string();
    if (name.size() > kLongestFileName) {
        return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotWrite, ENAMETOOLONG, file_);
    }
    temporary_ = folder / std::filesystem::path(TemporaryName(name));
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // What stands at the temporary name is looked at before it is opened
    // too: an administrator may open a read-only file for writing.
    AtTemporaryName at = LookAt(temporary_, false);
    bool looked_again = false;
    for (;;) {
        if (at == AtTemporaryName::NotAPlainFile) return ProfileWriteOutcome::InTheWay(EEXIST, file_, temporary_);
        if (at == AtTemporaryName::OtherUsersFile) return ProfileWriteOutcome::InTheWay(EACCES, file_, temporary_);
        const HANDLE held = CreateFileW(temporary_.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (held != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<std::intptr_t>(held);
            held_ = true;
            if (GetFileType(held) != FILE_TYPE_DISK) {
                Release();
                return ProfileWriteOutcome::InTheWay(EEXIST, file_, temporary_);
            }
            break;
        }
        const DWORD failure = GetLastError();
        const bool denied = failure == ERROR_ACCESS_DENIED;
        at = denied ? LookAt(temporary_, true) : AtTemporaryName::Nothing;
        // Denied with nothing there: the folder refuses new files, unless a
        // file being deleted went between the two calls, which one more
        // try tells.
        if (denied && at == AtTemporaryName::Nothing && !std::exchange(looked_again, true)) continue;
        if (IsBusy(failure) || at == AtTemporaryName::BeingDeleted) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return ProfileWriteOutcome::Of(ProfileWriteStatus::Locked, EBUSY, file_);
            }
            std::this_thread::sleep_for(kLockPoll);
            continue;
        }
        if (at != AtTemporaryName::Nothing) continue;  // in the way, said above
        const int error = ErrnoOf(failure);
        if (error == ENOENT || error == ENOTDIR || error == EACCES) return ProfileWriteOutcome::InFolder(error, folder);
        return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotWrite, error, file_);
    }

    // The writer before us may still be closing the file it renamed into
    // place.
    int error = ReadWholeFile(file_, bytes);
    while (error == EBUSY && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kLockPoll);
        error = ReadWholeFile(file_, bytes);
    }
    found_ = error == 0;
    if (error == ENOENT) error = 0;
    if (error != 0) {
        Release();
        bytes.clear();
        return ProfileWriteOutcome::Of(
            error == EBUSY ? ProfileWriteStatus::Locked
                           : IsNotAFile(error) ? ProfileWriteStatus::NotAFile : ProfileWriteStatus::CannotRead,
            error, file_);
    }
    return ProfileWriteOutcome::Of(ProfileWriteStatus::Set, 0, file_);
}

ProfileWriteOutcome FileUpdate::Replace(std::string_view bytes) {
    if (!held_) return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotWrite, EBADF, file_);
    const HANDLE held = reinterpret_cast<HANDLE>(handle_);

    const DWORD attributes = GetFileAttributesW(file_.c_str());
    const bool replacing = attributes != INVALID_FILE_ATTRIBUTES;
    if (replacing) {
        // The read-only attribute, or access rights that let this user
        // read the file but not write it.
        bool read_only = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
        if (!read_only) {
            Handle probe(CreateFileW(file_.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
            read_only = !probe.valid() && GetLastError() == ERROR_ACCESS_DENIED;
        }
        if (read_only) {
            Release();
            return ProfileWriteOutcome::Of(ProfileWriteStatus::ReadOnly, EACCES, file_);
        }
    }

    int error = 0;
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(held, start, nullptr, FILE_BEGIN) || !SetEndOfFile(held)) {
        error = ErrnoOf(GetLastError());
    }
    if (error == 0) error = WriteAll(held, bytes);
    if (error == 0 && !FlushFileBuffers(held)) error = ErrnoOf(GetLastError());
    if (error == 0 && replacing) {
        // The replaced file's hidden, system and archive marks carry over.
        FILE_BASIC_INFO basic{};
        basic.FileAttributes = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                             FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
        if (basic.FileAttributes != 0) SetFileInformationByHandle(held, FileBasicInfo, &basic, sizeof basic);
    }
    if (error == 0) {
        // Renamed through the handle we hold, so no other writer comes
        // between the write and the rename.
        const std::wstring target = std::filesystem::absolute(file_).wstring();
        std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t));
        auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
        rename->ReplaceIfExists = TRUE;
        rename->RootDirectory = nullptr;
        rename->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
        std::memcpy(rename->FileName, target.c_str(), (target.size() + 1) * sizeof(wchar_t));
        if (!SetFileInformationByHandle(held, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()))) {
            error = ErrnoOf(GetLastError());
        }
    }
    if (error != 0) {
        Release();
        return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotWrite, error, file_);
    }
    // The temporary file is the campaign file now; closing it ends the hold.
    CloseHandle(held);
    handle_ = -1;
    held_ = false;
    return ProfileWriteOutcome::Of(ProfileWriteStatus::Set, 0, file_);
}

void FileUpdate::Release() {
    if (!held_) return;
    const HANDLE held = reinterpret_cast<HANDLE>(handle_);
    FILE_DISPOSITION_INFO removal{};
    removal.DeleteFile = TRUE;
    SetFileInformationByHandle(held, FileDispositionInfo, &removal, sizeof removal);
    CloseHandle(held);
    handle_ = -1;
    held_ = false;
}

}  // namespace kestavon
