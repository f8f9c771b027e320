/*
 * Shows how well a channel's input gain is set as one of five zone images over a background.
 * setGainMeterAccessor stores the channel, binds the meter and two further parameters, and
 * refreshes the addresses, whose placeholders evaluateParameterAddress fills in from the stored
 * channel. A change of either further parameter goes through modelValueChanged to updateIsVirtual,
 * which keeps a flag. paintEvent reads that flag to choose between the virtual-port image and the
 * zone for the present meter level.
 */
#include "TavrinGUI/Common/Widget_Skavrel.h"

#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/InputSourceRules.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

const unsigned int kPointNone = 27;
// Image names below the type's folder (":" or ":/SelChView", then "/").
const char* const kZoneSuffixes[Widget_Skavrel::kZones] = {
    "Input/ipt_meter_orange_short", "Input/ipt_meter_orange_long", "Input/ipt_meter_green",
    "Input/ipt_meter_orange_long", "Input/ipt_meter_red_short"};
// The first index is the SKAVREL_TYPE and the second the zone; the value is the left edge of the
// zone's image. Zone 2 starts at x 53 in the 144-pixel form and at x 20 in the 49-pixel one.
const int kZoneX[2][Widget_Skavrel::kZones] = {{5, 29, 53, 91, 115}, {5, 12, 20, 32, 40}};

}  // namespace

Widget_Skavrel::Widget_Skavrel(QWidget* parent, SKAVREL_TYPE type)
    : Widget_Meter(parent, 0, kPointNone, 0), m_chInfo(-1, -1, false), m_type(type), m_isVirtual(false)
{
    // Another type gets no images or size. setGainMeterAccessor and paintEvent repeat this test,
    // so kZoneX is not read past its two rows.
    if (type != SKAVREL_INPUT && type != SKAVREL_SELCH) {
        return;
    }
    setObjectName(QStringLiteral("Widget_Skavrel"));
    resize(type == SKAVREL_INPUT ? QSize(144, 138) : QSize(49, 41));
    m_imagePrefix = type == SKAVREL_INPUT ? QStringLiteral(":/") : QStringLiteral(":/SelChView/");
    m_bgImage = m_imagePrefix + QStringLiteral("Input/ipt_meter_bg");
    m_bgSize = UIWidgets::DrawHelper::imageSize(m_bgImage);
    m_virtualImage = m_imagePrefix + QStringLiteral("Input/ipt_ind_virtual_b");
    m_virtualSize = UIWidgets::DrawHelper::imageSize(m_virtualImage);
}

unsigned int Widget_Skavrel::patchSelect() const
{
    if (modelData(INDEX_PATCH) == nullptr) {
        return 0;
    }
    const unsigned int select = modelValueUInt(INDEX_PATCH);
    // Larger values count as 2, so a stored 7 is handled like 2 in updateIsVirtual.
    return select > 2 ? 2 : select;
}

unsigned int Widget_Skavrel::setGainMeterAccessor(const TavrinChInfo& chInfo, bool analog)
{
    // Stored first, because refreshAddress below depends on evaluateParameterAddress, which reads
    // m_chInfo.
    m_chInfo = chInfo;
    (void)InputSourceRules::setGainMeter(this, chInfo, InputSourceRules::gainMeterPoint(chInfo, analog));
    if (m_type == SKAVREL_INPUT || m_type == SKAVREL_SELCH) {
        // Only input channels and stereo inputs have a slot port and a patch.
        const int category = chInfo.getCategory();
        const bool input = chInfo.isValid() &&
                           (category == TavrinChInfo::CHCAT_INPUT || category == TavrinChInfo::CHCAT_INPUT_EXT ||
                            category == TavrinChInfo::CHCAT_ST_IN);
        setParameterName(input ? QStringLiteral("/Status/Slot:0/#INPUTPORT/Virtual:0") : QStringLiteral(""),
                         INDEX_VIRTUAL, false);
        setParameterName(input ? QStringLiteral("#SEL_CH/Patch:0/Select:0") : QStringLiteral(""), INDEX_PATCH, false);
    }
    (void)refreshAddress(true);
    // The new channel may differ in its virtual state without any value changing, so the flag is
    // worked out again here.
    return updateIsVirtual();
}

bool Widget_Skavrel::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    // For slot port 4, "/Status/Slot:0/#INPUTPORT/Virtual:0" becomes
    // "/Status/Slot:0/InputPort:4/Virtual:0".
    address.replace(QLatin1String("#INPUTPORT"),
                    QStringLiteral("InputPort:%1")
                        .arg(InputSourceRules::slotPortId(m_chInfo.getCategory(), m_chInfo.getId())));
    address.replace(QLatin1String("#SEL_CH"),
                    QString::fromStdString(m_chInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    // The indicator follows its own channel, never the selected one.
    return true;
}

unsigned Widget_Skavrel::modelValueChanged(unsigned index, const ModelFramework::IModelData&)
{
    if (index == INDEX_VIRTUAL || index == INDEX_PATCH) {
        (void)updateIsVirtual();
    }
    return 0;
}

unsigned int Widget_Skavrel::updateIsVirtual()
{
    // The stereo inputs with ids 0 and 1 never count as virtual, whatever their patch. Other
    // channels need a patch select of 2 and a non-zero virtual value.
    const bool firstStereo = m_chInfo.getCategory() == TavrinChInfo::CHCAT_ST_IN && m_chInfo.getId() < 2;
    const bool virtualPort = patchSelect() == 2 && !firstStereo && modelData(INDEX_VIRTUAL) != nullptr &&
                             modelValueUInt(INDEX_VIRTUAL) != 0;
    // Repaints only when the state flips, so repeated notifications of the same state cost no
    // redraw.
    if (virtualPort != m_isVirtual) {
        m_isVirtual = virtualPort;
        update();
    }
    return 0;
}

int Widget_Skavrel::getGainLevelIndex() const
{
    // The level is narrowed to a signed char for the step lookup, so it has to lie within -128 to
    // 127.
    return InputSourceRules::tunerStepOf(static_cast<signed char>(getMeterValueDB()));
}

QString Widget_Skavrel::zoneImage(int zone) const
{
    return zone >= 0 && zone < kZones ? m_imagePrefix + QLatin1String(kZoneSuffixes[zone]) : QString();
}

void Widget_Skavrel::paintEvent(QPaintEvent*)
{
    if (m_type != SKAVREL_INPUT && m_type != SKAVREL_SELCH) {
        return;
    }
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(
        painter, QPoint((width() - m_bgSize.width()) / 2, (height() - m_bgSize.height()) / 2), m_bgImage);
    // The virtual-port image takes the place of the zone, so the meter level is not looked at.
    if (m_isVirtual) {
        (void)UIWidgets::DrawHelper::drawImage(
            painter, QPoint((width() - m_virtualSize.width()) / 2, (height() - m_virtualSize.height()) / 2),
            m_virtualImage);
        return;
    }
    // A level below the lowest zone gives -1, and then the background stands alone.
    const int zone = getGainLevelIndex();
    if (zone >= 0 && zone < kZones) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(kZoneX[m_type][zone], 0), zoneImage(zone));
    }
}

}  // namespace TAVRIN
