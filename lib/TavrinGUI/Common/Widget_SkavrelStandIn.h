// Stands in for the input-gain indicator of the selected-channel input
// blocks until its own widget exists: the indicator's size for its type
// and its channel and source, on a plain plate.
#ifndef TAVRINGUI_COMMON_WIDGET_SKAVRELSTANDIN_H
#define TAVRINGUI_COMMON_WIDGET_SKAVRELSTANDIN_H

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAWidget.h"

namespace TAVRIN {

class Widget_SkavrelStandIn : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    enum SKAVREL_TYPE : unsigned int { TYPE_INPUT_PAGE = 0, TYPE_SEL_CH = 1 };

    Widget_SkavrelStandIn(QWidget* parent, SKAVREL_TYPE type);

    // The channel whose gain is indicated and whether its source is analogue.
    unsigned int setGainMeterAccessor(const TavrinChInfo& channel, bool analog);
    const TavrinChInfo& ChInfo() const { return m_chInfo; }
    bool isAnalog() const { return m_analog; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TavrinChInfo m_chInfo;
    bool m_analog;
};

}  // namespace TAVRIN

#endif
