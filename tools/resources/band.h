// The scenery band of the tram program and of the scroller demonstration: the front of a large
// building along a street, with a lower brick terrace beside it, as one picture that repeats
// across every 1679 columns.
#pragma once

#include <QImage>

namespace resources {

constexpr int kBandWidth = 1680, kBandHeight = 465;
constexpr int kBandPeriod = kBandWidth - 1;  // the scroller wraps over 1679 columns

// Rows (y down) of the street. The near rail's head is at the row on which the tram program's
// trams stand; everything below the tram's wheels is covered by the standard's ground strip.
constexpr double kFacadeFoot = 380;  // the buildings meet the pavement
constexpr double kKerb = 391;
constexpr double kRoad = 396;
constexpr double kNearRail = 440;

// The band, kBandWidth x kBandHeight RGB: column x shows what column x mod kBandPeriod shows.
QImage bandImage();

}  // namespace resources
