// The slow zoom of the tram picture: 1501 steps inwards about the world origin, then as many
// outwards, one step per running frame; the Zoom box shows the phase.
#pragma once

// One step (none while the trams stand), then the scale set from the world window.
void ZoomTram();
