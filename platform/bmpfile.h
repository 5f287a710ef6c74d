// The Windows bitmap file format: what is wrong with a file, found before it is decoded, and the
// one rewrite the decoder needs. Internal to platform/.
#pragma once

#include <QByteArray>

namespace wk::detail {

enum class BmpFault { None, NotBitmap, Corrupt, EarlyEof };

// Checks the headers, the sizes of the colour table and pixel data, and every code of a
// run-length pixel stream: a run or a move that leaves its row or the picture is Corrupt, and a
// stream that ends before its end-of-bitmap code (also inside a run or a move) is EarlyEof.
BmpFault checkBmp(const QByteArray& file);

// The same picture with a 40-byte info header (the 52- and 56-byte headers only add colour
// masks); any other file unchanged. Call on a file that passed checkBmp.
QByteArray withPlainInfoHeader(const QByteArray& file);

}  // namespace wk::detail
