// Every change takes the fewest bytes among those the writer can prove give the same
// picture: what can share one select-graphic-rendition sequence does.
#include "console/terminal/rendition.hpp"

#include <algorithm>
#include <string_view>

namespace quelvandor {

namespace {

// The parameters of a select-graphic-rendition string ("\e[" parameters "m"), which can then
// share one sequence with others; nothing for any other form.
std::optional<std::string> sgr_parameters(const std::string& text) {
    if (text.size() < 3 || text.compare(0, 2, "\x1b[") != 0 || text.back() != 'm') {
        return std::nullopt;
    }
    std::string parameters = text.substr(2, text.size() - 3);
    const bool plain = std::all_of(parameters.begin(), parameters.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == ';' || c == ':';
    });
    if (!plain) return std::nullopt;
    return parameters;
}

}  // namespace

RenditionChanges::RenditionChanges(const TerminalControls& controls, ColourSupport colours)
    : colours_(colours),
      reset_(controls.reset_attributes),
      bold_(controls.bold),
      reverse_(controls.reverse),
      foreground_sgr_{controls.set_foreground, {}},
      background_sgr_{controls.set_background, {}} {
    for (const std::string_view plain_reset : {"\x1b[m", "\x1b[0m"}) {
        if (reset_.size() >= plain_reset.size() && reset_.ends_with(plain_reset)) {
            reset_prefix_ = reset_.substr(0, reset_.size() - plain_reset.size());
            reset_merges_ = reset_prefix_.empty() || reset_prefix_ == "\x1b(B";
            break;
        }
    }
}

// The string that sets the terminal's colour `number`, from the table of one side.
std::string RenditionChanges::colour_text(ColourTexts& side, int number) const {
    if (colours_ == ColourSupport::none) return {};
    for (int n = 0; n < colour_count; ++n) {
        if (terminal_colour(static_cast<Colour>(n), colours_) != number) continue;
        std::optional<std::string>& text = side.texts[static_cast<std::size_t>(n)];
        if (!text) text = side.make ? side.make(number) : std::string();
        return *text;
    }
    return {};
}

std::string RenditionChanges::change(const std::optional<Rendition>& from,
                                     const Rendition& to) const {
    if (from == to) return {};
    const bool reset = !from || (from->bold && !to.bold) || (from->reverse && !to.reverse) ||
                       (to.foreground < 0 && from->foreground >= 0) ||
                       (to.background < 0 && from->background >= 0);
    const Rendition base = reset ? Rendition{} : *from;

    std::string merged;
    std::string separate;
    const auto add = [&](const std::string& text) {
        if (const auto parameters = sgr_parameters(text)) {
            if (!merged.empty()) merged += ';';
            merged += *parameters;
        } else {
            separate += text;
        }
    };
    if (to.foreground != base.foreground) add(colour_text(foreground_sgr_, to.foreground));
    if (to.background != base.background) add(colour_text(background_sgr_, to.background));
    if (to.bold && !base.bold) add(bold_);
    if (to.reverse && !base.reverse) add(reverse_);

    std::string out;
    if (reset && reset_merges_) {
        // The character set choice in front of the reset stays made until the next clear.
        if (!from) out += reset_prefix_;
        merged = merged.empty() ? std::string("0") : "0;" + merged;
    } else if (reset) {
        out += reset_;
    }
    if (!merged.empty()) out += "\x1b[" + merged + "m";
    return out + separate;
}

// Keeping the current foreground comes first, so that a run of text and blanks needs no
// change.
Rendition RenditionChanges::cheapest_for_blank(const Rendition& current,
                                               const Rendition& wanted) const {
    const Rendition kept{current.foreground, wanted.background, current.bold, wanted.reverse};
    Rendition plain = wanted;
    plain.bold = false;
    Rendition best = kept;
    std::size_t best_cost = change(current, kept).size();
    for (const Rendition& candidate : {wanted, plain}) {
        const std::size_t cost = change(current, candidate).size();
        if (cost < best_cost) {
            best = candidate;
            best_cost = cost;
        }
    }
    return best;
}

}  // namespace quelvandor
