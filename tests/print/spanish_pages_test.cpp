// The pages in Spanish: the headings that begin a line begin with a capital, as Spanish writes
// no month or weekday with one elsewhere, and the PDF's title names a month within its phrase.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "print/printed_calendar.hpp"
#include "support/pdf_tools.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using namespace quelvandor::testing;

const std::array<std::string, 12> spanish_headings{
    "Enero de 2026", "Febrero de 2026", "Marzo de 2026",      "Abril de 2026",
    "Mayo de 2026",  "Junio de 2026",   "Julio de 2026",      "Agosto de 2026",
    "Septiembre de 2026", "Octubre de 2026", "Noviembre de 2026", "Diciembre de 2026"};

TEST(SpanishPages, EveryMonthHeadingAndWeekdayBeginsWithACapital) {
    const SpanishMessages spanish;
    ScratchFolder folder;
    const std::string pdf = folder.file("year.pdf");
    write_bytes(pdf, printed_calendar(
                         {.year = 2026, .month = std::nullopt, .rule = {"Sahagún", FixedNewYear{32}}}));
    const std::string weekdays = "Domingo Lunes Martes Miércoles Jueves Viernes Sábado";
    for (int month = 1; month <= 12; ++month) {
        const std::vector<std::string> lines = page_lines(pdf, month + 1);
        ASSERT_FALSE(lines.empty()) << month;
        EXPECT_EQ(lines[0], spanish_headings[static_cast<std::size_t>(month - 1)]);
        bool headed = false;
        for (const std::string& line : lines) headed = headed || line == weekdays;
        EXPECT_TRUE(headed) << "month " << month << ": no line " << weekdays;
    }
}

// Within the title's phrase the month stays as Spanish writes it there.
TEST(SpanishPages, AMonthsPdfIsTitledByItsMonth) {
    const SpanishMessages spanish;
    ScratchFolder folder;
    const std::string pdf = folder.file("month.pdf");
    write_bytes(pdf, printed_calendar({.year = 2026, .month = 10, .rule = {"Sahagún", FixedNewYear{32}}}));
    const std::string info = tool_output("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Title:           Calendario azteca octubre de 2026 (regla de Sahagún)\n"),
              std::string::npos)
        << info;
    EXPECT_EQ(page_lines(pdf, 1).at(0), "Octubre de 2026");
}

}  // namespace
}  // namespace quelvandor
