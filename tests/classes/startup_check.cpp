// Links the class library as a program does and calls only its start-up: every routine the
// class library finds by name, and every class it declares, must then be there.
#include <cstdio>

#include "platform/winkit.h"
#include "tram/classes/classlib.h"
#include "tram/classes/startup.h"

int main() {
    StartClassLibrary();
    int missing = 0;
    const char* routines[] = {"is_array",     "is_atom",     "is_bool",    "is_byte",
                              "is_character", "is_instance", "is_integer", "is_object",
                              "is_sequence",  "is_string",   "is_array_of_strings",
                              "GetProperty",  "SetProperty",
                              "NewWorldBound", "DelBound",   "VisualiseBound", "ClearBound",
                              "SelectOopMotion", "DrawOopSet"};
    for (const char* name : routines) {
        if (wk::routineId(name) < 1) {
            std::printf("routine %s is not registered\n", name);
            ++missing;
        }
    }
    const ClassLibraryState& s = ClassLib();
    for (int ref : {s.TypeArray, s.TypeAtom, s.TypeBool, s.TypeByte, s.TypeCharacter, s.TypeInstance,
                    s.TypeInteger, s.TypeObject, s.TypeSequence, s.TypeString, s.TypeArrayOfStrings}) {
        if (!wk::isRoutine(ref)) {
            std::printf("a type reference names no routine\n");
            ++missing;
        }
    }
    for (const char* name : {"Basic2DObject", "2DMove", "2DCircleMove", "2DSineMove", "2DPathMove", "World"}) {
        if (!FindClass(name)) {
            std::printf("class %s is not declared\n", name);
            ++missing;
        }
    }
    return missing ? 1 : 0;
}
