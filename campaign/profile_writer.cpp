#include "profile_writer.h"

#include "profile_text.h"

#include <utility>

namespace kestavon {
namespace {

bool Holds(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

// What keeps a name or value (in the file's encoding, names trimmed) out of
// the file's lines, if anything.
RefusedFlaw FlawOf(RefusedPart part, std::string_view text) {
    using namespace std::string_view_literals;
    if (part != RefusedPart::Value && text.empty()) return RefusedFlaw::Empty;
    if (Holds(text, "\r\n")) return RefusedFlaw::LineBreak;
    if (Holds(text, "\0"sv)) return RefusedFlaw::NullCharacter;
    if (part == RefusedPart::Section && Holds(text, "]")) return RefusedFlaw::ClosingBracket;
    if (part == RefusedPart::Key) {
        if (Holds(text, "=")) return RefusedFlaw::EqualsSign;
        if (Holds(text.substr(0, 1), "[;#")) return RefusedFlaw::ReadAsOtherLine;
    }
    return RefusedFlaw::None;
}

}  // namespace

ProfileFile::ProfileFile(std::filesystem::path path, std::chrono::milliseconds lock_wait)
    : path_(std::move(path)), lock_wait_(lock_wait) {
    Open();
}

void ProfileFile::Open() {
    opened_ = update_.Open(path_, lock_wait_, original_);
    if (opened_.stored() && IsUtf16Text(original_)) {
        update_.Release();
        opened_.status = ProfileWriteStatus::UnsupportedEncoding;
    }
    if (!opened_.stored()) original_.clear();
    encoding_ = EncodingOf(original_);
    text_ = original_;
}

ProfileWriteOutcome ProfileFile::Set(std::string_view section, std::string_view key,
                                     std::string_view value) {
    // The texts as the file will hold them, checked as such: a character
    // that the code page replaces by its closest one may be a "=" or "]".
    const std::string stored[] = {FromUtf8(TrimBlanks(section), encoding_),
                                  FromUtf8(TrimBlanks(key), encoding_), FromUtf8(value, encoding_)};
    const RefusedPart parts[] = {RefusedPart::Section, RefusedPart::Key, RefusedPart::Value};
    for (std::size_t i = 0; i < 3; ++i) {
        const RefusedFlaw flaw = FlawOf(parts[i], stored[i]);
        if (flaw != RefusedFlaw::None) {
            ProfileWriteOutcome refused = ProfileWriteOutcome::Of(ProfileWriteStatus::RefusedInput, 0, path_);
            refused.refused_part = parts[i];
            refused.refused_flaw = flaw;
            return refused;
        }
    }
    if (!update_.held() && opened_.stored()) Open();  // a new run after Save
    if (!opened_.stored()) return opened_;

    ProfileWriteOutcome outcome = opened_;
    outcome.status = SetProfileKey(text_, stored[0], stored[1], stored[2], encoding_)
                         ? ProfileWriteStatus::Set
                         : ProfileWriteStatus::Unchanged;
    return outcome;
}

ProfileWriteOutcome ProfileFile::Save() {
    if (!opened_.stored()) return opened_;
    ProfileWriteOutcome outcome = opened_;
    if (text_ == original_) {
        // Nothing to store; a missing file with nothing set for it stays missing.
        update_.Release();
        outcome.status = ProfileWriteStatus::Unchanged;
        return outcome;
    }
    outcome = update_.Replace(text_);
    if (outcome.stored()) original_ = text_;
    return outcome;
}

ProfileWriteOutcome SetProfileString(std::string_view section, std::string_view key,
                                     std::string_view value, const std::filesystem::path& path) {
    ProfileFile file(path);
    const ProfileWriteOutcome set = file.Set(section, key, value);
    if (set.status != ProfileWriteStatus::Set) return set;
    return file.Save();
}

std::int32_t WriteProfileString(std::string_view section, std::string_view key,
                                std::string_view value, const std::filesystem::path& path) {
    return SetProfileString(section, key, value, path).stored() ? 1 : 0;
}

}  // namespace kestavon
