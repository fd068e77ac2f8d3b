#include "atomic_file.h"

#include "not_a_file.h"
#include "temporary_name.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace kestavon {
namespace {

constexpr int kMostLinks = 40;  // hops before a chain of links counts as a loop
constexpr std::chrono::milliseconds kLockPoll{10};

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// While it lasts, a write past the file-size limit fails with EFBIG instead
// of the signal ending the program.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &saved_);
    }
    ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &saved_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction saved_ {};
};

int WriteAll(int fd, std::string_view bytes) {
    const FileSizeSignalIgnored signal_ignored;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Makes the rename itself durable; a folder that cannot be synced (some
// file systems refuse) is no reason to report the write as failed.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Follows the symbolic links at `path` to what they lead to, which need not
// exist. Returns 0 or the system error.
int FollowLinks(std::filesystem::path& path) {
    for (int hops = 0; hops < kMostLinks; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) return error.value();
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return ELOOP;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

int NotARegularFile(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (S_ISFIFO(info.st_mode)) return ESPIPE;
    if (S_ISSOCK(info.st_mode)) return ENXIO;
    return ENODEV;
}

// The longest file name the folder's file system takes.
std::size_t LongestName(const std::filesystem::path& folder) {
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : kLongestFileName;
}

// Opens the temporary file for reading and writing, creating it when it is
// not there; `made` tells which. A link at its name is not followed (ELOOP).
int OpenTemporary(const std::filesystem::path& temporary, bool& made) {
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (;;) {
        const int created = ::open(temporary.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
        if (created >= 0 || errno != EEXIST) {
            made = created >= 0;
            return created;
        }
        const int existing = ::open(temporary.c_str(), kFlags);
        // One removed between the two calls is made anew.
        if (existing >= 0 || errno != ENOENT) {
            made = false;
            return existing;
        }
    }
}

// Why the temporary file could not be opened, as the outcome of the cycle
// for `file`.
ProfileWriteOutcome Unopened(int error, const std::filesystem::path& file, const std::filesystem::path& temporary) {
    if (error == ENOENT || error == ENOTDIR) return ProfileWriteOutcome::InFolder(error, FolderOf(file));
    // Something else stands at the temporary name: a link, a folder.
    if (error == ELOOP || error == EISDIR) return ProfileWriteOutcome::InTheWay(EEXIST, file, temporary);
    if (error == EACCES || error == EPERM) {
        struct stat info {};
        if (::lstat(temporary.c_str(), &info) != 0) return ProfileWriteOutcome::InFolder(error, FolderOf(file));
        // A crashed run of another user left its temporary file, which this
        // user may not open; one of this user's own is merely in the way.
        return ProfileWriteOutcome::InTheWay(info.st_uid != ::geteuid() ? EACCES : EEXIST, file, temporary);
    }
    return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotWrite, error, file);
}

}  // namespace

int ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
    // Looked at before it is opened: opening a named pipe would wait for a
    // writer, and a device is no campaign file.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return errno;
    if (!S_ISREG(info.st_mode)) return NotARegularFile(info);

    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return errno;
    if (::fstat(file.get(), &info) != 0) return errno;
    if (!S_ISREG(info.st_mode)) return NotARegularFile(info);

    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) return 0;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

ProfileWriteOutcome FileUpdate::Open(const std::filesystem::path& path, std::chrono::milliseconds wait,
                                     std::string& bytes) {
    Release();
    bytes.clear();
    found_ = false;
    file_ = path;
    if (const int error = FollowLinks(file_)) return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotRead, error, path);
    struct stat info {};
    if (::stat(file_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return ProfileWriteOutcome::Of(ProfileWriteStatus::NotAFile, NotARegularFile(info), file_);
    }

    const std::filesystem::path folder = FolderOf(file_);
    const std::string name = file_.filename().string();
    const std::size_t longest = LongestName(folder);
    if (name.size() > longest) return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotWrite, ENAMETOOLONG, file_);
    temporary_ = folder / TemporaryName(name, longest);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        bool made = false;
        Descriptor held(OpenTemporary(temporary_, made));
        if (held.get() < 0) return Unopened(errno, file_, temporary_);
        const bool locked = ::flock(held.get(), LOCK_EX | LOCK_NB) == 0;
        if (!locked && errno != EWOULDBLOCK) {
            // A file system without locks: no writer can hold the file.
            const int error = errno;
            if (made) ::unlink(temporary_.c_str());
            return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotWrite, error, file_);
        }
        // A writer before us may have renamed or removed the file we opened
        // while we waited: the hold counts only on the file that has the name.
        struct stat ours {};
        struct stat named {};
        const bool current = locked && ::fstat(held.get(), &ours) == 0 &&
                             ::lstat(temporary_.c_str(), &named) == 0 && ours.st_dev == named.st_dev &&
                             ours.st_ino == named.st_ino;
        if (current) {
            // A named pipe or a device opened at the temporary name.
            if (!S_ISREG(ours.st_mode)) return ProfileWriteOutcome::InTheWay(EEXIST, file_, temporary_);
            handle_ = held.release();
            held_ = true;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return ProfileWriteOutcome::Of(ProfileWriteStatus::Locked, EWOULDBLOCK, file_);
        }
        if (!locked) std::this_thread::sleep_for(kLockPoll);
    }

    int error = ReadWholeFile(file_, bytes);
    found_ = error == 0;
    if (error == ENOENT) error = 0;
    if (error != 0) {
        Release();
        bytes.clear();
        return ProfileWriteOutcome::Of(IsNotAFile(error) ? ProfileWriteStatus::NotAFile : ProfileWriteStatus::CannotRead,
                                       error, file_);
    }
    return ProfileWriteOutcome::Of(ProfileWriteStatus::Set, 0, file_);
}

