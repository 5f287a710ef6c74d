// What the three pictures are made of: counts, heads, forms, palette, decimals, bounds.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "picture_view.h"
#include "tram/pictures/pictures.h"

namespace {

// Pairs a factory with the name used in failure messages and as the bounds key.
struct Picture {
    const char* name;
    Value (*make)();
};
const Picture kPictures[] = {{"QuirnTram1", QuirnTram1}, {"QuirnTram2", QuirnTram2},
                             {"TramStandard", TramStandard}};
// Only the two trams, for tables that cover 277 elements.
const Picture kTrams[] = {{"QuirnTram1", QuirnTram1}, {"QuirnTram2", QuirnTram2}};

using Ranges = std::vector<std::pair<int, int>>;

// Expands inclusive pairs in order: {{1, 3}, {7, 7}} gives 1, 2, 3, 7. A pair with a > b adds
// nothing.
std::vector<int> expand(const Ranges& ranges) {
    std::vector<int> out;
    for (auto [a, b] : ranges)
        for (int k = a; k <= b; ++k) out.push_back(k);
    return out;
}

// Matches rect()'s pattern: six points, a vertical first side, alternating x and y between
// corners, two closing copies of the start, and nonzero width and height. A rectangle traced
// horizontally first does not match.
bool isRectangle(const std::vector<P>& p) {
    return p.size() == 6 && p[1].x == p[0].x && p[1].y == p[2].y && p[3].x == p[2].x &&
           p[3].y == p[0].y && p[4] == p[0] && p[5] == p[0] && p[0].x != p[2].x &&
           p[0].y != p[2].y;
}

// Classifies in a fixed order, so a six-point closed rectangle is never reported as "closed 6". A
// POLY that is not closed, or a closed LINE that is neither ring nor rectangle, gives "unknown",
// which no table entry expects.
std::string formOf(const Value& e) {
    const std::vector<P> p = pointsOf(e);
    // Closure compares only the last point with the first.
    const bool poly = typeOf(e) == POLY, closed = p.back() == p.front();
    const std::string n = std::to_string(p.size());
    if (isRectangle(p)) return poly ? "rectangle" : "rectangle line";
    // A stroke goes out and back: three points with the middle one different.
    if (poly && p.size() == 3 && closed && p[1] != p[0]) return "stroke";
    // A disc repeats its start at both of its last two places.
    if (poly && p.size() == 42 && p[40] == p[0] && p[41] == p[0]) return "disc";
    if (!poly && p.size() == 41 && closed) return "ring";
    if (poly && closed) return "closed " + n;
    if (!poly && !closed) return "open " + n;
    return "unknown";
}

// Each tram element must appear in exactly one form; the test below checks for duplicates and a
// total of 277.
const std::map<std::string, Ranges> kTramForms = {
    {"rectangle", {{1, 5}, {12, 13}, {20, 24}, {51, 52}, {78, 79}, {105, 106}, {132, 133},
                   {159, 160}, {186, 186}, {193, 193}, {195, 195}, {198, 199}, {202, 208},
                   {218, 218}, {221, 221}, {224, 224}, {227, 227}, {230, 230}, {233, 233},
                   {236, 236}, {239, 239}, {241, 242}, {244, 244}, {246, 247}, {250, 250},
                   {255, 255}, {266, 267}, {272, 274}, {277, 277}}},
    {"rectangle line", {{196, 196}, {217, 217}, {223, 223}, {229, 229}, {235, 235}}},
    {"stroke", {{25, 49}, {53, 77}, {80, 104}, {107, 131}, {134, 158}, {161, 185}, {222, 222},
                {228, 228}, {234, 234}, {240, 240}}},
    {"disc", {{6, 7}, {9, 10}, {14, 15}, {17, 18}, {194, 194}, {243, 243}, {245, 245},
              {263, 263}, {268, 269}}},
    {"ring", {{8, 8}, {11, 11}, {16, 16}, {19, 19}}},
    {"closed 4", {{251, 252}, {256, 257}}},
    {"closed 5", {{50, 50}, {209, 215}, {249, 249}, {261, 261}, {276, 276}}},
    {"closed 9", {{219, 219}, {225, 225}, {231, 231}, {237, 237}, {275, 275}}},
    {"closed 10", {{248, 248}, {260, 260}}},
    {"closed 12", {{271, 271}}},
    {"closed 14", {{201, 201}, {216, 216}}},
    {"closed 16", {{262, 262}}},
    {"closed 17", {{200, 200}}},
    {"closed 29", {{265, 265}}},
    {"closed 33", {{270, 270}}},
    {"closed 34", {{264, 264}}},
    {"open 2", {{187, 192}, {197, 197}}},
    {"open 3", {{253, 254}, {258, 259}}},
    {"open 9", {{220, 220}, {226, 226}, {232, 232}, {238, 238}}},
};

// Expected type and colour for the listed element ranges; the fill is derived from the type.
struct Paint {
    int type, colour;
    Ranges elements;
};
// Like kTramForms, these ranges must cover all 277 elements once.
const Paint kTramPalette[] = {
    {POLY, rgb(0, 0, 0), {{1, 5}, {7, 7}, {10, 10}, {12, 13}, {15, 15}, {18, 18}, {20, 186},
                          {194, 194}, {216, 216}, {244, 244}, {246, 247}, {249, 249},
                          {261, 263}, {266, 267}}},
    {LINE, rgb(0, 0, 0), {{8, 8}, {11, 11}, {16, 16}, {19, 19}, {187, 192}, {196, 197},
                          {217, 217}, {223, 223}, {229, 229}, {235, 235}, {253, 254},
                          {258, 259}}},
    {LINE, rgb(51, 0, 0), {{220, 220}, {226, 226}, {232, 232}, {238, 238}}},
    {POLY, rgb(255, 255, 255), {{6, 6}, {9, 9}, {14, 14}, {17, 17}}},
    {POLY, rgb(0, 0, 102), {{193, 193}, {201, 201}}},
    {POLY, rgb(68, 68, 68), {{195, 195}}},
    {POLY, rgb(0, 102, 204), {{198, 198}}},
    {POLY, rgb(119, 119, 119), {{199, 199}}},
    {POLY, rgb(51, 0, 102), {{200, 200}}},
    {POLY, rgb(153, 204, 153), {{202, 208}}},
    {POLY, rgb(102, 0, 51), {{209, 215}}},
    {POLY, rgb(153, 102, 0), {{218, 218}, {224, 224}, {230, 230}, {236, 236}}},
    {POLY, rgb(153, 204, 204), {{219, 219}, {225, 225}, {231, 231}, {237, 237}, {250, 250},
                                {255, 255}}},
    {POLY, rgb(204, 255, 102), {{221, 221}, {227, 227}, {233, 233}, {239, 239}, {251, 252},
                                {256, 257}}},
    {POLY, rgb(102, 0, 0), {{222, 222}, {228, 228}, {234, 234}, {240, 240}, {242, 242}}},
    {POLY, rgb(255, 255, 102), {{241, 241}, {277, 277}}},
    {POLY, rgb(102, 153, 255), {{243, 243}, {245, 245}}},
    {POLY, rgb(204, 204, 204), {{248, 248}, {260, 260}}},
    {POLY, rgb(153, 102, 51), {{264, 265}}},
    {POLY, rgb(153, 0, 51), {{268, 268}}},
    {POLY, rgb(255, 0, 51), {{269, 269}}},
    {POLY, rgb(204, 255, 204), {{270, 276}}},
};

// Exact orientation on thousandths.
long long cross(P a, P b, P c) {
    // Rounds each coordinate to whole thousandths so the cross product is exact integer
    // arithmetic: collinear points give exactly 0 rather than a tiny float.
    auto t = [](double v) { return std::llround(v * 1000.0); };
    // Positive when c lies left of the direction a to b, negative when it lies right.
    return (t(b.x) - t(a.x)) * (t(c.y) - t(a.y)) - (t(b.y) - t(a.y)) * (t(c.x) - t(a.x));
}
// Returns -1, 0 or 1.
int sign(long long v) { return (v > 0) - (v < 0); }

// Finds a proper crossing between two segments of the outline. Zero-length segments, such as
// rect()'s doubled closing point, are dropped first.
bool crossesItself(const std::vector<P>& p) {
    std::vector<std::pair<P, P>> s;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        if (p[i] != p[i + 1]) s.push_back({p[i], p[i + 1]});
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = i + 2; j < s.size(); ++j) {
            // The first and last segments meet at the start of a closed outline, so they are
            // skipped too.
            if (i == 0 && j == s.size() - 1) continue;
            auto [a, b] = s[i];
            auto [c, d] = s[j];
            // Counted only when each segment's ends lie strictly on opposite sides of the other;
            // touching or collinear overlap gives a zero sign and does not count.
            if (sign(cross(a, b, c)) * sign(cross(a, b, d)) < 0 &&
                sign(cross(c, d, a)) * sign(cross(c, d, b)) < 0)
                return true;
        }
    return false;
}

}  // namespace

