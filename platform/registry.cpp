#include "registry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTimer>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "window.h"

namespace wk::detail {

namespace {
// Index = id; never destroyed, so that no Qt object outlives Qt at exit.
std::vector<std::unique_ptr<Object>>& table() {
    static auto* t = new std::vector<std::unique_ptr<Object>>(1);
    return *t;
}

// Qt's notice that it picked a runtime directory itself says nothing a user can act on.
QtMessageHandler qtDefault = nullptr;
void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (qtDefault) qtDefault(type, context, text);
    else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void substituteFonts() {
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    for (const char* face : {"Ms Sans Serif", "Arial", "Helvetica"})
        QFont::insertSubstitutions(QString::fromLatin1(face),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}
}  // namespace

void ensureApp() {
    if (QCoreApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qtDefault = qInstallMessageHandler(filterMessages);
    static int argc = 1;
    static char name[] = "winkit";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    substituteFonts();
    QFont standard(QStringLiteral("Ms Sans Serif"));
    standard.setPixelSize(11);  // 8 points
    QApplication::setFont(standard);
    std::setlocale(LC_NUMERIC, "C");
}

bool headless() {
    QString p;
    if (qGuiApp) p = QGuiApplication::platformName();
    else if (const char* env = std::getenv("QT_QPA_PLATFORM")) p = QString::fromLatin1(env).section(QLatin1Char(':'), 0, 0);
    else return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");  // ensureApp picks offscreen
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

bool unattended() {
    const char* u = std::getenv("WINKIT_UNATTENDED");
    return u && *u && std::string(u) != "0";
}

// ---- the table ----------------------------------------------------------------------------

int add(std::unique_ptr<Object> object) {
    auto& t = table();
    int id = static_cast<int>(t.size());
    object->id = id;
    t.push_back(std::move(object));
    return id;
}

Object* find(int id) {
    auto& t = table();
    return id > 0 && static_cast<std::size_t>(id) < t.size() ? t[static_cast<std::size_t>(id)].get() : nullptr;
}

void remove(int id) {
    auto& t = table();
    if (id > 0 && static_cast<std::size_t>(id) < t.size()) {
        auto gone = std::move(t[static_cast<std::size_t>(id)]);  // the slot is empty before it dies
    }
}

void clearAll() {
    for (int id = lastId(); id > 0; --id) remove(id);
}

int lastId() { return static_cast<int>(table().size()) - 1; }

int idOf(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        bool ok = false;
        int id = w->property("wk_id").toInt(&ok);
        if (ok && id > 0) return find(id) && find(id)->widget() == w ? id : 0;
        if (w->isWindow()) return 0;  // a window of Qt's own, such as a box
    }
    return 0;
}

// ---- widgets ------------------------------------------------------------------------------

WkWindow* WidgetObject::window() const { return dynamic_cast<WkWindow*>(w.data()); }

Surface* WidgetObject::surface() {
    WkWindow* win = window();
    return win ? &win->surface : nullptr;
}

WidgetObject::~WidgetObject() {
    for (auto& [timerId, timer] : timers)
        if (timer) timer->stop();
    if (w) {
        w->setProperty("wk_id", QVariant());
        w->hide();
        w->deleteLater();
    }
}

// ---- colours and texts --------------------------------------------------------------------

std::uint32_t bitsOf(double word) {
    return std::isfinite(word) && std::fabs(word) < 9.2e18 ? static_cast<std::uint32_t>(static_cast<std::int64_t>(word))
                                                           : 0;
}

QRgb toRgb(int colour) { return qRgb(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255); }

QColor toQColor(int colour) { return QColor(toRgb(colour)); }

int fromRgb(QRgb rgb) { return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb); }

std::string plain(const Value& text) {
    if (text.isNum()) return {};
    return toStdString(text);
}

QString qtext(const Value& text) {
    std::string s = plain(text);
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString resolvePath(const Value& file) {
    QString path = qtext(file);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    QString at = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString next = at.isEmpty() || at.endsWith(QLatin1Char('/')) ? at + part : at + QLatin1Char('/') + part;
        if (!QFileInfo::exists(next)) {
            const QStringList names = QDir(at.isEmpty() ? QStringLiteral(".") : at)
                                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            auto hit = std::find_if(names.begin(), names.end(),
                                    [&](const QString& n) { return n.compare(part, Qt::CaseInsensitive) == 0; });
            if (hit == names.end()) return path;
            next = at.isEmpty() || at.endsWith(QLatin1Char('/')) ? at + *hit : at + QLatin1Char('/') + *hit;
        }
        at = next;
    }
    return at;
}

// ---- surfaces -----------------------------------------------------------------------------

QPainter& Surface::painter() {
    if (!painter_) {
        painter_.emplace(&image);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setCompositionMode(QPainter::CompositionMode_Source);
        if (!clip_.isEmpty()) painter_->setClipRegion(clip_);
        painterPen_ = painterWidth_ = -1;
    }
    if (painterPen_ != penColour || painterWidth_ != penWidth) {
        if (penWidth > 1) painter_->setPen(widePen());
        else painter_->setPen(thinPen());
        painterPen_ = penColour;
        painterWidth_ = penWidth;
    }
    return *painter_;
}

void Surface::endPaint() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QImage& Surface::raw() {
    endPaint();
    return image;
}

QRect Surface::text(int x, int y, const QString& t) {
    constexpr int kReach = 1 << 20;  // no text is wider or higher
    if (x >= image.width() || y >= image.height() || x <= -kReach || y <= -kReach) return QRect();
    QPainter& p = painter();
    QFont crisp = font;  // whole pixels in the text colour, as the copy mode draws everything else
    crisp.setStyleStrategy(QFont::NoAntialias);
    p.setFont(crisp);
    p.setPen(toQColor(textColour));
    painterPen_ = -1;  // the pen is the text's now
    QRect drawn;
    p.drawText(QRect(x, y, kReach, kReach), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, t, &drawn);
    return drawn;
}

void Surface::setClip(const QRegion& clip) {
    endPaint();
    clip_ = clip;
}

void Surface::touched(const QRect& rect) {
    if (window) window->drawn(rect);
}

const QBrush& Surface::brush() {
    if (brushColour_ != penColour) {
        brush_ = QBrush(toQColor(penColour));
        brushColour_ = penColour;
    }
    return brush_;
}

QPen Surface::widePen() const {
    return QPen(QBrush(toQColor(penColour)), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

const QPen& Surface::thinPen() {
    if (thinColour_ != penColour) {
        thin_ = QPen(toQColor(penColour), 0);
        thinColour_ = penColour;
    }
    return thin_;
}

}  // namespace wk::detail
