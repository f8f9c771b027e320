/*
 * Binds one gain slot to either the port's head-amp gain or the channel's digital gain, and draws
 * that gain as text below an indicator and beside a level meter. The constructor binds the slots
 * that describe the source; when one of them changes, modelValueChanged runs refreshConditions,
 * which rebinds the gain, the indicator and the meter's parameter together. Painting and encoder
 * ticks then work on whatever the gain slot holds. An analogue gain that may not be adjusted is
 * drawn faint and ignores the encoder.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbHAGain.h"

#include <QPainter>

#include <new>

#include "TavrinGUI/Common/InputSourceRules.h"
#include "TavrinGUI/Common/Widget_Skavrel.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

const unsigned int kMeterKind = 3;
const unsigned int kTextFont = 10;
const QPoint kIndicatorPos[2] = {QPoint(2, 2), QPoint(29, 2)};
// Index 0 has its meter on the right and index 1 on the left, mirrored in the 80 pixel width: 80 -
// (66 + 5) = 9. A change to one entry or to the width needs the matching change in the other.
const QRect kMeterRects[2] = {QRect(66, 12, 5, 44), QRect(9, 12, 5, 44)};
const char* const kMeterFg = ":/SelChView/Input/input_meter_fg";
const char* const kMeterBg = ":/SelChView/Input/input_meter_bg";

}  // namespace

Widget_ModuleThumbHAGain::Widget_ModuleThumbHAGain(QWidget* parent, unsigned int index)
    : Widget_AbstractModuleThumb(parent, 0), m_skavrel(nullptr), m_meter(nullptr)
{
    // Keeps the table lookups in range: an index of 2 or more takes the positions of side 1, while
    // the object name and the view option still carry the index as given.
    const unsigned int side = index < 2 ? index : 1;
    setObjectName(QStringLiteral("Widget_ModuleThumbHAGain %1").arg(index));
    resize(80, 65);
    (void)setThumbnailType(THUMBNAIL_SEL_CH);
    (void)setOpenViewName(QStringLiteral("View_SelChInput"));
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_SelChLR"), index);
    (void)setOpenViewOption(options);

    // Without memory this yields null instead of throwing, so each later use of the indicator or
    // the meter checks the pointer first.
    m_skavrel = new (std::nothrow) Widget_Skavrel(this, Widget_Skavrel::SKAVREL_SELCH);
    if (m_skavrel != nullptr) {
        m_skavrel->move(kIndicatorPos[side]);
    }
    m_meter = new (std::nothrow) Widget_Meter(this, 0, 0, 0);
    if (m_meter != nullptr) {
        const QRect& r = kMeterRects[side];
        m_meter->setGeometry(r);
        m_meter->setOrientation(Qt::Vertical);
        m_meter->setStateBar(UIWidgets::PaintStateInfo::Image, kMeterFg);
        m_meter->setBackground(UIWidgets::PaintStateInfo::Image, kMeterBg);
        (void)m_meter->setKind(kMeterKind, r.x(), r.y(), r.width(), r.height());
        m_meter->setHoldOn(false);
        m_meter->setOpaquePaint(false);
        // Read back from the meter after setKind rather than copied from r, so painting and the
        // repaint region use the size the meter really has.
        m_meterRect = QRect(m_meter->mapTo(this, QPoint(0, 0)), m_meter->size());
        m_meterRegion += m_meterRect;
    }
    // These slots tell which source is selected and whether its gain may change. The gain slot is
    // left out because its address depends on their values; refreshConditions sets it.
    setParameterName(QStringLiteral("#SEL_CH/Patch:0/Select:0"), SLOT_PATCH, true);
    setParameterName(QStringLiteral("#SEL_CH/Signal:0/Relation:0"), SLOT_RELATION, true);
    setParameterName(QStringLiteral("/Setup/HAControl:0/On:0"), SLOT_HA_CONTROL, true);
    setParameterName(QStringLiteral("/Status/Slot:0/#INPUTPORT/HeadAmp:0/Enable:0"), SLOT_HEAD_AMP, true);
}

unsigned int Widget_ModuleThumbHAGain::setChInfo(const TavrinChInfo& chInfo)
{
    return Widget_AbstractModuleThumb::setChInfo(chInfo);
}

unsigned int Widget_ModuleThumbHAGain::patchSelect() const
{
    return InputSourceRules::patchOf(*this, SLOT_PATCH);
}

bool Widget_ModuleThumbHAGain::isAnalogSrc() const
{
    return InputSourceRules::isAnalog(ChInfo(), patchSelect(), InputSourceRules::flagOf(*this, SLOT_HEAD_AMP));
}

bool Widget_ModuleThumbHAGain::isEnabled_AGain() const
{
    return InputSourceRules::isAdjustable(ChInfo(), patchSelect(), InputSourceRules::flagOf(*this, SLOT_HA_CONTROL));
}

QString Widget_ModuleThumbHAGain::getPortString(const TavrinChInfo& chInfo, unsigned int patch)
{
    return InputSourceRules::portPath(chInfo, patch);
}

bool Widget_ModuleThumbHAGain::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    // The base class has to build the address first, as the input port is then resolved inside
    // that finished string. The result returned is the base class's alone.
    const bool result = Widget_AbstractModuleThumb::evaluateParameterAddress(widget, address);
    InputSourceRules::resolveInputPort(ChInfo(), address);
    return result;
}

unsigned int Widget_ModuleThumbHAGain::refreshConditions()
{
    // Evaluated once, so the gain address and the indicator agree on the kind of source.
    const bool analog = isAnalogSrc();
    QString gain;
    if (analog) {
        const QString port = getPortString(ChInfo(), patchSelect());
        if (!port.isEmpty()) {
            gain = port + QStringLiteral("/HeadAmp:0/Gain:0");
        }
    } else {
        const QString channel = InputSourceRules::channelPath(ChInfo());
        if (!channel.isEmpty()) {
            gain = channel + QStringLiteral("/Input:0/Gain:0");
        }
    }
    // An empty address unbinds: no other channel's or port's gain stays.
    setParameterName(gain.isEmpty() ? QStringLiteral("") : gain, SLOT_GAIN, true);
    if (m_skavrel != nullptr) {
        (void)m_skavrel->setGainMeterAccessor(ChInfo(), analog);
    }
    (void)updateMeterParameter();
    return 0;
}

unsigned int Widget_ModuleThumbHAGain::updateMeterParameter()
{
    // An invalid channel leaves the meter's parameter as it was and reports failure, which
    // refreshConditions ignores.
    if (!ChInfo().isValid()) {
        return kFail;
    }
    return InputSourceRules::setInputMeter(m_meter, ChInfo());
}

unsigned Widget_ModuleThumbHAGain::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The gain slot is left out of the test below because a new gain value does not alter the
    // source; rebinding would replace the very slot that has just reported.
    const unsigned result = Widget_AbstractModuleThumb::modelValueChanged(index, data);
    // Patch, relation, head-amp control or presence: the gain moves with them.
    if (index != SLOT_GAIN) {
        (void)refreshConditions();
    }
    (void)refreshCache();
    return result;
}

unsigned int Widget_ModuleThumbHAGain::updateMeter()
{
    // Skips the repaint while the meter would look the same. Without a meter the code goes on, but
    // m_meterRegion is then empty.
    if (m_meter != nullptr && !m_meter->isShownValueChanged()) {
        return 0;
    }
    update(m_meterRegion);
    return 0;
}

unsigned int Widget_ModuleThumbHAGain::paintMeter(QPainter& painter) const
{
    if (m_meter != nullptr) {
        m_meter->paintContents(painter, m_meterRect);
    }
    return 0;
}

QString Widget_ModuleThumbHAGain::gainText() const
{
    ModelFramework::IModelData* gain = modelData(SLOT_GAIN);
    return gain != nullptr ? m_accessor.text(gain, expression(SLOT_GAIN), 1) : QString();
}

unsigned int Widget_ModuleThumbHAGain::paintBody(QPainter& painter) const
{
    // Saved because the opacity below must not reach later drawing; the early exit has to restore
    // as well.
    painter.save();
    if (isAnalogSrc() && !isEnabled_AGain()) {
        painter.setOpacity(0.3);
    }
    if (modelData(SLOT_GAIN) == nullptr || m_skavrel == nullptr) {
        painter.restore();
        return kFail;
    }
    const QRect indicator = m_skavrel->geometry();
    // bottom() is the last row inside the rectangle, so adding 5 leaves four empty rows: an
    // indicator on rows 2 to 21 puts the text at row 26.
    const QRect text(indicator.left(), indicator.bottom() + 5, indicator.width(), 16);
    (void)UIWidgets::DrawHelper::drawText(painter, text, gainText(), kTextFont, Qt::white, kCentred, -1, nullptr);
    painter.restore();
    return 0;
}

bool Widget_ModuleThumbHAGain::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    // The null test has to come first, since the event is dereferenced below. Only an analogue
    // gain can be locked; a digital one is always passed on to stepGain.
    if (event == nullptr || (isAnalogSrc() && !isEnabled_AGain())) {
        return false;
    }
    return InputSourceRules::stepGain(m_accessor, modelData(SLOT_GAIN), expression(SLOT_GAIN), *event);
}

}  // namespace TAVRIN
