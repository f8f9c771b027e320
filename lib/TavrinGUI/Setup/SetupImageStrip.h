// The shades and edges the setup pages lay over their grids: one image,
// painted only, never taking a touch (the plates below stay reachable).
#ifndef TAVRINGUI_SETUP_SETUPIMAGESTRIP_H
#define TAVRINGUI_SETUP_SETUPIMAGESTRIP_H

class QRect;
class QWidget;

namespace TAVRIN {
namespace setup {

// 0, or 0x80000000 when the widget cannot be made.
unsigned int createImageStrip(QWidget* parent, const QRect& rect, const char* image);

}  // namespace setup
}  // namespace TAVRIN

#endif
