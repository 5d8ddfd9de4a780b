// Compile-time checks that the rows of the name tables built from other rows read exactly as
// those rows do, so that a correction to one spelling cannot leave its copies behind.
#include "calendar/name_tables.hpp"

namespace quelvandor {
namespace {

// Stops the build when rows of NameTables that share a text no longer match, and does no work at
// run time. joins() serves the rows made of another row plus a fixed piece; the others are
// compared whole, by their characters. Its length test keeps head and tail from overlapping or
// leaving a gap: for solar month 6, a prefix of 14 characters and the 12 of "Quetzalcoatl" must
// make exactly 26. The assertions are independent, so their order is free.
constexpr bool joins(std::string_view whole, std::string_view head, std::string_view tail) {
    return whole.size() == head.size() + tail.size() && whole.starts_with(head) &&
           whole.ends_with(tail);
}

using T = NameTables;

static_assert(joins(T::month_patrons[SolarMonth{6}], "The Tlalocs & ",
                    T::ceremony_patrons[CeremonyIndex{6}]));
static_assert(joins(T::ceremony_patrons[CeremonyIndex{10}], T::month_patrons[SolarMonth{5}],
                    " & Omacatl"));
static_assert(joins(T::week_rulers[DaySign{8}], T::ceremony_patrons[CeremonyIndex{13}],
                    " & Itzli"));

static_assert(T::month_patrons[SolarMonth{15}] == T::month_patrons[SolarMonth{9}]);
static_assert(T::month_patrons[SolarMonth{16}] == T::month_patrons[SolarMonth{1}]);
static_assert(T::month_patrons[SolarMonth{18}] == T::month_patrons[SolarMonth{10}]);

static_assert(T::ceremony_patrons[CeremonyIndex{8}] == T::ceremony_patrons[CeremonyIndex{3}]);
static_assert(T::ceremony_patrons[CeremonyIndex{12}] == T::ceremony_patrons[CeremonyIndex{3}]);
// ceremony_patron_recorded() compares a row with the exact text "(unknown)", so a ceremony 9 spelt
// differently from ceremony 5 would count as having a recorded patron.
static_assert(T::ceremony_patrons[CeremonyIndex{9}] == T::ceremony_patrons[CeremonyIndex{5}]);

// Each ceremony row here ties a day sign to a week sign: day sign 2 and week sign 14 equal each
// other because both equal ceremony 6.
static_assert(T::day_rulers[DaySign{2}] == T::ceremony_patrons[CeremonyIndex{6}]);
static_assert(T::week_rulers[DaySign{14}] == T::ceremony_patrons[CeremonyIndex{6}]);
static_assert(T::day_rulers[DaySign{5}] == T::ceremony_patrons[CeremonyIndex{14}]);
static_assert(T::week_rulers[DaySign{13}] == T::ceremony_patrons[CeremonyIndex{14}]);
static_assert(T::day_rulers[DaySign{9}] == T::ceremony_patrons[CeremonyIndex{13}]);
static_assert(T::week_rulers[DaySign{5}] == T::ceremony_patrons[CeremonyIndex{13}]);
static_assert(T::day_rulers[DaySign{20}] == T::ceremony_patrons[CeremonyIndex{2}]);
static_assert(T::week_rulers[DaySign{15}] == T::ceremony_patrons[CeremonyIndex{2}]);

static_assert(T::day_rulers[DaySign{13}] == T::month_patrons[SolarMonth{5}]);
static_assert(T::day_rulers[DaySign{18}] == T::month_patrons[SolarMonth{5}]);
static_assert(T::day_rulers[DaySign{15}] == T::month_patrons[SolarMonth{2}]);
static_assert(T::week_rulers[DaySign{10}] == T::month_patrons[SolarMonth{2}]);

static_assert(T::week_rulers[DaySign{1}] == T::day_rulers[DaySign{1}]);
static_assert(T::week_rulers[DaySign{6}] == T::day_rulers[DaySign{6}]);
static_assert(T::week_rulers[DaySign{7}] == T::day_rulers[DaySign{3}]);
static_assert(T::week_rulers[DaySign{12}] == T::day_rulers[DaySign{8}]);
static_assert(T::week_rulers[DaySign{18}] == T::day_rulers[DaySign{10}]);
static_assert(T::week_rulers[DaySign{19}] == T::day_rulers[DaySign{7}]);
static_assert(T::week_rulers[DaySign{20}] == T::day_rulers[DaySign{4}]);

// Day sign 11 and week signs 4 and 9 appear in no assertion because their texts occur in no other
// row.
static_assert(T::day_rulers[DaySign{12}] == T::week_rulers[DaySign{11}]);
static_assert(T::day_rulers[DaySign{14}] == T::week_rulers[DaySign{17}]);
static_assert(T::day_rulers[DaySign{16}] == T::week_rulers[DaySign{3}]);
static_assert(T::day_rulers[DaySign{17}] == T::week_rulers[DaySign{16}]);
static_assert(T::day_rulers[DaySign{19}] == T::week_rulers[DaySign{2}]);

}  // namespace
}  // namespace quelvandor
