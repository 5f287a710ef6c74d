/*
 * Brings any picture into the converted form. VeriConPolypicFormat checks it, then wraps or
 * numbers it. After that, each circle, rectangle and star element is rebuilt as a POLY element:
 * its point list comes from the bustout routines, and any rotation is applied afterwards. Each
 * shape routine checks its parameter list with checkShapeParams and bounds its point count before
 * building anything. Results are new values made with withField. When nothing needs expanding, the
 * object comes back without a new element list being built.
 */
#include "convert.h"

#include <algorithm>
#include <string>
#include <vector>

#include "library/shapes/shapes.h"
#include "library/types/checks.h"
#include "value/format.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "library/types/typetests.h"
#include "platform/winkit.h"
#include "transform.h"

namespace {
// A diagonal here is any two-item list of points; which corner is lower is not checked.
bool isDiagonal(const Value& v) { return v.isList() && v.size() == 2 && point(v[0]) && point(v[1]); }

// CheckParams, with two more letters: 'p' a point, 'd' two points (a diagonal, not tested for
// rising). As there, the message names the last failing item and a count fault wins.
void checkShapeParams(const Value& params, int minimum, int maximum, std::string_view letters,
                      std::string_view name) {
    // CheckParams knows neither letter, so it is given 'o' in their place, and the point tests are
    // done by the loop below.
    std::string plain(letters);
    for (char& c : plain)
        if (c == 'p' || c == 'd') c = 'o';
    int count = static_cast<int>(params.size());
    if (count >= minimum && count <= maximum) {
        // Walks from the last item down and stops at the first failure it meets, so the item
        // reported is the last failing one. Only a failing point or diagonal is reported here; any
        // other failure is left for CheckParams. A count outside the range skips the loop, so
        // CheckParams reports the count.
        for (int i = count - 1; i >= 0; --i) {
            // Items past the end of letters are checked as 'o', which fails none of the tests
            // here.
            char letter = static_cast<std::size_t>(i) < letters.size() ? letters[static_cast<std::size_t>(i)] : 'o';
            Value item = params[static_cast<std::size_t>(i)];
            bool fails = (letter == 'a' && !item.isNum()) || (letter == 'i' && !isInteger(item)) ||
                         (letter == 's' && !item.isList()) || (letter == 'p' && !point(item)) ||
                         (letter == 'd' && !isDiagonal(item));
            if (!fails) continue;
            if (letter == 'p' || letter == 'd') {
                std::string n(name);
                FatalError(cformat("Parameter %d should be a %s in func \"%s\".", i + 1,
                                   letter == 'p' ? "point" : "diagonal", n.c_str()));
            }
            break;
        }
    }
    CheckParams(params, minimum, maximum, plain, name);
}

Value asPoly(const Value& element, Value points) {
    // Only the type and point-list fields change, so colour and fill carry over.
    return withField(withField(element, el_type, POLY), el_struct, std::move(points));
}

bool isShapeElement(const Value& item) {
    if (!polypic_element(item)) return false;
    double type = item.numAt(0);
    return type == CIRCLE || type == RECTANGLE || type == STAR;
}

Value expandShape(const Value& element) {
    // Only called on items isShapeElement accepted, so the default case is STAR.
    switch (static_cast<int>(element.numAt(0))) {
    case CIRCLE: return ExpandCircle(element);
    case RECTANGLE: return ExpandRectangle(element);
    default: return ExpandStar(element);
    }
}

bool hasShapeElement(const Value& elements) {
    const Value* items = elements.listData();
    // A value with no list data has no shape element.
    return items && std::any_of(items, items + elements.size(), isShapeElement);
}
}  // namespace

Value ConvertToPolyPic(const Value& picture, std::string_view name) {
    CheckPixDrawInit(name.empty() ? std::string_view("CheckPolyPic") : name);
    return ExpandPolyPic(picture);
}

Value ExpandPolyPic(const Value& picture) {
    Value object = VeriConPolypicFormat(picture);
    Value elements = field(object, O_ELEMENTS);
    // With no shape element the checked object is returned as it is, so converting an already
    // converted object builds no new element list.
    if (!hasShapeElement(elements)) return object;
    return withField(object, O_ELEMENTS, ExpandElements(elements));
}

Value VeriConPolypicFormat(const Value& picture) {
    if (!PolyPic(picture)) {
        wk::consoleWrite(printed(picture) + "\n");
        FatalError("In function \"VeriConPolypicFormat()\"\nA submitted sequence is not a PolyPic.");
    }
    // A PolyPic whose first item is itself a list is taken as a plain list of elements, which
    // become the elements of a copy of BLANK_OBJECT; otherwise it is already an object.
    Value object = picture.front().isList() ? withField(BLANK_OBJECT, O_ELEMENTS, picture) : picture;
    if (!field(object, O_ORDER).isEmpty()) return object;
    std::size_t n = field(object, O_ELEMENTS).size();
    std::vector<Value> order;
    order.reserve(n);
    // The order is 1-based: three elements give {1, 2, 3}.
    for (std::size_t i = 1; i <= n; ++i) order.emplace_back(static_cast<double>(i));
    return withField(object, O_ORDER, Value::list(std::move(order)));
}

Value ExpandElements(const Value& elements) {
    if (!hasShapeElement(elements)) return elements;
    std::size_t n = elements.size();
    std::vector<Value> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Value item = elements[i];
        out.push_back(isShapeElement(item) ? expandShape(item) : item);
    }
    return Value::list(std::move(out));
}

Value ExpandCircle(const Value& element) {
    Value params = field(element, el_struct);
    checkShapeParams(params, 3, 3, "apo", "ExpandCircle");
    // Steps are cut toward zero; 36 steps give 37 points, the last repeating the first.
    CheckPointCount(cutInt(params[0]) + 1.0, "ExpandCircle");  // a full turn of n steps
    return asPoly(element, bustout_circle(params[0], params[1], params[2]));
}

Value ExpandRectangle(const Value& element) {
    Value params = field(element, el_struct);
    checkShapeParams(params, 1, 2, "da", "ExpandRectangle");
    Value diagonal = params[0];
    Value angle = params.size() == 2 ? params[1] : Value(0);
    Value points = bustout_rectangle(diagonal);
    if (angle.num() != 0) {
        Value a = diagonal[0], b = diagonal[1];
        // Turns the rectangle about the midpoint of its diagonal: corners {0, 0} and {4, 2} turn
        // about {2, 1}. An angle of 0 skips the rotation.
        points = RotatePolyline(points, Value::pair((a.x() + b.x()) / 2, (a.y() + b.y()) / 2), angle);
    }
    return asPoly(element, std::move(points));
}

Value ExpandStar(const Value& element) {
    Value params = field(element, el_struct);
    checkShapeParams(params, 3, 4, "ipaa", "ExpandStar");
    // Five tips give 2·5 + 2 = 12 points.
    CheckPointCount(2.0 * cutInt(params[0]) + 2, "ExpandStar");  // two per tip, and the closing one
    Value centre = params[1];
    Value angle = params.size() == 4 ? params[3] : Value(0);
    // bustout_star returns a list; its first item is the point list used.
    Value points = bustout_star(params[2], centre, params[0]).front();
    // The star turns about its own centre, so its position does not change.
    if (angle.num() != 0) points = RotatePolyline(points, centre, angle);
    return asPoly(element, std::move(points));
}
