// Terminal bytes to keys.
#include <gtest/gtest.h>

#include "console/terminal/key_decoder.hpp"

namespace quelvandor {
namespace {

std::vector<Key> all_keys(std::string bytes) {
    std::vector<Key> keys;
    while (auto key = take_key(bytes, InputComplete::yes)) keys.push_back(*key);
    return keys;
}

TEST(KeyDecoder, SequencesAndCharacters) {
    struct Case {
        const char* bytes;
        std::vector<Key> keys;
    };
    const Key up{'\0', 'H'};
    const Key left{'\0', 'K'};
    const Key page_down{'\0', 'Q'};
    const Key unknown{'\0', '\0'};
    const Case cases[] = {
        {"n", {"n"}},
        {"\r", {"\r"}},
        {"\n", {"\r"}},
        {"\x7f", {"\b"}},
        {"\b", {"\b"}},
        {"\x1b[A", {up}},
        {"\x1bOA", {up}},
        {"\x1b[1;5D", {left}},
        {"\x1b[6~", {page_down}},
        {"\x1b[200~x", {unknown, "x"}},
        {"\x1b", {"\x1b"}},
        {"\x1bx", {"\x1b", "x"}},
        {"\x1bOM", {"\r"}},
        {"\xc3\xa9" "5", {unknown, "5"}},
        {"\xe2\x98\xbc", {unknown}},
    };
    for (const Case& c : cases) EXPECT_EQ(all_keys(c.bytes), c.keys) << testing::PrintToString(c.bytes);
}

TEST(KeyDecoder, PartialSequenceWaitsForTheRest) {
    std::string bytes = "\x1b[";
    EXPECT_FALSE(take_key(bytes, InputComplete::maybe_not));
    EXPECT_EQ(bytes, "\x1b[");
    bytes += "B";
    EXPECT_EQ(take_key(bytes, InputComplete::maybe_not), (Key{'\0', 'P'}));
    EXPECT_TRUE(bytes.empty());

    bytes = "\xe2\x98";
    EXPECT_FALSE(take_key(bytes, InputComplete::maybe_not));
}

TEST(KeyDecoder, RunawaySequenceDoesNotSwallowInput) {
    std::string bytes = "\x1b[" + std::string(100, '1') + "5";
    const auto keys = all_keys(bytes);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), (Key{'\0', '\0'}));
    EXPECT_EQ(keys.back(), "5");
}

}  // namespace
}  // namespace quelvandor
