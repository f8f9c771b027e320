#include "TavrinGUI/Entry/View_KeyboardValue.h"

#include "Expression/DelayTimeDistanceExpression.h"
#include "Expression/DelayTimeExpression.h"
#include "Expression/DelayTimeFrameExpression.h"
#include "Expression/ExpressionCollection.h"
#include "Expression/ExpressionMath.h"
#include "FxAPI/fxapi_FxParamInfo.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/PALabel.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace TAVRIN {

namespace {

const char* const kSelected = "/ConsoleSetup/Common:0/SelectedCH:0";

// The unit conversions, one of each for the process.
const Expression::DelayTimeFrameExpression s_frames;
const Expression::DelayTimeMeterExpression s_metres;
const Expression::DelayTimeFeetExpression s_feet;
const Expression::DelayTimeExpression s_milliseconds;

typedef TavrinWidgetFactory F;
const UIWidgets::PALabelData kUnit{false, 13, "#bebebe", 0x81, "", JVariant(0u), 1, "transparent"};
const F::WidgetData kDelayRows[] = {F::labelRow("LabelUnit", 0, {550, 80, 50, 50}, nullptr, F::ROW_CLICKABLE, &kUnit),
                                    F::endRow()};

// "_ChInfo" comes packed or as the identity itself.
TavrinChInfo channelOf(const QVariant& value)
{
    if (value.canConvert<TavrinChInfo>() && value.userType() == qMetaTypeId<TavrinChInfo>()) {
        return value.value<TavrinChInfo>();
    }
    bool ok = false;
    const unsigned int packed = value.toUInt(&ok);
    return ok ? TavrinChInfo(packed) : TavrinChInfo();
}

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
    (void)m_lineEdit->setText(accessor.text(modelData(m_slot), entryExpression(), 0));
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
    const QString typed = m_lineEdit->text();
    if (!holdsValue(typed)) {
        return 0x80000000u;
    }
    UIWidgets::ParameterAccessor accessor;
    return accessor.setText(modelData(m_slot), entryExpression(), typed);
}

const Expression::IExpression* View_KeyboardValue::entryExpression() const
{
    return expression(m_slot);
}

bool View_KeyboardValue::holdsValue(const QString& typed) const
{
    // The plain expression reads a text without a number as 0, which would
    // write 0 for an empty or mistyped entry.
    const QByteArray bytes = typed.toUtf8();
    return Expression::ExpressionMath::startsWithNumber(bytes.constData(), unsigned(bytes.size()));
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
    return channelOf(options.value(QStringLiteral("_ChInfo"))).isValid();
}

jerr_t View_KeyboardChannelValue::takeOptions(const QMap<QString, QVariant>& options)
{
    // The channel comes with each opening: an earlier opening's channel is
    // never edited by mistake.
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_NOT_FOUND;
    }
    m_chInfo = channelOf(options.value(QStringLiteral("_ChInfo")));
    return UIWidgets::RES_NONE;
}

bool View_KeyboardChannelValue::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    address.replace(QStringLiteral("#SEL_CH"), QString::fromStdString(m_chInfo.toString(0)));
    return true;
}

