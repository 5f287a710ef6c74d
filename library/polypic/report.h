// The status report: a small top-level window whose text box shows the library's current scale,
// nominated pixmap and scroller state, or a notice while the library is not initialised. A
// diagnostic for program authors.
#pragma once

#include <string>

#include "value/value.h"

// The report's format: the viewport's and the world window's corners ("%g" each), the nominated
// pixmap and the scroller flag ("%d" each).
extern const std::string REPORT_TEMPLATE;
// Shown while no SetScale has succeeded.
extern const std::string REPORT_NOT_INITIALISED;

// Creates the report window on the first call; sets its text from the state at this moment and
// shows it. Its Cancel button hides it; the next call shows the same window again.
void VornReport();

// ---- inner routines ----
// The window "Vorn2014 Status Report" (caption and sizing border, no close box), its text box
// and its Cancel button, whose Click runs D_RepCancelButton_onClick.
void CreateReportWindow();
// The Cancel button's Click handler: hides the report window; its arguments are ignored.
Value D_RepCancelButton_onClick(const Value& id, const Value& event, const Value& params);
// Registers D_RepCancelButton_onClick by its name (again: same id). CreateReportWindow calls it.
void RegisterReportRoutines();
