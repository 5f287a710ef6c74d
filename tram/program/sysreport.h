// The start-up report of the operating system and the process id, in a box titled "System".
#pragma once

#include "value/value.h"

// The module's start-up: binds the version query (the toolkit's, on this platform).
void InitSystemReport();

// The report text of a seven-field version record {family, name, service pack, platform id,
// build, minor, major} and a process id. The service-pack text is not shown.
std::string SystemReportText(const Value& version, int processId);

// Asks for the version record, then the process id; shows the report for a seven-field record,
// "Internal error." for the empty record (and runs on), otherwise "Unknown system
// condition\nProgram will close." and closes the program. Answers the process id in every case.
int SystemID();
