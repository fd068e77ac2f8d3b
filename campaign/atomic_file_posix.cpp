#include "atomic_file.h"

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

int NotARegularFile(const struct stat& info) { return S_ISDIR(info.st_mode) ? EISDIR : ENODEV; }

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
    file_ = path;
    if (const int error = FollowLinks(file_)) return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotRead, error, path);
    struct stat info {};
    if (::stat(file_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return ProfileWriteOutcome::Of(ProfileWriteStatus::NotAFile, NotARegularFile(info), file_);
    }

    const std::filesystem::path folder = FolderOf(file_);
    temporary_ = folder / ("." + file_.filename().string() + ".tmp");
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        Descriptor held(::open(temporary_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                               0600));
        if (held.get() < 0) {
            // A link at the temporary name (O_NOFOLLOW) is no file of ours.
            const int error = errno == ELOOP ? EEXIST : errno;
            const bool folder_at_fault = error == ENOENT || error == ENOTDIR || error == EACCES ||
                                         error == EPERM;
            return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotWrite, error, folder_at_fault ? folder : temporary_);
        }
        const bool locked = ::flock(held.get(), LOCK_EX | LOCK_NB) == 0;
        if (!locked && errno != EWOULDBLOCK) {
            return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotWrite, errno, temporary_);
        }
        // A writer before us may have renamed or removed the file we opened
        // while we waited: the hold counts only on the file that has the name.
        struct stat ours {};
        struct stat named {};
        const bool current = locked && ::fstat(held.get(), &ours) == 0 &&
                             ::lstat(temporary_.c_str(), &named) == 0 && ours.st_dev == named.st_dev &&
                             ours.st_ino == named.st_ino;
        if (current) {
            if (!S_ISREG(ours.st_mode)) return ProfileWriteOutcome::Of(ProfileWriteStatus::CannotWrite, EEXIST, temporary_);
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
    if (error == ENOENT) error = 0;
    if (error != 0) {
        Release();
        bytes.clear();
        const bool not_a_file = error == EISDIR || error == ENODEV;
        return ProfileWriteOutcome::Of(not_a_file ? ProfileWriteStatus::NotAFile : ProfileWriteStatus::CannotRead, error,
                      file_);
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
