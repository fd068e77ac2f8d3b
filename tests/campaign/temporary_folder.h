// A fresh folder per test, removed afterwards, and whole-file helpers.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace kestavon::testing {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("kestavon-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    // The error_code overload keeps the destructor from throwing when removal fails; the folder
    // then simply stays. Files with Windows' read-only attribute must have it cleared before this
    // runs, as WindowsFaultTest does in TearDown.
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // `name` is UTF-8.
    std::filesystem::path operator/(const std::string& name) const {
        return path_ / std::filesystem::u8path(name);
    }

    // Names of everything in the folder, sorted, for "nothing else was left".
    std::string Listing() const { return ListingOf(path_); }

    static std::string ListingOf(const std::filesystem::path& folder) {
        std::string names;
        std::vector<std::string> sorted;
        for (const auto& item : std::filesystem::directory_iterator(folder)) {
            sorted.push_back(item.path().filename().u8string());
        }
        // Directory iteration has no set order. Sorting by bytes puts ".bob.cmg.tmp" before
        // "bob.cmg", and an empty folder gives "".
        std::sort(sorted.begin(), sorted.end());
        for (const auto& name : sorted) names += name + "\n";
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps "\r\n" as stored. A file that cannot be opened reads as "", just like an
    // empty one.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A missing fixture also comes back as "", not as an error.
inline std::string Fixture(const std::string& name) {
    return ReadBytes(std::filesystem::path(KESTAVON_FIXTURES) / name);
}

}  // namespace kestavon::testing
