// QuirnTram: two trams pass a tramway standard over a scrolling street band.
#include "tram/program/startup.h"

int main() { return RunQuirnTram(); }
