// How long the pages take to draw and encode, and how large their files are: a year's PDF of
// fourteen pages, and one month as PDF, SVG and PNG.
#include <benchmark/benchmark.h>

#include <string>

#include "print/printed_calendar.hpp"

namespace quelvandor {
namespace {

void print_job(benchmark::State& state, PrintJob job) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = printed_calendar(job);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// A leap year, whose pages hold every kind of cell, the uncounted day among them under Duran.
const PrintedRule duran{"Duran", FixedNewYear{59}};

BENCHMARK_CAPTURE(print_job, year_pdf,
                  PrintJob{.year = 2024, .month = std::nullopt, .rule = duran})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(print_job, month_pdf, PrintJob{.year = 2024, .month = 2, .rule = duran})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(print_job, month_svg,
                  PrintJob{.year = 2024, .month = 2, .rule = duran, .format = PrintFormat::svg})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(print_job, month_png,
                  PrintJob{.year = 2024, .month = 2, .rule = duran, .format = PrintFormat::png})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelvandor
