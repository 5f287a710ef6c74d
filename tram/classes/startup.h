// The class library's part of the program's start-up, after the library's state, in this
// order: the type predicates; the class library's type references and empty tables; the
// world's record and the picture sets; the declarations of Basic2DObject, 2DMove, 2DCircleMove,
// 2DSineMove, 2DPathMove and World.
#pragma once

void StartClassLibrary();