TEST(PictureStructure, CountsOfElementsPointsAndHeads) {
    struct Row {
        Value (*make)();
        int elements, points, filledPolys, blackLines, darkRedLines;
    };
    // For the trams, 253 filled POLYs + 20 black lines + 4 dark red lines = 277 elements; for the
    // standard, 6 + 1 = 7.
    const Row rows[] = {{QuirnTram1, 277, 1941, 253, 20, 4},
                        {QuirnTram2, 277, 1941, 253, 20, 4},
                        {TramStandard, 7, 38, 6, 1, 0}};
    for (const Row& r : rows) {
        const Value pic = r.make();
        int points = 0, polys = 0, black = 0, darkRed = 0;
        for (Value e : pic) {
            // Every element must have exactly four fields.
            ASSERT_EQ(e.size(), 4u);
            points += static_cast<int>(field(e, el_struct).size());
            if (typeOf(e) == POLY && fillOf(e) == 1) ++polys;
            if (typeOf(e) == LINE && fillOf(e) == 0 && colourOf(e) == 0) ++black;
            // A colour of 51 is rgb(51, 0, 0).
            if (typeOf(e) == LINE && fillOf(e) == 0 && colourOf(e) == 51) ++darkRed;
        }
        EXPECT_EQ(static_cast<int>(pic.size()), r.elements);
        EXPECT_EQ(points, r.points);
        EXPECT_EQ(polys, r.filledPolys);
        EXPECT_EQ(black, r.blackLines);
        EXPECT_EQ(darkRed, r.darkRedLines);
    }
}

