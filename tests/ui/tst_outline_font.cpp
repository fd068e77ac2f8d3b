// A font file made to draw from its outlines only: its bitmap tables left
// out of its table directory, the flag asking for typographic heights
// cleared, and every other byte as it was. Fonts made byte by byte here,
// with the directory a font file begins with.

#include "outline_font.h"

#include <QTest>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using kestavon::OutlinesOnly;

namespace {

std::string BigEndian(std::uint32_t value, int size) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    for (int i = size - 1; i >= 0; --i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

std::uint32_t Figure(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

struct Table {
    std::string tag;
    std::string bytes;
};

// An OS/2 table of 78 bytes (version 0) whose fsSelection, at byte 62,
// is `selection`.
std::string Os2(std::uint16_t selection) {
    std::string table(78, '\x11');
    table.replace(62, 2, BigEndian(selection, 2));
    return table;
}

// A font file: the directory (version 1.0, the table count, the search
// figures of five tables, a record per table) and the tables after it.
std::string Font(const std::vector<Table>& tables) {
    std::string directory = BigEndian(0x00010000, 4) + BigEndian(static_cast<std::uint32_t>(tables.size()), 2) +
                            BigEndian(64, 2) + BigEndian(2, 2) + BigEndian(16, 2);
    std::string data;
    const std::size_t start = 12 + 16 * tables.size();
    for (const Table& table : tables) {
        directory += table.tag + BigEndian(0xC0FFEE, 4) +
                     BigEndian(static_cast<std::uint32_t>(start + data.size()), 4) +
                     BigEndian(static_cast<std::uint32_t>(table.bytes.size()), 4);
        data += table.bytes;
    }
    return directory + data;
}

// The tags of the font's directory, in order.
std::vector<std::string> Tags(const std::string& font) {
    std::vector<std::string> tags;
    for (std::uint32_t i = 0; i < Figure(font, 4, 2); ++i) {
        tags.push_back(font.substr(12 + 16 * i, 4));
    }
    return tags;
}

// The bytes of the table `tag`, found through the directory.
std::string TableOf(const std::string& font, const std::string& tag) {
    for (std::uint32_t i = 0; i < Figure(font, 4, 2); ++i) {
        const std::size_t record = 12 + 16 * i;
        if (font.compare(record, 4, tag) == 0) {
            return font.substr(Figure(font, record + 8, 4), Figure(font, record + 12, 4));
        }
    }
    return {};
}

}  // namespace

class TestOutlineFont : public QObject {
    Q_OBJECT

private slots:
    void bitmapTablesLeaveTheDirectory();
    void typographicHeightsAreNoLongerAskedFor_data();
    void typographicHeightsAreNoLongerAskedFor();
    void notAFontIsRefused_data();
    void notAFontIsRefused();
};

// Of "BDF ", EBDT, EBLC, EBSC, OS/2 and glyf, OS/2 and glyf are kept, in
// their order, with their checksums and bytes; the directory counts two
// tables and the search figures of two (32, 1, 0), and the records left
// over are zeros.
void TestOutlineFont::bitmapTablesLeaveTheDirectory() {
    const std::string glyphs = "outlines of the letters";
    const std::string original = Font({{"BDF ", "bdf"}, {"EBDT", "bitmaps"}, {"EBLC", "where"},
                                       {"EBSC", "scaled"}, {"OS/2", Os2(0x0040)}, {"glyf", glyphs}});
    const std::optional<std::string> outlines = OutlinesOnly(original);
    QVERIFY(outlines);
    QCOMPARE(outlines->size(), original.size());
    QCOMPARE(Tags(*outlines), (std::vector<std::string>{"OS/2", "glyf"}));
    QCOMPARE(Figure(*outlines, 6, 2), 32u);
    QCOMPARE(Figure(*outlines, 8, 2), 1u);
    QCOMPARE(Figure(*outlines, 10, 2), 0u);
    QCOMPARE(Figure(*outlines, 12 + 4, 4), 0xC0FFEEu);
    QCOMPARE(TableOf(*outlines, "glyf"), glyphs);
    QCOMPARE(TableOf(*outlines, "OS/2"), Os2(0x0040));
    QCOMPARE(outlines->substr(12 + 2 * 16, 4 * 16), std::string(4 * 16, '\0'));
    QCOMPARE(outlines->substr(12 + 6 * 16), original.substr(12 + 6 * 16));
}

// Bit 7 of fsSelection (USE_TYPO_METRICS) is cleared; the other bits stay.
void TestOutlineFont::typographicHeightsAreNoLongerAskedFor_data() {
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("cleared");
    QTest::newRow("regular, typographic heights") << 0x00C0 << 0x0040;
    QTest::newRow("bold, typographic heights") << 0x00A0 << 0x0020;
    QTest::newRow("regular, Windows heights") << 0x0040 << 0x0040;
    QTest::newRow("every bit") << 0xFFFF << 0xFF7F;
}

void TestOutlineFont::typographicHeightsAreNoLongerAskedFor() {
    QFETCH(int, selection);
    QFETCH(int, cleared);
    const std::optional<std::string> outlines =
        OutlinesOnly(Font({{"OS/2", Os2(static_cast<std::uint16_t>(selection))}}));
    QVERIFY(outlines);
    QCOMPARE(TableOf(*outlines, "OS/2"), Os2(static_cast<std::uint16_t>(cleared)));
}

void TestOutlineFont::notAFontIsRefused_data() {
    QTest::addColumn<std::string>("bytes");
    const std::string font = Font({{"EBDT", "bitmaps"}, {"OS/2", Os2(0x00C0)}});
    QTest::newRow("empty") << std::string();
    QTest::newRow("an OpenType font of outlines in CFF") << "OTTO" + font.substr(4);
    QTest::newRow("a directory cut short") << font.substr(0, 12 + 16 + 8);
    QTest::newRow("no OS/2 table") << Font({{"EBDT", "bitmaps"}, {"glyf", "outlines"}});
    QTest::newRow("an OS/2 table too short") << Font({{"OS/2", Os2(0x00C0).substr(0, 63)}});
    QTest::newRow("an OS/2 table past the end") << font.substr(0, font.size() - 10);
}

void TestOutlineFont::notAFontIsRefused() {
    QFETCH(std::string, bytes);
    QVERIFY(!OutlinesOnly(bytes));
}

QTEST_APPLESS_MAIN(TestOutlineFont)
#include "tst_outline_font.moc"
