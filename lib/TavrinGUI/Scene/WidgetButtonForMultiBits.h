// A button bound to bit fields of one or more parameters: on when every
// bound parameter has all its bits set, off when none has any, partial
// otherwise; a release sets the bits everywhere, or clears them from on.
#ifndef TAVRINGUI_SCENE_WIDGETBUTTONFORMULTIBITS_H
#define TAVRINGUI_SCENE_WIDGETBUTTONFORMULTIBITS_H

#include <QMap>

#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

class WidgetButtonForMultiBits : public UIWidgets::PAButton {
    Q_OBJECT
public:
    enum Type : unsigned int {
        TYPE_BUTTON = 0,
        TYPE_USERLEVEL_ARROW_RIGHT = 1,
        TYPE_SAFE = 2,
        TYPE_SAFE_ARROW = 3,
        TYPE_SAFE_ROUND = 4,
        TYPE_USERLEVEL_ARROW = 5,
        TYPE_USERLEVEL_ROUND = 6
    };
    enum Look : int { LOOK_OFF = 0, LOOK_ON = 1, LOOK_PARTIAL = 2 };

    WidgetButtonForMultiBits(QWidget* parent, Type type, int pressWait);

    unsigned int setParameterNameWithBitPotision(const QString& address, unsigned int mask, unsigned int index, bool repaint);
    Look look() const;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    void releasedEvent(unsigned bits) override;

private:
    Look lookOf(unsigned int index) const;

    QMap<unsigned int, unsigned int> m_masks;
};

}  // namespace TAVRIN

#endif
