/*
 * Draws a channel's GEQ thumbnail straight from bound parameter values, keeping no copy of its
 * own. setChInfo binds the on switch and the band gains to consecutive indexes, modelValueChanged
 * asks for a repaint when a bound value changes, and paintBody reads the same indexes back.
 * indicatorY turns a gain into a pixel row, so setChInfo has to run before the bands can appear.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbGEQ.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

#include "ModelFramework/IModelData.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

const char* const kThumbGeqBackground = ":/ModuleThumb/GEQ/GEQ_bg";
const char* const kIndicatorOn = ":/ModuleThumb/GEQ/GEQ_ind_on";
const char* const kIndicatorOff = ":/ModuleThumb/GEQ/GEQ_ind_off";

// gain * travel / bound in 64 bits, where no int gain can overflow it, kept
// within the travel for a gain past its bound.
int travelOf(int gain, int bound)
{
    const int64_t travel = Widget_ModuleThumbGEQ::kTravel;
    // Division truncates toward zero: a gain of 5 with a bound of 10 gives 95 / 10 = 9 steps. The
    // bound must not be 0, which indicatorY checks first.
    const int64_t steps = static_cast<int64_t>(gain) * travel / bound;
    return static_cast<int>(std::min(std::max(steps, -travel), travel));
}

}  // namespace

Widget_ModuleThumbGEQ::Widget_ModuleThumbGEQ(QWidget* parent, unsigned int additionalTag)
    : Widget_AbstractModuleThumb(parent, additionalTag)
{
    setObjectName(QStringLiteral("GEQ"));
    resize(97, 62);
    (void)setOpenViewName(QStringLiteral("View_SelChGEQ"));
}

unsigned int Widget_ModuleThumbGEQ::setChInfo(const TavrinChInfo& chInfo)
{
    (void)Widget_AbstractModuleThumb::setChInfo(chInfo);
    const QString channel = QString::fromStdString(chInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
    const QString pattern = QStringLiteral("/GEQ:0%1%2%3");
    setParameterName(channel + pattern.arg(QStringLiteral("/On:0"), QString(), QString()), PRM_ON, true);
    // Band i sits at index PRM_BAND0 + i, so 3 to 33, with an address ending such as
    // /GEQ:0/Band:4/Gain:0 for i = 4.
    for (unsigned i = 0; i < kBands; ++i) {
        setParameterName(channel + pattern.arg(QStringLiteral("/Band:"), QString::number(i), QStringLiteral("/Gain:0")),
                         PRM_BAND0 + i, true);
    }
    return 0;
}

unsigned Widget_ModuleThumbGEQ::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_AbstractModuleThumb::modelValueChanged(index, data);
    (void)substituteUpdate();
    return result;
}

int Widget_ModuleThumbGEQ::indicatorY(int gain, int minimum, int maximum)
{
    if (minimum == 0 || maximum == 0) {
        return static_cast<int>(0x80000000u);
    }
    // A negative gain over a negative minimum gives a positive travel, added because y grows
    // downwards: -6 of -12 gives 114 / 12 = 9, so y = 39.
    if (gain < 0) {
        return kCentre + travelOf(gain, minimum);
    }
    if (gain > 0) {
        return kCentre - travelOf(gain, maximum);
    }
    return kCentre;
}

unsigned int Widget_ModuleThumbGEQ::paintBody(QPainter& painter) const
{
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kThumbGeqBackground));
    const bool on = modelData(PRM_ON) != nullptr && modelValueUInt(PRM_ON) != 0;
    const QString indicator = QString::fromLatin1(on ? kIndicatorOn : kIndicatorOff);
    const ModelFramework::IModelData* first = modelData(PRM_BAND0);
    if (first == nullptr) {
        return 0x80000000u;
    }
    // The first band's bounds scale all the bands, so equal gains line up.
    const int minimum = first->minimumValue(nullptr).toInt32();
    const int maximum = first->maximumValue(nullptr).toInt32();
    if (minimum == 0 || maximum == 0) {
        return 0x80000000u;
    }
    for (unsigned i = 0; i < kBands; ++i) {
        // An unbound band leaves a gap and the rest are still drawn.
        if (modelData(PRM_BAND0 + i) == nullptr) {
            continue;
        }
        const int y = indicatorY(modelValueInt(PRM_BAND0 + i), minimum, maximum);
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(2 * static_cast<int>(i) + 17, y), indicator);
    }
    return 0;
}

}  // namespace TAVRIN
