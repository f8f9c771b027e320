#include "TavrinGUI/Confirmation/HelpPageImage.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace TAVRIN {

QImage HelpPageImage::load(const QString& path)
{
    // The name says PNG: no other decoder is tried on the contents.
    return loadCapped(path, "png", QSize(PAGE_WIDTH, PAGE_HEIGHT), MAX_FILE_BYTES);
}

QImage HelpPageImage::loadCapped(const QString& path, const char* format, const QSize& maxSize, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxBytes) {
        return QImage();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes) {
        return QImage();
    }
    QImageReader reader(&file, format);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSize.width() || size.height() > maxSize.height()) {
        return QImage();
    }
    QImage image;
    if (!reader.read(&image) || image.size() != size) {
        return QImage();
    }
    return image;
}

}  // namespace TAVRIN
