/*
 * Looks up and edits the keys of a profile text, leaving the text itself alone until Text builds a
 * new one. Because `text_` never changes, the offset of a header or key line serves as its id, and
 * ids from `text_.size()` up stand for additions. The constructor indexes the headers only;
 * FindSection reads a section's keys when it is first asked for. Set records edits beside the
 * text, Value and Changed look through them, and Text splices them in.
 */
#include "profile_index.h"

#include "profile_text.h"

#include <algorithm>
#include <tuple>

namespace kestavon {
namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

}  // namespace

// Folds the same letters as FoldedEqual, so names that compare equal also hash equal; the two must
// change together.
std::size_t ProfileIndex::Names::FoldedHash::operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037u;  // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(FoldAscii(c))) * 1099511628211u;
    return hash;
}

bool ProfileIndex::Names::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// Ids must be added in rising order: Find relies on it to stop early in `others_`.
void ProfileIndex::Names::Add(std::string_view name, std::size_t id) {
    if (IsAscii(name)) {
        ascii_.emplace(name, id);  // a name already there keeps its first id
    } else {
        others_.emplace_back(name, id);
    }
}

// Gives the lowest id that matches, which is the first such line of the text. An ASCII name needs
// one hash lookup there, but must still be compared with every earlier non-ASCII name, since the
// encoding decides which names are the same.
std::optional<std::size_t> ProfileIndex::Names::Find(std::string_view name, TextEncoding encoding) const {
    std::optional<std::size_t> found;
    if (IsAscii(name)) {
        const auto hit = ascii_.find(name);
        if (hit != ascii_.end()) found = hit->second;
    } else {
        // The map has no useful order, so the whole of it is searched for the lowest id.
        for (const auto& [other, id] : ascii_) {
            if ((!found || id < *found) && SameNameIgnoringCase(name, other, encoding)) found = id;
        }
    }
    for (const auto& [other, id] : others_) {
        // With 40 found, a match at 25 still wins, but an entry at 60 ends the search.
        if (found && id > *found) break;
        if (SameNameIgnoringCase(name, other, encoding)) return id;
    }
    return found;
}

ProfileIndex::ProfileIndex(std::string text, TextEncoding encoding)
    : text_(std::move(text)), encoding_(encoding), line_end_(LineEndingOf(text_)),
      headers_(HeaderLines(text_)) {
    // Where a header name comes twice, lookups reach the first section only.
    for (const std::size_t header : headers_) section_names_.Add(ReadProfileLine(text_, header).name, header);
}

ProfileIndex::Section* ProfileIndex::FindSection(std::string_view name) {
    const std::optional<std::size_t> id = section_names_.Find(name, encoding_);
    if (!id) return nullptr;
    // In a text of 200 bytes, id 201 is the second added section.
    if (*id >= text_.size()) return &added_sections_[*id - text_.size()].section;
    const auto read = sections_.find(*id);
    // A section already read must be used again, not read afresh: it carries the keys that Set
    // added.
    return read != sections_.end() ? &read->second : &ReadSection(*id);
}

// Reads the key lines of the section whose header line starts at `header`,
// up to the next header line.
ProfileIndex::Section& ProfileIndex::ReadSection(std::size_t header) {
    Section& section = sections_[header];
    const auto next = std::upper_bound(headers_.begin(), headers_.end(), header);
    const std::size_t end = next == headers_.end() ? text_.size() : *next;
    std::size_t begin = ReadProfileLine(text_, header).end;
    // New keys go right after the header, or after the last key line once one is found, so blank
    // lines that close the section stay below them. In "[A]\nx=1\n\n" that place is 8, not 9.
    section.insert_at = begin;
    while (begin < end) {
        const ProfileLine line = ReadProfileLine(text_, begin);
        if (line.kind == ProfileLineKind::Key) {
            section.keys.Add(line.name, begin);
            section.insert_at = line.end;
        }
        begin = line.end;
    }
    return section;
}

// The newest value wins: an added key's own, then a replacement, then the text's. The view points
// into the index, so use it before the next Set.
std::string_view ProfileIndex::ValueOf(const Section& section, std::size_t key) const {
    if (key >= text_.size()) return section.added[key - text_.size()].value;
    const auto replaced = replaced_.find(key);
    if (replaced != replaced_.end()) return replaced->second;
    const ProfileLine line = ReadProfileLine(text_, key);
    return std::string_view(text_).substr(line.value_begin, line.content_end - line.value_begin);
}

