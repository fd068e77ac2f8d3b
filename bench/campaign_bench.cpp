// What writing and opening a campaign file cost, each against its floor on
// the same machine in the same run, printed as ratios at the end:
// - one generation (81 keys set and stored) onto a campaign file against one
//   atomic, flushed replacement of the final file, for an ordinary campaign
//   file, one carrying 10,000 and one carrying 100,000 foreign lines, and
//   one of 8 MB of such lines; and one of 8 MB without a single line
//   break against the one of 8 MB of lines;
// - the whole Generate Campaign command onto the window's own campaign file
//   (checks, the one read under the write's hold, the questions' answers,
//   the write and its fingerprint) against the same floor;
// - opening a 16 MB campaign file against reading its bytes.
//
// Run with repetitions, interleaved, so that a noisy machine weighs on both
// sides of a ratio alike:
//   campaign_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
#include "atomic_file.h"
#include "campaign_file.h"
#include "campaign_generation.h"
#include "campaign_reader.h"
#include "fingerprint.h"
#include "profile_text.h"
#include "sample_entries.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using kestavon::CampaignEntry;

// The tests' filled entry with both lists as long as the file holds.
CampaignEntry SampleEntry() {
    CampaignEntry entry = kestavon::testing::FilledEntry();
    entry.pilot_names.clear();
    entry.mission_files.clear();
    for (int n = 0; n < 19; ++n) entry.pilot_names.push_back("Pilot " + std::to_string(n));
    for (int n = 0; n < 51; ++n) entry.mission_files.push_back("bob" + std::to_string(n) + ".mis");
    return entry;
}

std::filesystem::path BenchRoot() {
    return std::filesystem::temp_directory_path() / ("kestavon-bench-" + std::to_string(::getpid()));
}

// A folder of its own for each use, so that one use removing its folder
// leaves the others'.
std::filesystem::path BenchFolder(const char* use) {
    const auto folder = BenchRoot() / use;
    std::filesystem::create_directories(folder);
    return folder;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A campaign file of the tests' empty entry, which a generation of the
// sample entry changes throughout.
std::string OrdinaryCampaignFile() {
    const auto folder = BenchFolder("ordinary");
    kestavon::WriteCampaignFile(kestavon::testing::EmptyEntry(), folder / "old.cmg");
    std::string bytes = ReadBytes(folder / "old.cmg");
    std::filesystem::remove_all(folder);
    return bytes;
}

// `lines` lines of a section the program does not know, as a large file
// edited by hand or by another tool might hold, before the ordinary
// campaign file: a key found by a scan from the start of the file would be
// found after all of them.
std::string WithForeignLines(std::size_t lines) {
    std::string text = "[Extra]\r\n";
    for (std::size_t n = 1; n < lines; ++n) text += "line" + std::to_string(n) + "=some value here\r\n";
    return text + OrdinaryCampaignFile();
}

// The file a generation starts from, by the benchmark's argument.
enum Start { kOrdinary, kLines10k, kLines100k, kLines8MB, kNoLineBreak8MB };

constexpr std::size_t k8MB = 8u * 1024u * 1024u;

std::string StartFile(int start) {
    switch (start) {
        case kOrdinary: return OrdinaryCampaignFile();
        case kLines10k: return WithForeignLines(10000);
        case kLines100k: return WithForeignLines(100000);
        case kLines8MB: return WithForeignLines(k8MB / 28);  // lines of 28 bytes on average
        default: return std::string(k8MB, '\0');
    }
}

// Times `work` on the file at `path` holding `before` anew each time.
template <typename Work>
void OnFreshFile(benchmark::State& state, const std::string& before, Work work) {
    const auto folder = BenchFolder("fresh");
    const auto path = folder / "bob.cmg";
    for (auto _ : state) {
        state.PauseTiming();
        WriteBytes(path, before);
        state.ResumeTiming();
        work(path);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(folder);
}

void BM_Generate(benchmark::State& state) {
    const CampaignEntry entry = SampleEntry();
    OnFreshFile(state, StartFile(static_cast<int>(state.range(0))), [&entry](const auto& path) {
        benchmark::DoNotOptimize(kestavon::WriteCampaignFile(entry, path));
    });
}

// Boxes that nobody sees: the command's only box here is its note.
class SilentServices final : public kestavon::ToolkitServices {
public:
    explicit SilentServices(std::string folder) : folder_(std::move(folder)) {}
    void ShowMessage(const std::string&, kestavon::MessageStyle) override {}
    bool Confirm(const std::string&, const std::string&) override { return true; }
    bool Offer(const std::string&, const std::string&, const std::string&) override { return true; }
    std::string ApplicationFolder() const override { return folder_; }

private:
    std::string folder_;
};

// The command as the player runs it, onto the campaign the window was filled
// from: nothing is asked, the file is read once and written once.
void BM_GenerateCommand(benchmark::State& state) {
    const CampaignEntry entry = SampleEntry();
    const std::string before = StartFile(static_cast<int>(state.range(0)));
    const auto folder = BenchFolder("command");
    std::filesystem::create_directory(folder / "Campaigns");
    const auto campaigns = kestavon::CampaignsFolderBesideProgram(folder.u8string());
    const auto path = campaigns / "bob.cmg";
    const kestavon::KnownCampaign known{path, kestavon::Fingerprint(before)};
    SilentServices services(folder.u8string());
    for (auto _ : state) {
        state.PauseTiming();
        WriteBytes(path, before);
        state.ResumeTiming();
        if (!kestavon::GenerateCampaign(entry, campaigns, services, known)) state.SkipWithError("nothing was written");
    }
    std::filesystem::remove_all(folder);
}

// The floor: the final file of a generation, stored by one atomic, flushed
// replacement of the same starting file (held, read, written, flushed and
// renamed over it), as a generation stores it.
void BM_AtomicReplace(benchmark::State& state) {
    const std::string before = StartFile(static_cast<int>(state.range(0)));
    const auto folder = BenchFolder("final");
    WriteBytes(folder / "final.cmg", before);
    kestavon::WriteCampaignFile(SampleEntry(), folder / "final.cmg");
    const std::string final_file = ReadBytes(folder / "final.cmg");
    std::filesystem::remove_all(folder);
    OnFreshFile(state, before, [&final_file](const auto& path) {
        kestavon::FileUpdate update;
        std::string old;
        update.Open(path, kestavon::kLockWait, old);
        benchmark::DoNotOptimize(update.Replace(final_file));
    });
}

// A campaign file just under the largest the program opens.
std::string LargestCampaignFile() {
    const std::size_t ordinary = OrdinaryCampaignFile().size();
    return WithForeignLines((kestavon::kLargestProfileFile - ordinary) / 30);
}

void BM_OpenLargestCampaignFile(benchmark::State& state) {
    const auto folder = BenchFolder("open");
    WriteBytes(folder / "big.cmg", LargestCampaignFile());
    for (auto _ : state) {
        const kestavon::CampaignReadOutcome outcome = kestavon::ReadCampaignFile(folder / "big.cmg");
        if (!outcome.read()) state.SkipWithError("the file was not opened");
        benchmark::DoNotOptimize(outcome);
    }
    std::filesystem::remove_all(folder);
}

// The floor: reading the file's bytes.
void BM_ReadLargestCampaignFile(benchmark::State& state) {
    const auto folder = BenchFolder("read");
    WriteBytes(folder / "big.cmg", LargestCampaignFile());
    std::string bytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kestavon::ReadWholeFile(folder / "big.cmg", bytes));
    }
    std::filesystem::remove_all(folder);
}

