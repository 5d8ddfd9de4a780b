// print on the command line: every refusal before anything is written (status 2, one line,
// no file), the file written whole under its name, standard output when it is no terminal,
// and a file that cannot be written (status 1, nothing left behind).
#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cli/command_line.hpp"
#include "command_runner.hpp"
#include "support/pdf_tools.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using testing::ScratchFolder;

CommandContext context_of(bool output_is_terminal = false, std::string epoch = {}) {
    return {.today = testing::fixed_today,
            .glyphs = Glyphs::utf8,
            .version = "1.2.3",
            .now = testing::fixed_now,
            .source_date_epoch = std::move(epoch),
            .output_is_terminal = output_is_terminal};
}

struct Refusal {
    std::vector<std::string> arguments;  // after "print"; FILE stands for a file in the folder
    std::string message;                 // a part of the line
};

const Refusal refusals[] = {
    {{"2024", "-o", "FILE.svg"}, "a year's pages go to a .pdf file; give a month as YYYY-MM"},
    {{"2024", "-o", "FILE.png"}, "a year's pages go to a .pdf file"},
    {{"2024-02", "-o", "FILE.txt"}, "cannot tell the format of '"},
    {{"2024-02", "-o", "FILE"}, "give a file ending in .pdf, .svg or .png"},
    {{"2024-02"}, "print needs -o FILE"},
    {{"2024-02", "-o", ""}, "print needs -o FILE"},
    {{"1939", "-o", "FILE.pdf"}, "year '1939' is out of range: years go from 1940 to 2099"},
    {{"2100", "-o", "FILE.pdf"}, "year '2100' is out of range"},
    {{"2099-13", "-o", "FILE.pdf"}, "bad month '2099-13': a month is YYYY-MM"},
    {{"1939-12", "-o", "FILE.pdf"}, "month '1939-12' is out of range"},
    {{"24", "-o", "FILE.pdf"}, "bad year or month '24': give a year as YYYY or a month as YYYY-MM"},
    {{"2024", "--paper", "a3", "-o", "FILE.pdf"}, "unknown paper 'a3': it is a4 or letter"},
    {{"2024", "--rule", "aztec", "-o", "FILE.pdf"}, "unknown rule 'aztec'"},
    {{"2024", "--rule", "02-29", "-o", "FILE.pdf"}, "February 29 has none"},
    {{"2024", "-o", "FILE.pdf", "2025"}, "unexpected argument"},
};

std::vector<std::string> with_folder(std::vector<std::string> arguments,
                                     const ScratchFolder& folder) {
    for (std::string& argument : arguments) {
        if (argument.rfind("FILE", 0) == 0) argument = folder.file(argument);
    }
    arguments.insert(arguments.begin(), "print");
    return arguments;
}

void expect_refused(const CommandOutcome& outcome, const std::string& message,
                    const ScratchFolder& folder, const std::string& what) {
    EXPECT_EQ(status_of(outcome), 2) << what;
    EXPECT_TRUE(outcome.out.empty()) << what;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << what << ": " << outcome.err;
    EXPECT_EQ(outcome.err.rfind("quelvandor: ", 0), 0u) << what << ": " << outcome.err;
    EXPECT_NE(outcome.err.find(message), std::string::npos) << what << ": " << outcome.err;
    EXPECT_TRUE(folder.names().empty()) << what << ": a file was written";
}

TEST(PrintCommand, RefusesBeforeWritingAnything) {
    for (const Refusal& refusal : refusals) {
        ScratchFolder folder;
        const auto arguments = with_folder(refusal.arguments, folder);
        expect_refused(run_command_line(arguments, context_of()), refusal.message, folder,
                       arguments[1] + " " + refusal.message);
    }
    ScratchFolder folder;
    expect_refused(
        run_command_line({"print", "2024", "-o", folder.file("y.pdf")}, context_of(false, "soon")),
        "SOURCE_DATE_EPOCH 'soon' is not a count of seconds", folder, "epoch");
}

