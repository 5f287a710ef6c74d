#include "components.h"

namespace tram_pictures {
namespace {

// Railing panel 1: a post on its right, a bottom rail and a mesh of 25 strokes, 11 rising and
// 14 falling. The other panels are panel 1 moved right.
constexpr Pt kPostFrom{-0.312, 0.201}, kPostTo{-0.303, 0.128};
constexpr Pt kRailFrom{-0.432, 0.135}, kRailTo{-0.303, 0.126};

struct Mesh {
    Pt a, b;
};
constexpr Mesh kMesh[25] = {
    {{-0.439, 0.180}, {-0.418, 0.192}}, {{-0.436, 0.171}, {-0.391, 0.196}},
    {{-0.436, 0.162}, {-0.373, 0.196}}, {{-0.436, 0.153}, {-0.357, 0.194}},
    {{-0.436, 0.144}, {-0.332, 0.199}}, {{-0.436, 0.135}, {-0.309, 0.201}},
    {{-0.432, 0.126}, {-0.305, 0.190}}, {{-0.398, 0.131}, {-0.305, 0.178}},
    {{-0.375, 0.131}, {-0.305, 0.165}}, {{-0.350, 0.131}, {-0.305, 0.153}},
    {{-0.402, 0.133}, {-0.305, 0.180}}, {{-0.332, 0.201}, {-0.307, 0.178}},
    {{-0.341, 0.199}, {-0.303, 0.169}}, {{-0.350, 0.199}, {-0.296, 0.153}},
    {{-0.362, 0.199}, {-0.300, 0.146}}, {{-0.373, 0.196}, {-0.307, 0.142}},
    {{-0.382, 0.199}, {-0.307, 0.135}}, {{-0.391, 0.199}, {-0.316, 0.131}},
    {{-0.400, 0.199}, {-0.325, 0.128}}, {{-0.407, 0.199}, {-0.337, 0.121}},
    {{-0.412, 0.192}, {-0.355, 0.128}}, {{-0.425, 0.199}, {-0.373, 0.128}},
    {{-0.432, 0.190}, {-0.387, 0.131}}, {{-0.436, 0.169}, {-0.402, 0.126}},
    {{-0.434, 0.149}, {-0.421, 0.126}},
};

// Offsets of panels 1 to 6; panel 3 stands closer to panel 2 than the pitch of 0.136.
constexpr double kPanelDx[6] = {0, 0.136, 0.261, 0.397, 0.533, 0.669};

// Mesh ends of the moved panels whose x lies a thousandth off panel 1's x plus the offset:
// panels first..last, stroke, correction of a and of b in thousandths.
struct Nudge {
    int first, last, stroke, a, b;
};
constexpr Nudge kNudges[] = {
    {2, 2, 21, +1, 0},
    {3, 5, 2, -1, 0}, {3, 5, 3, -1, 0}, {3, 5, 4, -1, 0}, {3, 5, 5, -1, 0}, {3, 5, 11, -1, 0},
    {3, 5, 6, -1, -1}, {3, 5, 24, -1, -1},
    {3, 3, 1, 0, -1}, {3, 3, 15, 0, -1}, {3, 3, 19, 0, -1},
    {4, 4, 15, 0, -1},
};

Pt moved(Pt p, double dx) { return {round3(p.x + dx), p.y}; }

Elements panel(int n) {
    const double dx = kPanelDx[n - 1];
    Elements out{rect(kBlack, moved(kPostFrom, dx), moved(kPostTo, dx)),
                 rect(kBlack, moved(kRailFrom, dx), moved(kRailTo, dx))};
    for (int s = 1; s <= 25; ++s) {
        Pt a = moved(kMesh[s - 1].a, dx), b = moved(kMesh[s - 1].b, dx);
        for (const Nudge& m : kNudges)
            if (n >= m.first && n <= m.last && s == m.stroke) {
                a.x = round3(a.x + m.a / 1000.0);
                b.x = round3(b.x + m.b / 1000.0);
            }
        out.push_back(stroke(kBlack, a, b));
    }
    return out;
}

// The narrow end panel between panel 6 and the right corner post: a rail and six rising lines.
Elements endPanel() {
    return {
        rect(kBlack, {0.350, 0.137}, {0.382, 0.126}),
        line(kBlack, {{0.366, 0.176}, {0.391, 0.192}}),
        line(kBlack, {{0.366, 0.185}, {0.382, 0.192}}),
        line(kBlack, {{0.366, 0.169}, {0.389, 0.178}}),
        line(kBlack, {{0.364, 0.158}, {0.387, 0.167}}),
        line(kBlack, {{0.364, 0.149}, {0.389, 0.155}}),
        line(kBlack, {{0.362, 0.137}, {0.387, 0.144}}),
    };
}

}  // namespace

Elements RailingToPanel1() {
    Elements out{
        rect(kBlack, {-0.440, -0.158}, {-0.432, 0.230}),  // corner posts
        rect(kBlack, {0.390, -0.163}, {0.379, 0.230}),
        rect(kBlack, {-0.439, 0.196}, {0.389, 0.205}),    // top rail
    };
    append(out, panel(1));
    return out;
}

Elements RailingPanels2To6() {
    Elements out;
    for (int n = 2; n <= 6; ++n) append(out, panel(n));
    append(out, endPanel());
    return out;
}

}  // namespace tram_pictures
