// The class library's part of the program's start-up, after the library's state, in this
// order: the type predicates; the class library's type references and empty tables; the
// world's record; the World class.
#pragma once

void StartClassLibrary();
