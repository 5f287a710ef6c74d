/*
 * Checks the layout of the fixed texts: the history and scenery pieces, and the about credit,
 * years and notice constants. expectParagraphs applies the paragraph rules to a range of pieces,
 * and the tests add counts, the places where paragraphs end, and a few words that the joined text
 * must hold. The pieces use "\r\n" line breaks while the about credit uses "\n" alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "tram/program/texts.h"

namespace {
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Each paragraph begins with one blank and ends with an empty line; a piece that ends inside a
// paragraph ends with a blank; lines break with "\r\n" only.
void expectParagraphs(std::span<const char* const> pieces, std::size_t from, std::size_t to) {
    // Checks pieces from to to-1; piece 0 of the history is the title and is left out.
    for (std::size_t i = from; i < to; ++i) {
        std::string piece = pieces[i];
        std::string previous = i ? pieces[i - 1] : "";
        // A piece opens a paragraph when it is the first one checked or the one before ended in a
        // blank line; it must then start with exactly one blank.
        if (i == from || endsWith(previous, "\r\n\r\n")) {
            EXPECT_EQ(piece.substr(0, 2).front(), ' ') << i + 1;
            EXPECT_NE(piece[1], ' ') << i + 1;
        }
        // A piece that does not close its paragraph must end in a blank.
        if (!endsWith(piece, "\r\n\r\n")) {
            EXPECT_TRUE(endsWith(piece, " ")) << i + 1;
        }
        for (std::size_t k = 0; k < piece.size(); ++k) {
            // Every '\n' must follow a '\r'; a '\n' at index 0 fails.
            if (piece[k] == '\n') {
                EXPECT_TRUE(k > 0 && piece[k - 1] == '\r') << i + 1;
            }
        }
    }
}
}  // namespace

// The messages give one-based piece numbers, so the zero-based indexes 8, 12, 18 and 21 are pieces
// 9, 13, 19 and 22.
TEST(Texts, TheHistoryIsATitleAndFourParagraphsIn22Pieces) {
    auto h = HistoryPieces();
    ASSERT_EQ(h.size(), 22u);
    EXPECT_STREQ(h[0], "\t\t\tHILL OF QUIRN TRAMWAY\r\n\r\n");
    expectParagraphs(h, 1, 22);
    // The paragraphs end with pieces 9, 13, 19 and 22 and nowhere else.
    for (std::size_t i = 1; i < 22; ++i)
        EXPECT_EQ(endsWith(h[i], "\r\n\r\n"), i == 8 || i == 12 || i == 18 || i == 21) << i + 1;
    std::string all = JoinPieces(h);
    for (const char* fact : {"Quirn Haven", "summit", "State Transport Company", "museums", "dedicated"})
        EXPECT_NE(all.find(fact), std::string::npos) << fact;
}

// Piece 4 ends in a full stop, a blank line and a lone full stop; the signature is a single line
// that holds the year.
TEST(Texts, TheSceneryNoteIsAParagraphAFullStopAndASignatureIn5Pieces) {
    auto s = SceneryPieces();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0][0], ' ');
    EXPECT_TRUE(endsWith(s[0], " ") && endsWith(s[1], " ") && endsWith(s[2], " "));
    EXPECT_TRUE(endsWith(s[3], ".\r\n\r\n."));
    std::string signature = s[4];
    EXPECT_NE(signature.find("2014"), std::string::npos);
    EXPECT_EQ(signature.find('\n'), std::string::npos);
    std::string all = JoinPieces(s);
    EXPECT_NE(all.find("Brennock"), std::string::npos);
}

// The first '\n' sitting at size - 2 means the credit is a single line before its two line ends;
// it holds no '%'.
TEST(Texts, TheAboutCreditIsOneTabbedLineEndingInTwoLineEnds) {
    std::string credit = kAboutCredit;
    EXPECT_EQ(credit.front(), '\t');
    EXPECT_TRUE(endsWith(credit, "\n\n"));
    EXPECT_EQ(credit.find('\n'), credit.size() - 2);
    EXPECT_EQ(credit.find('%'), std::string::npos);
    EXPECT_STREQ(kAboutYears, "2008-2014");
    EXPECT_EQ(std::string(kNoticeText).find('\n'), std::string::npos);
}
