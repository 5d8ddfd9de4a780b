// The places a screen can hand control to: the loop in run_program goes to each in turn.
#pragma once

namespace quelvandor {

enum class Place {
    start_prompt,  // after the title: the start prompt where the title left the cursor
    restart,       // the screen cleared, then the start prompt
    main_menu,
    month_entry,   // menu 0 or 1: the year and month prompts below the menu, then the month view
    month_view,    // the month of the working date
    day_entry,     // the month view's day key: the day prompt where the view left the cursor,
                   // then the day analysis
    date_entry,    // menu 2: the date prompts below the menu, then the day analysis
    day_analysis,  // the working date
    week_browser,
    hours,
    end,
};

}  // namespace quelvandor