TEST(PictureStructure, EveryTramElementHasTheFormOfItsRange) {
    std::map<int, std::string> expected;
    for (const auto& [form, ranges] : kTramForms)
        for (int k : expand(ranges)) EXPECT_TRUE(expected.emplace(k, form).second) << k;
    // Stops the test unless the ranges cover all 277 elements.
    ASSERT_EQ(expected.size(), 277u);
    for (const Picture& t : kTrams) {
        const Value pic = t.make();
        for (auto [k, form] : expected)
            EXPECT_EQ(formOf(elementOf(pic, k)), form) << t.name << " element " << k;
    }
}

// Finds closed outlines whose second-to-last point already equals the first, so the start appears
// twice at the end.
TEST(PictureStructure, ThreeOutlinesEndWithTheirFirstPointTwice) {
    const Value pic = QuirnTram1();
    std::vector<int> found;
    for (int k = 1; k <= 277; ++k) {
        const Value e = elementOf(pic, k);
        const std::vector<P> p = pointsOf(e);
        const std::string form = formOf(e);
        // Discs and strokes also end on their start, but their form names do not begin with
        // "closed", so they are left out.
        if (form.starts_with("closed") && p[p.size() - 2] == p[0]) found.push_back(k);
    }
    EXPECT_EQ(found, (std::vector<int>{201, 216, 270}));
}

