/*
 * Gives all callers one shared TramProgram record, built at first use.
 */
#include "tram/program/state.h"

TramProgram& Tram() {
    static TramProgram program;
    return program;
}
