// Image names for paint states, which keep only the character pointer: each
// name is stored once, and its characters stay where they are for as long
// as the pool lives, however many names are added after it.
#ifndef UI_GUIWIDGET_IMAGENAMEPOOL_H
#define UI_GUIWIDGET_IMAGENAMEPOOL_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <list>

namespace UIWidgets {

class ImageNamePool {
public:
    // The pooled text of the name in the local 8-bit encoding.
    const char* get(const QString& name);
    std::size_t size() const { return m_Names.size(); }

private:
    std::list<QByteArray> m_Names;
};

} // namespace UIWidgets

#endif
