// ics and print take the catalogue's texts in UTF-8, which their formats are written in, and
// give the characters the messages were in back: a message after them, in a locale without
// UTF-8, reads as it did before them.
#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>
#include <string>
#include <vector>

#include "command_runner.hpp"
#include "support/pdf_tools.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using testing::run_cli;

// Spanish messages in the characters of a locale without UTF-8, for the length of a test.
class MessagesWithoutUtf8 {
public:
    MessagesWithoutUtf8() {
        if (std::setlocale(LC_CTYPE, "es_MX") == nullptr) {
            throw std::runtime_error("the locale es_MX is not installed (locales-all)");
        }
        give_catalogue_texts_in_ascii(true);
    }
    ~MessagesWithoutUtf8() {
        give_catalogue_texts_in_ascii(false);
        std::setlocale(LC_CTYPE, "C");
    }
    MessagesWithoutUtf8(const MessagesWithoutUtf8&) = delete;
    MessagesWithoutUtf8& operator=(const MessagesWithoutUtf8&) = delete;

private:
    testing::SpanishMessages spanish_;
};

TEST(CatalogueCharacters, IcsAndPrintGiveTheMessagesTheirCharactersBack) {
    testing::ScratchFolder folder;
    const std::vector<std::vector<std::string>> runs = {
        {"ics", "--from", "2024-06-15", "--to", "2024-06-15"},
        {"print", "2024-02", "-o", folder.file("feb.pdf")},
        {"print", "2024", "-o", folder.file("year.pdf")},
    };
    const MessagesWithoutUtf8 messages;
    const std::string before = run_cli({"day", "2024-02-30"}).err;
    EXPECT_NE(before.find("ese dia no existe"), std::string::npos) << before;
    for (const auto& arguments : runs) {
        const CommandOutcome run = run_cli(arguments);
        ASSERT_EQ(status_of(run), 0) << arguments[0] << ": " << run.err;
        // The format's own texts in UTF-8 all the same.
        if (arguments[0] == "ics") {
            EXPECT_NE(run.out.find("día 15 de la veintena"), std::string::npos) << run.out;
        }
        EXPECT_TRUE(catalogue_texts_in_ascii()) << arguments[0];
        EXPECT_EQ(run_cli({"day", "2024-02-30"}).err, before) << "after " << arguments[0];
    }
}

}  // namespace
}  // namespace quelvandor