ProfileWriteOutcome FileUpdate::Replace(std::string_view bytes) {
    if (!held_) return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotWrite, EBADF, file_);
    const int fd = static_cast<int>(handle_);

    // A file with no write bit at all is read-only for everyone, root
    // included, as the read-only attribute is on Windows.
    struct stat old {};
    const bool replacing = ::stat(file_.c_str(), &old) == 0;
    if (replacing) {
        int refusal = 0;
        if ((old.st_mode & 0222) == 0) {
            refusal = EACCES;
        } else if (::faccessat(AT_FDCWD, file_.c_str(), W_OK, AT_EACCESS) != 0) {
            refusal = errno;
        }
        if (refusal != 0) {
            Release();
            const bool read_only = refusal == EACCES || refusal == EPERM;
            return ProfileWriteOutcome::Of(read_only ? ProfileWriteStatus::ReadOnly : ProfileWriteStatus::CannotWrite, refusal,
                          file_);
        }
    }

    int error = 0;
    if (::ftruncate(fd, 0) != 0) error = errno;
    if (error == 0 && replacing) {
        // Keep the owner too where we may: only root can give a file away,
        // and any other user's update leaves the file theirs.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {}
        if (::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    } else if (error == 0 && ::fchmod(fd, NewFileMode()) != 0) {
        error = errno;
    }
    if (error == 0) error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    ProfileWriteStatus status = ProfileWriteStatus::CannotWrite;
    if (error == 0 && ::rename(temporary_.c_str(), file_.c_str()) != 0) {
        error = errno;
        // A folder that lets us create files but not replace this one (the
        // sticky bit) makes the file read-only to us.
        if (error == EACCES || error == EPERM) status = ProfileWriteStatus::ReadOnly;
    }
    if (error != 0) {
        Release();
        return ProfileWriteOutcome::Of(status, error, file_);
    }
    // The temporary file is the campaign file now; closing it ends the hold.
    ::close(fd);
    handle_ = -1;
    held_ = false;
    SyncFolder(FolderOf(file_));
    return ProfileWriteOutcome::Of(ProfileWriteStatus::Set, 0, file_);
}

void FileUpdate::Release() {
    if (!held_) return;
    // Still ours: no one else removes or renames it while we hold it.
    ::unlink(temporary_.c_str());
    ::close(static_cast<int>(handle_));
    handle_ = -1;
    held_ = false;
}

}  // namespace kestavon
