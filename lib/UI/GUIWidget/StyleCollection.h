// The process-wide cache of style fonts (by id) and images (by name).
#ifndef UI_GUIWIDGET_STYLECOLLECTION_H
#define UI_GUIWIDGET_STYLECOLLECTION_H

#include <QFont>
#include <QMap>
#include <QPixmap>
#include <QString>

namespace UIWidgets {

class StyleCollection {
public:
    static StyleCollection& getInstance();

    unsigned addFont(unsigned id, const QFont& font);
    QFont getFont(unsigned id) const;
    unsigned addImage(const QString& name, bool load);
    // The cached image, or the file loaded into buffer (not cached).
    const QPixmap& getImage(QPixmap& buffer, const QString& name) const;
    bool hasImage(const QString& name) const { return m_Images.contains(name); }

private:
    StyleCollection() {}
    QMap<unsigned, QFont> m_Fonts;
    QMap<QString, QPixmap> m_Images;
};

} // namespace UIWidgets

#endif
