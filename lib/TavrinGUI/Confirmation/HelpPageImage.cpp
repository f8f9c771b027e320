#include "TavrinGUI/Confirmation/HelpPageImage.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace TAVRIN {

QImage HelpPageImage::load(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MAX_FILE_BYTES) {
        return QImage();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MAX_FILE_BYTES) {
        return QImage();
    }
    // The name says PNG: no other decoder is tried on the contents.
    QImageReader reader(&file, "png");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > PAGE_WIDTH || size.height() > PAGE_HEIGHT) {
        return QImage();
    }
    QImage image;
    if (!reader.read(&image) || image.size() != size) {
        return QImage();
    }
    return image;
}

}  // namespace TAVRIN
