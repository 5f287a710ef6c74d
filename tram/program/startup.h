// The start-up of QuirnTram: the subsystems' own set-up in their order, then the program's
// constants, state, pictures, windows, controls, colours, initial states and handlers.
#pragma once

// Sets up the library, the class library, the system report and the message boxes, then
// runs the program's start-up statements up to the event loop. Afterwards DrawWindow exists,
// hidden, with its handlers bound; nothing has been drawn.
void TramStartUp();

// Registers the program's five handlers in the routine registry by name.
void RegisterTramRoutines();

// TramStartUp, then the event loop with DrawWindow until it closes. Answers the exit status, 0.
int RunQuirnTram();
