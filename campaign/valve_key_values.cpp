#include "valve_key_values.h"

#include <algorithm>
#include <cstddef>

namespace kestavon {
namespace {

// Deeper than any file of Steam's nests its blocks; a deeper one is not
// read, so no file can exhaust the stack.
constexpr int kDeepest = 32;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

struct Token {
    enum class Kind { Text, Open, Close, Condition, End, Broken } kind;
    std::string text;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The keys up to the end of the text, or of the block being read.
    bool ReadKeys(std::vector<KeyValue>& keys, int depth) {
        for (;;) {
            Token key = Next();
            if (key.kind == Token::Kind::Condition) continue;
            if (key.kind == Token::Kind::End) return depth == 0;
            if (key.kind == Token::Kind::Close) return depth > 0;
            if (key.kind != Token::Kind::Text) return false;
            Token value = Next();
            while (value.kind == Token::Kind::Condition) value = Next();
            KeyValue read;
            read.key = std::move(key.text);
            if (value.kind == Token::Kind::Text) {
                read.value = std::move(value.text);
                keys.push_back(std::move(read));
            } else if (value.kind == Token::Kind::Open) {
                if (depth + 1 > kDeepest) return false;
                read.is_block = true;
                const bool whole = ReadKeys(read.block, depth + 1);
                keys.push_back(std::move(read));
                if (!whole) return false;
            } else {
                return false;
            }
        }
    }

private:
    Token Next() {
        for (;;) {
            while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
            if (text_.compare(at_, 2, "//") != 0) break;
            while (at_ < text_.size() && text_[at_] != '\n') ++at_;
        }
        if (at_ == text_.size()) return {Token::Kind::End, {}};
        const char c = text_[at_];
        if (c == '{' || c == '}') {
            ++at_;
            return {c == '{' ? Token::Kind::Open : Token::Kind::Close, {}};
        }
        if (c == '[') {
            const std::size_t end = text_.find(']', at_);
            if (end == std::string_view::npos) return {Token::Kind::Broken, {}};
            at_ = end + 1;
            return {Token::Kind::Condition, {}};
        }
        if (c == '"') return Quoted();
        const std::size_t start = at_;
        while (at_ < text_.size() && !IsBlank(text_[at_]) && text_[at_] != '"' && text_[at_] != '{' &&
               text_[at_] != '}') {
            ++at_;
        }
        return {Token::Kind::Text, std::string(text_.substr(start, at_ - start))};
    }

    Token Quoted() {
        std::string text;
        for (++at_; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '"') {
                ++at_;
                return {Token::Kind::Text, std::move(text)};
            }
            if (c == '\\' && at_ + 1 < text_.size()) {
                const char escaped = text_[++at_];
                text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
            } else {
                text += c;
            }
        }
        return {Token::Kind::Broken, {}};
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

const KeyValue* FindIn(const std::vector<KeyValue>& keys, std::string_view name) {
    for (const KeyValue& key : keys) {
        if (SameName(key.key, name)) return &key;
    }
    return nullptr;
}

bool IsNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

const KeyValue* KeyValue::Find(std::string_view name) const { return FindIn(block, name); }

std::vector<KeyValue> ReadKeyValues(std::string_view text) {
    std::vector<KeyValue> keys;
    Reader(text).ReadKeys(keys, 0);
    return keys;
}

std::vector<std::filesystem::path> SteamLibraries(const std::vector<KeyValue>& library_folders) {
    std::vector<std::filesystem::path> libraries;
    const KeyValue* top = FindIn(library_folders, "libraryfolders");
    if (!top || !top->is_block) return libraries;
    for (const KeyValue& entry : top->block) {
        if (entry.is_block) {
            const KeyValue* path = entry.Find("path");
            if (path && !path->is_block && !path->value.empty()) {
                libraries.push_back(std::filesystem::u8path(path->value));
            }
        } else if (IsNumber(entry.key) && !entry.value.empty()) {
            libraries.push_back(std::filesystem::u8path(entry.value));
        }
    }
    return libraries;
}

std::string SteamGameName(const std::vector<KeyValue>& manifest) {
    const KeyValue* state = FindIn(manifest, "AppState");
    if (!state || !state->is_block) return {};
    for (const char* name : {"name", "installdir"}) {
        const KeyValue* found = state->Find(name);
        if (found && !found->is_block && !found->value.empty()) return found->value;
    }
    return {};
}

}  // namespace kestavon
