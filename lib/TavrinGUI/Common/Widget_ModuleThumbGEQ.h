// The thumbnail of a channel's 31-band graphic EQ: one small indicator per
// band over the background, raised or lowered with the band's gain, lit
// while the GEQ is on; opens the GEQ page.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBGEQ_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBGEQ_H

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

namespace TAVRIN {

class Widget_ModuleThumbGEQ : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum : unsigned { PRM_ON = 2, PRM_BAND0 = 3 };
    static constexpr unsigned kBands = 31;
    static constexpr int kCentre = 30;
    static constexpr int kTravel = 19;

    Widget_ModuleThumbGEQ(QWidget* parent, unsigned int additionalTag);

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int paintBody(QPainter& painter) const override;

    // The indicator's top for a gain within [minimum, maximum], never more
    // than the travel from the centre; 0x80000000 when either bound is 0
    // (nothing to scale by).
    static int indicatorY(int gain, int minimum, int maximum);
};

}  // namespace TAVRIN

#endif
