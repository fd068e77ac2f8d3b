#include "outline_font.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kestavon {

namespace {

// The font file begins with its table directory: a 12-byte header (the
// version, the number of tables and three search figures derived from it),
// then 16 bytes per table (its tag, checksum, offset and length), sorted
// by tag. All figures are big-endian.
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kRecordSize = 16;
constexpr std::size_t kTableCountAt = 4;

// In the OS/2 table: fsSelection, and its bit USE_TYPO_METRICS.
constexpr std::size_t kFsSelectionAt = 62;
constexpr std::uint16_t kUseTypoMetrics = 1u << 7;

const char* const kBitmapTables[] = {"EBLC", "EBDT", "EBSC", "BDF "};

std::uint32_t Read(const std::string& bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

void Write(std::string& bytes, std::size_t at, std::size_t size, std::uint32_t value) {
    for (std::size_t i = size; i-- > 0;) {
        bytes[at + i] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
}

bool IsBitmapTable(const std::string& bytes, std::size_t record) {
    for (const char* tag : kBitmapTables) {
        if (bytes.compare(record, 4, tag) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> OutlinesOnly(std::string font) {
    if (font.size() < kHeaderSize || Read(font, 0, 4) != 0x00010000) return std::nullopt;
    const std::size_t count = Read(font, kTableCountAt, 2);
    if (font.size() < kHeaderSize + count * kRecordSize) return std::nullopt;

    // The records of the tables kept move up over those dropped; the tables'
    // bytes stay where they are, which the records' offsets point at.
    std::size_t kept = 0;
    std::optional<std::size_t> os2;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = kHeaderSize + i * kRecordSize;
        if (IsBitmapTable(font, record)) continue;
        const std::size_t to = kHeaderSize + kept * kRecordSize;
        font.replace(to, kRecordSize, font, record, kRecordSize);
        if (font.compare(to, 4, "OS/2") == 0) {
            const std::size_t offset = Read(font, to + 8, 4);
            const std::size_t length = Read(font, to + 12, 4);
            if (length < kFsSelectionAt + 2 || offset > font.size() ||
                font.size() - offset < length) {
                return std::nullopt;
            }
            os2 = offset;
        }
        ++kept;
    }
    if (!os2) return std::nullopt;
    std::memset(&font[kHeaderSize + kept * kRecordSize], 0, (count - kept) * kRecordSize);

    std::size_t power = 1;
    std::size_t exponent = 0;
    while (power * 2 <= kept) {
        power *= 2;
        ++exponent;
    }
    Write(font, kTableCountAt, 2, static_cast<std::uint32_t>(kept));
    Write(font, 6, 2, static_cast<std::uint32_t>(power * kRecordSize));
    Write(font, 8, 2, static_cast<std::uint32_t>(exponent));
    Write(font, 10, 2, static_cast<std::uint32_t>((kept - power) * kRecordSize));

    const std::size_t selection = *os2 + kFsSelectionAt;
    Write(font, selection, 2, Read(font, selection, 2) & ~std::uint32_t{kUseTypoMetrics});
    return font;
}

}  // namespace kestavon
