// One entry of a view's context menu; choosing it emits invoke().
#ifndef TAVRINGUI_TAVRINCONTEXTMENUITEM_H
#define TAVRINGUI_TAVRINCONTEXTMENUITEM_H

#include <QObject>
#include <QString>

namespace TAVRIN {

// Holds the settings of one entry and does not act on them itself: a disabled entry can still emit
// invoke(). The setters report 0 in every case.
class TavrinContextMenuItem : public QObject {
    Q_OBJECT
public:
    // Without a Qt parent, the entry has to be deleted by its holder, as
    // TavrinContextMenu::deleteItems() does.
    TavrinContextMenuItem() : QObject(nullptr) {}

    QString title() const { return m_title; }
    QString iconPath() const { return m_iconPath; }
    bool isEnable() const { return m_enabled; }
    bool autoClose() const { return m_autoClose; }
    bool reductionFont() const { return m_reductionFont; }
    unsigned int setTitle(const QString& title)
    {
        m_title = title;
        return 0;
    }
    unsigned int setIconPath(const char* path)
    {
        m_iconPath = QString::fromUtf8(path != nullptr ? path : "");
        return 0;
    }
    unsigned int setEnable(bool enabled)
    {
        m_enabled = enabled;
        return 0;
    }
    unsigned int setAutoClose(bool autoClose)
    {
        m_autoClose = autoClose;
        return 0;
    }
    unsigned int setReductionFont(bool reduction)
    {
        m_reductionFont = reduction;
        return 0;
    }

signals:
    void invoke();

private:
    // An entry made by hand starts enabled, closing and in the normal font. createItems()
    // overwrites all three from its table row.
    bool m_enabled = true;
    bool m_autoClose = true;
    QString m_title;
    QString m_iconPath;
    bool m_reductionFont = false;
};

}  // namespace TAVRIN

#endif