// Keeps the median (or with one repetition the only) wall and CPU time of
// each benchmark, and prints each task's time over its floor's at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
                times_[run.run_name.str()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        }
    }

    void PrintRatios() const {
        struct Ratio {
            const char* what;
            const char* task;
            const char* floor;
        };
        const Ratio ratios[] = {
            {"Generation onto an ordinary campaign file", "BM_Generate/0", "BM_AtomicReplace/0"},
            {"Generation onto a file with 10,000 foreign lines", "BM_Generate/1", "BM_AtomicReplace/1"},
            {"Generation onto a file with 100,000 foreign lines", "BM_Generate/2", "BM_AtomicReplace/2"},
            {"Generation onto a file with 8 MB of foreign lines", "BM_Generate/3", "BM_AtomicReplace/3"},
            {"Generation onto 8 MB without a line break, over 8 MB of lines", "BM_Generate/4", "BM_Generate/3"},
            {"The command onto an ordinary campaign file", "BM_GenerateCommand/0", "BM_AtomicReplace/0"},
            {"The command onto a file with 10,000 foreign lines", "BM_GenerateCommand/1", "BM_AtomicReplace/1"},
            {"The command onto a file with 100,000 foreign lines", "BM_GenerateCommand/2", "BM_AtomicReplace/2"},
            {"Opening a 16 MB campaign file", "BM_OpenLargestCampaignFile", "BM_ReadLargestCampaignFile"},
        };
        std::printf("\nEach task's time over its floor's:%40s wall    CPU\n", "");
        for (const Ratio& ratio : ratios) {
            const auto task = times_.find(ratio.task);
            const auto floor = times_.find(ratio.floor);
            if (task == times_.end() || floor == times_.end()) continue;
            std::printf("  %-64s %5.2f  %5.2f\n", ratio.what, task->second.first / floor->second.first,
                        task->second.second / floor->second.second);
        }
    }

private:
    std::map<std::string, std::pair<double, double>> times_;  // wall and CPU time
};

}  // namespace

BENCHMARK(BM_Generate)->DenseRange(kOrdinary, kNoLineBreak8MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtomicReplace)->DenseRange(kOrdinary, kNoLineBreak8MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateCommand)->DenseRange(kOrdinary, kLines100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLargestCampaignFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargestCampaignFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::filesystem::remove_all(BenchRoot());
    return 0;
}
