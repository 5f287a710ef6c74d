#include "startup.h"

#include "classlib.h"
#include "predicates.h"

void StartClassLibrary() {
    RegisterTypePredicates();
    InitClassLibrary();
}
