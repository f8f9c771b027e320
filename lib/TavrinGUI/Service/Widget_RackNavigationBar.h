// The effect rack page's column of rack thumbnails: the two effect racks,
// six insert effects and nine graphic EQ racks, scrolled vertically.
#ifndef TAVRINGUI_SERVICE_WIDGET_RACKNAVIGATIONBAR_H
#define TAVRINGUI_SERVICE_WIDGET_RACKNAVIGATIONBAR_H

#include <cstdint>

#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/PAScrollArea.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_AbstractModuleThumb;

// Owns no selection state itself: the selected mark is kept by the thumbnails.
class Widget_RackNavigationBar : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    struct RackEntry {
        ModuleType type;
        const char* label;
        unsigned int number;
    };
    // The array size is fixed here, so adding or removing a rack means changing it along with the
    // table.
    static const RackEntry kRacks[17];
    // The content row in the .cpp repeats this height as a literal.
    static const int kContentHeight = 418;

    explicit Widget_RackNavigationBar(QWidget* parent);

    static Widget_AbstractModuleThumb* createThumbnail(QWidget* parent, ModuleType type, const char* label,
                                                       unsigned int number);
    void setClickable(bool on);
    int offsetValue() const;
    UIWidgets::PAScrollArea* scrollArea() const { return m_scrollArea; }
    UIWidgets::PAWidget* content() const { return m_content; }

signals:
    // Also emitted when the released thumbnail was already the selected one.
    void selectedThumb(TAVRIN::Widget_AbstractModuleThumb* pThumb);

public slots:
    void setOffsetValue(int32_t value);
    void paintBase(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressedThumb(UIWidgets::PAButton* pButton);

private:
    // Null if its allocation failed; offsetValue() then reports 0.
    UIWidgets::PAScrollArea* m_scrollArea;
    // Null when the bar was built without a parent or the factory made no such child.
    UIWidgets::PAWidget* m_content;
};

}  // namespace TAVRIN

#endif
