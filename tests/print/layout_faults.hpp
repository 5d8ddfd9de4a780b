// The faults a laid-out page can have, read from its layout log: a text cut short or set
// below the smallest readable size, anything outside the frame it was drawn for, and two
// things on a page that cover each other.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "print/page_drawing.hpp"

namespace quelvandor::testing {

// The smallest size a label may have, in points.
inline constexpr double smallest_text = 7.0;

// How far a box may reach past its frame, or into another, before it counts: Pango's
// extents are in 1/1024 points and cairo's arcs bulge by less than this.
inline constexpr double layout_slack = 0.25;

inline bool inside(const Rect& box, const Rect& frame) {
    return box.x >= frame.x - layout_slack && box.y >= frame.y - layout_slack &&
           box.x + box.width <= frame.x + frame.width + layout_slack &&
           box.y + box.height <= frame.y + frame.height + layout_slack;
}

inline bool overlapping(const Rect& a, const Rect& b) {
    const double across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return across > layout_slack && down > layout_slack;
}

inline std::string described(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " +
           std::to_string(r.width) + " x " + std::to_string(r.height) + ")";
}

// One line for each fault, naming the page and the text.
inline std::vector<std::string> layout_faults(const LayoutLog& log) {
    struct Item {
        std::string name;
        Rect extents;
        int page;
    };
    std::vector<std::string> faults;
    std::vector<Item> items;
    for (const PlacedText& text : log.texts) {
        const std::string name = "page " + std::to_string(text.page + 1) + " '" + text.text + "'";
        if (text.text.empty()) continue;
        if (text.cut) faults.push_back(name + " is cut");
        if (text.size < smallest_text - 1e-9) {
            faults.push_back(name + " is " + std::to_string(text.size) + " pt");
        }
        if (!inside(text.extents, text.frame)) {
            faults.push_back(name + " at " + described(text.extents) + " leaves its frame " +
                             described(text.frame));
        }
        items.push_back({name, text.extents, text.page});
    }
    for (const PlacedMark& mark : log.marks) {
        const std::string name = "page " + std::to_string(mark.page + 1) + " a mark at " +
                                 described(mark.extents);
        if (!inside(mark.extents, mark.frame)) {
            faults.push_back(name + " leaves its frame " + described(mark.frame));
        }
        items.push_back({name, mark.extents, mark.page});
    }
    // By page, then across: only boxes that share a page and rows can meet.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.page != b.page ? a.page < b.page : a.extents.y < b.extents.y;
    });
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size() && items[j].page == items[i].page &&
                                    items[j].extents.y < items[i].extents.y + items[i].extents.height;
             ++j) {
            if (overlapping(items[i].extents, items[j].extents)) {
                faults.push_back(items[i].name + " covers " + items[j].name);
            }
        }
    }
    return faults;
}

}  // namespace quelvandor::testing
