/*
 * Tests the formatted printf-like conversion of a Value argument list and its independence from
 * the C locale. It also tests how Windows font names map to metric-compatible families, with point
 * sizes turned into pixels. Further tests cover text metrics, where wPuts and wPrintf put their
 * ink and in which colour, and how an edit's tab stops follow its font.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QWidget>

#include <clocale>

#include "helpers.h"

using namespace wk;

TEST(Formatted, ConvertsValuesInTurn) {
    struct Case {
        const char* format;
        Value args;
        const char* out;
    };
    // %d truncates toward zero, and %s of a number prints the character with that code, so 65
    // gives "A". A missing argument leaves its conversion empty, and an unknown one like %q is
    // copied through without taking an argument. %* reads the width from the list, so {4, 3} gives
    // "   3". A trailing lone % is kept.
    const Case cases[] = {
        {"%d", 42, "42"},
        {"%d", 2.9, "2"},
        {"%d", -2.9, "-2"},
        {"%5d|%-4d|", L(7, 8), "    7|8   |"},
        {"%g", 1.0 / 3, "0.333333"},
        {"%g", 320, "320"},
        {"%4.2g", 0.0417, "0.042"},
        {"%4.2g", 0.1, " 0.1"},
        {"%.10g", 3.141592654, "3.141592654"},
        {"%s", L("abc"), "abc"},
        {"%s", "abc", "a"},  // a text alone is a list of three arguments
        {"%s", 65, "A"},
        {"%s and %s", L("one", "two"), "one and two"},
        {"%c%c", L(72, 105), "Hi"},
        {"%x %X %o", L(255, 255, 8), "ff FF 10"},
        {"%.2f", 2.345, "2.35"},
        {"%e", 12345.678, "1.234568e+04"},
        {"100%%", L(), "100%"},
        {"%d %d", L(1), "1 "},
        {"%q %d", L(5), "%q 5"},
        {"%d", 1e12, "1000000000000"},
        {"%d", 1e30, "1000000000000000019884624838656"},
        {"%*d", L(4, 3), "   3"},
        {"ends with %", L(), "ends with %"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatted(c.format, c.args), c.out) << c.format;
    // widths and precisions from the arguments are held to what a written one can be
    EXPECT_EQ(formatted("%*d|", L(-2147483648.0, 5)), "5" + std::string(4095, ' ') + "|");
    // A width of 2e9 is held to the same 4096 characters.
    EXPECT_EQ(formatted("%*d", L(2e9, 5)).size(), 4096u);
    // The precision is capped likewise, giving 4096 zeros after the point.
    EXPECT_EQ(formatted("%.*f", L(2e9, 5)), "5." + std::string(4096, '0'));
}

TEST(Formatted, IgnoresTheUsersLocale) {
    // Under this locale C's own %g would write a decimal comma. If the locale is not installed the
    // call fails and the check runs in "C".
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(formatted("%g", 0.5), "0.5");
    std::setlocale(LC_NUMERIC, "C");
}

TEST(Fonts, WindowsFacesMapToMetricCompatibleOnes) {
    int pm = newPixmap(50, 20);
    int w = createEx(WINDOW, "w", 0, 0, 0, 300, 200, 0, 0);
    int edit = createEx(MLETEXT, "", w, 1, 1, 200, 100, 0, 0);
    setFont(edit, "Times New Roman", 11, 1);
    QFont f = test::widget(edit)->font();
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Serif");
    // 11 points become 15 pixels and 10 become 13, consistent with points × 96 / 72 rounded.
    EXPECT_EQ(f.pixelSize(), 15);
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(f.italic());
    // Style 1 gives bold, and 3 gives bold and italic.
    setFont(pm, "Times New Roman", 10, 3);
    EXPECT_EQ(test::controls(0)[0].font, "Liberation Serif 13 bold italic");
    // The face is matched without regard to case: "Ms" and "MS" both map to Liberation Sans.
    setFont(pm, "Ms Sans Serif", 10, 0);
    EXPECT_EQ(test::controls(0)[0].font, "Liberation Sans 13");
    setFont(pm, "MS Sans Serif", 10, 0);
    EXPECT_EQ(test::controls(0)[0].font, "Liberation Sans 13");
}

TEST(Fonts, AWindowsFontIsTheFontOfItsTextAndLeavesItsControlsAlone) {
    int w = createEx(WINDOW, "w", 0, 0, 0, 300, 100, 0, 0);
    int b = createEx(PUSHBUTTON, "Run", w, 200, 40, 80, 25, 0, 0);
    std::string button = test::widget(b)->font().toString().toStdString();
    // The window's font is for text drawn on the window; its child button keeps the font it had.
    setFont(w, "Times New Roman", 20, 1);
    EXPECT_EQ(test::widget(b)->font().toString().toStdString(), button);
    EXPECT_EQ(test::controls(w)[0].font, "Liberation Serif 27 bold");
    setTextColor(w, YELLOW);
    wPuts(L(w, 0, 0), "MMMMM");
    int right = 0;
    // Each entry is an "x,y" text, and stoi stops at the comma, so this keeps the largest x.
    for (const std::string& at : pixelsOf(test::image(w), YELLOW)) right = std::max(right, std::stoi(at));
    int width = getTextWidth(w, "MMMMM");
    // The ink ends within 4 pixels of the measured width, which allows for the last glyph's side
    // bearing.
    EXPECT_GE(right, width - 4);
    EXPECT_LE(right, width);
}

TEST(Fonts, MetricsFollowTheCurrentFont) {
    int pm = newPixmap(50, 20);
    setFont(pm, "Ms Sans Serif", 10, 0);
    int h = getTextHeight(pm, "Hello");
    int w = getTextWidth(pm, "Hello");
    EXPECT_GE(h, 13);
    EXPECT_LE(h, 17);
    EXPECT_GT(w, 20);
    // The extent is {width, height}, matching the two separate queries.
    EXPECT_EQ(getTextExtent(pm, "Hello"), L(w, h));
    EXPECT_GT(getTextWidth(pm, "Hello, world"), w);
    // The character extent's second entry equals the text height, and its first is an average
    // width.
    Value ch = getCharExtent(pm);
    EXPECT_EQ(ch[1], Value(h));
    EXPECT_GT(ch[0].num(), 3);
    setFont(pm, "Ms Sans Serif", 20, 0);
    EXPECT_GT(getTextHeight(pm, "Hello"), h);
    // An unknown handle measures {0, 0} rather than failing.
    EXPECT_EQ(getTextExtent(999, "x"), L(0, 0));
}

TEST(Text, PutsWritesFromTheTopLeftInTheTextColour) {
    int pm = newPixmap(60, 30);
    setFont(pm, "Ms Sans Serif", 10, 0);
    setPenColor(pm, BRIGHTRED);
    setTextColor(pm, YELLOW);
    wPuts(L(pm, 10, 5), "IIII");
    QImage img = test::image(pm);
    int top = img.height(), left = img.width();
    // The pixmap starts black, so the first non-black pixel marks where the ink begins.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (pixel(img, x, y) != BLACK) top = std::min(top, y), left = std::min(left, x);
    // Ink may start a little right of and below the given corner because of glyph bearing and line
    // padding.
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 12);
    EXPECT_GE(top, 5);
    EXPECT_LE(top, 9);
    EXPECT_FALSE(pixelsOf(img, YELLOW).empty());
    // wPuts ignores the pen colour, so no red appears.
    EXPECT_TRUE(pixelsOf(img, BRIGHTRED).empty());
}

TEST(Text, FarOutsideThePixmapDrawsNothing) {
    int pm = newPixmap(40, 20);
    setTextColor(pm, YELLOW);
    // These start near or past the int range, and at exactly the right and bottom edges of the 40
    // × 20 pixmap.
    for (Value where : {L(pm, 2147483000.0, 2), L(pm, 2, 2147483000.0), L(pm, -4294967296.0, 2), L(pm, 2, -3e9),
                        L(pm, 40, 0), L(pm, 0, 20)})
        wPuts(where, "IIIIIIII");
    EXPECT_TRUE(pixelsOf(test::image(pm), YELLOW).empty());
}

TEST(Text, PrintfWritesInTheLastPenColour) {
    int a = newPixmap(60, 30), b = newPixmap(60, 30);
    setTextColor(a, YELLOW);
    // wPrintf draws in the last pen colour, which overrides the text colour set earlier, so a
    // matches b drawn with wPuts in white.
    setPenColor(a, BRIGHTWHITE);  // the pen colour is the text colour too
    wPrintf(L(a, 2, 2), "%s", L("Tram"));
    setPenColor(b, BRIGHTWHITE);
    wPuts(L(b, 2, 2), "Tram");
    EXPECT_EQ(test::image(a), test::image(b));
    EXPECT_FALSE(pixelsOf(test::image(a), BRIGHTWHITE).empty());
    // An unknown handle is ignored without failing.
    wPuts(L(999, 0, 0), "nothing");
}

TEST(Fonts, AnEditsTabStopsFollowItsFont) {
    int w = createEx(WINDOW, "Main", 0, 0, 0, 400, 300, 0, 0);
    int edit = createEx(MLETEXT, "\tx", w, 1, 1, 300, 200, 0, 0);
    auto* e = qobject_cast<QPlainTextEdit*>(test::widget(edit));
    ASSERT_NE(e, nullptr);
    const double before = e->tabStopDistance();
    setFont(edit, "Times New Roman", 11, 1);
    EXPECT_TRUE(e->font().bold());
    EXPECT_NE(e->tabStopDistance(), before);
    // The tab stop is eight average character widths of the new font.
    EXPECT_DOUBLE_EQ(e->tabStopDistance(), 8 * QFontMetrics(e->font()).averageCharWidth());
}
