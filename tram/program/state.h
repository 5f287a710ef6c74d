// The tram program's constants, control ids and running state: one record, set by the
// start-up and read and changed by the handlers.
#pragma once

#include "value/value.h"

struct TramControls {
    int DrawWindow = 0;
    int DrawPixmap = 0;
    int SlowRadio = 0;
    int FasterRadio = 0;
    int FastestRadio = 0;
    int ZoomBox = 0;
    int NoticeLabel = 0;
    int StartButton = 0;
    int StopButton = 0;
    int CheckTimeBox = 0;
    int SoundBox = 0;
    int AboutButton = 0;
    int InfoButton = 0;
    int QuitButton = 0;
    int InfoWindow = 0;
    int InfoText = 0;
    int CloseButton = 0;
};

struct TramProgram {
    // Constants, set once by the start-up.
    Value BandSize;
    Value BandFile;
    Value DrawWindowSize;
    Value DrawPixSize;
    Value DrawPos;
    Value DrawView;
    Value StandardSpeeds;
    Value LeftTramSpeeds;
    Value RightTramSpeeds;
    Value ZoomFactors;
    Value ProgramFile;
    Value NoticeText;
    Value HistoryText;
    Value SceneryNote;

    TramControls ids;

    // Running state.
    double ScrollRestore = 0;
    int SoundLooping = 0;
    Value Tram1Pic;     // moves left
    Value Tram2Pic;     // moves right
    Value StandardPic;
    Value StandardSpeed;
    Value StandardPos;
    Value Tram1Speed;
    Value Tram1Pos;
    Value Tram2Speed;
    Value Tram2Pos;
    Value WorldWin;
    int ZoomActive = 0;
    int ZoomCount = 0;
    int TramsStopped = 0;
    bool ZoomIn = true;
    double LastFrameTime = 0;
    Value FrameTimes = L();
    int TramWorld = 0;
};

TramProgram& Tram();

// File names, as the program gives them to the toolkit.
inline constexpr const char* kIconFile = "Resources\\Ombrelia.ico";
inline constexpr const char* kSoundFile = "Resources\\Tram.wav";