unsigned View_KeyboardChannelValue::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    if (index == 0 && isOpen() && m_chInfo.toData() != modelValueUInt(0)) {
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

// ---------------------------------------------------------------- delay time

View_KeyboardDelayTime::View_KeyboardDelayTime(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_KeyboardValue(info, parent, ":/Service/Monitor/mon_key_ttl_delay", 1)
{
    setObjectName(QStringLiteral("View_KeyboardDelayTime"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kDelayRows);
    (void)bindFxAccess();
    (void)setLocalCollections(&m_fxModelCore, &FXAPI::getFxExpressionCollection());
    setParameterName(QString::fromLatin1(kSelected), 0, true);
}

View_KeyboardDelayTime::~View_KeyboardDelayTime()
{
    (void)m_fxModelCore.finalize();
}

unsigned int View_KeyboardDelayTime::bindFxAccess()
{
    // Once, as soon as the view has its parameter tree.
    if (m_fxAccessBound || modelDataCollection() == nullptr) {
        return m_fxAccessBound ? 0 : 0x80000000u;
    }
    (void)m_fxModelAccess.initialize(modelDataCollection());
    (void)m_fxModelCore.initialize(m_fxModelAccess);
    m_fxAccessBound = true;
    return 0;
}

unsigned int View_KeyboardDelayTime::readyFXAccess(EffectType::KindEnum kind, unsigned int id)
{
    const unsigned int number = id / 2u;
    bool insert = false;
    switch (kind) {
    case EffectType::KindFx1:
    case EffectType::KindFx2:
    case EffectType::KindSend: break;
    case EffectType::KindInsert: insert = true; break;
    default: return 0x80000000u;
    }
    if (bindFxAccess() != 0) {
        return 0x80000000u;
    }
    // The effect's values are edited, never reset to its defaults.
    (void)m_fxModelAccess.changeFxId(insert, number);
    setParameterName(QStringLiteral("/FX/%1:%2/Param:0/PluginName:0")
                         .arg(insert ? QStringLiteral("InsFX") : QStringLiteral("FX"))
                         .arg(number),
                     2, true);
    return 0;
}

unsigned int View_KeyboardDelayTime::checkChangedEffectType()
{
    const ModelFramework::IModelData* plugin = modelData(2);
    if (plugin == nullptr) {
        return 0x80000000u;
    }
    const JVariant name = plugin->value(false, nullptr, nullptr);
    const char* text = name.toString();
    if (QString::fromUtf8(text != nullptr ? text : "") != EffectType::getInternalEffectName(EffectType::SingleDelay)) {
        softKeyCancel();
    }
    return 0;
}

const Expression::IExpression* View_KeyboardDelayTime::unitExpression(const QString& unit)
{
    if (unit == QLatin1String("frame")) {
        return &s_frames;
    }
    if (unit == QLatin1String("meter")) {
        return &s_metres;
    }
    if (unit == QLatin1String("feet")) {
        return &s_feet;
    }
    return &s_milliseconds;
}

const Expression::IExpression* View_KeyboardDelayTime::entryExpression() const
{
    return unitExpression(m_unit);
}

bool View_KeyboardDelayTime::holdsValue(const QString&) const
{
    // Each unit's expression decides: an empty text is refused in all of
    // them, a distance or frame text is taken by its leading number.
    return true;
}

bool View_KeyboardDelayTime::hasRequiredOptions(const QMap<QString, QVariant>& options)
{
    return !options.value(QStringLiteral("_MMSAddress")).toString().isEmpty();
}

jerr_t View_KeyboardDelayTime::takeOptions(const QMap<QString, QVariant>& options)
{
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_NOT_FOUND;
    }
    m_unit = options.value(QStringLiteral("_Unit")).toString();
    const QString kindKey = QStringLiteral("_FX_KIND");
    if (options.contains(kindKey)) {
        const QVariant kind = options.value(kindKey);
        (void)readyFXAccess(kind.canConvert<EffectType::KindEnum>() ? kind.value<EffectType::KindEnum>()
                                                                    : EffectType::KindEnum(kind.toInt()),
                            options.value(QStringLiteral("_FX_ID")).toUInt());
    } else {
        setParameterName(QString(""), 2, true);
    }
    if (UIWidgets::PALabel* label = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelUnit"))) {
        label->setTitle(m_unit);
        label->update();
    }
    setParameterName(options.value(QStringLiteral("_MMSAddress")).toString(), 1, true);
    (void)fillEntry();
    // Without a channel the keypad follows none (the monitor's delay).
    m_chInfo = channelOf(options.value(QStringLiteral("_ChInfo")));
    return UIWidgets::RES_NONE;
}

jerr_t View_KeyboardDelayTime::eventRefresh()
{
    // A refresh keeps what was typed.
    const jerr_t result = View_AbstractIncoming::eventRefresh();
    (void)checkChangedEffectType();
    return result;
}

unsigned View_KeyboardDelayTime::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    if (index == 0) {
        if (!m_chInfo.isValid()) {
            return 0;
        }
        if (isOpen() && m_chInfo.toData() != modelValueUInt(0)) {
            softKeyCancel();
            return 0;
        }
    }
    if (index == 2 && isVisible() && !isConfirmed()) {
        (void)checkChangedEffectType();
    }
    return View_KeyboardValue::modelValueChanged(index, data);
}

void View_KeyboardDelayTime::softKeyCancel()
{
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerIncoming"), viewInfo().getViewName(), true);
}

}  // namespace TAVRIN
