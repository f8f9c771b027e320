// One row of the library list: channel icon and category, title, lock,
// date and time and rating of one preset; in the editor a row held still
// for the start-drag time starts a drag of its file.
#ifndef TAVRINGUI_SCENE_WIDGET_LIBRARYLISTCELL_H
#define TAVRINGUI_SCENE_WIDGET_LIBRARYLISTCELL_H

#include <QString>

#include "TavrinGUI/Scene/Widget_ListCellBase.h"
#include "UI/GUIWidget/PABase.h"
#include "jlib/JVariant.h"

class QPainter;
class QPaintEvent;
class QPixmap;

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class LibraryItemCache;

class Widget_LibraryListCell : public Widget_ListCellBase {
    Q_OBJECT
public:
    // The icon and category block at the row's left; the icon is cached,
    // the category text drawn each time so that a selection shows at once.
    class WidgetChID : public UIWidgets::PABase {
    public:
        WidgetChID(QWidget* parent, const QString& category, const QString& icon, const QString& color);
        ~WidgetChID() override;
        unsigned int setAttributes(const QString& category, const QString& icon, const QString& color);
        unsigned int refreshCache();
        void setSelected(bool selected) { m_selected = selected; }
        bool isSelected() const { return m_selected; }
        QColor textColor() const;
        const QString& category() const { return m_category; }

    protected:
        void drawIcon(QPainter& painter);
        void drawCategory(QPainter& painter);
        void paintContents(QPainter& painter);
        void paintEvent(QPaintEvent* event) override;

    private:
        QString m_category;
        QString m_icon;
        QString m_color;
        QPixmap* m_cache;
        bool m_dirty;
        bool m_selected;
    };

    Widget_LibraryListCell(QWidget* parent, unsigned int index, LibraryItemCache* entry);

    unsigned int attachLibraryItemCache(unsigned int index, LibraryItemCache* entry);
    LibraryItemCache* getLibraryItemCache() const;
    JVariant itemCacheTitle() const;
    JVariant itemCacheComment() const;
    JVariant itemCacheTimestamp() const;
    unsigned int setConflict(bool conflict);
    bool conflict() const { return m_conflict; }
    WidgetChID* chID() const { return m_chID; }

signals:
    void toggledLock(UIWidgets::PAButton& button, jsize32_t index);
    void toggledRating(UIWidgets::PAButton& button, jsize32_t index);
    void startDrag(UIWidgets::PAWidget* pWidget, jsize32_t index);

public slots:
    void paintLock(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintTimestamp(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintRating(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void pressedEvent() override;
    void releasedEvent(const QMouseEvent& event) override;
    void selectionChanged(bool selected) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static bool inEditor();

    bool m_conflict;
    UIWidgets::PABase* m_conflictMark;
    WidgetChID* m_chID;
    UIWidgets::PAButton* m_lock;
    UIWidgets::PAButton* m_rating;
    int m_dragTimer;
    bool m_dragReady;
};

}  // namespace TAVRIN

#endif
