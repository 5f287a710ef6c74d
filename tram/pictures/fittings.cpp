#include "components.h"

namespace tram_pictures {
namespace {

constexpr int kLamp = rgb(102, 153, 255);
constexpr int kDome = rgb(204, 204, 204);
constexpr int kEndWindow = rgb(153, 204, 204);
constexpr int kTriangle = rgb(204, 255, 102);

// Both lamps are upright ovals on the tops of the corner posts; the front one is traced from
// its leftmost point.
Elements lamps() {
    return {
        disc(kLamp, {0.38372, 0.2463}, 0.0098, 0.0184),
        rect(kBlack, {0.380, 0.228}, {0.387, 0.265}),
        disc(kLamp, {-0.4351, 0.2463}, 0.0098, 0.0184, true),
        rect(kBlack, {-0.438, 0.265}, {-0.433, 0.230}),
        rect(kBlack, {-0.437, 0.230}, {-0.433, 0.227}),
    };
}

// At each end of the body: an end dome with its dome plate, and an end window seen edge-on
// with a small triangle and a line at its top and at its bottom.
Elements rearEnd() {
    return {
        outline(kDome, {{0.395, -0.080}, {0.402, -0.082}, {0.407, -0.088}, {0.410, -0.101},
                        {0.411, -0.113}, {0.410, -0.123}, {0.407, -0.133}, {0.402, -0.137},
                        {0.396, -0.137}, {0.395, -0.080}}),
        outline(kBlack, {{0.395, -0.080}, {0.401, -0.082}, {0.401, -0.137}, {0.395, -0.141},
                         {0.395, -0.080}}),
        rect(kEndWindow, {0.395, 0.069}, {0.390, -0.062}),
        outline(kTriangle, {{0.390, 0.077}, {0.401, 0.069}, {0.390, 0.068}, {0.390, 0.077}}),
        outline(kTriangle, {{0.390, -0.072}, {0.403, -0.062}, {0.390, -0.063}, {0.390, -0.072}}),
        line(kBlack, {{0.401, 0.069}, {0.390, 0.067}, {0.390, -0.063}}),
        line(kBlack, {{0.404, -0.062}, {0.388, -0.073}, {0.388, -0.064}}),
    };
}

Elements frontEnd() {
    return {
        rect(kEndWindow, {-0.447, 0.069}, {-0.441, -0.062}),
        outline(kTriangle, {{-0.442, 0.077}, {-0.453, 0.069}, {-0.442, 0.068}, {-0.442, 0.077}}),
        outline(kTriangle,
                {{-0.441, -0.072}, {-0.455, -0.062}, {-0.441, -0.063}, {-0.441, -0.072}}),
        line(kBlack, {{-0.453, 0.069}, {-0.441, 0.067}, {-0.441, -0.063}}),
        line(kBlack, {{-0.455, -0.062}, {-0.440, -0.073}, {-0.440, -0.064}}),
        outline(kDome, {{-0.448, -0.080}, {-0.455, -0.082}, {-0.461, -0.088}, {-0.464, -0.101},
                        {-0.464, -0.113}, {-0.464, -0.123}, {-0.461, -0.133}, {-0.455, -0.137},
                        {-0.449, -0.137}, {-0.448, -0.080}}),
        outline(kBlack, {{-0.448, -0.080}, {-0.454, -0.082}, {-0.454, -0.137}, {-0.448, -0.141},
                         {-0.448, -0.080}}),
    };
}

}  // namespace

Elements LampsAndEndFittings() {
    Elements out = lamps();
    append(out, rearEnd());
    append(out, frontEnd());
    return out;
}

Elements SmallEndBars() {
    return {rect(kBlack, {0.396, 0.110}, {0.414, 0.111}),
            rect(kBlack, {-0.447, 0.111}, {-0.468, 0.113})};
}

}  // namespace tram_pictures