TEST(PictureStructure, StandardIsSixFilledRectanglesAndOneLine) {
    const Value pic = TramStandard();
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(formOf(elementOf(pic, k)), "rectangle") << k;
        EXPECT_EQ(fillOf(elementOf(pic, k)), 1);
    }
    EXPECT_EQ(formOf(elementOf(pic, 7)), "open 2");
    // A colour of 0 is black.
    EXPECT_EQ(colourOf(elementOf(pic, 7)), 0);
}

TEST(PictureStructure, TramPalette) {
    std::map<int, const Paint*> expected;
    for (const Paint& paint : kTramPalette)
        for (int k : expand(paint.elements)) EXPECT_TRUE(expected.emplace(k, &paint).second) << k;
    ASSERT_EQ(expected.size(), 277u);
    for (const Picture& t : kTrams) {
        const Value pic = t.make();
        for (auto [k, paint] : expected) {
            const Value e = elementOf(pic, k);
            EXPECT_EQ(typeOf(e), paint->type) << t.name << " element " << k;
            EXPECT_EQ(colourOf(e), paint->colour) << t.name << " element " << k;
            EXPECT_EQ(fillOf(e), paint->type == POLY ? 1 : 0) << t.name << " element " << k;
        }
    }
}

// Classifies each rectangle's first corner against the opposite corner p[2]. Element 195, built as
// rect({0.375, 0.085}, {0.273, -0.193}), starts upper right. The counts cover all 60 rectangles
// and rectangle lines.
TEST(PictureStructure, RectangleStartCorners) {
    const Value pic = QuirnTram1();
    std::map<std::string, int> corners;
    for (Value e : pic) {
        const std::vector<P> p = pointsOf(e);
        if (!isRectangle(p)) continue;
        // y decides the first word and x the second, so a lower-left start has p[0] below and left
        // of p[2].
        std::string c = p[0].y < p[2].y ? "lower " : "upper ";
        ++corners[c + (p[0].x < p[2].x ? "left" : "right")];
    }
    EXPECT_EQ(corners, (std::map<std::string, int>{
                           {"lower left", 30}, {"upper left", 26}, {"lower right", 2}, {"upper right", 2}}));
}

TEST(PictureStructure, CoordinatesHaveThreeDecimalsAndStayInBounds) {
    const std::map<std::string, Box> bounds = {{"QuirnTram1", {-0.477, 0.506, -0.220, 0.342}},
                                               {"QuirnTram2", {-0.522, 0.461, -0.220, 0.342}},
                                               {"TramStandard", {-4.791, 4.812, -0.493, 0.308}}};
    for (const Picture& pp : kPictures) {
        const Value pic = pp.make();
        // Every point of every element, standard included, must sit on thousandths.
        for (int k = 1; k <= static_cast<int>(pic.size()); ++k)
            for (P p : pointsOf(elementOf(pic, k)))
                EXPECT_TRUE(threeDecimals(p.x) && threeDecimals(p.y))
                    << pp.name << " element " << k << ": " << p.x << ", " << p.y;
        // Box equality is exact, so each bound must be the stored coordinate itself.
        EXPECT_EQ(boxOfRange(pic, 1, static_cast<int>(pic.size())), bounds.at(pp.name)) << pp.name;
    }
}

TEST(PictureStructure, NoFilledOutlineCrossesItself) {
    for (const Picture& pp : kPictures) {
        const Value pic = pp.make();
        for (int k = 1; k <= static_cast<int>(pic.size()); ++k) {
            const Value e = elementOf(pic, k);
            // Only POLY outlines are checked; LINE elements are left out.
            if (typeOf(e) != POLY) continue;
            EXPECT_FALSE(crossesItself(pointsOf(e))) << pp.name << " element " << k;
        }
    }
}
