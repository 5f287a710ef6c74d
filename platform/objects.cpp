// Creation and destruction of windows, controls and pixmaps.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "registry.h"
#include "testing.h"
#include "value/format.h"
#include "window.h"
#include "winkit.h"

namespace wk {
using namespace detail;

namespace {

bool refusing = false;

std::uint32_t styleBits(const Value& style, std::uint32_t defaults) {
    if (style.isList()) {
        std::uint32_t bits = 0;
        for (Value item : style) bits |= bitsOf(item.num());
        return bits;
    }
    return defaults | bitsOf(style.num());
}

// Places and sizes as far as a widget can have them, so that no sum of the two overflows.
int coord(const Value& v) { return std::clamp(cutInt(v), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }
int extent(int n) { return std::clamp(n, 0, QWIDGETSIZE_MAX); }

bool isCentre(const Value& v) {
    return v.isList() && QString::fromLatin1(plain(v).c_str()).compare(QLatin1String("center"), Qt::CaseInsensitive) == 0;
}

Qt::WindowFlags windowFlags(std::uint32_t style) {
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION) f |= Qt::WindowTitleHint;
    else f |= Qt::FramelessWindowHint;
    if (style & WS_SYSMENU) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) f |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

// Where a top-level window's outer rectangle goes on one axis; nullopt: the system chooses.
std::optional<int> place(const Value& v, int size, int workStart, int workSize) {
    if (isCentre(v)) return workStart + static_cast<int>(std::floor((workSize - 1) / 2.0)) - size / 2;
    if (!v.isNum() || v.num() >= DEFAULT_POSITION) return std::nullopt;
    return coord(v);
}

[[noreturn]] void creationFailed(const char* text) { abortErr(text); }

int createWindow(const Value& caption, int owner, const Value& left, const Value& top, int width,
                 int height, const Value& style) {
    QWidget* ownerWidget = nullptr;
    if (owner != 0) {
        auto* o = as<WidgetObject>(owner);
        if (!o || !o->window()) creationFailed("create():Invalid parent id.");
        ownerWidget = o->w;
    }
    if (refusing) creationFailed("CreateWindow in createWindow failed.");
    std::uint32_t bits = styleBits(style, WS_OVERLAPPEDWINDOW);
    width = extent(width), height = extent(height);
    QSize client(std::max(width, kFrameWidth) - kFrameWidth, std::max(height, kFrameHeight) - kFrameHeight);
    auto object = std::make_unique<WidgetObject>();
    object->kind = WINDOW;
    object->parent = owner;
    object->outerWidth = width;
    object->outerHeight = height;
    object->closeBox = bits & WS_SYSMENU;
    int id = lastId() + 1;
    auto* w = new WkWindow(id, ownerWidget, windowFlags(bits), client);
    w->setProperty("wk_id", id);
    w->setWindowTitle(qtext(caption));
    if (!(bits & WS_THICKFRAME)) w->setFixedSize(client);
    QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    auto x = place(left, width, work.x(), work.width());
    auto y = place(top, height, work.y(), work.height());
    if (x || y) w->move(x.value_or(w->x()), y.value_or(w->y()));
    object->w = w;
    return add(std::move(object));
}

QWidget* newControl(int kind, const QString& caption, QWidget* parent) {
    switch (kind) {
    case PUSHBUTTON: return new QPushButton(caption, parent);
    case AUTORADIO: return new QRadioButton(caption, parent);
    case AUTOCHECKBOX: return new QCheckBox(caption, parent);
    case LTEXT:
    case CTEXT: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment((kind == CTEXT ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        return label;
    }
    case MLETEXT: {
        auto* edit = new QPlainTextEdit(caption, parent);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setTabStopDistance(8 * edit->fontMetrics().averageCharWidth());
        return edit;
    }
    default: return nullptr;
    }
}

int createControl(int kind, const Value& caption, int parent, const Value& left, const Value& top,
                  int width, int height) {
    auto* p = as<WidgetObject>(parent);
    if (!p || !p->w) creationFailed("create():Invalid parent id.");
    QWidget* w = refusing ? nullptr : newControl(kind, qtext(caption), p->w);
    if (!w) creationFailed("Failed to acquire a hWnd when creating a control.");
    auto object = std::make_unique<WidgetObject>();
    object->kind = kind;
    object->parent = parent;
    w->setGeometry(coord(left), coord(top), extent(width), extent(height));
    w->show();
    object->w = w;
    int id = add(std::move(object));
    w->setProperty("wk_id", id);
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        QObject::connect(button, &QAbstractButton::clicked, [id] { raise(id, Click, Value::list()); });
    return id;
}

int createPixmap(int width, int height) {
    auto pm = std::make_unique<PixmapObject>();
    pm->kind = PIXMAP;
    if (width > 0 && height > 0) {
        if (width > MAX_PIXMAP_SIDE || height > MAX_PIXMAP_SIDE || 4.0 * width * height > MAX_PIXMAP_BYTES)
            creationFailed(cformat("A pixmap of %d x %d pixels cannot be made: at most %d on a side.", width,
                                   height, MAX_PIXMAP_SIDE).c_str());
        pm->pixels.image = QImage(width, height, QImage::Format_RGB32);
        if (pm->pixels.image.isNull())
            creationFailed(cformat("A pixmap of %d x %d pixels cannot be made: out of memory.", width, height).c_str());
        pm->pixels.image.fill(toRgb(BLACK));
    }
    return add(std::move(pm));
}

// The object and everything that goes with it: its controls and the windows it owns.
std::vector<int> tree(int id) {
    std::vector<int> ids{id};
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (int other = 1; other <= lastId(); ++other)
            if (Object* o = find(other); o && o->widget() && o->parent == ids[i] && other != ids[i])
                ids.push_back(other);
    return ids;
}

}  // namespace

int createEx(int kind, const Value& caption, int parent, const Value& left, const Value& top,
             int width, int height, const Value& style, const Value& exStyle) {
    (void)exStyle;  // only "accepts dropped files", which nothing relies on
    ensureApp();
    if (kind == PIXMAP) return createPixmap(width, height);
    if (kind == WINDOW) return createWindow(caption, parent, left, top, width, height, style);
    return createControl(kind, caption, parent, left, top, width, height);
}

int create(int kind, const Value& caption, int parent, const Value& left, const Value& top,
           int width, int height, const Value& style) {
    return createEx(kind, caption, parent, left, top, width, height, style, 0);
}

void destroy(int id) {
    Object* o = find(id);
    if (!o) return;
    if (QWidget* w = o->widget(); w && !w->isWindow()) {
        if (auto* parent = dynamic_cast<WkWindow*>(w->parentWidget()); parent && w->isVisible())
            parent->invalidate(w->geometry());
    }
    std::vector<int> ids = tree(id);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) remove(*it);
}

bool exists(int id) { return find(id) != nullptr; }

namespace test {
void refuseCreation(bool on) { refusing = on; }
}  // namespace test

}  // namespace wk
