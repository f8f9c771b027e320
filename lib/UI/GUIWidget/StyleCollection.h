// The process-wide cache of style fonts (by id) and images (by name).
#ifndef UI_GUIWIDGET_STYLECOLLECTION_H
#define UI_GUIWIDGET_STYLECOLLECTION_H

#include <QFont>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace UIWidgets {

class StyleCollection {
public:
    static StyleCollection& getInstance();

    unsigned addFont(unsigned id, const QFont& font);
    QFont getFont(unsigned id) const;
    unsigned addImage(const QString& name, bool load);
    // The cached image; else a compiled-in image (":/..."), decoded on
    // first use and kept (they never change); else the file loaded into
    // buffer (not cached).
    const QPixmap& getImage(QPixmap& buffer, const QString& name) const;
    bool hasImage(const QString& name) const { return m_Images.contains(name); }
    // Compiled-in images (":/...") that were asked for and do not exist,
    // in the order first asked for; each is logged once.
    QStringList missingImages() const { return m_Missing; }
    void clearMissingImages() { m_Missing.clear(); }
    // Forgets every font, image and missing name: a GUI built after this
    // starts from an empty collection.
    void clear();

private:
    StyleCollection() {}
    void noteMissing(const QString& name) const;

    QMap<unsigned, QFont> m_Fonts;
    QMap<QString, QPixmap> m_Images;
    mutable QMap<QString, QPixmap> m_Decoded;
    mutable QStringList m_Missing;
};

} // namespace UIWidgets

#endif
