/*
 * Builds a temporary name by wrapping the file name in a prefix and suffix, or, when that is too
 * long, by shortening it and adding a checksum. One template serves UTF-8 and UTF-16, with the
 * overloads of SplitsCharacter supplying what differs. The result depends on the arguments alone,
 * which is what lets separate writers arrive at the same name.
 */
#include "temporary_name.h"

#include <cstdint>
#include <type_traits>

namespace kestavon {
namespace {

constexpr std::string_view kPrefix = ".";
constexpr std::string_view kSuffix = ".tmp";
constexpr char kMark = '~';
constexpr std::size_t kChecksumDigits = 16;

// FNV-1a over the units of the name.
template <typename Char>
std::uint64_t Checksum(std::basic_string_view<Char> name) {
    std::uint64_t sum = 14695981039346656037ULL;
    for (const Char unit : name) {
        // Going through the unsigned type keeps a byte such as 0xC3 from being sign-extended into
        // the upper bits of the sum.
        sum ^= static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<Char>>(unit));
        sum *= 1099511628211ULL;
    }
    return sum;
}

// Whether a cut just before unit `at` would split a character: inside a
// UTF-8 sequence, or between the two halves of a UTF-16 surrogate pair.
bool SplitsCharacter(std::string_view name, std::size_t at) {
    return (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80;
}
bool SplitsCharacter(std::u16string_view name, std::size_t at) {
    return name[at] >= 0xDC00 && name[at] <= 0xDFFF;
}

template <typename Char>
std::basic_string<Char> Widened(std::string_view ascii) {
    return std::basic_string<Char>(ascii.begin(), ascii.end());
}

template <typename Char>
std::basic_string<Char> Named(std::basic_string_view<Char> name, std::size_t longest) {
    std::basic_string<Char> temporary = Widened<Char>(kPrefix);
    const std::size_t whole = kPrefix.size() + name.size() + kSuffix.size();
    if (whole <= longest) {
        temporary.append(name);
        temporary += Widened<Char>(kSuffix);
        return temporary;
    }
    const std::size_t added = kPrefix.size() + 1 + kChecksumDigits + kSuffix.size();
    // With the default limit of 255, 22 units are added and 233 kept. The test keeps the unsigned
    // subtraction from wrapping. The name is longer than `kept` here, so SplitsCharacter reads
    // inside it.
    std::size_t kept = longest > added ? longest - added : 0;
    while (kept > 0 && SplitsCharacter(name, kept)) --kept;
    temporary.append(name.substr(0, kept));
    temporary.push_back(static_cast<Char>(kMark));
    const std::uint64_t sum = Checksum(name);
    // Highest digit first, leading zeros included, so the checksum always fills its sixteen
    // places.
    for (std::size_t digit = kChecksumDigits; digit-- > 0;) {
        temporary.push_back(static_cast<Char>("0123456789abcdef"[(sum >> (4 * digit)) & 0xF]));
    }
    temporary += Widened<Char>(kSuffix);
    return temporary;
}

}  // namespace

std::string TemporaryName(std::string_view name, std::size_t longest) { return Named(name, longest); }

std::u16string TemporaryName(std::u16string_view name, std::size_t longest) { return Named(name, longest); }

}  // namespace kestavon
