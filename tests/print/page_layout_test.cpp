// The layout of every page of every year the calendar prints, under every named rule, on both
// papers and in both languages, read from the layout itself: no text cut short or set below
// the smallest size, none leaving its box, nothing covering anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/rule.hpp"
#include "layout_faults.hpp"
#include "page_alone.hpp"
#include "print/printed_calendar.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using namespace quelvandor::testing;

using LayoutCase = std::tuple<Paper, Language, std::size_t>;  // the rule's place in named_rules

class PageLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PageLayout, NoTextIsCutShrunkOrCoveredInAnyYear) {
    const auto [paper, language, rule_index] = GetParam();
    std::optional<SpanishMessages> spanish;
    if (language == Language::spanish) spanish.emplace();
    const NamedRule& named = named_rules[rule_index];
    const Correlation correlation = Rule::named(named.id).correlation();
    const std::string rule_name{translated_name(named.display_name)};
    // The years are laid out on several threads, each with Pango's font map of its own; the
    // faults are gathered by year and told in order.
    constexpr int years = last_supported_year - first_supported_year + 1;
    std::vector<std::vector<std::string>> faults(years);
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            for (int i = static_cast<int>(w); i < years; i += static_cast<int>(workers)) {
                const int year = first_supported_year + i;
                const LayoutLog log = laid_out_calendar({.year = year,
                                                         .month = std::nullopt,
                                                         .rule = {rule_name, correlation},
                                                         .paper = paper});
                std::vector<std::string>& found = faults[static_cast<std::size_t>(i)];
                if (log.page != 14) found.push_back(std::to_string(log.page) + " pages");
                for (std::string& fault : layout_faults(log)) found.push_back(std::move(fault));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::size_t shown = 0;
    for (int i = 0; i < years; ++i) {
        for (const std::string& fault : faults[static_cast<std::size_t>(i)]) {
            // Every fault is counted; the first few are shown whole.
            if (++shown <= 12) {
                ADD_FAILURE() << first_supported_year + i << " " << rule_name << ": " << fault;
            }
        }
    }
    EXPECT_EQ(shown, 0u) << "faults in all";
}

std::string case_name(const ::testing::TestParamInfo<LayoutCase>& tested) {
    return layout_case_name(std::get<0>(tested.param), std::get<1>(tested.param),
                            named_rules[std::get<2>(tested.param)].key);
}

INSTANTIATE_TEST_SUITE_P(
    EveryYear, PageLayout,
    ::testing::Combine(::testing::Values(Paper::a4, Paper::letter),
                       ::testing::Values(Language::english, Language::spanish),
                       ::testing::Range<std::size_t>(0, named_rules.size())),
    case_name);

}  // namespace
}  // namespace quelvandor
