// Decoding of one help page file. Help pages come from the system data
// folder, which a user can fill: a page is read only when it is small
// enough and its header names a picture no larger than the viewer's page,
// so that no file makes the viewer allocate more than one page.
#ifndef TAVRINGUI_CONFIRMATION_HELPPAGEIMAGE_H
#define TAVRINGUI_CONFIRMATION_HELPPAGEIMAGE_H

#include <QImage>
#include <QString>

namespace TAVRIN {

class HelpPageImage {
public:
    enum : int { PAGE_WIDTH = 750, PAGE_HEIGHT = 448 };
    // A 750 x 448 page with an alpha channel, stored plainly, takes about
    // 1.3 MB; no page file of the product comes near this.
    enum : qint64 { MAX_FILE_BYTES = 2 * 1024 * 1024 };

    // The page's picture, or a null image when the file is missing, too
    // large, not a PNG picture, larger than a page or damaged.
    static QImage load(const QString& path);
    // The same checks for any picture file: the given decoder only, at most
    // `maxBytes` long and `maxSize` large.
    static QImage loadCapped(const QString& path, const char* format, const QSize& maxSize, qint64 maxBytes);
};

}  // namespace TAVRIN

#endif
