// Shared by the review tools: the tram pictures drawn as the tram program sizes and draws them.
#pragma once

#include "library/polypic/pixdraw.h"
#include "library/polypic/transform.h"
#include "library/types/records.h"
#include "tram/pictures/pictures.h"

namespace tools {

struct Pictures {
    Value tram1, tram2, standard;
};

// The three pictures resized once, as the program does when its window opens.
inline Pictures programPictures() {
    return {ResizePolyPic(QuirnTram1(), L(65, 198)), ResizePolyPic(QuirnTram2(), L(65, 198)),
            ResizePolyPic(TramStandard(), L(35, 190))};
}

// The rows at which the program keeps its pictures.
constexpr double kTramY = 47, kStandardY = 90;

// What S_DrawPolyPic does with clipping off, for a picture moved to its position.
inline void drawPicture(const Value& picture, double x, double y) {
    const Value object = TranslatePolyPic(picture, L(x, y));
    for (Value e : field(object, O_ELEMENTS)) {
        const int type = cutInt(field(e, el_type));
        if (type == POLY) S_DrawPolygon(field(e, el_color), field(e, el_fill), field(e, el_struct));
        if (type == LINE) S_DrawPolyline(field(e, el_color), field(e, el_struct), 0);
    }
}

}  // namespace tools
