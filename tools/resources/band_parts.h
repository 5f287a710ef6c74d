// The layers of the band, each adding its shapes to the scene in painting order. x runs over one
// period, 0..1679; a part may reach past either end (the renderer wraps it).
#pragma once

#include "scene.h"

namespace resources::parts {

void sky(Scene& s);      // the sky and its clouds, down to below the lowest roof line
void palace(Scene& s);   // the large building: x 208..1471
void terrace(Scene& s);  // the brick terrace with two shops beside it: x 1471..1887 (to 208 again)
void street(Scene& s);   // pavement, kerb and the roadway with two tram tracks

}  // namespace resources::parts
