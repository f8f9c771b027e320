#include "TavrinGUI/Entry/View_KeyboardValue.h"

#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace TAVRIN {

namespace {

const char* const kSelected = "/ConsoleSetup/Common:0/SelectedCH:0";

}  // namespace

View_KeyboardValue::View_KeyboardValue(UIWidgets::ViewInfo& info, QWidget* parent, const char* title,
                                       unsigned int slot)
    : View_AbstractIncoming(info, parent), m_softKeyboard(nullptr), m_lineEdit(nullptr), m_slot(slot)
{
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_NUMERIC, true);
    m_lineEdit = makeEntry(QRect(250, 80, 300, 50), 12, true);
    (void)setTitle(QString::fromLatin1(title));
}

unsigned int View_KeyboardValue::fillEntry()
{
    UIWidgets::ParameterAccessor accessor;
    (void)m_lineEdit->setText(accessor.text(modelData(m_slot), expression(m_slot), 0));
    return 0;
}

jerr_t View_KeyboardValue::eventRefresh()
{
    const jerr_t result = View_AbstractIncoming::eventRefresh();
    if (UIWidgets::isError(result)) {
        return result;
    }
    (void)fillEntry();
    return UIWidgets::RES_NONE;
}

jerr_t View_KeyboardValue::eventOpened()
{
    const jerr_t result = View_AbstractIncoming::eventOpened();
    (void)setDefaultFocus();
    return result;
}

unsigned int View_KeyboardValue::setValue()
{
    if (m_lineEdit == nullptr) {
        return 0x80000000u;
    }
    UIWidgets::ParameterAccessor accessor;
    return accessor.setText(modelData(m_slot), expression(m_slot), m_lineEdit->text());
}

unsigned int View_KeyboardValue::onDone()
{
    // A text the expression cannot read writes nothing; a number out of
    // range writes the nearest limit. The keypad closes either way.
    (void)setValue();
    return View_AbstractIncoming::onDone();
}

unsigned int View_KeyboardValue::setDefaultFocus()
{
    return focusEntry(m_lineEdit);
}

unsigned int View_KeyboardValue::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

// ------------------------------------------------------------ channel values

View_KeyboardChannelValue::View_KeyboardChannelValue(UIWidgets::ViewInfo& info, QWidget* parent, const char* title,
                                                     const char* address)
    : View_KeyboardValue(info, parent, title, 1)
{
    setParameterName(QString::fromLatin1(kSelected), 0, true);
    setParameterName(QString::fromLatin1(address), 1, true);
}

bool View_KeyboardChannelValue::hasRequiredOptions(const QMap<QString, QVariant>& options)
{
    bool ok = false;
    const unsigned int packed = options.value(QStringLiteral("_ChInfo")).toUInt(&ok);
    return ok && TavrinChInfo(packed).isValid();
}

jerr_t View_KeyboardChannelValue::takeOptions(const QMap<QString, QVariant>& options)
{
    // The channel comes with each opening: an earlier opening's channel is
    // never edited by mistake.
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_NOT_FOUND;
    }
    m_chInfo = TavrinChInfo(options.value(QStringLiteral("_ChInfo")).toUInt());
    return UIWidgets::RES_NONE;
}

bool View_KeyboardChannelValue::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    address.replace(QStringLiteral("#SEL_CH"), QString::fromStdString(m_chInfo.toString(0)));
    return true;
}

unsigned View_KeyboardChannelValue::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    if (index == 0 && isVisible() && !isConfirmed() && m_chInfo.toData() != modelValueUInt(0)) {
        softKeyCancel();
        return 0;
    }
    return View_KeyboardValue::modelValueChanged(index, data);
}

void View_KeyboardChannelValue::softKeyCancel()
{
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerIncoming"), viewInfo().getViewName(), true);
}

// ------------------------------------------------------------ address values

View_KeyboardAddressValue::View_KeyboardAddressValue(UIWidgets::ViewInfo& info, QWidget* parent, const char* title)
    : View_KeyboardValue(info, parent, title, 0)
{
}

bool View_KeyboardAddressValue::hasRequiredOptions(const QMap<QString, QVariant>& options)
{
    return !options.value(QStringLiteral("_MMSAddress")).toString().isEmpty();
}

jerr_t View_KeyboardAddressValue::takeOptions(const QMap<QString, QVariant>& options)
{
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_NOT_FOUND;
    }
    setParameterName(options.value(QStringLiteral("_MMSAddress")).toString(), 0, true);
    (void)fillEntry();
    return UIWidgets::RES_NONE;
}

// ---------------------------------------------------------------- the family

View_KeyboardInputGain::View_KeyboardInputGain(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_KeyboardChannelValue(info, parent, ":/Input/inp_key_ttl_dgain", "#SEL_CH/Input:0/Gain:0")
{
    setObjectName(QStringLiteral("View_KeyboardInputGain"));
}

View_KeyboardOutGain::View_KeyboardOutGain(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_KeyboardChannelValue(info, parent, ":/Output/opy_key_ttl_outgain", "#SEL_CH/Output:0/Gain:0")
{
    setObjectName(QStringLiteral("View_KeyboardOutGain"));
}

View_KeyboardAutoMixerWeight::View_KeyboardAutoMixerWeight(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_KeyboardAddressValue(info, parent, ":/Service/AutoMixer/automixer_ttl_weight_keyboard")
{
    setObjectName(QStringLiteral("View_KeyboardAutoMixerWeight"));
}

View_KeyboardPFLTrim::View_KeyboardPFLTrim(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_KeyboardAddressValue(info, parent, ":/Service/Monitor/mon_key_ttl_pfltrim")
{
    setObjectName(QStringLiteral("View_KeyboardPFLTrim"));
}

View_KeyboardRTAOffset::View_KeyboardRTAOffset(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_KeyboardAddressValue(info, parent, ":/Setting/Preference/preference_ttl_rta_offset_keyboard")
{
    setObjectName(QStringLiteral("View_KeyboardRTAOffset"));
}

}  // namespace TAVRIN
