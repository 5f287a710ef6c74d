#include "registry.h"

#include <QApplication>
#include <QStyleFactory>

#include <clocale>
#include <cstdlib>
#include <map>

namespace wk::detail {

namespace {
struct Table {
    std::map<int, std::unique_ptr<Object>> objects;
    int nextId = 1;
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

void ensureApp() {
    if (QCoreApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "winkit";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    std::setlocale(LC_NUMERIC, "C");
}

int add(std::unique_ptr<Object> object) {
    Table& t = table();
    int id = t.nextId++;
    object->id = id;
    t.objects[id] = std::move(object);
    return id;
}

Object* find(int id) {
    Table& t = table();
    auto it = t.objects.find(id);
    return it == t.objects.end() ? nullptr : it->second.get();
}

void remove(int id) { table().objects.erase(id); }

void clearAll() { table().objects.clear(); }

QRgb toRgb(int colour) {
    return qRgb(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
}

QColor toQColor(int colour) { return QColor(toRgb(colour)); }

int fromRgb(QRgb rgb) { return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb); }

void applyPen(Pixmap& p) {
    if (p.painterPen_ == p.penColour && p.painterWidth_ == p.penWidth) return;
    QPen pen(toQColor(p.penColour));
    pen.setWidth(p.penWidth > 1 ? p.penWidth : 0);
    p.painter_->setPen(pen);
    p.painterPen_ = p.penColour;
    p.painterWidth_ = p.penWidth;
}

QPainter& Pixmap::painter() {
    if (!painter_) {
        painter_.emplace(&image);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setCompositionMode(QPainter::CompositionMode_Source);
        painterPen_ = painterWidth_ = -1;
    }
    applyPen(*this);
    return *painter_;
}

void Pixmap::endPaint() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QImage& Pixmap::raw() {
    endPaint();
    return image;
}

}  // namespace wk::detail
