/*
 * Holds the fixed texts of the tram program: the Info window's history and scenery note as arrays
 * of pieces, and single strings for the notice and the About box. HistoryPieces and SceneryPieces
 * hand out read-only views of the arrays, and JoinPieces glues any such view into one string.
 */
#include "tram/program/texts.h"

namespace {
// Pieces are joined with no separator, so each keeps its own trailing blank or line break, and a
// paragraph ends with a blank line written as two CR-LF pairs. The inner comments count pieces
// from 1, and the header's count of 22 has to follow any piece added or removed.
const char* const kHistory[] = {
    // 1: the title
    "\t\t\tHILL OF QUIRN TRAMWAY\r\n\r\n",
    // 2-9: the tramway's history
    " The Hill of Quirn Tramway was built by the Quirn and Brennock Electric Traction ",
    "Company, and the first cars climbed the hill in the summer of 1902. ",
    "For more than thirty years the company ran the line on its own, with a fleet of ",
    "open-top double-deck cars painted in green and cream. ",
    "It kept the tramway until 1936, when the line and its cars were acquired by the ",
    "State Transport Company together with the buses of the district. ",
    "The new owners closed the tramway soon afterwards, in the spring of 1939. ",
    "Two of the cars survive and can still be seen in transport museums.\r\n\r\n",
    // 10-13: the route
    " The line started beside the harbour of Quirn Haven, a small fishing village, ",
    "and wound up the green flank of the hill to the summit station. ",
    "From there it ran down the other side of the hill through fields, farms and stone ",
    "walls to the edge of Brennock, a journey of rural scenery from the first mile to the last.\r\n\r\n",
    // 14-19: the family and the summit
    " My family's connection with the tramway goes back to the Summit House, ",
    "the tea rooms and shelter that stood beside the terminus at the top of the hill. ",
    "My great-grandfather built the house for the company in the year the line opened, ",
    "and my grandmother ran the tea rooms until the last car went down the hill. ",
    "Generations of passengers warmed themselves at its fire while the crews turned the ",
    "trolley poles for the journey back.\r\n\r\n",
    // 20-22: memories and the dedication
    " I remember the summit as a windy place of gorse and rock, where the old poles of the ",
    "overhead still stood long after the rails had gone and the wind sang in the wires. ",
    "This program is dedicated to everyone who rode, drove and loved the Quirn trams.\r\n\r\n",
};

// Joined by the same rule; the last piece, a tab-indented signature line, ends with no line break.
const char* const kScenery[] = {
    " The scenery in the background picture is not the Hill of Quirn: it is the front of ",
    "the old Corn Exchange, a large building in the middle of Brennock. ",
    "This was done for want of a good picture of old Quirn, ",
    "which has changed almost beyond recognition since the trams last ran.\r\n\r\n.",
    "\t\t\t\t\t\tThe Author, 2014",
};
}  // namespace

std::span<const char* const> HistoryPieces() { return kHistory; }
std::span<const char* const> SceneryPieces() { return kScenery; }

// Concatenates the pieces in order; an empty view gives an empty string.
std::string JoinPieces(std::span<const char* const> pieces) {
    std::string out;
    for (const char* p : pieces) out += p;
    return out;
}

const char* const kNoticeText = "(c) 2014 The Author";
// This credit breaks lines with bare newlines, not the CR-LF pairs of the history.
const char* const kAboutCredit =
    "\tWith thanks to the Ferryman of Quirn Haven for the use of his development environment.\n\n";
const char* const kAboutYears = "2008-2014";
