// What checking a campaign costs:
// - the window's values, as Check Campaign checks them after each change:
//   19 pilots and 51 missions against a missions folder of 10,000 files,
//   with a campaign file standing under the Save As name; it runs on the
//   window's thread, whose frame is 16 ms;
// - a folder of 1,000 campaign files, as kestavon --check checks it.
//
//   campaign_check_bench --benchmark_repetitions=10

#include "campaign_check.h"
#include "campaign_file.h"
#include "mission_folder.h"
#include "sample_entries.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using kestavon::CampaignEntry;

std::filesystem::path BenchFolder(const char* use) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kestavon-check-bench-" + std::to_string(::getpid())) / use;
    std::filesystem::create_directories(folder);
    return folder;
}

CampaignEntry FullEntry() {
    CampaignEntry entry = kestavon::testing::FilledEntry();
    entry.pilot_names.clear();
    entry.mission_files.clear();
    for (int n = 0; n < 19; ++n) entry.pilot_names.push_back("Pilot " + std::to_string(n));
    for (int n = 0; n < 51; ++n) entry.mission_files.push_back("bob" + std::to_string(n * 7) + ".mis");
    return entry;
}

void BM_CheckWindowValues(benchmark::State& state) {
    std::vector<std::string> names;
    for (int n = 0; n < 10000; ++n) names.push_back("bob" + std::to_string(n) + ".mis");
    const kestavon::MissionFolderListing missions("/games/Missions", names);
    const auto campaigns = BenchFolder("campaigns");
    const CampaignEntry entry = FullEntry();
    kestavon::StoreCampaignFile(entry, campaigns / "bob.cmg");
    kestavon::CheckContext context;
    context.missions = &missions;
    context.campaigns_folder = campaigns;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kestavon::CheckEntry(entry, context));
    }
    std::filesystem::remove_all(campaigns.parent_path());
}

void BM_CheckFolderOf1000Campaigns(benchmark::State& state) {
    const auto folder = BenchFolder("folder");
    const CampaignEntry entry = FullEntry();
    for (int n = 0; n < 1000; ++n) {
        kestavon::StoreCampaignFile(entry, folder / ("c" + std::to_string(n) + ".cmg"));
    }
    for (auto _ : state) {
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            benchmark::DoNotOptimize(kestavon::CheckCampaignFile(file.path(), nullptr));
        }
    }
    std::filesystem::remove_all(folder.parent_path());
}

}  // namespace

BENCHMARK(BM_CheckWindowValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckFolderOf1000Campaigns)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
