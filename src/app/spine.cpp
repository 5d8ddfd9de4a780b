// The program's spine: everything between start-up and the four screens.
#include "app/spine.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "app/date_entry.hpp"
#include "app/year_start.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/rule.hpp"
#include "i18n/cp437.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "screens/day/day_analysis.hpp"
#include "screens/hours/hours_screen.hpp"
#include "screens/month/month_view.hpp"
#include "reports/shown_names.hpp"
#include "screens/weeks/week_browser.hpp"

namespace quelvandor {

void show_title(Console& console) {
    console.locate(10, 31);
    console.write_line("THE QUELVANDOR");
    // Two nested outlines; the title's cells cover pixels x 240..351, y 72..79.
    console.draw_box(220, 60, 375, 90);
    console.draw_box(215, 58, 380, 92);
    console.set_color(Colour::green, Colour::black);
    console.locate(15, 20);
    console.write_line(cells_of(_("The calendar of the Aztecs of Mexico")));
}

Place ask_start_rule(App& app) {
    app.rule = Rule::standard();
    Console& console = app.console;
    console.locate(19, 8);
    console.set_color(Colour::brown, Colour::black);
    for (;;) {
        // Each wrong answer asks again on the row below, where the answer left the cursor.
        const double answer = console.read_number(
            cells_of(_("Press enter for standard start date (Sahagun) or 1 for choices ")),
            QuestionMark::no);
        if (answer == 0) return Place::main_menu;
        if (answer == 1) {
            app.rule = choose_year_start(console, app.working_year());
            return Place::main_menu;
        }
    }
}

Place restart_program(App& app) {
    app.console.clear_screen();
    return ask_start_rule(app);
}

Place menu_choice_place(double choice) {
    if (!(choice >= 0 && choice <= 4)) return Place::main_menu;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    switch (static_cast<int>(std::nearbyint(choice))) {
        case 0:
        case 1: return Place::month_entry;
        case 2: return Place::date_entry;
        case 3: return Place::week_browser;
        default: return Place::hours;
    }
}

namespace {

// "new year's day: Feb 2 (Sahagun)": the rule's new year's day, named after its correlation
// where it is one of the three, whichever way it was chosen; Caso's correlation has none.
std::string rule_line(Rule rule) {
    const std::string name = shown_text(rule.display_name());
    const std::optional<int> offset = rule.year_start_offset();
    if (!offset) {
        // TRANSLATORS: %s the correlation's name, Caso; its year drifts against the Gregorian
        // one. One row of the main menu, 80 cells at most.
        return format_message(cells_of(_("correlation: %s (no fixed new year's day)")), {name});
    }
    const NewYearsDay day = new_years_day_of(*offset);
    // TRANSLATORS: %1$s the month's abbreviation, %2$s the day, %3$s the rule's name.
    return format_message(cells_of(_("new year's day: %1$s %2$s (%3$s)")),
                          {shown_month_short_name(day.month), std::to_string(day.day), name});
}

}  // namespace

Place show_main_menu(App& app) {
    Console& console = app.console;
    console.clear_screen();
    console.set_color(Colour::brown, Colour::black);
    // The rule in force, which no other screen names, on the row that never scrolls.
    console.locate(25, 1);
    console.write_text(rule_line(app.rule));
    console.locate(1, 1);
    console.write_line(cells_of(_("options:")));
    console.write_line();
    console.write_line(cells_of(_("1. calendar")));
    console.write_line(cells_of(_("2. day analysis")));
    console.write_line(cells_of(_("3. numbers, signs, and weeks")));
    console.write_line(cells_of(_("4. hours of the day and night")));
    console.write_line();
    return menu_choice_place(
        console.read_number(cells_of(_("choice")), QuestionMark::yes, AskedRange{1, 4}));
}

namespace {

Place month_view_place(App& app) {
    switch (month_view_loop(app.console, *app.date, app.rule.correlation())) {
        case MonthViewExit::main_menu: return Place::main_menu;
        case MonthViewExit::day_entry: return Place::day_entry;
        case MonthViewExit::end: break;
    }
    return Place::end;
}

Place day_analysis_place(App& app) {
    switch (day_analysis_loop(app.console, *app.date, app.rule.correlation())) {
        case DayAnalysisExit::restart: return Place::restart;
        case DayAnalysisExit::main_menu: return Place::main_menu;
        case DayAnalysisExit::month_view: return Place::month_view;
        case DayAnalysisExit::end: break;
    }
    return Place::end;
}

Place show(Place place, App& app) {
    switch (place) {
        case Place::start_prompt: return ask_start_rule(app);
        case Place::restart: return restart_program(app);
        case Place::main_menu: return show_main_menu(app);
        case Place::month_entry:
            app.date = enter_month(app.console);
            return Place::month_view;
        case Place::month_view: return month_view_place(app);
        case Place::day_entry:
            app.date = enter_day(app.console, app.date->year, app.date->month, month_day_prompt);
            return Place::day_analysis;
        case Place::date_entry:
            app.date = enter_date(app.console);
            return Place::day_analysis;
        case Place::day_analysis: return day_analysis_place(app);
        case Place::week_browser:
            week_browser(app.console);
            return Place::main_menu;
        case Place::hours:
            return hours_screen(app.console) == HoursExit::main_menu ? Place::main_menu
                                                                     : Place::end;
        case Place::end: break;
    }
    return Place::end;
}

}  // namespace

void run_program(App& app) {
    Console& console = app.console;
    console.set_mode(Layout::cells_8x8);
    console.set_color(Colour::red, Colour::black);
    console.clear_screen();
    show_title(console);
    try {
        for (Place place = Place::start_prompt; place != Place::end;) place = show(place, app);
    } catch (const InputEnded&) {
        // Nobody is left to answer: end as the exit keys do.
    }
    console.exit_program();
}

}  // namespace quelvandor
