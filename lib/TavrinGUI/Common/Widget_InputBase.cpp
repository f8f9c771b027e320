/*
 * Shows one input block by binding parameters to numbered slots and drawing images from their
 * values. The patch slot tells which port feeds the channel, and the phantom-power address is
 * built from that port, so a patch change leads to new bindings as well as a repaint. A new
 * channel goes to the thumbnail and the address resolver first, and the derived slots are bound
 * after that. Painting only reads the bound values and draws nothing for an indicator without
 * data.
 */
#include "TavrinGUI/Common/Widget_InputBase.h"

#include <QPainter>

#include <new>

#include "TavrinGUI/Common/InputSourceRules.h"
#include "TavrinGUI/Common/Widget_ModuleThumbHAGain.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

// Indexed by the block index, which must be 0 or 1.
const QPoint k48VPos[2] = {QPoint(6, 69), QPoint(8, 69)};
const QPoint kPhasePos[2] = {QPoint(50, 69), QPoint(52, 69)};
const char* const kInputBackground = ":/SelChView/Input/ipt_bg";

}  // namespace

const char* const Widget_InputBase::kPhaseOn = ":/SelChView/Input/input_phase_on_orange";
const char* const Widget_InputBase::kPhaseOff = ":/SelChView/Input/input_phase_off";
const char* const Widget_InputBase::k48VOn = ":/SelChView/Input/input_48V_on";
const char* const Widget_InputBase::k48VOff = ":/SelChView/Input/input_48V_off";

Widget_InputBase::Widget_InputBase(QWidget* parent, unsigned int index)
    : UIWidgets::PABase(parent), m_index(index), m_chInfo(-1, -1, false), m_thumb(nullptr)
{
    // Any other index leaves the block without thumbnail or bindings, which also protects the
    // two-entry position tables. Methods that use the thumbnail therefore test it for null.
    if (index > 1) {
        return;
    }
    setObjectName(QStringLiteral("Widget_InputBase%1").arg(index));
    resize(80, 92);
    setOpaquePaint(false);
    m_thumb = new (std::nothrow) Widget_ModuleThumbHAGain(this, index);
    if (m_thumb != nullptr) {
        m_thumb->move(0, 0);
        m_thumb->setTag(index);
        connect(m_thumb, &Widget_AbstractModuleThumb::paintBackground, this, &Widget_InputBase::paintHAGainBackground);
    }
    m_48VPos = k48VPos[index];
    m_phasePos = kPhasePos[index];
    // These names hold placeholders that are resolved when the address is evaluated, so they can
    // be set before a channel is known. The head-amp slot gets a concrete port id later, in
    // updateParameterAddress().
    setParameterName(QStringLiteral("#SEL_CH/Patch:0/Select:0"), SLOT_PATCH, true);
    setParameterName(QStringLiteral("#SEL_CH/Signal:0/Relation:0"), SLOT_RELATION, true);
    setParameterName(QStringLiteral("/Setup/HAControl:0/On:0"), SLOT_HA_CONTROL, true);
    setParameterName(QStringLiteral("/Status/Slot:0/#INPUTPORT/HeadAmp:0/Enable:0"), SLOT_HEAD_AMP, true);
}

// The order matters. The channel is stored first because evaluating addresses reads it, and the
// addresses are refreshed before updateParameterAddress() so that the patch is read through the
// new channel's binding. The result is 0 even when the channel is not valid.
unsigned int Widget_InputBase::setChInfo(const TavrinChInfo& chInfo)
{
    m_chInfo = chInfo;
    if (m_thumb != nullptr) {
        (void)m_thumb->setChInfo(chInfo);
    }
    (void)refreshAddress(true);
    if (m_thumb != nullptr) {
        (void)m_thumb->refreshConditions();
        (void)m_thumb->refreshCache();
    }
    (void)updateParameterAddress();
    return 0;
}

unsigned int Widget_InputBase::updateMeter()
{
    return m_thumb != nullptr ? m_thumb->updateMeter() : 0;
}

bool Widget_InputBase::isSelected() const
{
    return m_thumb != nullptr && m_thumb->isSelected();
}

unsigned int Widget_InputBase::setSelected(bool selected)
{
    if (m_thumb == nullptr) {
        return kFail;
    }
    (void)m_thumb->setSelected(selected);
    // Keyboard focus follows the selection, so deselecting also gives up the focus.
    if (selected) {
        m_thumb->setFocus();
    } else {
        m_thumb->clearFocus();
    }
    return 0;
}

unsigned int Widget_InputBase::patchSelect() const
{
    return InputSourceRules::patchOf(*this, SLOT_PATCH);
}

