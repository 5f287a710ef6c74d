/*
 * Entry point that runs the whole star demo and returns its status.
 */
#include "star_demo.h"

int main() { return RunStarDemo(); }
