// Bitmap handles. Internal to platform/.
#pragma once

class QImage;

namespace wk::detail {

const QImage* bitmap(int handle);  // null for an unknown handle
void releaseBitmaps();

}  // namespace wk::detail
