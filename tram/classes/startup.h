// The class library's part of the program's start-up, after the library's state: the type
// predicates, then the class library's type references and empty tables.
#pragma once

void StartClassLibrary();
