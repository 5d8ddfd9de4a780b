// The files as other programs read them: pdfinfo's pages, paper and dates, pdffonts' embedded
// fonts, the PNG's header and the SVG's root, and the same bytes from the same job.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/pdf_tools.hpp"
#include "print/printed_calendar.hpp"

namespace quelvandor {
namespace {

using namespace quelvandor::testing;

// The value is what follows the colon and its blanks up to the line's end: "Pages:    14" gives
// "14". A name that is not there gives "(no Pages)", which differs from every value the tests
// expect, so the failure itself tells what is missing. The name goes into the pattern as it stands
// and must hold no regex characters.
std::string field(const std::string& info, const std::string& name) {
    std::smatch match;
    // Anchored to a line's start, so that a name standing inside another line's value is not taken
    // for the field.
    const std::regex line("(^|\n)" + name + ": *([^\n]*)");
    return std::regex_search(info, match, line) ? match[2].str() : "(no " + name + ")";
}

struct PaperCase {
    Paper paper;
    std::string page_size;  // as pdfinfo gives it
    // A point is 1/72 of an inch: Letter's 792 x 612 points give 792 * 150 / 72 = 1650 and 612 *
    // 150 / 72 = 1275 pixels.
    int png_width;          // at 150 pixels an inch
    int png_height;
    // Both attributes as one text, so their order and the single blank between them count too.
    std::string svg_size;
};

const PaperCase papers[] = {
    {Paper::a4, "842 x 595 pts (A4)", 1754, 1240, R"(width="842pt" height="595pt")"},
    {Paper::letter, "792 x 612 pts (letter)", 1650, 1275, R"(width="792pt" height="612pt")"},
};

TEST(PrintedFiles, AYearIsFourteenPagesOfThePaperAskedWithEveryFontEmbedded) {
    ScratchFolder folder;
    for (const PaperCase& paper : papers) {
        const std::string pdf = folder.file("year.pdf");
        write_bytes(pdf, printed_calendar({.year = 2024,
                                           .month = std::nullopt,
                                           .rule = {"Sahagun", FixedNewYear{32}},
                                           .paper = paper.paper,
                                           .document_date = "2024-12-25T10:30:00Z"}));
        const std::string info = tool_output("pdfinfo '" + pdf + "'");
        EXPECT_EQ(field(info, "Pages"), "14") << paper.page_size;
        EXPECT_EQ(field(info, "Page size"), paper.page_size);
        // The job's 10:30Z is expected back unshifted, so this holds only where pdfinfo prints its
        // times in UTC.
        EXPECT_EQ(field(info, "CreationDate"), "Wed Dec 25 10:30:00 2024 UTC");
        EXPECT_EQ(field(info, "ModDate"), "Wed Dec 25 10:30:00 2024 UTC");
        EXPECT_EQ(field(info, "Title"), "Aztec calendar 2024 (Sahagun rule)");
        // Each page on its own: every one of the paper asked.
        const std::string pages = tool_output("pdfinfo -f 1 -l 14 '" + pdf + "'");
        std::size_t sized = 0;
        // Asked for a range, pdfinfo writes one size line for each page, so fourteen hits are
        // fourteen pages. Stepping one character past a hit keeps the search from finding the same
        // one forever.
        for (std::size_t at = 0; (at = pages.find(paper.page_size, at)) != std::string::npos;
             ++at) {
            ++sized;
        }
        EXPECT_EQ(sized, 14u) << pages;

        const std::vector<std::string> fonts = output_lines(tool_output("pdffonts '" + pdf + "'"));
        // pdffonts heads its table with two lines, the column names and a row of dashes. With no
        // line after them the loop below would check nothing and pass, so the test stops here
        // instead.
        ASSERT_GT(fonts.size(), 2u);
        for (std::size_t i = 2; i < fonts.size(); ++i) {
            // name, type, encoding, then emb sub uni: "yes" when embedded.
            EXPECT_TRUE(std::regex_search(fonts[i], std::regex("DejaVuSans.* yes +yes +yes ")))
                << fonts[i];
        }
    }
}

// A month's PDF is titled by its month, as its page is headed.
TEST(PrintedFiles, AMonthsPdfIsTitledByItsMonth) {
    struct Case {
        std::optional<int> month;
        PrintedRule rule;
        std::string title;
    };
    // Two things shape the title: a job without a month names the year alone, and Caso's count is
    // called a correlation where a fixed new year's day is called a rule.
    const Case cases[] = {
        {10, {"Sahagun", FixedNewYear{32}}, "Aztec calendar October 2026 (Sahagun rule)"},
        {2, {"Caso", caso_count}, "Aztec calendar February 2026 (Caso's correlation)"},
        {std::nullopt, {"Caso", caso_count}, "Aztec calendar 2026 (Caso's correlation)"},
    };
    ScratchFolder folder;
    const std::string pdf = folder.file("calendar.pdf");
    for (const Case& c : cases) {
        write_bytes(pdf, printed_calendar({.year = 2026, .month = c.month, .rule = c.rule}));
        EXPECT_EQ(field(tool_output("pdfinfo '" + pdf + "'"), "Title"), c.title);
    }
}

// Reads four bytes, the most significant first: 00 00 06 DA gives 6 * 256 + 218 = 1754. The caller
// must know that at + 4 lies within the string. The cast matters where char is signed: a byte of
// 0x80 or more would otherwise widen to a negative number and set the bits already gathered above
// it.
std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

TEST(PrintedFiles, AMonthAsPngAndAsSvgIsAValidImageOfThePage) {
    ScratchFolder folder;
    for (const PaperCase& paper : papers) {
        const std::string png = printed_calendar({.year = 2024,
                                                  .month = 2,
                                                  .rule = {"Sahagun", FixedNewYear{32}},
                                                  .paper = paper.paper,
                                                  .format = PrintFormat::png});
        // The signature's 8 bytes and the header chunk's 25 (length 4, type 4, data 13, CRC 4)
        // make 33. The fixed places read below, up to byte 23, all lie within them.
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
        EXPECT_EQ(png.substr(12, 4), "IHDR");
        EXPECT_EQ(big_endian(png, 16), static_cast<std::uint32_t>(paper.png_width));
        EXPECT_EQ(big_endian(png, 20), static_cast<std::uint32_t>(paper.png_height));
        write_bytes(folder.file("month.png"), png);
        EXPECT_NE(tool_output("file '" + folder.file("month.png") + "'")
                      .find("PNG image data, " + std::to_string(paper.png_width) + " x " +
                            std::to_string(paper.png_height)),
                  std::string::npos);

        const std::string svg = printed_calendar({.year = 2024,
                                                  .month = 2,
                                                  .rule = {"Sahagun", FixedNewYear{32}},
                                                  .paper = paper.paper,
                                                  .format = PrintFormat::svg});
        const std::string svg_file = folder.file("month.svg");
        write_bytes(svg_file, svg);
        tool_output("xmllint --noout '" + svg_file + "'");
        const std::size_t root = svg.find("<svg");
        ASSERT_NE(root, std::string::npos);
        // Only the text from "<svg" to its first '>' is searched, so a size on an element further
        // in cannot stand in for the root's.
        EXPECT_NE(svg.substr(root, svg.find('>', root) - root).find(paper.svg_size),
                  std::string::npos)
            << svg.substr(root, 200);
    }
}

// A PNG's chunks in order, each with its CRC checked bit by bit.
struct PngChunk {
    std::string type;
    // Without the length, type and CRC, so the chunk takes 12 + data.size() bytes of the file.
    std::string data;
    bool crc_holds;
};

// The CRC-32 that PNG uses, worked out without a table, so that it shares nothing with a faster
// routine it may be checking. It starts from all ones and is inverted at the end; empty input
// therefore gives 0.
std::uint32_t bitwise_crc(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        // The low bit leaves at each shift, and the product is the polynomial when that bit was 1
        // and zero when it was 0.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1u) * 0xEDB88320u);
    }
    return ~crc;
}

// Walks from chunk to chunk by their own lengths, starting past the 8-byte signature. The header
// at 8 with 13 bytes of data has its type at 12, its data at 16 and its CRC at 29, and the next
// chunk begins at 33.
std::vector<PngChunk> png_chunks(const std::string& png) {
    std::vector<PngChunk> chunks;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = big_endian(png, at);
        // A chunk that claims more than the file holds ends the walk and is left out of the list,
        // before anything is read beyond the end.
        if (at + 12 + length > png.size()) break;
        // Kept in one piece because the CRC covers the type and the data, but not the length.
        const std::string type_and_data = png.substr(at + 4, 4 + length);
        chunks.push_back({type_and_data.substr(0, 4), type_and_data.substr(4),
                          bitwise_crc(type_and_data) == big_endian(png, at + 8 + length)});
        at += 12 + length;
    }
    return chunks;
}

