// The components of the left-moving tram picture, each as its run of elements in drawing order.
// The comments give the element numbers (1-based positions in the picture's list).
#pragma once

#include "forms.h"

namespace tram_pictures {

Elements RunningGear();         // 1-19: underframe bar, end posts, two trucks of two wheels
Elements RailingToPanel1();     // 20-49: corner posts, top rail, railing panel 1
Value TrolleyTower();           // 50
Elements RailingPanels2To6();   // 51-192: railing panels 2 to 6, end panel
Value Body();                   // 193
Value TrolleyPivot();           // 194
Elements RearPlatform();        // 195-216: doorway, step plates, staircase
Elements SaloonWindows();       // 217-240
Elements LowerPanelAndSill();   // 241-242
Elements LampsAndEndFittings(); // 243-261
Elements TrolleyPoleAndRope();  // 262-265: pole, head, upper and lower rope run
Elements SmallEndBars();        // 266-267
Elements SideBadge();           // 268-276: outer and inner oval, monogram
Value UpperSidePanel();         // 277

}  // namespace tram_pictures
