/*
 * Implements the library's fatal checks. Each test builds a message and hands it to FatalError,
 * which frames it and ends the program through the toolkit.
 */
#include "checks.h"

#include "value/format.h"
#include "libstate.h"
#include "platform/winkit.h"

void FatalError(const std::string& message) {
    wk::abortErr("Fatal Error:\n\n" + message + "\n\nProgram will close.\n\n");
}

void CheckPixDrawInit(std::string_view name) {
    // An empty Viewport is taken to mean the library has not been set up yet.
    if (!Lib().Viewport.isEmpty()) return;
    std::string n(name);
    FatalError(cformat("Error: called from routine \"%s\"\n", n.c_str()) +
               "Function InitializePixDraw() has not been executed.");
}

void CheckParams(const Value& params, int minimum, int maximum, std::string_view letters,
                 std::string_view name) {
    std::string n(name);
    std::string message;
    int count = static_cast<int>(params.size());
    if (count < minimum) {
        message = cformat("Insufficient parameters for func \"%s\".", n.c_str());
    } else if (count > maximum) {
        message = cformat("Too many parameters for func \"%s\".", n.c_str());
    } else {
        // The loop does not stop at the first bad item, so a later fault overwrites the message
        // and the last bad parameter, numbered from 1, is the one reported.
        for (int i = 0; i < count; ++i) {
            Value item = params[static_cast<std::size_t>(i)];
            char letter = static_cast<std::size_t>(i) < letters.size() ? letters[static_cast<std::size_t>(i)] : 'o';
            const char* word = nullptr;
            if (letter == 'a' && !item.isNum()) word = "atom";
            else if (letter == 'i' && !isInteger(item)) word = "integer";
            else if (letter == 's' && !item.isList()) word = "sequence";
            if (word) message = cformat("Parameter %d should be a %s in func \"%s\".", i + 1, word, n.c_str());
        }
    }
    if (!message.empty()) FatalError(message);
}

void CheckPointCount(double count, std::string_view name) {
    // A count equal to kMaxPoints passes; the negated comparison also lets a NaN count through.
    if (!(count > kMaxPoints)) return;
    std::string n(name);
    FatalError(cformat("Error in %s():\n\n", n.c_str()) +
               cformat("%.10g points asked for; at most %.0f can be made.", count, kMaxPoints));
}
