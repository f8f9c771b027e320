/*
 * Keeps fonts and images for the whole process. getImage() tries the added images, then the
 * decoded compiled-in ones, and loads from the name last; failed compiled-in names end up in one
 * list.
 */
#include "UI/GUIWidget/StyleCollection.h"

#include "jlib/jlib_log.h"

namespace UIWidgets {

StyleCollection& StyleCollection::getInstance()
{
    static StyleCollection instance;
    return instance;
}

void StyleCollection::clear()
{
    m_Fonts.clear();
    m_Images.clear();
    m_Decoded.clear();
    m_Missing.clear();
}

unsigned StyleCollection::addFont(unsigned id, const QFont& font)
{
    // The first font under an id stays; a second is refused.
    if (m_Fonts.contains(id)) {
        return 0x80000000u;
    }
    m_Fonts.insert(id, font);
    return 0;
}

QFont StyleCollection::getFont(unsigned id) const
{
    return m_Fonts.value(id, QFont());
}

unsigned StyleCollection::addImage(const QString& name, bool load)
{
    if (m_Images.contains(name)) {
        return 0x80000000u;
    }
    // Creates the entry before loading, so the name is taken even if loading is skipped or fails,
    // and getImage() then returns a null pixmap.
    QPixmap& pixmap = m_Images[name];
    if (load && !pixmap.load(name)) {
        noteMissing(name);
    }
    return 0;
}

// The result may refer to buffer or to a map entry, so it must not outlive buffer or a clear().
const QPixmap& StyleCollection::getImage(QPixmap& buffer, const QString& name) const
{
    auto found = m_Images.constFind(name);
    if (found != m_Images.constEnd()) {
        return found.value();
    }
    const bool compiledIn = name.startsWith(QLatin1String(":/"));
    if (compiledIn) {
        auto decoded = m_Decoded.constFind(name);
        if (decoded != m_Decoded.constEnd()) {
            return decoded.value();
        }
    }
    buffer = QPixmap();
    if (!buffer.load(name)) {
        // A missing image is asked for again (and noted) each time.
        noteMissing(name);
        return buffer;
    }
    if (compiledIn) {
        // Refers to the map's entry, not to the caller's buffer.
        return *m_Decoded.insert(name, buffer);
    }
    return buffer;
}

void StyleCollection::noteMissing(const QString& name) const
{
    // Only names of the program's own images: others are not meant to be
    // there (an empty style prefix, a file path).
    if (!name.startsWith(QLatin1String(":/")) || m_Missing.contains(name)) {
        return;
    }
    m_Missing.append(name);
    J_DEVICELOG("[W] StyleCollection::getImage - no image %s\n", name.toUtf8().constData());
}

} // namespace UIWidgets
