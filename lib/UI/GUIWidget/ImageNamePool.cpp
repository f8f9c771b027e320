/*
 * Looks a name up by its local 8-bit bytes, scanning the list from the front, and appends it when
 * no entry matches.
 */
#include "UI/GUIWidget/ImageNamePool.h"

namespace UIWidgets {

const char* ImageNamePool::get(const QString& name)
{
    const QByteArray local = name.toLocal8Bit();
    for (const QByteArray& entry : m_Names) {
        if (entry == local) {
            return entry.constData();
        }
    }
    m_Names.push_back(local);
    return m_Names.back().constData();
}

} // namespace UIWidgets
