// Key-frame animation: in-between frames by linear interpolation, and a renderer that draws one
// frame per call and cycles through the intervals between key pictures for ever. The renderer
// keeps its state in the KeyFrameRecord it is given and returns.
//
// Counts are cut toward zero, and a count below 1 counts as 1. Key pictures (or values) of
// different shapes end the program; so does a count of frames that would hold more points than
// one routine may make (CheckPointCount), where every number, point and list of a frame counts.
#pragma once

#include "value/value.h"

// n values A, A + d, ..., A + (n - 1)·d by repeated addition, d = (B - A) / n element by element
// through the whole structure (every number takes part). A and B must have the same shape.
Value InterpolatePolyFrames(const Value& A, const Value& B, const Value& n);
// n copies of the plain picture A whose point lists are interpolated towards B's; types,
// colours and fill flags all stay A's. Items of A that are not elements are kept.
Value InterpolatePolyPics(const Value& A, const Value& B, const Value& n);

// {notice, record}: the next frame of the record's current interval is drawn unclipped; when the
// interval is used up the next one is built (key k at offset k to key k + 1 at offset k + 1,
// n frames; after the last but one key the first again) and notice is its key when KF_NOTICE
// lists it, otherwise 0.
//
// One key picture is drawn at its offset, with no interpolation; no key picture draws nothing
// (notice 0, record unchanged); a missing offset counts as {0, 0}.
Value RenderKeyFrames(const Value& record, const Value& n);
// Returns the record unchanged.
Value RenderAutoKeyFrames(const Value& record);
