/*
 * The order matters: predicates must be registered before InitClassLibrary looks up their routine
 * ids.
 */
#include "startup.h"

#include "classlib.h"
#include "motion.h"
#include "predicates.h"
#include "world.h"

void StartClassLibrary() {
    RegisterTypePredicates();
    InitClassLibrary();
    ResetWorldBound();
    ResetPictureSets();
    DeclareMotionClasses();
    DeclareWorldClass();
}
