// Reading a file, and holding one for a read-change-replace cycle that no
// other writer can interleave with and that a reader, a crash or a failed
// write never sees half done. Errors are errno values on every platform.
#pragma once

#include "write_outcome.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestavon {

// How long a writer waits for another one to finish with the same file.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// Reads the whole regular file at `path`, through links, into `bytes`.
// Returns 0, or the system error: ENOENT when nothing is there, and for what
// is not a regular file EISDIR (a folder), ESPIPE (a named pipe, which is
// never waited on), ENXIO (a socket) or ENODEV (a device); not_a_file.h
// names them.
int ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

// One file held for a cycle. The file is found through symbolic links: a
// link stays a link and the file it leads to is replaced, in its own
// folder; a link to a file not there yet creates that file.
//
// The hold is the file's temporary file beside it, named by TemporaryName
// (".bob.cmg.tmp" for bob.cmg), created when the cycle starts and held
// exclusively (an advisory lock on POSIX, a handle shared with nobody on
// Windows) until the replacement is renamed over the file or the cycle ends.
// So one file has at most one temporary file, even after a crash, and the
// next cycle takes it over. Failures name the file or its folder; only a
// temporary file that this user cannot take over is named itself.
class FileUpdate {
public:
    FileUpdate() = default;
    ~FileUpdate() { Release(); }
    FileUpdate(const FileUpdate&) = delete;
    FileUpdate& operator=(const FileUpdate&) = delete;

    // Starts a cycle: follows links, refuses what is not a regular file,
    // waits at most `wait` for another writer, and reads the file into
    // `bytes` (empty when it does not exist yet; the folder must). On
    // failure a temporary file it made is removed again.
    ProfileWriteOutcome Open(const std::filesystem::path& path, std::chrono::milliseconds wait,
                             std::string& bytes);

    // Ends the cycle by replacing the file with `bytes`: written to the
    // temporary file, flushed to disk and renamed over the file, which keeps
    // its permission bits (a new file gets the usual ones). A file that this
    // process may not write is refused. On failure the file is untouched and
    // the temporary file removed.
    ProfileWriteOutcome Replace(std::string_view bytes);

    // Ends the cycle without a change, removing the temporary file.
    void Release();

    bool held() const { return held_; }
    // Whether the file was there when the cycle started (read into `bytes`).
    bool found() const { return found_; }

private:
    std::filesystem::path file_;       // the file itself, links followed
    std::filesystem::path temporary_;  // its temporary file, held while held_
    std::intptr_t handle_ = -1;        // the temporary file's descriptor or handle
    bool held_ = false;
    bool found_ = false;
};

}  // namespace kestavon
