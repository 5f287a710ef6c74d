/*
 * Builds the program up to its event loop, in this order: subsystems, the handler registry, the
 * shared TramProgram state, the three pictures, the main and Info windows with their controls,
 * then the handler bindings. Handlers are bound by name through routineId, using the names
 * RegisterTramRoutines registers. The timers that draw frames are started by DrawWindow's open
 * handler. RunQuirnTram then hands DrawWindow to the WinKit event loop.
 */
#include "tram/program/startup.h"

#include <cmath>

#include "library/types/libstate.h"
#include "platform/winkit.h"
#include "tram/classes/startup.h"
#include "tram/pictures/pictures.h"
#include "tram/program/buttons.h"
#include "tram/program/driver.h"
#include "tram/program/messages.h"
#include "tram/program/state.h"
#include "tram/program/sysreport.h"
#include "tram/program/texts.h"
#include "tram/program/timing.h"

namespace {
using namespace wk;

void setConstants(TramProgram& t) {
    t.BandSize = L(1680, 455);
    t.SceneryNote = JoinPieces(SceneryPieces());
    t.DrawWindowSize = L(800, 540);
    // This must stay equal to the pixmap size that Initialize passes to the World as a literal,
    // just as DrawPos {1, 1} must match the pixmap's place in the window.
    t.DrawPixSize = L(794, 450);
    t.DrawView = L(L(1, 1), t.DrawPixSize);
    t.StandardSpeeds = L(0.5, 1, 1.5);
    t.LeftTramSpeeds = L(-0.25, -0.5, -0.75);
    // Right-moving steps are three times the base values, giving 0.75, 1.5 and 2.55 per frame,
    // against the left-moving tram's 0.25 to 0.75.
    t.RightTramSpeeds = L(0.25 * 3, 0.5 * 3, 0.85 * 3);
    t.ScrollRestore = -1;
    t.SoundLooping = 0;
    t.ZoomFactors = L(0.9995, 1.0005);
    t.BandFile = "Resources\\Brennock.bmp";
    t.ProgramFile = "QuirnTram.exe";
    t.NoticeText = kNoticeText;
    t.DrawPos = L(1, 1);
}

void setRunningState(TramProgram& t) {
    t.StandardSpeed = t.StandardSpeeds;
    t.StandardPos = L(-30, 90);
    t.Tram1Speed = t.LeftTramSpeeds;
    // The left-moving tram starts right at its wrap edge: one Slow step takes it to -50.25, and
    // the next frame moves it to 150. The right-moving tram starts far off, at -400.
    t.Tram1Pos = L(-50, 47);
    t.Tram2Speed = t.RightTramSpeeds;
    t.Tram2Pos = L(-400, 47);
    t.WorldWin = L(L(0, 0), L(100, 200));
    t.ZoomActive = 0;
    t.ZoomCount = 0;
    t.TramsStopped = 0;
    t.ZoomIn = true;
    t.LastFrameTime = 0;
    t.FrameTimes = L();
}

// floor((screen - size) / 2), also when the screen is the smaller.
double centred(int metric, int size) { return std::floor((getSystemMetrics(metric) - size) / 2.0); }

int control(int kind, const Value& caption, int parent, int left, int top, int width, int height) {
    return createEx(kind, caption, parent, left, top, width, height, 0, 0);
}

void createMainWindow(TramProgram& t) {
    TramControls& c = t.ids;
    // The literals 800 and 540 are used for centring and must stay equal to DrawWindowSize, which
    // sets the window's actual size.
    c.DrawWindow = createEx(WINDOW, "The Quirn Tram Lives Again!", 0, centred(0, 800), centred(1, 540),
                            cutInt(t.DrawWindowSize[0]), cutInt(t.DrawWindowSize[1]), 0, 0);
    const int w = c.DrawWindow;
    // Every control below takes DrawWindow as its parent, so the window is created first. The
    // controls sit in two rows, at y 452 and 475, with the larger buttons at 472.
    c.DrawPixmap = control(PIXMAP, "", w, 1, 1, cutInt(t.DrawPixSize[0]), cutInt(t.DrawPixSize[1]));
    c.SlowRadio = control(AUTORADIO, "Slow", w, 14, 452, 80, 20);
    c.FasterRadio = control(AUTORADIO, "Faster", w, 140, 452, 80, 20);
    c.FastestRadio = control(AUTORADIO, "Fastest", w, 266, 452, 80, 20);
    c.ZoomBox = control(AUTOCHECKBOX, "Zoom", w, 14, 475, 80, 20);
    c.NoticeLabel = control(LTEXT, t.NoticeText, w, 578, 452, 120, 25);
    c.StartButton = control(PUSHBUTTON, "Start", w, 140, 475, 80, 20);
    c.StopButton = control(PUSHBUTTON, "Stop", w, 266, 475, 80, 20);
    c.CheckTimeBox = control(AUTOCHECKBOX, "Check Time", w, 380, 452, 80, 20);
    c.SoundBox = control(AUTOCHECKBOX, "Sound", w, 380, 475, 80, 20);
    c.AboutButton = control(PUSHBUTTON, "About", w, 493, 472, 80, 25);
    c.InfoButton = control(PUSHBUTTON, "Info", w, 578, 472, 80, 25);
    c.QuitButton = control(PUSHBUTTON, "Exit", w, 662, 472, 80, 25);
}

void createInfoWindow(TramControls& c) {
    c.InfoWindow = createEx(WINDOW, "Info", 0, centred(0, 660), centred(1, 495), 660, 495,
                            L(WS_CAPTION | WS_THICKFRAME), 0);
    // The text area fills the Info window's top 435 units, and Close sits just below it.
    c.InfoText = control(MLETEXT, "", c.InfoWindow, 1, 1, 660, 435);
    c.CloseButton = control(PUSHBUTTON, "Close", c.InfoWindow, 280, 435, 80, 25);
}

void colourControls(const TramControls& c) {
    for (int id : {c.SlowRadio, c.FastestRadio, c.FasterRadio}) {
        setTextColor(id, WHITE);
        setWindowBackColor(id, BLUE);
    }
    setTextColor(c.ZoomBox, WHITE);
    setWindowBackColor(c.ZoomBox, RED);
    setTextColor(c.CheckTimeBox, WHITE);
    setWindowBackColor(c.CheckTimeBox, BLUE);
    setTextColor(c.SoundBox, WHITE);
    setWindowBackColor(c.SoundBox, GREEN);
    setFont(c.InfoText, "Times New Roman", 11, 1);
}

void bindHandlers(const TramControls& c) {
    setHandler(c.DrawWindow, Timer, routineId("DrawWindow_onTime"));
    // Close and Exit share one click handler with the main buttons; Buttons_onClick tells them
    // apart by id.
    setHandler(L(c.ZoomBox, c.StartButton, c.StopButton, c.InfoButton, c.QuitButton, c.CloseButton), Click,
               routineId("Buttons_onClick"));
    setHandler(c.DrawWindow, Open, routineId("DrawWindow_onOpen"));
    setHandler(c.DrawWindow, Close, routineId("DrawWindow_onClose"));
    setHandler(c.AboutButton, Click, routineId("AboutButton_onClick"));
}

// The subsystems below the program, in the order they set themselves up.
void startSubsystems() {
    SetLibraryPI(PI_FULL);
    StartClassLibrary();
    InitSystemReport();
    InitMessageBoxes();
}
}  // namespace

