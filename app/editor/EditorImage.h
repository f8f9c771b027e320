// An image of the compiled-in set, named when a widget is built and decoded
// when first asked for: a window made and shown before its first paint (the
// model dialog at start-up) decodes nothing, and a state never drawn is never
// decoded.
#ifndef APP_EDITOR_EDITORIMAGE_H
#define APP_EDITOR_EDITORIMAGE_H

#include <QPixmap>
#include <QString>

namespace TAVRIN {

class EditorImage {
public:
    // A null name leaves the image as it is.
    void setName(const char* name)
    {
        if (name != nullptr) {
            m_Name = QString::fromUtf8(name);
            m_Pixmap = QPixmap();
            m_Decoded = false;
        }
    }

    const QPixmap& pixmap() const
    {
        if (!m_Decoded) {
            m_Pixmap = QPixmap(m_Name);
            m_Decoded = true;
        }
        return m_Pixmap;
    }

private:
    QString m_Name;
    mutable QPixmap m_Pixmap;
    mutable bool m_Decoded = true;
};

} // namespace TAVRIN

#endif
