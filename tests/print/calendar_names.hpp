// The calendar's names as published, typed out here so the tests do not read them from the
// tables they check.
#pragma once

#include <array>
#include <string>

namespace quelvandor::testing {

inline const std::array<std::string, 20> sign_names{
    "cipactli", "ehecatl",    "calli",   "quetzpalin", "coatl",     "miquiztli",    "mazatl",
    "tochtli",  "atl",        "itzcuintli", "ozmatli", "malinalli", "acatl",        "ocelotl",
    "cuauhtli", "cozcaquahtli", "ollin", "tecpatl",    "quiahuitl", "xochitl"};

// The lords of the thirteen-day weeks, by the sign of each week's first day, as published.
inline const std::array<std::string, 20> week_lords{
    "Tonacatecutli",  "Chantico",       "Itzpapalotl",      "Itzlacoliuhqui",
    "Xiuhtecutli",    "Tecciztecatl",   "Tepeyollotl",      "Xiuhtecutli & Itzli",
    "Chalchiuhtotolin", "Xipe Totec",   "Patecatl",         "Mayauel",
    "Chalchihuitlicue", "Quetzalcoatl", "Xochiquetzal",     "Xolotl",
    "Tlazolteotl",    "Mictlantecutli", "Tlaloc",           "Huehuecoyotl"};

inline const std::array<std::string, 19> twenty_day_months{
    "Atlcoualco",      "Tlacaxipeualitzli", "Tocoztontli",  "Uei Tocoztli",
    "Toxcatl",         "Etzalqualitzli",    "Tecuilhuitontli", "Uei Tecuilhuitl",
    "Tlaxochimaco",    "Xocotl Uetzi",      "Ochpanitzli",  "Teotl Eco",
    "Tepeilhuitl",     "Quecholli",         "Panquetzalitzli", "Atemozli",
    "Tititl",          "Izcalli",           "Nemontemi"};

inline const std::array<std::string, 12> gregorian_months{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The rules as print takes them, with the offsets of their new year's days.
struct RuleCase {
    std::string argument;  // as --rule takes it
    std::string printed;   // as the pages name it
    int offset;
};

inline const std::array<RuleCase, 5> rule_cases{{
    {"sahagun", "Sahagun", 32},  // February 2
    {"duran", "Duran", 59},      // March 1
    {"vaillant", "Vaillant", 42},  // February 12
    {"01-01", "Custom", 0},
    {"12-31", "Custom", 364},
}};

}  // namespace quelvandor::testing