TEST(PrintCommand, RefusesToWriteAPdfOnATerminal) {
    ScratchFolder folder;
    expect_refused(run_command_line({"print", "2024-02", "-o", "-"}, context_of(true)),
                   "standard output is a terminal", folder, "-o - on a terminal");
    // Not a terminal: the PDF is what the command prints.
    const CommandOutcome piped = run_command_line({"print", "2024-02", "-o", "-"}, context_of());
    EXPECT_EQ(status_of(piped), 0) << piped.err;
    EXPECT_EQ(piped.out.rfind("%PDF-", 0), 0u);
    // A file is written however standard output stands.
    const std::string file = folder.file("feb.pdf");
    EXPECT_EQ(status_of(run_command_line({"print", "2024-02", "-o", file}, context_of(true))), 0);
    EXPECT_EQ(testing::read_bytes(file), piped.out);
}

TEST(PrintCommand, WritesTheFileWholeAndReplacesAnOldOne) {
    ScratchFolder folder;
    const std::string file = folder.file("Year.PDF");
    const mode_t mask = ::umask(022);
    testing::write_bytes(file, "an older calendar");
    const CommandOutcome outcome = run_command_line(
        {"print", "--paper", "letter", "--rule", "vaillant", "-o", file}, context_of());
    ::umask(mask);
    EXPECT_EQ(status_of(outcome), 0) << outcome.err;
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_TRUE(outcome.err.empty());
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Year.PDF"});
    const std::string bytes = testing::read_bytes(file);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    // Without a year, this year's: the title page's first line is the year.
    EXPECT_EQ(testing::page_lines(file, 1).at(0), "2024");
    const std::string info = testing::tool_output("pdfinfo '" + file + "'");
    EXPECT_NE(info.find("Pages:           14"), std::string::npos) << info;
    EXPECT_NE(info.find("792 x 612 pts (letter)"), std::string::npos) << info;
    EXPECT_NE(info.find("Vaillant rule"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         quelvandor 1.2.3"), std::string::npos) << info;
    const auto permissions = std::filesystem::status(file).permissions();
    EXPECT_EQ(permissions, std::filesystem::perms(0644)) << "made for its owner alone";
}

// --rule takes what the other subcommands take, in any case; the month's heading and the PDF's
// title name the rule, and Caso's correlation, which has no new year's day, by its name alone.
TEST(PrintCommand, TakesEveryRuleTheOtherSubcommandsTake) {
    struct Case {
        std::string rule;
        std::string heading;  // the month page's second line
        std::string title;    // as pdfinfo gives it
    };
    const Case cases[] = {
        {"sahagun", "Sahagun rule: new year's day on February 2",
         "Aztec calendar October 2026 (Sahagun rule)"},
        {"DURAN", "Duran rule: new year's day on March 1", "Aztec calendar October 2026 (Duran rule)"},
        {"vaillant", "Vaillant rule: new year's day on February 12",
         "Aztec calendar October 2026 (Vaillant rule)"},
        {"05-01", "Custom rule: new year's day on May 1", "Aztec calendar October 2026 (Custom rule)"},
        {"Caso", "Caso's correlation: a count unbroken by leap days",
         "Aztec calendar October 2026 (Caso's correlation)"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string file = folder.file("october.pdf");
        const CommandOutcome outcome =
            run_command_line({"print", "2026-10", "--rule", c.rule, "-o", file}, context_of());
        ASSERT_EQ(status_of(outcome), 0) << c.rule << ": " << outcome.err;
        const std::vector<std::string> lines = testing::page_lines(file, 1);
        // The rule's line may come out of the PDF joined to the line beside it.
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        EXPECT_NE(text.find(c.heading), std::string::npos) << c.rule;
        const std::string info = testing::tool_output("pdfinfo '" + file + "'");
        EXPECT_NE(info.find("Title:           " + c.title + "\n"), std::string::npos) << info;
    }
}

TEST(PrintCommand, AFileThatCannotBeWrittenFailsWithNothingLeft) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.file("taken.pdf"));
    struct Case {
        std::string output;
        std::string message;
    };
    const Case cases[] = {
        {folder.file("missing/feb.pdf"),
         "cannot write '" + folder.file("missing/feb.pdf") + "': No such file or directory"},
        {folder.file("taken.pdf"),
         "cannot write '" + folder.file("taken.pdf") + "': Is a directory"},
    };
    for (const Case& c : cases) {
        const CommandOutcome outcome =
            run_command_line({"print", "2024-02", "-o", c.output}, context_of());
        EXPECT_EQ(status_of(outcome), 1) << c.output;
        EXPECT_TRUE(outcome.out.empty()) << c.output;
        EXPECT_EQ(outcome.err, "quelvandor: " + c.message + "\n");
        EXPECT_EQ(folder.names(), std::vector<std::string>{"taken.pdf"}) << c.output;
        EXPECT_TRUE(std::filesystem::is_empty(folder.file("taken.pdf"))) << c.output;
    }
}

struct stat status_of_name(const std::string& path, bool follow = true) {
    struct stat status {};
    EXPECT_EQ(follow ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// The month's PDF as -o - prints it, to compare with what reached a file.
std::string february_pdf() {
    return run_command_line({"print", "2024-02", "-o", "-"}, context_of()).out;
}

TEST(PrintCommand, WritesIntoAFifoAsItIs) {
    ScratchFolder folder;
    const std::string fifo = folder.file("pages.pdf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opened before the command, so neither side waits for the other; a reader drains it.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int keeper = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(keeper, 0);
    std::atomic<bool> done = false;
    std::string received;
    std::thread drain([&] {
        char buffer[65536];
        for (;;) {
            pollfd wait{reader, POLLIN, 0};
            ::poll(&wait, 1, 50);
            const ssize_t got = ::read(reader, buffer, sizeof buffer);
            if (got > 0) {
                received.append(buffer, static_cast<std::size_t>(got));
            } else if (done) {
                break;
            }
        }
    });
    const CommandOutcome outcome = run_command_line({"print", "2024-02", "-o", fifo}, context_of());
    done = true;
    drain.join();
    ::close(keeper);
    ::close(reader);
    EXPECT_EQ(status_of(outcome), 0) << outcome.err;
    EXPECT_TRUE(S_ISFIFO(status_of_name(fifo).st_mode)) << "the FIFO was replaced";
    EXPECT_EQ(received, february_pdf());
    EXPECT_EQ(folder.names(), std::vector<std::string>{"pages.pdf"});
}

// /dev/full, reached through a link in the folder: a device is written, and its failure told.
TEST(PrintCommand, AWriteToAFullDeviceFails) {
    ScratchFolder folder;
    const std::string link = folder.file("full.pdf");
    std::filesystem::create_symlink("/dev/full", link);
    const CommandOutcome outcome = run_command_line({"print", "2024-02", "-o", link}, context_of());
    EXPECT_EQ(status_of(outcome), 1);
    EXPECT_EQ(outcome.err, "quelvandor: cannot write '" + link + "': No space left on device\n");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(S_ISCHR(status_of_name("/dev/full").st_mode));
}

// A link keeps pointing where it did, a relative one read from its own folder; the target,
// whether there already or not, gets the pages.
TEST(PrintCommand, WritesTheTargetOfASymbolicLink) {
    for (const bool target_exists : {true, false}) {
        ScratchFolder folder;
        std::filesystem::create_directory(folder.file("real"));
        const std::string target = folder.file("real/pages.pdf");
        if (target_exists) testing::write_bytes(target, "an older calendar");
        const std::string link = folder.file("pages.pdf");
        std::filesystem::create_symlink("real/pages.pdf", link);
        const CommandOutcome outcome =
            run_command_line({"print", "2024-02", "-o", link}, context_of());
        EXPECT_EQ(status_of(outcome), 0) << outcome.err;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << target_exists;
        EXPECT_EQ(std::filesystem::read_symlink(link), "real/pages.pdf");
        EXPECT_EQ(testing::read_bytes(target), february_pdf()) << target_exists;
        EXPECT_EQ(folder.names().size(), 2u);
        EXPECT_EQ(std::vector<std::string>{"pages.pdf"},
                  [&] {
                      std::vector<std::string> names;
                      for (const auto& entry :
                           std::filesystem::directory_iterator(folder.file("real"))) {
                          names.push_back(entry.path().filename().string());
                      }
                      return names;
                  }())
            << "a temporary file was left";
    }
}

// A private file stays private, and keeps its owner where the user may give it one.
TEST(PrintCommand, KeepsAnOldFilesModeAndOwner) {
    ScratchFolder folder;
    const std::string file = folder.file("private.pdf");
    testing::write_bytes(file, "an older calendar");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const bool may_give_away = ::geteuid() == 0;
    if (may_give_away) {
        ASSERT_EQ(::chown(file.c_str(), 1234, 5678), 0);
    }
    const struct stat before = status_of_name(file);
    const CommandOutcome outcome = run_command_line({"print", "2024-02", "-o", file}, context_of());
    EXPECT_EQ(status_of(outcome), 0) << outcome.err;
    const struct stat after = status_of_name(file);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced whole, by a rename";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(testing::read_bytes(file), february_pdf());
}

// A file of two names: both read the new pages, and stay one file.
TEST(PrintCommand, KeepsTheHardLinksOfAnOldFile) {
    ScratchFolder folder;
    const std::string file = folder.file("pages.pdf");
    const std::string other = folder.file("other-name.pdf");
    testing::write_bytes(file, "an older calendar");
    ASSERT_EQ(::link(file.c_str(), other.c_str()), 0);
    const CommandOutcome outcome = run_command_line({"print", "2024-02", "-o", file}, context_of());
    EXPECT_EQ(status_of(outcome), 0) << outcome.err;
    EXPECT_EQ(status_of_name(file).st_nlink, 2u);
    EXPECT_EQ(status_of_name(file).st_ino, status_of_name(other).st_ino);
    EXPECT_EQ(testing::read_bytes(other), february_pdf());
    EXPECT_EQ(folder.names().size(), 2u) << "a temporary file was left";
}

// Past the file size limit the write fails (no SIGXFSZ ends the run) and leaves nothing.
TEST(PrintCommand, AFileSizeLimitFailsWithNothingLeft) {
    ScratchFolder folder;
    const std::string file = folder.file("pages.pdf");
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const CommandOutcome outcome = run_command_line({"print", "2024-02", "-o", file}, context_of());
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_EQ(status_of(outcome), 1);
    EXPECT_EQ(outcome.err, "quelvandor: cannot write '" + file + "': File too large\n");
    EXPECT_TRUE(folder.names().empty());
}

// The Nemontemi's row of the title page in Spanish: no patron, and not the catalogue's header
// that looking up its empty text would give.
TEST(PrintCommand, TheSpanishTitlePageGivesTheNemontemiNoPatron) {
    ScratchFolder folder;
    const std::string file = folder.file("year.pdf");
    const testing::SpanishMessages spanish;
    const CommandOutcome outcome = run_command_line({"print", "2024", "-o", file}, context_of());
    ASSERT_EQ(status_of(outcome), 0) << outcome.err;
    bool listed = false;
    for (const std::string& line : testing::page_lines(file, 1)) {
        EXPECT_EQ(line.find("Project-Id"), std::string::npos) << line;
        if (line.rfind("19 Nemontemi ", 0) == 0) listed = true;
    }
    EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace quelvandor
