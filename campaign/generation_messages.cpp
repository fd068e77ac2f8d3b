#include "generation_messages.h"

#include "player_text.h"
#include "system_code_page.h"
#include "utf8.h"

#ifndef _WIN32
#include "code_page_tables.h"

#include <algorithm>
#endif
#include <string_view>

namespace kestavon {
namespace {

#ifndef _WIN32
// The first code page the program writes that stores every character of
// `utf8` as its own byte; null when there is none. The tables stand in the
// order of the list.
const SingleByteCodePage* CodePageHolding(std::string_view utf8) {
    for (std::size_t i = 0; i < kCodePageTables.size(); ++i) {
        const CodePageTable& table = kCodePageTables[i];
        bool holds = true;
        for (std::size_t pos = 0; holds && pos < utf8.size();) {
            const char32_t cp = DecodeUtf8(utf8, pos);
            holds = cp < 0x80 || std::find(table.bytes, table.bytes + 0x80, cp) != table.bytes + 0x80;
        }
        if (holds) return &kSingleByteCodePages[i];
    }
    return nullptr;
}
#endif

// How the player could have the characters stored. The simulator reads the
// file in the system code page: where the program is told which, one that
// holds them; on Windows, only letters of the code page it is set to.
std::string WayOut(std::string_view unstorable) {
#ifdef _WIN32
    static_cast<void>(unstorable);
    return Words(KESTAVON_TEXT("Kestavon",
                               " The simulator reads the file in the code page Windows is set to, so the "
                               "values must be in letters it holds."));
#else
    const SingleByteCodePage* holding = CodePageHolding(unstorable);
    if (!holding) {
        return Words(KESTAVON_TEXT("Kestavon", " No code page that Kestavon writes holds them all."));
    }
    return Filled(Words(KESTAVON_TEXT("Kestavon",
                                      " To store them, start Kestavon with --code-page %1, or in a locale "
                                      "whose language uses code page %1 (%2), such as %3, and run the "
                                      "simulator in that locale too.")),
                  {std::to_string(holding->number), Words(holding->script), holding->locale});
#endif
}

}  // namespace

std::string ListedCharacters(std::string_view utf8) {
    std::string listed;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        DecodeUtf8(utf8, pos);
        if (!listed.empty()) listed += ", ";
        listed.append(utf8.substr(start, pos - start));
    }
    return listed;
}

std::string UnstorableWarning(const CampaignWriteOutcome& refused) {
    std::string text = Filled(Words(KESTAVON_TEXT("Kestavon",
                                                  "%1 \"%2\" holds characters that the campaign file "
                                                  "cannot store in %3: %4.")),
                              {Words(refused.label), refused.value, refused.encoding,
                               ListedCharacters(refused.unstorable)});
    if (const int declined = DeclinedSystemCodePage(); declined != 0) {
        text += Filled(Words(KESTAVON_TEXT("Kestavon",
                                           " Your system's language uses code page %1, which Kestavon "
                                           "cannot write, so it writes %2.")),
                       {std::to_string(declined), refused.encoding});
    }
    return text + WayOut(refused.unstorable) + Words(KESTAVON_TEXT("Kestavon", " Nothing was written."));
}

std::string CloseLettersQuestion(const std::vector<CloseValue>& values, TextEncoding encoding) {
    std::string text = Filled(Words(KESTAVON_TEXT("Kestavon",
                                                  "The campaign file stores its text in %1, which lacks "
                                                  "some of the letters typed. These values will be "
                                                  "stored with the closest letters it has:")),
                              {EncodingName(encoding)});
    const std::string letter_as = Words(KESTAVON_TEXT("Kestavon", "%1 as %2"));
    for (const CloseValue& value : values) {
        std::string letters;
        for (std::size_t i = 0; i < value.characters.size(); ++i) {
            if (i > 0) letters += ", ";
            letters += Filled(letter_as, {value.characters[i].first, value.characters[i].second});
        }
        text += "\n" + Filled(Words(KESTAVON_TEXT("Kestavon", "%1 \"%2\" as \"%3\" (%4)")),
                              {Words(value.label), value.value, value.stored, letters});
    }
    return text + "\n" + Words(KESTAVON_TEXT("Kestavon", "Write the campaign with these letters?"));
}

std::string ReplaceQuestion(const std::filesystem::path& path, TargetStanding standing,
                            const CampaignReadOutcome& there) {
    const std::string file = path.u8string();
    const std::string replace =
        Words(KESTAVON_TEXT("Kestavon", " Replace it with the campaign in this window?"));
    if (standing == TargetStanding::Changed) {
        return Filled(Words(KESTAVON_TEXT("Kestavon",
                                          "The campaign file %1 has been changed by another program since "
                                          "Kestavon opened or wrote it.")),
                      {file}) +
               replace;
    }
    if (!there.read()) {
        return Filled(Words(KESTAVON_TEXT("Kestavon", "The file %1 already exists.")), {file}) + replace;
    }
    if (there.entry.campaign_name.empty()) {
        return Filled(Words(KESTAVON_TEXT("Kestavon",
                                          "The campaign file %1 already exists and holds another campaign.")),
                      {file}) +
               replace;
    }
    return Filled(Words(KESTAVON_TEXT("Kestavon",
                                      "The campaign file %1 already exists and holds the campaign \"%2\".")),
                  {file, there.entry.campaign_name}) +
           replace;
}

std::string CopiedNote(const std::filesystem::path& source) {
    return Filled(Words(KESTAVON_TEXT("Kestavon",
                                      "It was copied from %1, keeping that file's comments and other "
                                      "lines; that file itself is unchanged.")),
                  {source.u8string()});
}

std::string NotCopiedNote(const std::filesystem::path& source, const std::string& failure) {
    return Filled(Words(KESTAVON_TEXT("Kestavon",
                                      "The comments and other lines of %1, where it came from, were not "
                                      "copied: %2.")),
                  {source.u8string(), failure});
}

}  // namespace kestavon
