// What one Generate Campaign costs on disk: 81 profile writes onto a new
// file and onto a large existing one, against one plain write of the same
// final file as the floor.
#include "atomic_file.h"
#include "campaign_file.h"
#include "sample_entries.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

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

std::filesystem::path BenchFolder() {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kestavon-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 10,000 lines of a section the program does not know, as a large file
// edited by hand or by another tool might hold.
std::string ForeignLines() {
    std::string text = "[Extra]\r\n";
    for (int n = 0; n < 9999; ++n) text += "line" + std::to_string(n) + "=some value here\r\n";
    return text;
}

void WriteOnto(benchmark::State& state, const std::string& before) {
    const auto folder = BenchFolder();
    const auto path = folder / "bob.cmg";
    const CampaignEntry entry = SampleEntry();
    for (auto _ : state) {
        state.PauseTiming();
        if (before.empty()) {
            std::filesystem::remove(path);
        } else {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(kestavon::WriteCampaignFile(entry, path));
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(folder);
}

void BM_GenerateOntoNewFile(benchmark::State& state) { WriteOnto(state, {}); }

void BM_GenerateOntoLargeFile(benchmark::State& state) { WriteOnto(state, ForeignLines()); }

// The final file of the large case, written once: as a plain stream, and
// held, read and replaced atomically as every run of profile writes does.
std::string LargeFinalFile() {
    const auto folder = BenchFolder();
    std::ofstream(folder / "bob.cmg", std::ios::binary) << ForeignLines();
    kestavon::WriteCampaignFile(SampleEntry(), folder / "bob.cmg");
    std::string bytes = ReadBytes(folder / "bob.cmg");
    std::filesystem::remove_all(folder);
    return bytes;
}

void BM_PlainWriteOfLargeFinalFile(benchmark::State& state) {
    const std::string bytes = LargeFinalFile();
    const auto folder = BenchFolder();
    for (auto _ : state) {
        std::ofstream(folder / "bob.cmg", std::ios::binary | std::ios::trunc) << bytes;
    }
    std::filesystem::remove_all(folder);
}

void BM_AtomicWriteOfLargeFinalFile(benchmark::State& state) {
    const std::string bytes = LargeFinalFile();
    const auto folder = BenchFolder();
    std::string old;
    for (auto _ : state) {
        kestavon::FileUpdate update;
        update.Open(folder / "bob.cmg", kestavon::kLockWait, old);
        benchmark::DoNotOptimize(update.Replace(bytes));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_GenerateOntoNewFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateOntoLargeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteOfLargeFinalFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtomicWriteOfLargeFinalFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
