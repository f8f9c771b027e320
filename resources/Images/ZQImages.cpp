#include "ZQImages.h"

#include <QtGlobal>

void zqInitImages()
{
    // Resources in a static library are registered by hand.
    Q_INIT_RESOURCE(images);
}