std::optional<std::string_view> ProfileIndex::Value(std::string_view section, std::string_view key) {
    const Section* found = FindSection(TrimBlanks(section));
    if (found == nullptr) return std::nullopt;
    const std::optional<std::size_t> id = found->keys.Find(TrimBlanks(key), encoding_);
    if (!id) return std::nullopt;
    return ValueOf(*found, *id);
}

// True when the value differs from the present one or the key is new. The names are trimmed, but
// the value is taken as it is.
bool ProfileIndex::Set(std::string_view section_name, std::string_view key_name, std::string_view value) {
    section_name = TrimBlanks(section_name);
    key_name = TrimBlanks(key_name);
    Section* section = FindSection(section_name);
    if (section == nullptr) {
        added_sections_.push_back({std::string(section_name), {}});
        // The section is pushed first, so its id is the text's size plus its index: 200 for the
        // first one added to 200 bytes.
        section_names_.Add(added_sections_.back().name, text_.size() + added_sections_.size() - 1);
        section = &added_sections_.back().section;
    }
    const std::optional<std::size_t> key = section->keys.Find(key_name, encoding_);
    if (!key) {
        section->added.push_back({std::string(key_name), std::string(value)});
        section->keys.Add(section->added.back().name, text_.size() + section->added.size() - 1);
        return true;
    }
    if (ValueOf(*section, *key) == value) return false;
    if (*key >= text_.size()) {
        section->added[*key - text_.size()].value = value;
    } else {
        // Stays even when the value goes back to the original, which is why Changed compares.
        replaced_[*key] = value;
    }
    return true;
}

// An added section or key counts at once; a replaced value counts only if it differs from the
// text's.
bool ProfileIndex::Changed() const {
    if (!added_sections_.empty()) return true;
    for (const auto& [header, section] : sections_) {
        if (!section.added.empty()) return true;
    }
    for (const auto& [key, value] : replaced_) {
        const ProfileLine line = ReadProfileLine(text_, key);
        if (std::string_view(text_).substr(line.value_begin, line.content_end - line.value_begin) != value) {
            return true;
        }
    }
    return false;
}

std::string ProfileIndex::LinesOf(const Section& section) const {
    std::string lines;
    for (const AddedKey& key : section.added) lines.append(key.name).append("=").append(key.value).append(line_end_);
    return lines;
}

std::string ProfileIndex::Text() const {
    // Each change as a span of the text and what takes its place; text
    // added as lines starts on a line of its own. At the same place a value
    // comes before the lines under it, and those before the sections added
    // at the end.
    struct Splice {
        std::size_t begin;
        std::size_t end;
        // After a last line "x=" without a line end, the new value, the added keys and a new
        // section all start at the text's end; 0, 1 and 2 keep them in that order.
        int order;
        std::string text;
        bool lines;
    };
    std::vector<Splice> splices;
    for (const auto& [key, value] : replaced_) {
        const ProfileLine line = ReadProfileLine(text_, key);
        splices.push_back({line.value_begin, line.content_end, 0, value, false});
    }
    for (const auto& [header, section] : sections_) {
        if (!section.added.empty()) splices.push_back({section.insert_at, section.insert_at, 1, LinesOf(section), true});
    }
    for (const AddedSection& added : added_sections_) {
        std::string lines = "[" + added.name + "]" + std::string(line_end_) + LinesOf(added.section);
        splices.push_back({text_.size(), text_.size(), 2, std::move(lines), true});
    }
    // Added sections tie on both fields, so the sort must be stable to keep them in the order they
    // were added.
    std::stable_sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) {
        return std::tie(a.begin, a.order) < std::tie(b.begin, b.order);
    });

    std::size_t size = text_.size();
    // Leaves room for one extra line end per splice, the most the loop below can add.
    for (const Splice& splice : splices) size += splice.text.size() + line_end_.size();
    std::string text;
    text.reserve(size);
    std::size_t copied = 0;
    for (const Splice& splice : splices) {
        text.append(text_, copied, splice.begin - copied);
        // Tests the text built so far, not the original, since an earlier splice may have ended
        // the line. Adding y=2 to "[A]\nx=1" first puts in the missing line end.
        if (splice.lines && !EndsAtLineStart(text)) text.append(line_end_);
        text.append(splice.text);
        copied = splice.end;
    }
    text.append(text_, copied, std::string::npos);
    return text;
}

// Indexes the whole text for one key, so several edits are cheaper through one ProfileIndex.
// `text` is left alone when nothing changes.
bool SetProfileKey(std::string& text, std::string_view section, std::string_view key,
                   std::string_view value, TextEncoding encoding) {
    ProfileIndex index(text, encoding);
    if (!index.Set(section, key, value)) return false;
    text = index.Text();
    return true;
}

}  // namespace kestavon
