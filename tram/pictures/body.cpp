/*
 * Builds the tram's body and rear platform as picture elements in drawing order, later ones
 * painted over earlier ones. RearPlatform gives five elements (doorway, its outline, floor line
 * and two step plates) and then the seventeen of staircase: stringer, stair-well, seven treads,
 * seven risers and the shadow, 22 in all.
 */
#include "components.h"

namespace tram_pictures {
namespace {

// rgb packs red + 256·green + 65536·blue, so kNavy is 102 × 65536 = 6684672.
constexpr int kNavy = rgb(0, 0, 102);
constexpr int kDoorway = rgb(68, 68, 68);
constexpr int kUpperStep = rgb(0, 102, 204);
constexpr int kLowerStep = rgb(119, 119, 119);
constexpr int kStringer = rgb(51, 0, 102);
constexpr int kTread = rgb(153, 204, 153);
constexpr int kRiser = rgb(102, 0, 51);

// The seven steps, bottom to top: a tread lying on a riser, drawn treads first.
struct Tread {
    // x1..x2 and y1..y2 are the tread's extents. rect gets (x1, y1) as its start corner and (x2,
    // y2) as the opposite corner.
    double x1, x2, y1, y2;
};
// The lowest tread spans y -0.144..-0.139 and the highest -0.014..-0.010. Higher treads start
// further right, from x 0.273 up to 0.317.
constexpr Tread kTreads[7] = {
    {0.273, 0.340, -0.144, -0.139}, {0.273, 0.340, -0.123, -0.119},
    {0.273, 0.343, -0.103, -0.099}, {0.278, 0.341, -0.082, -0.078},
    {0.282, 0.339, -0.057, -0.053}, {0.296, 0.339, -0.035, -0.032},
    {0.317, 0.342, -0.014, -0.010},
};
// Risers are near-rectangles: four corners in order.
constexpr Pt kRisers[7][4] = {
    {{0.274, -0.144}, {0.341, -0.144}, {0.341, -0.162}, {0.271, -0.162}},
    {{0.273, -0.139}, {0.273, -0.123}, {0.340, -0.123}, {0.340, -0.139}},
    {{0.274, -0.103}, {0.344, -0.103}, {0.344, -0.119}, {0.274, -0.118}},
    {{0.279, -0.083}, {0.340, -0.083}, {0.341, -0.099}, {0.279, -0.099}},
    {{0.284, -0.057}, {0.339, -0.056}, {0.339, -0.078}, {0.284, -0.079}},
    {{0.301, -0.036}, {0.339, -0.036}, {0.339, -0.053}, {0.300, -0.052}},
    {{0.319, -0.015}, {0.344, -0.014}, {0.341, -0.031}, {0.321, -0.032}},
};

Elements staircase() {
    Elements out{
        outline(kStringer, {{0.374, 0.044}, {0.363, 0.040}, {0.360, 0.034}, {0.351, 0.021},
                            {0.347, 0.004}, {0.346, -0.008}, {0.342, -0.027}, {0.341, -0.162},
                            {0.271, -0.163}, {0.275, -0.028}, {0.280, -0.009}, {0.290, 0.011},
                            {0.300, 0.022}, {0.327, 0.041}, {0.356, 0.055}, {0.375, 0.059},
                            {0.374, 0.044}}),
        outline(kNavy, {{0.374, 0.044}, {0.375, 0.007}, {0.367, 0.004}, {0.358, -0.006},
                        {0.351, -0.017}, {0.344, -0.034}, {0.344, -0.019}, {0.346, 0.000},
                        {0.349, 0.014}, {0.360, 0.033}, {0.364, 0.040}, {0.368, 0.043},
                        {0.374, 0.044}, {0.374, 0.044}}),  // stair-well
    };
    for (const Tread& t : kTreads) out.push_back(rect(kTread, {t.x1, t.y1}, {t.x2, t.y2}));
    // Each riser is closed by repeating its first corner, giving a five-point filled POLY.
    for (const auto& r : kRisers) out.push_back(outline(kRiser, {r[0], r[1], r[2], r[3], r[0]}));
    out.push_back(outline(kBlack, {{0.374, 0.007}, {0.375, -0.032}, {0.364, -0.035},
                                   {0.353, -0.039}, {0.347, -0.044}, {0.344, -0.050},
                                   {0.345, -0.034}, {0.350, -0.020}, {0.354, -0.013},
                                   {0.359, -0.004}, {0.364, 0.001}, {0.367, 0.004},
                                   {0.374, 0.007}, {0.374, 0.007}}));  // shadow
    return out;
}

}  // namespace

// One filled rectangle from (-0.448, -0.169) to (0.396, 0.133), six points as rectPoints builds
// them.
Value Body() { return rect(kNavy, {-0.448, -0.169}, {0.396, 0.133}); }

Elements RearPlatform() {
    Elements out{
        rect(kDoorway, {0.375, 0.085}, {0.273, -0.193}),
        rectLine({0.273, 0.085}, {0.375, -0.197}),             // doorway outline
        line(kBlack, {{0.275, -0.165}, {0.377, -0.168}}),      // floor line
        rect(kUpperStep, {0.275, -0.170}, {0.377, -0.165}),
        rect(kLowerStep, {0.275, -0.181}, {0.375, -0.188}),
    };
    // The staircase goes after the five platform pieces, so it is drawn over the doorway.
    append(out, staircase());
    return out;
}

}  // namespace tram_pictures
