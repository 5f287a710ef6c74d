// Message boxes, all through one responder: MessageBoxA, the fatal box, the warning box.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "registry.h"
#include "testing.h"
#include "winkit.h"

namespace wk {
using namespace detail;
using test::BoxKind;
using test::BoxRequest;

namespace {

// responder, when set, answers every box. depth counts nested ask calls for boxOpen.
// warningsIgnored silences later warnings once chosen. scripted is the index of the next
// WINKIT_ANSWERS entry and is shared by all box kinds.
struct DialogState {
    test::Responder responder;
    int depth = 0;
    bool warningsIgnored = false;
    std::size_t scripted = 0;
};
DialogState& state() {
    static DialogState s;
    return s;
}

const std::map<int, const char*>& messageNames() {
    static const std::map<int, const char*> names{{IDOK, "OK"},       {IDCANCEL, "CANCEL"}, {IDABORT, "ABORT"},
                                                  {IDRETRY, "RETRY"}, {IDIGNORE, "IGNORE"}, {IDYES, "YES"},
                                                  {IDNO, "NO"}};
    return names;
}
const std::map<int, const char*>& warningNames() {
    static const std::map<int, const char*> names{
        {test::WARN_CONTINUE, "CONTINUE"}, {test::WARN_IGNORE, "IGNORE_FURTHER"}, {test::WARN_END, "END"}};
    return names;
}
const std::map<int, const char*>& namesFor(BoxKind kind) {
    return kind == BoxKind::Warning ? warningNames() : messageNames();
}
// Indexed by the BoxKind's value, so its order follows the enum's.
const char* const kKindNames[] = {"message", "fatal", "warning"};

std::string escaped(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c == '\\' || c == '"') out += '\\', out += static_cast<char>(c);
        else if (c < 0x20 || c >= 0x7f) out += "\\x", out += "0123456789abcdef"[c >> 4], out += "0123456789abcdef"[c & 15];
        else out += static_cast<char>(c);
    }
    return out;
}

// The next scripted answer of WINKIT_ANSWERS, when there is one.
std::optional<int> scriptedAnswer(const BoxRequest& r) {
    const char* list = std::getenv("WINKIT_ANSWERS");
    if (!list) return std::nullopt;
    // The variable is read again for each box, but the position carries across boxes: with "yes,
    // 7" the first box gets YES and the second gets 7. Empty entries are skipped.
    QStringList answers = QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (state().scripted >= static_cast<std::size_t>(answers.size())) return std::nullopt;
    QString a = answers[static_cast<qsizetype>(state().scripted++)].trimmed().toUpper();
    bool number = false;
    int value = a.toInt(&number);
    if (number) return value;
    // A name is looked up only among the names of this box's kind; an unknown word still uses up
    // its entry.
    for (auto [v, name] : namesFor(r.kind))
        if (a == QLatin1String(name)) return v;
    return std::nullopt;
}

int unattendedAnswer(const BoxRequest& r) {
    int answer = r.defaultButton;
    // A scripted answer that is not one of the box's buttons falls back to the default button.
    if (auto scripted = scriptedAnswer(r); scripted && std::count(r.buttons.begin(), r.buttons.end(), *scripted))
        answer = *scripted;
    // The optional delay runs a local event loop, so events keep being processed while it waits.
    if (const char* delay = std::getenv("WINKIT_BOX_DELAY_MS"); delay && std::atoi(delay) > 0) {
        QEventLoop wait;
        QTimer::singleShot(std::atoi(delay), &wait, &QEventLoop::quit);
        wait.exec();
    }
    auto name = namesFor(r.kind).find(answer);
    // Writes one line per box to standard error, naming the answer where its kind has a name for
    // it and giving the number otherwise.
    std::string line = std::string("winkit box kind=") + kKindNames[static_cast<int>(r.kind)] + " title=\"" +
                       escaped(r.title) + "\" text=\"" + escaped(r.text) + "\" answer=" +
                       (name != namesFor(r.kind).end() ? name->second : std::to_string(answer)) + "\n";
    errorWrite(line);
    return answer;
}

// A message box whose Escape and close button can do nothing.
class Box : public QMessageBox {
public:
    bool noEscape = false;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (noEscape && e->key() == Qt::Key_Escape) return;
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (noEscape) e->ignore();
        else QMessageBox::closeEvent(e);
    }
};

