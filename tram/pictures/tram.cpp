#include "pictures.h"

#include "components.h"

using namespace tram_pictures;

namespace {

Value leftMovingTram() {
    Elements pic = RunningGear();
    append(pic, RailingToPanel1());
    pic.push_back(TrolleyTower());
    append(pic, RailingPanels2To6());
    pic.push_back(Body());
    pic.push_back(TrolleyPivot());
    append(pic, RearPlatform());
    append(pic, SaloonWindows());
    append(pic, LowerPanelAndSill());
    append(pic, LampsAndEndFittings());
    append(pic, TrolleyPoleAndRope());
    append(pic, SmallEndBars());
    append(pic, SideBadge());
    pic.push_back(UpperSidePanel());
    return Value::list(std::move(pic));
}

// Elements 268 to 276, the side badge, are moved instead of reflected, so that the monogram
// reads left to right on both trams.
constexpr std::size_t kBadgeFirst = 268, kBadgeLast = 276;

Value rightMovingTram(const Value& left) {
    std::vector<Value> pic;
    pic.reserve(left.size());
    for (std::size_t k = 1; k <= left.size(); ++k) {
        Value e = left[k - 1];
        bool badge = k >= kBadgeFirst && k <= kBadgeLast;
        pic.push_back(badge ? mapX(e, [](double x) { return x + 0.113; })
                            : mapX(e, [](double x) { return -0.016 - x; }));
    }
    return Value::list(std::move(pic));
}

}  // namespace

// Built once; a copy shares the storage until either side writes to it.
Value QuirnTram1() {
    static const Value picture = leftMovingTram();
    return picture;
}

Value QuirnTram2() {
    static const Value picture = rightMovingTram(QuirnTram1());
    return picture;
}
