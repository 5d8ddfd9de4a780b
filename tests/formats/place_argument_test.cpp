// A place typed as LAT,LON: the forms taken, the shapes and ranges refused, and how a place
// is shown.
#include "formats/place_argument.hpp"

#include <gtest/gtest.h>

#include "support/usage_refusal.hpp"

namespace quelvandor {
namespace {

// Checks parse_place on text it takes and text it refuses, and place_text on showing a place to a
// reader. Taken text must give latitude first and longitude second. Refused text is compared by
// the message that usage_refusal hands back, with one message for a wrong shape and others that
// name the number out of range.
TEST(ParsePlace, TakesDecimalDegreesNorthAndEastPositive) {
    struct Case {
        const char* text;
        double latitude;
        double longitude;
    };
    const Case cases[] = {
        {"19.4326,-99.1332", 19.4326, -99.1332},
        {"19.4326, -99.1332", 19.4326, -99.1332},  // as a map copies it
        {" 19.4326 , -99.1332 ", 19.4326, -99.1332},
        {"+69.65,+18.96", 69.65, 18.96},
        {"-37.8333,145", -37.8333, 145},
        {"90,-180", 90, -180},
        {"-90,180", -90, 180},
        {"0,0", 0, 0},
        {".5,5.", 0.5, 5},
    };
    for (const Case& c : cases) {
        const Coordinates place = parse_place(c.text);
        EXPECT_DOUBLE_EQ(place.latitude, c.latitude) << c.text;
        EXPECT_DOUBLE_EQ(place.longitude, c.longitude) << c.text;
    }
}

TEST(ParsePlace, RefusesWhatIsNotTwoDecimalNumbers) {
    // Forms such as 1e1, inf, nan and 0x10 are numbers to strtod, so refusing them shows that only
    // an optional sign, digits and one point are taken.
    const char* refused[] = {"",        "19.4326",     "19.4326,",    ",-99.1332", "abc,def",
                             "1e1,2",   "inf,0",       "0,nan",       "19.43;-99.13",
                             "1.2.3,4", "--1,2",       "+-1,2",       "1,2,3",     ".,1",
                             "-,1",     "19.43 N,99.13 W", "0x10,0", "1 2,3"};
    for (const char* text : refused) {
        EXPECT_EQ(usage_refusal([&] { parse_place(text); }),
                  "bad place '" + std::string(text) +
                      "': a place is LAT,LON in decimal degrees, north and east positive, such "
                      "as 19.4326,-99.1332")
            << text;
    }
}

TEST(ParsePlace, RefusesALatitudeOrLongitudeOutOfRangeByName) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The limits themselves are taken, as the first test shows with 90,-180 and -90,180. The
    // message quotes the number without the space typed before it.
    const Case cases[] = {
        {"90.0001,0", "latitude '90.0001' is out of range: latitudes go from -90 to 90"},
        {"-91,0", "latitude '-91' is out of range: latitudes go from -90 to 90"},
        {"0,180.5", "longitude '180.5' is out of range: longitudes go from -180 to 180"},
        {"0, -181", "longitude '-181' is out of range: longitudes go from -180 to 180"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(usage_refusal([&] { parse_place(c.text); }), c.message) << c.text;
    }
}

TEST(ParsePlace, ShowsNoControlBytesOfARefusedText) {
    // This text is refused in any case; the check is that the message, which quotes what was
    // typed, does not carry the escape byte along.
    EXPECT_EQ(usage_refusal([] { parse_place("\x1b[2J,0"); }).find('\x1b'), std::string::npos);
}

TEST(PlaceText, GivesHemispheresAndFourDecimalsAtMost) {
    struct Case {
        Coordinates place;
        const char* text;
    };
    // The 60.0 keeps the division from being a whole-number one: 37 degrees 50 minutes is 37.8333
    // after rounding. Values that round to 0 read N and E even when they are slightly negative.
    const Case cases[] = {
        {{19.4326, -99.1332}, "19.4326 N, 99.1332 W"},
        {{-(37 + 50 / 60.0), 145}, "37.8333 S, 145 E"},
        {{69.65, 18.96}, "69.65 N, 18.96 E"},
        {{0, 0}, "0 N, 0 E"},
        {{-0.00001, -0.00004}, "0 N, 0 E"},
    };
    for (const Case& c : cases) EXPECT_EQ(place_text(c.place), c.text) << c.text;
}

}  // namespace
}  // namespace quelvandor
