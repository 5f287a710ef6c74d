/*
 * Builds the tram's four saloon windows, the lower panel with its sill and the upper side panel as
 * picture elements. Window 1's glass and lining are stored as point lists. SaloonWindows turns
 * each kWindows row into six elements: rectangles from the row's own x bounds, plus window 1's
 * glass and lining points shifted left. The windows come out in table order, rightmost first.
 */
#include "components.h"

#include <algorithm>
#include <array>

namespace tram_pictures {
namespace {

constexpr int kFrame = rgb(153, 102, 0);
constexpr int kGlass = rgb(153, 204, 204);
constexpr int kLining = rgb(51, 0, 0);
constexpr int kTopLight = rgb(204, 255, 102);
constexpr int kMaroon = rgb(102, 0, 0);
constexpr int kPanel = rgb(255, 255, 102);

// Window 1, the rightmost: its glass with a shallow arched top, and the lining along the
// glass's sides and arch, open at the bottom.
constexpr std::array<Pt, 9> kGlass1 = {{{0.114, -0.039}, {0.116, 0.036}, {0.130, 0.041},
                                        {0.152, 0.044}, {0.228, 0.043}, {0.242, 0.039},
                                        {0.255, 0.037}, {0.255, -0.037}, {0.114, -0.039}}};
constexpr std::array<Pt, 9> kLining1 = {{{0.116, -0.038}, {0.114, 0.035}, {0.122, 0.040},
                                         {0.135, 0.044}, {0.178, 0.045}, {0.226, 0.044},
                                         {0.240, 0.042}, {0.254, 0.039}, {0.256, -0.038}}};

// Windows 2 to 4 repeat window 1 at a pitch of about 0.1645 to the left: the glass and the
// lining move by `shift`, the listed points (numbered from 1) by `other`.
struct Shift {
    // Both amounts are subtracted from x. Window 1's row has both at 0, so its points pass through
    // unchanged apart from rounding.
    double shift, other;
    // Unused slots stay zero and never match, because points are numbered from 1.
    std::array<int, 4> otherPoints;
};

struct Window {
    double outlineX1, outlineX2, frameX1, frameX2, lightX1, lightX2, barX1, barX2;
    Shift glass, lining;
};
constexpr Window kWindows[4] = {
    {0.107, 0.265, 0.107, 0.264, 0.117, 0.254, 0.114, 0.254, {0, 0, {}}, {0, 0, {}}},
    {-0.058, 0.100, -0.057, 0.099, -0.047, 0.090, -0.051, 0.090,
     {0.164, 0.165, {4, 7, 8}}, {0.165, 0.164, {3, 6, 7, 8}}},
    {-0.222, -0.064, -0.221, -0.065, -0.211, -0.075, -0.215, -0.075,
     {0.329, 0.328, {1, 3, 9}}, {0.329, 0.328, {3, 6}}},
    {-0.387, -0.228, -0.386, -0.230, -0.376, -0.239, -0.379, -0.239,
     {0.493, 0.494, {7, 8}}, {0.493, 0.494, {1, 4}}},
};

std::vector<Pt> shifted(const std::array<Pt, 9>& pts, const Shift& s) {
    std::vector<Pt> out;
    for (int j = 1; j <= 9; ++j) {
        bool other = std::ranges::find(s.otherPoints, j) != s.otherPoints.end();
        Pt p = pts[j - 1];
        // Example: window 2's glass point 4 (x 0.152) is listed, so it becomes 0.152 - 0.165 =
        // -0.013. Point 1 is not listed and becomes 0.114 - 0.164 = -0.050. y never changes.
        out.push_back({round3(p.x - (other ? s.other : s.shift)), p.y});
    }
    return out;
}

// Each window gives six elements, so the four windows give 24. The glass list repeats its first
// point at its end, while the lining's two ends differ, which leaves it open at the bottom.
Elements window(const Window& w) {
    return {
        rectLine({w.outlineX1, -0.049}, {w.outlineX2, 0.055}),
        rect(kFrame, {w.frameX1, -0.044}, {w.frameX2, 0.053}),
        outline(kGlass, shifted(kGlass1, w.glass)),
        line(kLining, shifted(kLining1, w.lining)),
        rect(kTopLight, {w.lightX1, 0.023}, {w.lightX2, 0.030}),
        stroke(kMaroon, {w.barX1, 0.021}, {w.barX2, 0.023}),
    };
}

}  // namespace

Elements SaloonWindows() {
    Elements out;
    for (const Window& w : kWindows) append(out, window(w));
    return out;
}

Elements LowerPanelAndSill() {
    return {rect(kPanel, {-0.416, -0.145}, {0.263, -0.064}),
            rect(kMaroon, {-0.385, -0.059}, {0.261, -0.046})};
}

// This is a single element rather than a list, so the tram pushes it instead of appending it.
Value UpperSidePanel() { return rect(kPanel, {-0.420, 0.086}, {0.364, 0.126}); }

}  // namespace tram_pictures
