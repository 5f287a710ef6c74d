// Shared by the toolkit's tests: recording handlers and reading pixels.
#pragma once

#include <QImage>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/winkit.h"

// Every test runs unattended, whoever starts it: no box or pause waits for a person.
inline const bool unattendedTests = setenv("WINKIT_UNATTENDED", "1", 0) == 0;

struct Call {
    int id;
    int event;
    Value params;
};

// A routine that records its calls in the log; returns its routine id.
inline int recorder(const std::string& name, std::vector<Call>& log) {
    return wk::registerRoutine(name, [&log](std::span<const Value> a) {
        log.push_back({cutInt(a[0]), cutInt(a[1]), a[2]});
        return Value();
    }, 3);
}

inline int pixel(const QImage& image, int x, int y) { return wk::test::fromRgb(image.pixel(x, y)); }

// The pixels of the image that have the colour, as "x,y" texts, in row order.
inline std::vector<std::string> pixelsOf(const QImage& image, int colour) {
    std::vector<std::string> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixel(image, x, y) == colour) out.push_back(std::to_string(x) + "," + std::to_string(y));
    return out;
}

// A rows-by-text picture of a small image: '#' where the colour is, '.' elsewhere.
inline std::string picture(const QImage& image, int colour) {
    std::string out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) out += pixel(image, x, y) == colour ? '#' : '.';
        out += '\n';
    }
    return out;
}

inline int newPixmap(int w, int h) { return wk::createEx(wk::PIXMAP, "", 0, 0, 0, w, h, 0, 0); }
