// What the drawing of an object asks of its track.
#pragma once

#include "value/value.h"

// The object's O_TRACK is {count, mode, points} with a number for the count and a list of points
// (or the empty list) for the points; anything else counts as an empty track.
bool TrackUsable(const Value& object);
// A usable track with at least one point: the object takes a step when drawn.
bool TrackMoves(const Value& object);
