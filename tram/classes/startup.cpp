#include "startup.h"

#include "classlib.h"
#include "predicates.h"
#include "world.h"

void StartClassLibrary() {
    RegisterTypePredicates();
    InitClassLibrary();
    ResetWorldBound();
    DeclareWorldClass();
}
