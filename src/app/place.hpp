// The places a screen can hand control to: the loop in run_program goes to each in turn.
#pragma once

namespace quelvandor {

enum class Place {
    start_prompt,  // after the title: the start prompt where the title left the cursor
    restart,       // the screen cleared, then the start prompt
    main_menu,
    month_view,
    day_analysis,
    week_browser,
    hours,
    end,
};

}  // namespace quelvandor
