// Terminal bytes to keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/terminal/key_decoder.hpp"

namespace quelvandor {
namespace {

// An empty read stands for a pause in the input: the wait after an Escape ran out.
const std::string pause;

// The keys of bytes read in these pieces, the input pausing at the end.
std::vector<Key> keys_of(const std::vector<std::string>& reads) {
    KeyDecoder decoder;
    std::vector<Key> keys;
    const auto end_pause = [&] {
        if (auto key = decoder.end_pause()) keys.push_back(*key);
    };
    for (const std::string& bytes : reads) {
        if (bytes.empty()) {
            end_pause();
            continue;
        }
        decoder.add(bytes);
        while (auto key = decoder.next()) keys.push_back(*key);
    }
    end_pause();
    return keys;
}

const Key up{'\0', 'H'};
const Key left{'\0', 'K'};
const Key page_down{'\0', 'Q'};
const Key f1{'\0', ';'};
const Key unknown{'\0', '\0'};
const Key alt_x{'\0', 45};
const Key enter{"\r"};
const Key escape{"\x1b"};

struct Case {
    const char* name;
    std::vector<std::string> reads;
    std::vector<Key> keys;
};

void expect_keys(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(keys_of(c.reads), c.keys) << c.name;
}

TEST(KeyDecoder, CharactersAndKeys) {
    expect_keys({
        {"letter", {"n"}, {"n"}},
        {"CR", {"\r"}, {enter}},
        {"LF", {"\n"}, {enter}},
        {"DEL", {"\x7f"}, {"\b"}},
        {"BS", {"\b"}, {"\b"}},
        {"Ctrl-S and Ctrl-Q", {"\x13\x11"}, {"\x13", "\x11"}},
        {"Ctrl-L", {"\x0c"}, {"\x0c"}},
        {"CSI up", {"\x1b[A"}, {up}},
        {"SS3 up", {"\x1bOA"}, {up}},
        {"CSI left with Ctrl", {"\x1b[1;5D"}, {left}},
        {"page down", {"\x1b[6~"}, {page_down}},
        {"bracketed paste start", {"\x1b[200~x"}, {unknown, "x"}},
        {"keypad Enter", {"\x1bOM"}, {enter}},
        {"keypad digit", {"\x1bOt"}, {"4"}},
        {"xterm F1", {"\x1bOP"}, {f1}},
        {"VT220 F1", {"\x1b[11~"}, {f1}},
        {"two-byte character", {"\xc3\xa9" "5"}, {unknown, "5"}},
        {"three-byte character", {"\xe2\x98\xbc"}, {unknown}},
        {"four-byte character", {"\xf0\x9f\x98\x80" "1"}, {unknown, "1"}},
    });
}

TEST(KeyDecoder, CarriageReturnAndLineFeedAreOneEnter) {
    expect_keys({
        {"CR LF", {"\r\n"}, {enter}},
        {"CR LF split across reads", {"\r", "\n"}, {enter}},
        {"lines of a paste", {"1\r\n2\r\n"}, {"1", enter, "2", enter}},
        {"CR CR", {"\r\r"}, {enter, enter}},
        {"LF LF", {"\n\n"}, {enter, enter}},
        {"LF CR", {"\n\r"}, {enter, enter}},
        {"CR LF LF", {"\r\n\n"}, {enter, enter}},
        {"CR, a pause, LF", {"\r", pause, "\n"}, {enter, enter}},
    });
}

TEST(KeyDecoder, MalformedBytesAreDroppedAndTheKeysAfterThemKept) {
    expect_keys({
        {"ff before digits", {"\xff" "345"}, {"3", "4", "5"}},
        {"ff before digits, split", {"\xff", "345"}, {"3", "4", "5"}},
        {"lead byte before digits", {"\xe2" "345"}, {"3", "4", "5"}},
        {"lead byte before digits, split", {"\xe2", "3", "45"}, {"3", "4", "5"}},
        {"cut character before digit", {"\xe2\x98" "5"}, {"5"}},
        {"stray continuation bytes", {"\x80\xbf" "7"}, {"7"}},
        {"overlong form", {"\xc0\xaf" "7"}, {"7"}},
        {"surrogate", {"\xed\xa0\x80" "7"}, {"7"}},
        {"beyond U+10FFFF", {"\xf4\x90\x80\x80" "7"}, {"7"}},
        {"character cut by the end of input", {"\xf0\x9f\x98"}, {}},
        {"lead byte before Enter", {"\xc3\r"}, {enter}},
        {"lead byte before Escape", {"\xc3\x1b[A"}, {up}},
    });
}

TEST(KeyDecoder, EscapeSequencesNeverBecomeText) {
    const std::string long_csi = "\x1b[" + std::string(200, '1') + ";" + std::string(200, '2');
    expect_keys({
        {"long CSI", {long_csi + "m5"}, {unknown, "5"}},
        {"long CSI split across reads", {long_csi.substr(0, 3), long_csi.substr(3), "m", "5"},
         {unknown, "5"}},
        {"CSI with intermediate bytes", {"\x1b[1 q" "5"}, {unknown, "5"}},
        {"private CSI", {"\x1b[?1;2c" "5"}, {unknown, "5"}},
        {"OSC colour reply ended by BEL", {"\x1b]11;rgb:0000/0000/0000\a" "5"}, {"5"}},
        {"OSC colour reply ended by ST", {"\x1b]11;rgb:ffff/ffff/ffff\x1b\\" "5"}, {"5"}},
        {"OSC split across reads", {"\x1b]10;rgb:aa", "aa/bbbb/cc", "cc\a", "5"}, {"5"}},
        {"ST split across reads", {"\x1b]0;title\x1b", "\\5"}, {"5"}},
        {"DCS reply", {"\x1bP1$r0m\x1b\\" "5"}, {"5"}},
        {"APC string", {"\x1b_Gi=1;OK\x1b\\" "5"}, {"5"}},
        {"string cancelled by CAN", {"\x1b]0;ab\x18" "5"}, {"5"}},
        {"string ended by another sequence", {"\x1b]0;ab\x1b[A"}, {up}},
        {"string cut by a pause", {"\x1b]11;rgb:00", pause, "5"}, {"5"}},
        {"Linux console F1", {"\x1b[[A"}, {f1}},
        {"Linux console F2", {"\x1b[[B"}, {Key{'\0', '<'}}},
        {"Linux console F3", {"\x1b[[C"}, {Key{'\0', '='}}},
        {"Linux console F4", {"\x1b[[D"}, {Key{'\0', '>'}}},
        {"Linux console F5", {"\x1b[[E" "5"}, {Key{'\0', '?'}, "5"}},
        {"Alt-x", {"\x1bx"}, {alt_x}},
        {"Alt-M", {"\x1bM" "5"}, {Key{'\0', 50}, "5"}},
        {"Alt-1", {"\x1b" "1"}, {Key{'\0', 120}}},
        {"Alt-comma", {"\x1b,"}, {unknown}},
        {"Alt-[", {"\x1b[", pause, "5"}, {unknown, "5"}},
        {"CSI ended by Enter", {"\x1b[12\r"}, {enter}},
        {"CSI cut by a pause", {"\x1b[12", pause, "5"}, {"5"}},
    });
}

TEST(KeyDecoder, EscapeAloneIsTheEscapeKey) {
    expect_keys({
        {"lone Escape", {"\x1b"}, {escape}},
        {"lone Escape after its wait, then a digit", {"\x1b", pause, "5"}, {escape, "5"}},
        {"two Escapes", {"\x1b\x1b"}, {escape, escape}},
        {"Escape before a sequence", {"\x1b\x1b[A"}, {escape, up}},
        {"Escape before Enter", {"\x1b\r"}, {escape, enter}},
        {"Escape before a character", {"\x1b\xc3\xa9"}, {escape, unknown}},
    });
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
    KeyDecoder decoder;
    decoder.add("\x1b[");
    EXPECT_FALSE(decoder.next());
    EXPECT_TRUE(decoder.awaits_more());
    decoder.add("B");
    EXPECT_EQ(decoder.next(), (Key{'\0', 'P'}));
    EXPECT_FALSE(decoder.awaits_more());

    decoder.add("\xe2\x98");
    EXPECT_FALSE(decoder.next());
    EXPECT_TRUE(decoder.awaits_more());
    decoder.clear();
    EXPECT_FALSE(decoder.awaits_more());
    decoder.add("7");
    EXPECT_EQ(decoder.next(), "7");
}

}  // namespace
}  // namespace quelvandor
