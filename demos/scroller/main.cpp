/*
 * Entry point that runs the whole scroller demo and returns its status.
 */
#include "scroller_demo.h"

int main() { return RunScrollerDemo(); }
