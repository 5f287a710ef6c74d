// The toolkit's table of objects: id -> object. Internal to platform/.
#pragma once

#include <QImage>
#include <QPainter>

#include <memory>
#include <optional>

namespace wk::detail {

// Creates the QApplication on first use (never in a static constructor).
void ensureApp();

struct Object {
    int id = 0;
    int kind = 0;
    virtual ~Object() = default;
};

// An off-screen bitmap. Drawing goes through one painter that stays open between calls; every
// direct access to the pixels ends it first (raw()).
struct Pixmap : Object {
    QImage image;
    int backColour = 0;
    int penColour = 0;
    int penWidth = 1;
    int textColour = 0;

    QPainter& painter();  // opened on first use, aliased, pen and width applied
    QImage& raw();        // the pixels, with the painter ended
    void endPaint();
    ~Pixmap() override { endPaint(); }

private:
    std::optional<QPainter> painter_;
    int painterPen_ = -1;
    int painterWidth_ = -1;
    friend void applyPen(Pixmap&);
};

int add(std::unique_ptr<Object> object);  // gives it the next id
Object* find(int id);
void remove(int id);
void clearAll();

template <class T>
T* as(int id) {
    return dynamic_cast<T*>(find(id));
}

QColor toQColor(int colour);
QRgb toRgb(int colour);
int fromRgb(QRgb rgb);

}  // namespace wk::detail