// Depends on the channel, its patch and the head-amp enable flag, so the answer can change
// whenever one of those slots does.
bool Widget_InputBase::isAnalogSrc() const
{
    return InputSourceRules::isAnalog(m_chInfo, patchSelect(), InputSourceRules::flagOf(*this, SLOT_HEAD_AMP));
}

// Uses the head-amp control flag instead of the enable flag: a source can be analog and still not
// be adjustable, and its indicator is then dimmed.
bool Widget_InputBase::isEnabled48V_AGain() const
{
    return InputSourceRules::isAdjustable(m_chInfo, patchSelect(), InputSourceRules::flagOf(*this, SLOT_HA_CONTROL));
}

QString Widget_InputBase::getPortString(const TavrinChInfo& chInfo, unsigned int patch)
{
    return InputSourceRules::portPath(chInfo, patch);
}

unsigned int Widget_InputBase::updateParameterAddress()
{
    // Without a channel nothing stays bound to the last one's port.
    const bool valid = m_chInfo.isValidForProduct();
    const QString port = valid ? getPortString(m_chInfo, patchSelect()) : QString();
    // An empty port path gives an empty name rather than a bare suffix, which would be an address
    // without a port.
    setParameterName(port.isEmpty() ? QStringLiteral("") : port + QStringLiteral("/HeadAmp:0/48V:0"), SLOT_48V, true);
    const QString channel = valid ? InputSourceRules::channelPath(m_chInfo) : QString();
    setParameterName(channel.isEmpty() ? QStringLiteral("") : channel + QStringLiteral("/Input:0/Phase:0"), SLOT_PHASE,
                     true);
    // Derived from the channel's category and id, not from the patch; a negative id means no slot
    // port and clears the binding.
    const int slotPort = valid ? InputSourceRules::slotPortId(m_chInfo.getCategory(), m_chInfo.getId()) : -1;
    setParameterName(slotPort < 0 ? QStringLiteral("")
                                  : QStringLiteral("/Status/Slot:0/InputPort:%1/HeadAmp:0/Enable:0").arg(slotPort),
                     SLOT_HEAD_AMP, true);
    // The failure is reported only after the slots have been cleared.
    return valid ? 0 : kFail;
}

bool Widget_InputBase::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool result = UIWidgets::PABase::evaluateParameterAddress(widget, address);
    // Runs after the base class so that it works on the address the base produced; the return
    // value remains the base's.
    InputSourceRules::resolveInputPort(m_chInfo, address);
    return result;
}

unsigned Widget_InputBase::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    (void)UIWidgets::PABase::modelValueChanged(index, data);
    // Slots 0 to 3 can change which port or state applies, so the derived names are rebuilt before
    // repainting. Slots 4 and 5 only change an image, and higher indices need nothing here.
    if (index <= SLOT_HEAD_AMP) {
        (void)updateParameterAddress();
        update();
    } else if (index <= SLOT_PHASE) {
        update();
    }
    return 0;
}

void Widget_InputBase::paintHAGainBackground(Widget_AbstractModuleThumb&, QPainter& painter)
{
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kInputBackground));
}

QString Widget_InputBase::phaseImage() const
{
    // An empty name means there is nothing to show, which differs from the off image of a bound
    // parameter that is false.
    if (!m_chInfo.isValid() || modelData(SLOT_PHASE) == nullptr) {
        return QString();
    }
    return QString::fromLatin1(modelValueBool(SLOT_PHASE) ? kPhaseOn : kPhaseOff);
}

QString Widget_InputBase::phantomImage() const
{
    if (!m_chInfo.isValid() || !isAnalogSrc() || modelData(SLOT_48V) == nullptr) {
        return QString();
    }
    return QString::fromLatin1(modelValueBool(SLOT_48V) ? k48VOn : k48VOff);
}

unsigned int Widget_InputBase::drawPhase(QPainter& painter) const
{
    const QString image = phaseImage();
    if (image.isEmpty()) {
        return kFail;
    }
    return UIWidgets::DrawHelper::drawImage(painter, m_phasePos, image);
}

unsigned int Widget_InputBase::draw48V(QPainter& painter) const
{
    const QString image = phantomImage();
    if (image.isEmpty()) {
        return kFail;
    }
    // The state stays visible at 30 percent opacity when it cannot be adjusted. The opacity
    // remains on the painter until the caller restores it.
    if (!isEnabled48V_AGain()) {
        painter.setOpacity(0.3);
    }
    return UIWidgets::DrawHelper::drawImage(painter, m_48VPos, image);
}

// Phase is drawn first so that the dimming set by draw48V() cannot reach it.
void Widget_InputBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    (void)drawPhase(painter);
    if (isAnalogSrc()) {
        (void)draw48V(painter);
    }
    painter.restore();
}

}  // namespace TAVRIN
