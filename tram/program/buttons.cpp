/*
 * Handles the main window's buttons and the Info window's Close. A control id is mapped to its
 * place in a fixed list, and that place picks the action on the shared tram state and on the
 * controls' enabled and visible states.
 */
#include "tram/program/buttons.h"

#include <vector>

#include "platform/winkit.h"
#include "tram/program/driver.h"
#include "tram/program/messages.h"
#include "tram/program/state.h"
#include "tram/program/texts.h"

namespace {
using namespace wk;

struct ButtonModule {
    std::vector<int> dispatch;  // built on the first click; the ids never change
};
ButtonModule& module() {
    static ButtonModule m;
    return m;
}

// The list is filled on first use, after start-up has created the controls. Its order must match
// the cases below. An unknown id gives 0 and falls to the default.
int position(int id) {
    std::vector<int>& d = module().dispatch;
    if (d.empty()) {
        const TramControls& c = Tram().ids;
        d = {c.ZoomBox, c.StartButton, c.StopButton, c.InfoButton, c.CloseButton, c.QuitButton};
    }
    for (std::size_t i = 0; i < d.size(); ++i)
        if (d[i] == id) return static_cast<int>(i) + 1;
    return 0;
}
}  // namespace

Value InfoWindowText() {
    const TramProgram& t = Tram();
    return Value::text(toStdString(t.HistoryText) + toStdString(t.SceneryNote));
}

void Buttons_onClick(const Value& control, const Value&, const Value&) {
    TramProgram& t = Tram();
    const TramControls& c = t.ids;
    switch (position(cutInt(control))) {
    case 1:
        t.ZoomActive = 1;
        setEnable(c.ZoomBox, 0);
        break;
    case 2:
        // Start and Stop swap their enabled states so only one can be pressed. Start-up leaves
        // Start disabled because the trams run from the beginning.
        setEnable(c.StartButton, 0);
        setEnable(c.StopButton, 1);
        ToggleSpeed(1);
        break;
    case 3:
        setEnable(c.StopButton, 0);
        setEnable(c.StartButton, 1);
        ToggleSpeed(0);
        break;
    case 4:
        setText(c.InfoText, InfoWindowText());
        setVisible(c.InfoWindow, 1);
        break;
    case 5: setVisible(c.InfoWindow, 0); break;
    case 6: closeApp(); break;
    default: break;
    }
}

void AboutButton_onClick(const Value&, const Value&, const Value&) {
    AboutProgram(Tram().ProgramFile, kAboutYears, kAboutCredit);
}
