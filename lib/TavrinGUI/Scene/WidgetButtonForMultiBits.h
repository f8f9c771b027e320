// A button bound to bit fields of one or more parameters: on when every
// binding has all its bits set, off when none has any, partial otherwise;
// a release clears the bits from on and sets them everywhere from off or
// partial, leaving every other bit as it was.
#ifndef TAVRINGUI_SCENE_WIDGETBUTTONFORMULTIBITS_H
#define TAVRINGUI_SCENE_WIDGETBUTTONFORMULTIBITS_H

#include <QMultiMap>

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

    // Binds the parameter of the index to the address and adds the binding
    // (index, mask). A mask of 0 counts as on while the value is 0.
    unsigned int setParameterNameWithBitPotision(const QString& address, unsigned int mask, unsigned int index,
                                                 bool resolve);
    unsigned int setBitPosition(unsigned int index, unsigned int mask);
    // The OR of the masks bound to the index.
    unsigned int bitPosition(unsigned int index) const;
    Look look() const { return static_cast<Look>(currentState()); }

    // The button is always a toggle that follows its bits.
    unsigned setButtonType(ButtonType) override { return 0x80000000u; }
    void setUseModel(bool) override {}
    int currentState() const override;
    bool isOnState() const override;
    // Writes every binding; a refused write puts back what was written
    // before it and is answered. stateChanged follows an actual change only.
    // A disabled button changes nothing.
    unsigned changeState(int index, bool confirm) override;

private:
    QMultiMap<unsigned int, unsigned int> m_masks;
};

}  // namespace TAVRIN

#endif
