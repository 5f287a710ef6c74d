#include "components.h"

namespace tram_pictures {
namespace {

constexpr int kWhite = rgb(255, 255, 255);

// Each wheel: a white disc, a black hub over its middle and a black rim ring just inside the
// disc's edge. All four share the radii and the heights of the centres.
struct Wheel {
    double discX, hubX, rimX;
};
constexpr double kDiscY = -0.20378, kHubY = -0.20456, kRimY = -0.20384;
constexpr double kDiscR = 0.01666, kHubR = 0.01218, kRimR = 0.01597;

void addWheel(Elements& out, Wheel w) {
    out.push_back(disc(kWhite, {w.discX, kDiscY}, kDiscR));
    out.push_back(disc(kBlack, {w.hubX, kHubY}, kHubR));
    out.push_back(ring({w.rimX, kRimY}, kRimR));
}

struct Truck {
    Pt barFrom, barTo, blockFrom, blockTo;
    Wheel first, second;
};

constexpr Truck kTrucks[] = {
    {{-0.422, -0.193}, {-0.284, -0.207}, {-0.386, -0.178}, {-0.315, -0.198},
     {-0.39613, -0.39619, -0.39684}, {-0.30943, -0.30938, -0.31006}},
    {{0.234, -0.193}, {0.371, -0.207}, {0.270, -0.178}, {0.340, -0.198},
     {0.25900, 0.25906, 0.25837}, {0.34578, 0.34581, 0.34506}},
};

}  // namespace

Elements RunningGear() {
    Elements out{
        rect(kBlack, {-0.477, -0.183}, {0.437, -0.162}),  // underframe bar
        rect(kBlack, {-0.448, -0.176}, {-0.440, -0.213}), // end posts
        rect(kBlack, {0.388, -0.177}, {0.397, -0.212}),
    };
    for (const Truck& t : kTrucks) {
        out.push_back(rect(kBlack, t.barFrom, t.barTo));
        out.push_back(rect(kBlack, t.blockFrom, t.blockTo));
        addWheel(out, t.first);
        addWheel(out, t.second);
    }
    return out;
}

}  // namespace tram_pictures
