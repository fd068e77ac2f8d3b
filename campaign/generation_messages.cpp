#include "generation_messages.h"

#include "player_text.h"
#include "system_code_page.h"
#include "utf8.h"

#include <string_view>

namespace kestavon {
namespace {

// The characters of `unstorable`, one by one: "И, в, а".
std::string Listed(std::string_view unstorable) {
    std::string listed;
    for (std::size_t pos = 0; pos < unstorable.size();) {
        const std::size_t start = pos;
        DecodeUtf8(unstorable, pos);
        if (!listed.empty()) listed += ", ";
        listed.append(unstorable.substr(start, pos - start));
    }
    return listed;
}

}  // namespace

std::string UnstorableWarning(const CampaignWriteOutcome& refused) {
    std::string text = Filled(Words(KESTAVON_TEXT("Kestavon",
                                                  "%1 \"%2\" holds characters that the campaign file "
                                                  "cannot store in %3: %4.")),
                              {Words(refused.label), refused.value, refused.encoding,
                               Listed(refused.unstorable)});
    if (const int declined = DeclinedSystemCodePage(); declined != 0) {
        text += Filled(Words(KESTAVON_TEXT("Kestavon",
                                           " Your system's language uses code page %1, which Kestavon "
                                           "cannot write, so it writes %2.")),
                       {std::to_string(declined), refused.encoding});
    }
    return text + Words(KESTAVON_TEXT("Kestavon", " Nothing was written."));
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
