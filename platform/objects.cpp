// Creation and destruction of toolkit objects.
#include <memory>

#include "registry.h"
#include "winkit.h"

namespace wk {

int createEx(int kind, const Value& caption, int parent, const Value& left, const Value& top,
             int width, int height, const Value& style, const Value& exStyle) {
    (void)caption, (void)parent, (void)left, (void)top, (void)style, (void)exStyle;
    detail::ensureApp();
    if (kind == PIXMAP) {
        auto pm = std::make_unique<detail::Pixmap>();
        pm->kind = PIXMAP;
        if (width > 0 && height > 0) {
            pm->image = QImage(width, height, QImage::Format_RGB32);
            pm->image.fill(detail::toRgb(BLACK));
        }
        return detail::add(std::move(pm));
    }
    return 0;
}

void destroy(int id) { detail::remove(id); }

bool exists(int id) { return detail::find(id) != nullptr; }

}  // namespace wk