void RegisterTramRoutines() {
    registerHandler("DrawWindow_onTime", DrawWindow_onTime);
    registerHandler("Buttons_onClick", Buttons_onClick);
    registerHandler("DrawWindow_onOpen", DrawWindow_onOpen);
    registerHandler("DrawWindow_onClose", DrawWindow_onClose);
    registerHandler("AboutButton_onClick", AboutButton_onClick);
}

void TramStartUp() {
    startSubsystems();
    RegisterTramRoutines();
    TramProgram& t = Tram();
    // Constants are set first because setRunningState copies the speed tables from them.
    setConstants(t);
    // The unsized pictures are stored here; CreateObjects resizes them when DrawWindow opens.
    t.Tram1Pic = QuirnTram1();
    t.Tram2Pic = QuirnTram2();
    t.StandardPic = TramStandard();
    setRunningState(t);
    t.HistoryText = JoinPieces(HistoryPieces());
    createMainWindow(t);
    setIcon(t.ids.DrawWindow, kIconFile);
    createInfoWindow(t.ids);
    colourControls(t.ids);
    // Slow is checked so that CheckSpeed answers 1 from the first frame. Start is disabled because
    // the trams already run.
    setCheck(t.ids.SlowRadio, 1);
    setEnable(t.ids.StartButton, 0);
    bindHandlers(t.ids);
}

int RunQuirnTram() {
    TramStartUp();
    WinMain(Tram().ids.DrawWindow, 0);
    return 0;
}
