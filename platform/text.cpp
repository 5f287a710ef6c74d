// Fonts, text output and measuring, and printf over Values.
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "value/format.h"
#include "registry.h"
#include "winkit.h"

namespace wk {
using namespace detail;

namespace {

// A window's font is its surface's, the one its text is drawn in; its controls keep their own.
QFont fontOf(int id) {
    // An unknown id gives a default QFont; a surface's font is preferred over the widget's.
    Object* o = find(id);
    if (!o) return QFont();
    if (Surface* s = o->surface()) return s->font;
    if (QWidget* w = o->widget()) return w->font();
    return QFont();
}

// Points at 96 dots per inch, half up: 10 pt is 13 px, 11 pt is 15 px.
int pixels(double points) {
    // Zero points gives floor(0.5) = 0, outside the range, so 1 px; NaN also fails both
    // comparisons and gives 1.
    double px = std::floor(points * 96.0 / 72.0 + 0.5);
    return px >= 1 && px < 4096 ? static_cast<int>(px) : 1;
}

void put(const Value& where, const QString& text) {
    // where is (object id, x, y); an object without a surface, or with a null image, is left
    // unchanged, and the drawn rectangle is reported so a window shows it.
    Surface* s = surfaceOf(cutInt(where[0]));
    if (!s || s->image.isNull()) return;
    s->touched(s->text(cutInt(where[1]), cutInt(where[2]), text));
}

// ---- printf over Values -------------------------------------------------------------------

struct Spec {
    // Flags are kept as written; width and precision are -1 when absent and conversion is 0 until
    // parse succeeds.
    std::string flags;
    int width = -1;
    int precision = -1;
    char conversion = 0;
};

// A C format is rebuilt from the spec, so the numbers in it are the clamped ones parse produced.
std::string convert(const Spec& spec, const Value& arg) {
    std::string head(1, '%');
    head.append(spec.flags);
    if (spec.width >= 0) head.append(std::to_string(spec.width));
    if (spec.precision >= 0) head.append(1, '.').append(std::to_string(spec.precision));
    const char c = spec.conversion;
    if (c == 's') {
        // A number given to %s prints one character from its low byte: 65 gives "A" and 321 also
        // gives "A".
        std::string text = arg.isNum() ? std::string(1, static_cast<char>(cutInt(arg.num()) & 0xFF)) : toStdString(arg);
        return cformat((head + "s").c_str(), text.c_str());
    }
    // A text given to a numeric conversion prints nothing, though formatted still counts it as
    // used.
    if (!arg.isNum()) return {};
    const double d = arg.num();
    if (c == 'c') return cformat((head + "c").c_str(), cutInt(d) & 0xFF);
    if (c == 'e' || c == 'E' || c == 'f' || c == 'F' || c == 'g' || c == 'G')
        return cformat((head + c).c_str(), d);
    // Integer conversions truncate toward zero (3.7 gives 3, -2.5 gives -2); NaN or a value beyond
    // long long's range is printed with %.0f under the same flags and width.
    const double whole = std::trunc(d);
    if (!(std::fabs(whole) < 9.2e18)) return cformat((head + ".0f").c_str(), whole);
    return cformat((head + "ll" + c).c_str(), static_cast<long long>(whole));
}

// Reads one conversion after its '%'; false when the text there is no conversion.
bool parse(std::string_view f, std::size_t& i, Spec& spec, const Value& args, std::size_t& next) {
    // Each star consumes the next argument even when the conversion later fails to parse.
    auto star = [&] { return std::clamp(cutInt(args[next++].num()), -4096, 4096); };  // as written widths
    while (i < f.size() && std::string_view("-+ #0").find(f[i]) != std::string_view::npos) spec.flags += f[i++];
    if (i < f.size() && f[i] == '*') {
        spec.width = star(), ++i;
        // A negative star width means left-justify with its magnitude, as C reads it: -5 becomes
        // flag '-' and width 5.
        if (spec.width < 0) spec.flags += '-', spec.width = -spec.width;
    }
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])))
        spec.width = std::min(std::max(spec.width, 0) * 10 + (f[i++] - '0'), 4096);
    if (i < f.size() && f[i] == '.') {
        ++i;
        spec.precision = 0;
        // A negative star precision becomes 0.
        if (i < f.size() && f[i] == '*') spec.precision = std::max(star(), 0), ++i;
        while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])))
            spec.precision = std::min(spec.precision * 10 + (f[i++] - '0'), 4096);
    }
    while (i < f.size() && std::string_view("hlLqjzt").find(f[i]) != std::string_view::npos) ++i;
    if (i >= f.size() || std::string_view("diouxXeEfFgGcs").find(f[i]) == std::string_view::npos) return false;
    // Both i and u become d, so %u prints a negative argument signed: -1 gives "-1".
    spec.conversion = f[i] == 'i' ? 'd' : f[i] == 'u' ? 'd' : f[i];
    ++i;
    return true;
}

}  // namespace

