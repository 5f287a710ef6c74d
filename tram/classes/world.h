// The World class: the drawing surface of an animation. A world has the drawing pixmap the
// program hands over in DrawPix, a background pixmap it creates and fills from BgSpec (a colour,
// or the file name of a bitmap), and, with ScrollFlag set, a band pixmap whose bitmap the
// library's scroller moves through the background.
//
// Programs reach it only through the class library, every method with one ignored argument:
//   int world = New("World", {{"DrawPix", pix}, {"Parent", window}, ...});
//   MethodFunc(world, "SetWorld", {""});        builds and shows it; answers WorldBound
//   MethodProc(world, "ClearWorld", {""});      per frame: band one step on, background over
//                                               the drawing pixmap
//   MethodProc(world, "VisualizeWorld", {""});  per frame: drawing pixmap into the window
//   MethodProc(world, "DelWorld", {""});        destroys the three pixmaps
// Members in order (after "Get" and "Set"): DrawPix 0, Parent 0, PixSize {14,14}, PixPosn {1,1},
// BgSpec WHITE, View {{1,1},{14,14}}, Win {{1,1},{14,14}}, SetWorld, DelWorld, VisualizeWorld,
// ClearWorld, ScrollFlag 0, ScrollSpec "*.bmp", ScrollSize {10,10}, ScrollStep 1, Horizontal 1.
//
// One WorldBound per program: the last "SetWorld" names the pixmaps every World object's
// "ClearWorld" and "VisualizeWorld" work on, and destroys the background and band the one
// before made (never a drawing pixmap). Before any "SetWorld", and after "DelWorld", they copy
// between ids 0, which does nothing.
#pragma once

#include "value/value.h"

// {drawing pixmap, background pixmap, band pixmap}, 0 where there is none.
Value WorldBound();
// Start-up: WorldBound := {0,0,0}.
void ResetWorldBound();
// Start-up: registers the routines of the four methods and declares the class. The class
// library and its type references must be set up first.
void DeclareWorldClass();

// ---- the methods' routines: (object, ignored) ----
Value NewWorldBound(int object);
void DelBound();
void VisualiseBound(int object);
void ClearBound(int object);
// The band of "SetWorld": creates it, loads ScrollSpec into it through the scroller, which
// shows it in the background, and takes one ScrollStep.
void InitWorldScroll(int object, int parent, const Value& position, const Value& viewport,
                     const Value& worldWindow);
