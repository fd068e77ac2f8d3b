#include "profile_writer.h"

#include "fingerprint.h"
#include "profile_text.h"

#include <string>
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
    // The `sv` suffix keeps the zero character: a plain literal would become an empty set of
    // characters, which matches nothing.
    if (Holds(text, "\0"sv)) return RefusedFlaw::NullCharacter;
    if (part == RefusedPart::Section && Holds(text, "]")) return RefusedFlaw::ClosingBracket;
    if (part == RefusedPart::Key) {
        if (Holds(text, "=")) return RefusedFlaw::EqualsSign;
        // These characters matter only at the front: `a;b` is a usable key, while `;a` would read
        // back as a comment and not be found.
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
    std::string bytes;
    if (IsLargerThanAnyProfile(path_)) {
        opened_ = ProfileWriteOutcome::Of(ProfileWriteStatus::TooLarge, 0, path_);
    } else {
        opened_ = update_.Open(path_, lock_wait_, bytes);
        if (opened_.stored() && IsUtf16Text(bytes)) {
            update_.Release();
            opened_.status = ProfileWriteStatus::UnsupportedEncoding;
        }
    }
    if (!opened_.stored()) bytes.clear();
    found_file_ = opened_.stored() && update_.found();
    found_elsewhere_.reset();
    encoding_ = EncodingOf(bytes);
    text_.emplace(std::move(bytes), encoding_);
    started_elsewhere_ = false;
}

void ProfileFile::StartFrom(std::string text) {
    if (!update_.held() && opened_.stored()) Open();
    if (!opened_.stored()) return;
    if (found_file_ && !started_elsewhere_) found_elsewhere_ = Fingerprint(text_->Original());
    encoding_ = EncodingOf(text);
    text_.emplace(std::move(text), encoding_);
    started_elsewhere_ = true;
}

ProfileWriteOutcome ProfileFile::Set(std::string_view section, std::string_view key,
                                     std::string_view value, ReadAlikeLine read_alike) {
    // A new run after Save reads the file again, and with it the encoding
    // the texts are stored in.
    if (!update_.held() && opened_.stored()) Open();

    // The texts as the file will hold them, checked as such: a character
    // that the code page replaces by its closest one may be a "=" or "]".
    const std::string stored[] = {FromUtf8(TrimBlanks(section), encoding_),
                                  FromUtf8(TrimBlanks(key), encoding_), FromUtf8(value, encoding_)};
    const RefusedPart parts[] = {RefusedPart::Section, RefusedPart::Key, RefusedPart::Value};
    // Runs before the check of `opened_`, so a bad name is reported as refused input even when the
    // file could not be opened. The first flaw found is returned, in the order section, key,
    // value.
    for (std::size_t i = 0; i < 3; ++i) {
        const RefusedFlaw flaw = FlawOf(parts[i], stored[i]);
        if (flaw != RefusedFlaw::None) {
            ProfileWriteOutcome refused = ProfileWriteOutcome::Of(ProfileWriteStatus::RefusedInput, 0, path_);
            refused.refused_part = parts[i];
            refused.refused_flaw = flaw;
            return refused;
        }
    }
    if (!opened_.stored()) return opened_;

    ProfileWriteOutcome outcome = opened_;
    const bool kept = read_alike == ReadAlikeLine::Keep && ReadsAlike(stored[0], stored[1], stored[2]);
    outcome.status = !kept && text_->Set(stored[0], stored[1], stored[2])
                         ? ProfileWriteStatus::Set
                         : ProfileWriteStatus::Unchanged;
    return outcome;
}

bool ProfileFile::ReadsAlike(std::string_view section, std::string_view key, std::string_view value) {
    const std::optional<std::string_view> present = text_->Value(section, key);
    if (!present) return false;
    const std::string_view read = ValueAsRead(*present);
    // For a stored `"Ace"`, `read` is `Ace` and equals the value `Ace` directly; the second
    // comparison also accepts the value `"Ace"` given with its quotes.
    return read == value || read == ValueAsRead(value);
}

ProfileWriteOutcome ProfileFile::Save() {
    if (!opened_.stored()) return opened_;
    ProfileWriteOutcome outcome = opened_;
    if (!text_->Changed() && !started_elsewhere_) {
        // Nothing to store; a missing file with nothing set for it stays missing.
        update_.Release();
        outcome.status = ProfileWriteStatus::Unchanged;
        return outcome;
    }
    std::string bytes = text_->Text();
    started_elsewhere_ = false;
    outcome = update_.Replace(bytes);
    // Rebuilding over the stored bytes makes them the new baseline, so another Save with no Set
    // between finds nothing changed.
    if (outcome.stored()) text_.emplace(std::move(bytes), encoding_);
    return outcome;
}

// Both are taken only when asked for, from the text the run holds: a plain
// write pays nothing for them.
std::optional<std::uint64_t> ProfileFile::found() const {
    if (!found_file_) return std::nullopt;
    if (found_elsewhere_) return found_elsewhere_;
    return Fingerprint(text_->Original());
}

std::uint64_t ProfileFile::saved() const { return Fingerprint(text_->Original()); }

ProfileWriteOutcome SetProfileString(std::string_view section, std::string_view key,
                                     std::string_view value, const std::filesystem::path& path) {
    ProfileFile file(path);
    const ProfileWriteOutcome set = file.Set(section, key, value);
    // A refusal, a failed open or an unchanged key ends here, without rewriting the file.
    if (set.status != ProfileWriteStatus::Set) return set;
    return file.Save();
}

std::int32_t WriteProfileString(std::string_view section, std::string_view key,
                                std::string_view value, const std::filesystem::path& path) {
    return SetProfileString(section, key, value, path).stored() ? 1 : 0;
}

}  // namespace kestavon
