// The colours and attributes a terminal draws its next characters in, and the fewest bytes
// that take it from one such rendition to another.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "console/colour.hpp"
#include "console/terminal/terminal_colours.hpp"
#include "console/terminal/terminal_controls.hpp"

namespace quelvandor {

// In the terminal's own colour numbers; -1 is its default colour.
struct Rendition {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool reverse = false;
    friend bool operator==(const Rendition&, const Rendition&) = default;
};

// How a cell in these screen colours is drawn with the colours a terminal has. Inline: it is
// asked for every cell of every frame, and built in place it costs less than a call.
inline Rendition rendition_of(Colour foreground, Colour background, bool reverse,
                              ColourSupport colours) {
    Rendition rendition;
    if (colours == ColourSupport::none) {
        // Without colours a background shows as reverse video, and reverse video as none.
        rendition.reverse = (background != Colour::black) != reverse;
    } else {
        rendition.reverse = reverse;
        rendition.foreground = terminal_colour(foreground, colours);
        rendition.background = terminal_colour(background, colours);
    }
    rendition.bold = needs_bold(foreground, colours);
    return rendition;
}

class RenditionChanges {
public:
    RenditionChanges(const TerminalControls& controls, ColourSupport colours);

    // The bytes that change the terminal's rendition from `from` (not known: nothing) to
    // `to`; none where they are the same.
    std::string change(const std::optional<Rendition>& from, const Rendition& to) const;

    // A blank shows only its background and reverse video, so its foreground and boldness may
    // be any: of those that look like `wanted`, the one cheapest to reach from `current`.
    Rendition cheapest_for_blank(const Rendition& current, const Rendition& wanted) const;

private:
    // A side's table of colour strings, with its terminfo string filled in for each colour.
    struct ColourTexts {
        std::function<std::string(int colour)> make;
        std::array<std::optional<std::string>, colour_count> texts;
    };
    std::string colour_text(ColourTexts& side, int number) const;

    ColourSupport colours_;
    std::string reset_;
    std::string bold_;
    std::string reverse_;
    // Filled in as each colour is first asked for: formatting all 32 would take as long as
    // drawing the first screen.
    mutable ColourTexts foreground_sgr_;
    mutable ColourTexts background_sgr_;
    // The prefix of the reset that need go out only once per clear (a character set choice),
    // and whether the rest is a plain select-graphic-rendition that can take more parameters.
    std::string reset_prefix_;
    bool reset_merges_ = false;
};

}  // namespace quelvandor
