// What checking the mission list against a missions folder costs, for a
// folder of 10,000 files and a list of 51 entries (as many as a campaign
// file holds), half of them not in the folder:
// - listing the folder, its names folded into the set (done off the
//   window's thread);
// - folding the 10,000 names into the set the marks look names up in (done
//   with the listing, off the window's thread);
// - marking the 51 entries against that set (on the window's thread, at
//   every change of the list or the folder).
//
//   mission_folder_bench --benchmark_repetitions=5
#include "mission_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kFiles = 10000;
constexpr int kEntries = 51;

std::vector<std::string> FileNames() {
    std::vector<std::string> names;
    for (int n = 0; n < kFiles; ++n) names.push_back("Mission_" + std::to_string(n) + ".MIS");
    return names;
}

// Every other entry names a file of the folder, in another letter case.
std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    for (int n = 0; n < kEntries; ++n) {
        entries.push_back(n % 2 == 0 ? "mission_" + std::to_string(n * 190) + ".mis"
                                     : "absent_" + std::to_string(n) + ".mis");
    }
    return entries;
}

class Folder {
public:
    Folder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("kestavon-bench-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
        for (const std::string& name : FileNames()) std::ofstream(path_ / name) << "x";
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void ListTheFolder(benchmark::State& state) {
    const Folder folder;
    for (auto _ : state) {
        std::error_code error;
        benchmark::DoNotOptimize(kestavon::ListMissionFolder(folder.path(), error));
    }
}
BENCHMARK(ListTheFolder)->Unit(benchmark::kMillisecond);

void FoldTheNames(benchmark::State& state) {
    const std::vector<std::string> names = FileNames();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kestavon::MissionFolderListing("Missions", names));
    }
}
BENCHMARK(FoldTheNames)->Unit(benchmark::kMillisecond);

void MarkTheList(benchmark::State& state) {
    const kestavon::MissionFolderListing listing("Missions", FileNames());
    const std::vector<std::string> entries = Entries();
    if (kestavon::MissionsNotFound(entries, listing).size() != kEntries / 2) {
        state.SkipWithError("the entries are not half found");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(kestavon::MissionsNotFound(entries, listing));
    }
}
BENCHMARK(MarkTheList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
