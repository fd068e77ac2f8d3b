// The core's messages pass through the installed translator before their
// parts are filled in: a translation may move the parts, the Confirm
// buttons are translated too, and the campaign file stays as in English.
#include "player_text.h"

#include "campaign_generation.h"

#include "recording_services.h"
#include "sample_entries.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestavon {
namespace {

using testing::EmptyEntry;
using testing::FilledEntry;
using testing::Fixture;
using testing::ReadBytes;
using testing::RecordingServices;
using testing::TemporaryFolder;
using testing::WriteBytes;

using Box = testing::RecordedBox;

struct FilledCase {
    const char* name;
    std::string text;
    // One or two parts; the test body has no branch for another number.
    std::vector<std::string> parts;
    std::string filled;
};

void PrintTo(const FilledCase& c, std::ostream* out) { *out << c.name; }

class FilledTest : public ::testing::TestWithParam<FilledCase> {};

TEST_P(FilledTest, PutsEachPartAtItsMark) {
    const FilledCase& c = GetParam();
    // The views point into the strings of the test parameter, which outlives this test body.
    std::vector<std::string_view> parts(c.parts.begin(), c.parts.end());
    std::string filled;
    // The parts are passed as a braced list, whose length is fixed in the source, so each count
    // needs a call of its own.
    switch (parts.size()) {
        case 1: filled = Filled(c.text, {parts[0]}); break;
        case 2: filled = Filled(c.text, {parts[0], parts[1]}); break;
        default: FAIL() << "one or two parts";
    }
    EXPECT_EQ(filled, c.filled);
}

// MarkInsideAPartStays guards against filling the marks one after another: putting in the first
// part and then searching again for %2 would also replace the one inside the path and give C:\b
// and b. A percent sign that is not followed by the number of a given part is ordinary text and
// stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilledTest,
    ::testing::Values(FilledCase{"InOrder", "%1 then %2.", {"a", "b"}, "a then b."},
                      FilledCase{"Moved", "%2 before %1", {"a", "b"}, "b before a"},
                      FilledCase{"Twice", "Delete %1, then %1 again", {"x"}, "Delete x, then x again"},
                      FilledCase{"MarkInsideAPartStays", "%1 and %2", {"C:\\%2", "b"}, "C:\\%2 and b"},
                      FilledCase{
                          "MarkWithoutAPartStays", "100% sure, %2 and %1", {"a"}, "100% sure, %2 and a"},
                      FilledCase{"PercentAtTheEnd", "%1 %", {"a"}, "a %"}),
    [](const auto& row) { return std::string(row.param.name); });

// A made-up language whose sentences put their parts elsewhere than English.
const std::map<std::string, std::string, std::less<>> kMadeUp = {
    {"You must enter a campaign name!", "Campaign name missing!"},
    {"Only the first %1 pilot names are written to the campaign file!", "Pilots beyond %1: dropped!"},
    {"You new campaign is located at: %1", "%1 <- the new campaign"},
    {"The campaign file %1 already exists and holds the campaign \"%2\".", "<%2> already in %1."},
    {" Replace it with the campaign in this window?", " Overwrite?"},
    {"Replace", "Overwrite"},
    {"Trouble encountered whe comleing the task.  Either caused by too many blank text fields or a "
     "tamped folder system.",
     "Stopped."},
    {"The folder %1 does not exist.", "No folder at %1."},
};

class TranslatedGenerationTest : public ::testing::Test {
protected:
    TranslatedGenerationTest() {
        // Generation stops with a failure note when this folder is absent, as the last test of
        // this fixture shows by removing it.
        std::filesystem::create_directory(campaigns_);
        InstallTranslator([](std::string_view english) {
            // The map's transparent comparison lets a string_view be looked up without building a
            // string. A message without an entry falls back to its English text.
            const auto found = kMadeUp.find(english);
            return found == kMadeUp.end() ? std::string(english) : found->second;
        });
    }
    // The translator is installed for the whole program, not for this object, so it must be taken
    // out again or later tests would get the made-up words.
    ~TranslatedGenerationTest() override { InstallTranslator({}); }

    std::vector<Box> Run(const CampaignEntry& entry) {
        RecordingServices services(app_.path().string());
        GenerateCampaign(entry, campaigns_, services, std::nullopt);
        questions_ = services.questions;
        return services.boxes;
    }

    std::vector<std::pair<std::string, std::string>> questions_;
    TemporaryFolder app_;
    // Members are initialized in the order of declaration, so this must stay below the folder it
    // is derived from. Both are ready before the constructor's body creates the directory.
    const std::filesystem::path campaigns_ = app_ / "Campaigns";
};

TEST_F(TranslatedGenerationTest, WarningsAndNoteAreTranslatedWithTheirParts) {
    CampaignEntry entry = EmptyEntry();
    // One name more than the 19 that are written, which is enough to raise the warning about
    // dropped pilots.
    entry.pilot_names.assign(20, "pilot");
    const std::string path = (campaigns_ / "bob.cmg").u8string();
    // The two messages about the allegiance code and the aircraft have no entry in the map and
    // therefore appear in English. In the last box the path comes first, although the English
    // sentence ends with it. The warnings do not stop the run.
    EXPECT_EQ(Run(entry), (std::vector<Box>{
                              {"Campaign name missing!", MessageStyle::Warning},
                              {"You must enter an allegiance code!", MessageStyle::Warning},
                              {"You must enter a player aircraft!", MessageStyle::Warning},
                              {"Pilots beyond 19: dropped!", MessageStyle::Warning},
                              {path + " <- the new campaign", MessageStyle::Information},
                          }));
}

TEST_F(TranslatedGenerationTest, QuestionAndItsButtonAreTranslatedAndTheFileIsTheSame) {
    const std::filesystem::path path = campaigns_ / "bob.cmg";
    // A campaign file must already be at the target path for the question to be asked.
    WriteBytes(path, Fixture("filled.cmg"));
    Run(FilledEntry());
    // The question is made of two messages that are translated separately and then joined, so the
    // second one carries its own leading space. The button's label is translated as a third
    // message.
    EXPECT_EQ(questions_, (std::vector<std::pair<std::string, std::string>>{
                              {"<Battle of Britain> already in " + path.u8string() + ". Overwrite?",
                               "Overwrite"}}));
    // The fixture holds the English result, so a translated word reaching the file would make the
    // bytes differ.
    EXPECT_EQ(ReadBytes(path), Fixture("filled.cmg"));
}

TEST_F(TranslatedGenerationTest, StopNoteAndFailureSentenceAreTranslated) {
    // This kind of remove deletes a directory only when it is empty, which it still is because
    // nothing has been generated yet.
    std::filesystem::remove(campaigns_);
    // The general note and the sentence with the cause are translated one by one and joined by a
    // line break in a single box.
    const std::vector<Box> expected{
        {"Stopped.\nNo folder at " + campaigns_.u8string() + ".", MessageStyle::Stop}};
    EXPECT_EQ(Run(FilledEntry()), expected);
}

TEST(WordsTest, WithoutATranslatorGiveTheEnglish) {
    // Installing an empty function is also how the fixture's destructor removes its translator, so
    // this checks the state that those tests leave behind.
    InstallTranslator({});
    EXPECT_EQ(Words(KESTAVON_TEXT("Kestavon", "You must enter a file name!")), "You must enter a file name!");
}

}  // namespace
}  // namespace kestavon
