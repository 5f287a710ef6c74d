// The tram program's own texts: the notice under the picture, the Info window's history of the
// tramway and its note on the scenery, and the credit of the About box.
#pragma once

#include <span>
#include <string>

// The pieces in the order they are joined, with nothing between them.
std::span<const char* const> HistoryPieces();  // 22 pieces
std::span<const char* const> SceneryPieces();  // 5 pieces
std::string JoinPieces(std::span<const char* const> pieces);

extern const char* const kNoticeText;
extern const char* const kAboutCredit;
extern const char* const kAboutYears;
