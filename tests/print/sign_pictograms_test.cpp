/*
 * Checks the day signs' pictures by what draw_sign leaves on a cairo surface, and that a picture
 * file exists for each sign. ink_of draws one sign on a fresh recording surface and returns the
 * extent of its ink, which the tests of box and stroke compare with the box asked for. The last
 * test instead draws all the signs on one context, to see that its settings and unfinished path
 * survive.
 */
#include "print/sign_pictograms.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calendar/name_tables.hpp"

namespace quelvandor {
namespace {

struct Ink {
    double x, y, width, height;
};

// The surface has no bounds, so ink that strays outside the box is measured and not clipped away.
Ink ink_of(DaySign sign, double x, double y, double size) {
    auto* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    auto* cr = cairo_create(surface);
    draw_sign(cr, sign, x, y, size);
    cairo_destroy(cr);
    Ink ink{};
    cairo_recording_surface_ink_extents(surface, &ink.x, &ink.y, &ink.width, &ink.height);
    cairo_surface_destroy(surface);
    return ink;
}

TEST(SignPictograms, EverySignHasItsPictureNamedAfterIt) {
    for (int n = 1; n <= 20; ++n) {
        // The number is padded to two digits: sign 3's file begins with "03-".
        const auto file = std::filesystem::path{QUELVANDOR_SIGNS_DIR} /
                          ((n < 10 ? "0" : "") + std::to_string(n) + "-" +
                           std::string{NameTables::sign_names[DaySign{n}]} + ".svg");
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
}

// The ink is measured in whole device units, so a unit of slack on each side.
TEST(SignPictograms, EachIsDrawnInsideItsBoxAndFillsAtLeastHalfOfIt) {
    struct Box {
        double x, y, size;
    };
    for (const Box box : {Box{0, 0, 100}, Box{37.5, 212, 48}, Box{300, 10, 400}}) {
        for (int n = 1; n <= 20; ++n) {
            const auto ink = ink_of(DaySign{n}, box.x, box.y, box.size);
            SCOPED_TRACE("sign " + std::to_string(n) + " in a box of " +
                         std::to_string(box.size) + " at " + std::to_string(box.x) + ", " +
                         std::to_string(box.y));
            EXPECT_GE(ink.x, box.x - 1);
            EXPECT_GE(ink.y, box.y - 1);
            EXPECT_LE(ink.x + ink.width, box.x + box.size + 1);
            EXPECT_LE(ink.y + ink.height, box.y + box.size + 1);
            // A sign that drew nothing has an extent of zero and fails here, even where the bounds
            // above would let it through.
            EXPECT_GT(ink.width, 0.5 * box.size);
            EXPECT_GT(ink.height, 0.5 * box.size);
        }
    }
}

TEST(SignPictograms, StrokeWidthFollowsTheSize) {
    // The house's walls span 10 to 90 of the box and its stroke 6 more: 86 hundredths of any
    // size. A stroke of a fixed width would make the small one 22 wide instead of 17.2.
    for (const double size : {20.0, 400.0}) {
        const auto ink = ink_of(DaySign{3}, 0, 0, size);
        // At size 20 the slack admits 15.2 to 19.2, which still shuts out the 22 of a fixed
        // stroke.
        EXPECT_NEAR(ink.width, 0.86 * size, 2.0) << size;
    }
}

TEST(SignPictograms, LeaveTheContextAsTheyFoundIt) {
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 50, 50);
    auto* cr = cairo_create(surface);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // A path begun but not drawn: cairo_save does not keep the path, so a drawing that starts its
    // own would lose this one unless it put it back.
    cairo_move_to(cr, 5, 5);
    cairo_line_to(cr, 20, 5);
    for (int n = 1; n <= 20; ++n) draw_sign(cr, DaySign{n}, 0, 0, 50);
    EXPECT_EQ(cairo_get_line_width(cr), 1.5);
    EXPECT_EQ(cairo_get_line_cap(cr), CAIRO_LINE_CAP_BUTT);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(x2, 20);
    // A cairo context holds on to its first error, so one look at the end covers all twenty
    // drawings.
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace quelvandor
