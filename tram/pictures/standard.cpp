#include "pictures.h"

#include "forms.h"

using namespace tram_pictures;

Value TramStandard() {
    static const Value picture = L(
        rect(rgb(255, 51, 0), {-0.014, -0.462}, {0.014, 0.308}),   // upright
        rect(rgb(153, 0, 0), {-0.014, 0.198}, {0.014, 0.146}),     // lower band
        rect(rgb(204, 204, 51), {-0.014, 0.198}, {0.014, 0.299}),  // upper band
        rect(kBlack, {-0.008, 0.146}, {0.005, 0.129}),             // bracket block
        rect(kBlack, {-0.024, 0.129}, {0.027, 0.126}),             // bracket plate
        rect(kBlack, {-3.690, -0.455}, {3.687, -0.493}),           // ground strip
        line(kBlack, {{-4.791, 0.125}, {4.812, 0.125}}));          // overhead line
    return picture;
}
