// A profile text with its sections found once, for a run of look-ups and
// changes that each cost what the section they touch costs, however large
// the rest of the text. Names are found by the rules of profile_text.h,
// exactly as a scan of the whole text from its start for each call would
// find them.
//
// One pass finds the header lines; a section's key lines are read when the
// section is first named. The text itself is never changed: each change is
// kept beside it (a value replaced, a key added under a section, a section
// added at the end), and the changed text is put together in one go when it
// is asked for.
#pragma once

#include "codepage.h"

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kestavon {

class ProfileIndex {
public:
    // `text` is in `encoding`, and so are the names and values given below.
    ProfileIndex(std::string text, TextEncoding encoding);
    ProfileIndex(const ProfileIndex&) = delete;  // the index points into its text
    ProfileIndex& operator=(const ProfileIndex&) = delete;

    // The value of `key` in the first section named `section`, as it now
    // stands: every byte after the key line's first "=", or what this run
    // set; nothing when there is no such key.
    std::optional<std::string_view> Value(std::string_view section, std::string_view key);

    // Sets `key` of `section` to `value` as SetProfileKey describes; returns
    // whether the text changed.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // Whether the text with this run's changes differs from the text read.
    bool Changed() const;

    // The text with this run's changes.
    std::string Text() const;
    // The text as it was given, without them.
    std::string_view Original() const { return text_; }

private:
    // Names of lines in the order they stand, each known by an id that
    // grows with its place; a name is found at its first occurrence. Names
    // of ASCII characters alone, whose letter case every encoding folds the
    // same way, are found through a hash; the others (rare) are compared one
    // by one.
    class Names {
    public:
        void Add(std::string_view name, std::size_t id);
        std::optional<std::size_t> Find(std::string_view name, TextEncoding encoding) const;

    private:
        struct FoldedHash {
            std::size_t operator()(std::string_view name) const;
        };
        struct FoldedEqual {
            bool operator()(std::string_view a, std::string_view b) const;
        };
        std::unordered_map<std::string_view, std::size_t, FoldedHash, FoldedEqual> ascii_;
        std::vector<std::pair<std::string_view, std::size_t>> others_;
    };

    struct AddedKey {
        std::string name;
        std::string value;
    };

    // A section named in this run. The ids of its keys are the starts of
    // their lines in the text; a key added gets the text's size plus its
    // place in `added`.
    struct Section {
        std::size_t insert_at = 0;  // after its last key line, or its header
        Names keys;
        std::deque<AddedKey> added;
    };

    struct AddedSection {
        std::string name;
        Section section;
    };

    Section* FindSection(std::string_view name);
    Section& ReadSection(std::size_t header);
    std::string_view ValueOf(const Section& section, std::size_t key) const;
    std::string LinesOf(const Section& section) const;

    std::string text_;
    TextEncoding encoding_;
    std::string_view line_end_;         // what added lines end with
    std::vector<std::size_t> headers_;  // the start of every header line
    // Ids: the start of its header line, or for a section added the text's
    // size plus its place in added_sections_.
    Names section_names_;
    std::unordered_map<std::size_t, Section> sections_;  // by header line
    std::deque<AddedSection> added_sections_;
    std::map<std::size_t, std::string> replaced_;  // new values, by key line
};

// Sets `key` of `section` to `value` in `text`; returns whether the text
// changed. A found key keeps its line and only the text after its "=" is
// replaced. A missing key goes after the last key line of the section's
// first occurrence (or right under its header), a missing section at the
// end. The blanks around the given names are dropped. Every other byte is
// kept as it was; added lines end as the text's first line does (CR LF when
// it has no line ending yet).
//
// All four texts are in `encoding`, and the caller has made sure that they
// hold nothing that would break a line (see profile_writer.h).
bool SetProfileKey(std::string& text, std::string_view section, std::string_view key,
                   std::string_view value, TextEncoding encoding);

}  // namespace kestavon