std::string formatted(std::string_view f, const Value& argsIn) {
    // A single number is treated as a one-element argument list.
    const Value args = argsIn.isNum() ? L(argsIn.num()) : argsIn;
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < f.size();) {
        if (f[i] != '%') {
            out += f[i++];
            continue;
        }
        std::size_t start = i++;
        if (i < f.size() && f[i] == '%') {
            out += '%', ++i;
            continue;
        }
        Spec spec;
        if (!parse(f, i, spec, args, next)) {
            // Text that is not a conversion is copied as written: "%y" outputs "%" here and then
            // "y" as plain text.
            out.append(f.substr(start, i - start));
            continue;
        }
        // A conversion without an argument left prints nothing but still advances the argument
        // index.
        if (next < args.size()) out += convert(spec, args[next]);
        ++next;
    }
    return out;
}

void setFont(int id, const Value& face, double points, int attributes) {
    Object* o = find(id);
    if (!o) return;
    // Bit 1 of attributes sets bold and bit 2 italic; the size is set in pixels from points.
    QFont font(qtext(face));
    font.setPixelSize(pixels(points));
    font.setBold(attributes & 1);
    font.setItalic(attributes & 2);
    // Windows and pixmaps keep the font on their surface for drawn text; controls get it as their
    // widget font.
    if (Surface* s = o->surface()) s->font = font;
    else if (QWidget* w = o->widget()) {
        w->setFont(font);
        // An edit's tab stops are measured in its own font: eight average characters apart.
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
            edit->setTabStopDistance(8 * QFontMetrics(font).averageCharWidth());
    }
}

void wPuts(const Value& where, const Value& text) { put(where, qtext(text)); }

void wPrintf(const Value& where, const Value& format, const Value& args) {
    std::string text = formatted(plain(format), args);
    // The formatted bytes are read back as Latin-1, matching how qtext reads the callers' texts.
    put(where, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

int getTextHeight(int id, const Value& text) {
    (void)text;  // every line of a font has the font's height
    // An unknown id gives 0; any text gives the font's full line height.
    return find(id) ? QFontMetrics(fontOf(id)).height() : 0;
}

int getTextWidth(int id, const Value& text) {
    return find(id) ? QFontMetrics(fontOf(id)).horizontalAdvance(qtext(text)) : 0;
}

Value getTextExtent(int id, const Value& text) {
    // An unknown id gives (0, 0), as do the other extent queries.
    if (!find(id)) return L(0, 0);
    QFontMetrics m(fontOf(id));
    return L(m.horizontalAdvance(qtext(text)), m.height());
}

Value getCharExtent(int id) {
    if (!find(id)) return L(0, 0);
    QFontMetrics m(fontOf(id));
    return L(m.averageCharWidth(), m.height());
}

}  // namespace wk