// 150 pixels an inch are 5906 a metre (150 / 0.0254 = 5905.5), the same both ways.
TEST(PrintedFiles, APngRecordsItsResolutionRightAfterItsHeader) {
    for (const PaperCase& paper : papers) {
        const std::string png = printed_calendar({.year = 2026,
                                                  .month = 10,
                                                  .rule = {"Sahagun", FixedNewYear{32}},
                                                  .paper = paper.paper,
                                                  .format = PrintFormat::png});
        const std::vector<PngChunk> chunks = png_chunks(png);
        // Header, resolution, at least one chunk of image data, and the end; it also guards the
        // indexing below.
        ASSERT_GE(chunks.size(), 4u) << paper.page_size;
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(chunks[1].type, "pHYs");
        EXPECT_EQ(chunks.back().type, "IEND");
        std::size_t resolutions = 0;
        for (const PngChunk& chunk : chunks) {
            EXPECT_TRUE(chunk.crc_holds) << chunk.type << " " << paper.page_size;
            if (chunk.type == "pHYs") ++resolutions;
        }
        EXPECT_EQ(resolutions, 1u);
        // Two four-byte numbers and the unit's byte. It must stop the test when it fails, since
        // the next lines read up to byte 8.
        ASSERT_EQ(chunks[1].data.size(), 9u);
        EXPECT_EQ(big_endian(chunks[1].data, 0), 5906u) << paper.page_size;
        EXPECT_EQ(big_endian(chunks[1].data, 4), 5906u) << paper.page_size;
        EXPECT_EQ(chunks[1].data[8], '\x01') << "the unit: the metre";
        // Whole chunk lengths end exactly at the file's end.
        std::size_t length = 8;
        for (const PngChunk& chunk : chunks) length += 12 + chunk.data.size();
        // png_chunks drops a cut chunk or stray bytes at the end without a word; they show here as
        // a total short of the file's size.
        EXPECT_EQ(length, png.size());
    }
}

// An SVG's ids number cairo's surfaces across the whole process, so two SVGs in one process
// differ; the command makes one a run, which tests/e2e/print_files.sh compares.
TEST(PrintedFiles, TheSameJobGivesTheSameBytes) {
    for (const PrintFormat format : {PrintFormat::pdf, PrintFormat::png}) {
        const PrintJob job{
            .year = 1997, .month = 2, .rule = {"Vaillant", FixedNewYear{42}}, .format = format};
        EXPECT_EQ(printed_calendar(job), printed_calendar(job)) << static_cast<int>(format);
    }
    // The loop above prints single months, so this adds a job of many pages. It names no format
    // and gets a PDF, as the pdfinfo tests rely on too.
    const PrintJob year{.year = 2024, .month = std::nullopt, .rule = {"Duran", FixedNewYear{59}}};
    EXPECT_EQ(printed_calendar(year), printed_calendar(year));
}

}  // namespace
}  // namespace quelvandor