QMessageBox::Icon qtIcon(int icon) {
    switch (icon) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QAbstractButton* addButton(Box& box, BoxKind kind, int answer) {
    if (kind == BoxKind::Warning) {
        static const char* const words[] = {"", "Continue", "Ignore further warnings", "End program"};
        // Warning answers index the word table, whose first slot is empty; only Continue takes the
        // accept role.
        return box.addButton(QString::fromLatin1(words[answer]), answer == test::WARN_CONTINUE
                                                                     ? QMessageBox::AcceptRole
                                                                     : QMessageBox::ActionRole);
    }
    static const std::map<int, QMessageBox::StandardButton> standard{
        {IDOK, QMessageBox::Ok},       {IDCANCEL, QMessageBox::Cancel}, {IDABORT, QMessageBox::Abort},
        {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
        {IDNO, QMessageBox::No}};
    // at() throws for an answer outside the seven standard ids.
    return box.addButton(standard.at(answer));
}

int personAnswer(const BoxRequest& r) {
    QWidget* owner = widgetOf(r.owner);
    // The QPointer turns null if the box is deleted during exec.
    QPointer<Box> box = new Box;  // not on the stack: an owner destroyed behind the box takes it along
    if (owner) box->setParent(owner->window(), Qt::Dialog);
    box->setWindowModality(Qt::ApplicationModal);
    box->setIcon(qtIcon(r.icon));
    box->setWindowTitle(r.title.empty() ? QStringLiteral(" ") : QString::fromLatin1(r.title.c_str()));
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromLatin1(r.text.c_str()));
    std::map<QAbstractButton*, int> answers;
    for (int b : r.buttons) {
        QAbstractButton* button = addButton(*box, r.kind, b);
        answers[button] = b;
        // qobject_cast gives null for a button that is not a push button.
        if (b == r.defaultButton) box->setDefaultButton(qobject_cast<QPushButton*>(button));
        if (b == r.escapeButton) box->setEscapeButton(button);
    }
    // With no escape answer, Escape and the close button are ignored, so one of the buttons must
    // be clicked.
    box->noEscape = r.escapeButton == 0;
    box->show();
    box->raise();
    box->activateWindow();
    box->exec();
    // A box destroyed along with its owner counts as escaped.
    if (!box) return r.escapeButton;
    auto it = answers.find(box->clickedButton());
    // A clicked button not among those added also falls back to the escape answer, which may be 0.
    int answer = it == answers.end() ? r.escapeButton : it->second;
    delete box;
    return answer;
}

int ask(const BoxRequest& r) {
    ensureApp();
    DialogState& s = state();
    ++s.depth;
    // The guard lowers depth on every way out, including an exception from the responder.
    struct Leave {
        ~Leave() { --state().depth; }
    } leave;
    // A test responder comes first, then the logged unattended answer, then a real box.
    if (s.responder) return s.responder(r);
    if (unattended() || headless()) return unattendedAnswer(r);
    return personAnswer(r);
}

// A C string's worth of the text: Windows stops at the first NUL.
std::optional<std::string> boxText(const Value& v) {
    if (!isText(v)) return std::nullopt;
    std::string s = toStdString(v);
    // Example: "ab\0cd" is shown as "ab".
    return s.substr(0, s.find('\0'));
}

}  // namespace

// Also true while any Qt modal widget is up, even one not opened through ask.
bool detail::boxOpen() { return state().depth > 0 || QApplication::activeModalWidget(); }

int detail::warningBox(const std::string& text) {
    // After someone chose to ignore further warnings, each later warning returns Continue without
    // a box.
    if (state().warningsIgnored) return test::WARN_CONTINUE;
    BoxRequest r;
    r.kind = BoxKind::Warning;
    r.title = "Warning";
    r.text = text;
    r.buttons = {test::WARN_CONTINUE, test::WARN_IGNORE, test::WARN_END};
    r.defaultButton = r.escapeButton = test::WARN_CONTINUE;
    r.icon = MB_ICONWARNING;
    int answer = ask(r);
    if (answer == test::WARN_IGNORE) state().warningsIgnored = true;
    // Ending goes through exitNow with status 1, which throws test::Ended instead when tests catch
    // ends.
    if (answer == test::WARN_END) exitNow(1);
    return answer;
}

void detail::fatalBox(const std::string& text) {
    BoxRequest r;
    r.kind = BoxKind::Fatal;
    r.title = "Fatal Error";
    r.text = text;
    r.buttons = {IDOK};
    r.defaultButton = r.escapeButton = IDOK;
    r.icon = MB_ICONERROR;
    // Set before ask, so the flag already holds while the box runs its event loop.
    timersHeld() = true;  // the program ends with this box: no tick behind it may raise another
    ask(r);
}

int MessageBoxA(int owner, const Value& text, const Value& title, std::uint32_t flags) {
    auto t = boxText(text), caption = boxText(title);
    if (!t || !caption) return 0;
    static const std::vector<int> sets[] = {{IDOK},          {IDOK, IDCANCEL},  {IDABORT, IDRETRY, IDIGNORE},
                                            {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO}, {IDRETRY, IDCANCEL}};
    // The low four bits choose the button set; values above 5 make the call return 0.
    std::uint32_t set = flags & 0xF;
    if (set > 5) return 0;
    BoxRequest r;
    r.kind = BoxKind::Message;
    r.title = *caption;
    r.text = *t;
    r.flags = flags;
    r.buttons = sets[set];
    // Bits 8 to 11 pick the default by position, and a position out of range means the first
    // button. Example: flags 0x104 gives set 4 (Yes, No) with No as the default, and no escape
    // answer because there is no Cancel.
    std::size_t def = (flags >> 8) & 0xF;
    r.defaultButton = r.buttons[def < r.buttons.size() ? def : 0];
    bool hasCancel = std::count(r.buttons.begin(), r.buttons.end(), IDCANCEL);
    r.escapeButton = set == MB_OK ? IDOK : hasCancel ? IDCANCEL : 0;
    // Bits 4 to 7 carry the icon.
    r.icon = static_cast<int>(flags & 0xF0);
    r.owner = owner;
    return ask(r);
}

int GetActiveWindow() {
    ensureApp();
    return idOf(QApplication::activeWindow());
}

namespace test {
void setResponder(Responder responder) { state().responder = std::move(responder); }
}  // namespace test

}  // namespace wk
