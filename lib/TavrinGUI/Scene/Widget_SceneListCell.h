// One row of the scene memory list: last-scene mark, number, title, fade
// time with its mark, lock and the date and time of one scene slot.
#ifndef TAVRINGUI_SCENE_WIDGET_SCENELISTCELL_H
#define TAVRINGUI_SCENE_WIDGET_SCENELISTCELL_H

#include "TavrinGUI/Scene/Widget_ListCellBase.h"
#include "jlib/JVariant.h"

class QPaintEvent;

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class SceneItemCache;

// Declares no field for the index or scene it is given; the lock button is the one data member it
// adds to the base cell.
class Widget_SceneListCell : public Widget_ListCellBase {
    Q_OBJECT
public:
    static const char* const pImageNameMarkLastScene;

    Widget_SceneListCell(QWidget* parent, unsigned int index, SceneItemCache* scene);

    // Takes the same pair as the constructor, so an existing row can be pointed at another slot
    // without building a new widget.
    unsigned int attachSceneItemCache(unsigned int index, SceneItemCache* scene);
    SceneItemCache* getSceneItemCache() const;
    JVariant itemCacheNumber() const;
    JVariant itemCacheTitle() const;
    JVariant itemCacheComment() const;
    JVariant itemCacheTimestamp() const;
    JVariant itemCacheFadeTime() const;
    bool itemCacheLastScene() const;

signals:
    void toggledLock(UIWidgets::PAButton& button, jsize32_t index);

public slots:
    // The paint slots share one signature. returnConsumed is a reference through which a slot
    // answers the emitter, so they need a direct connection: Qt cannot queue reference arguments,
    // and a late answer would be of no use.
    void paintLastScene(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintNo(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintLock(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintFadeTime(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintFadeOn(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintTimestamp(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    // Receives a pointer while toggledLock carries a reference, so the button has to be known
    // non-null before it is passed on in that signal.
    void releasedLock(UIWidgets::PAButton* pButton);

protected:
    void releasedEvent(const QMouseEvent& event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    UIWidgets::PAButton* m_lock;
};

}  // namespace TAVRIN

#endif
