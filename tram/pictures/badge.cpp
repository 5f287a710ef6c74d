#include "components.h"

namespace tram_pictures {
namespace {

constexpr int kOuter = rgb(153, 0, 51);
constexpr int kInner = rgb(255, 0, 51);
constexpr int kLetter = rgb(204, 255, 204);

// The monogram "QTR". The Q is an open ring whose tail leaves it at the lower right.
Value letterQ() {
    return outline(kLetter, {{-0.068, -0.103}, {-0.068, -0.100}, {-0.069, -0.097}, {-0.070, -0.094},
                             {-0.072, -0.092}, {-0.075, -0.092}, {-0.077, -0.093}, {-0.079, -0.095},
                             {-0.081, -0.098}, {-0.081, -0.101}, {-0.080, -0.105}, {-0.079, -0.107},
                             {-0.076, -0.109}, {-0.074, -0.109}, {-0.071, -0.108}, {-0.067, -0.113},
                             {-0.066, -0.111}, {-0.072, -0.105}, {-0.073, -0.106}, {-0.075, -0.106},
                             {-0.077, -0.106}, {-0.078, -0.104}, {-0.078, -0.101}, {-0.078, -0.098},
                             {-0.077, -0.096}, {-0.076, -0.095}, {-0.074, -0.095}, {-0.072, -0.095},
                             {-0.071, -0.097}, {-0.071, -0.100}, {-0.071, -0.103}, {-0.068, -0.103},
                             {-0.068, -0.103}});
}

// A T with a gently arched bar and a flared foot.
Value letterT() {
    return outline(kLetter, {{-0.065, -0.095}, {-0.065, -0.092}, {-0.058, -0.091}, {-0.052, -0.092},
                             {-0.052, -0.095}, {-0.057, -0.095}, {-0.057, -0.111}, {-0.055, -0.113},
                             {-0.062, -0.113}, {-0.060, -0.111}, {-0.060, -0.095}, {-0.065, -0.095}});
}

// An R of five pieces: stem, top bar, middle bar, the bowl's curved side and the leg.
Elements letterR() {
    return {
        rect(kLetter, {-0.050, -0.114}, {-0.048, -0.091}),
        rect(kLetter, {-0.048, -0.091}, {-0.043, -0.093}),
        rect(kLetter, {-0.048, -0.100}, {-0.043, -0.102}),
        outline(kLetter, {{-0.043, -0.091}, {-0.041, -0.092}, {-0.040, -0.094}, {-0.040, -0.099},
                          {-0.041, -0.101}, {-0.043, -0.102}, {-0.042, -0.100}, {-0.042, -0.093},
                          {-0.043, -0.091}}),
        outline(kLetter, {{-0.045, -0.102}, {-0.043, -0.102}, {-0.040, -0.114}, {-0.042, -0.114},
                          {-0.045, -0.102}}),
    };
}

}  // namespace

Elements SideBadge() {
    Elements out{disc(kOuter, {-0.0627, -0.1045}, 0.0325), disc(kInner, {-0.0613, -0.1038}, 0.023),
                 letterQ(), letterT()};
    append(out, letterR());
    return out;
}

}  // namespace tram_pictures
