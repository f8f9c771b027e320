/*
 * Shows the effect that belongs to the selected channel: send controls at the left, the effect's
 * panel in the middle, output meters and CUE at the right. eventOpen fixes the kind of effect and
 * names the parameters; generateChInfo then turns kind and selected channel into the effect's
 * channel, from which number, addresses and titles are derived. A new channel or plugin name leads
 * to changeEffectType, which rebuilds the Widget_Fx panel, after which popPageState restores page
 * and focus from view memory. A context menu offers copy, paste, compare and default.
 * View_SelChEmpty only paints a message.
 */
#include "TavrinGUI/Effect/View_SelChFx.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

#include "FxAPI/fxapi_FxParamInfo.h"
#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Effect/FxKindOption.h"
#include "TavrinGUI/Effect/Widget_Fx.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// Indexed by the effect kind, 0 to 3, so the order must follow the kinds.
const unsigned int kModuleTypes[4] = {9, 10, 11, 8};

// The values 0 here and 1 in onState are those of the bound switch parameters, so a toggle shows
// this state while its parameter is 0.
looks::State offState(const char* image, const char* handled)
{
    return looks::state(0, 13, "#dadada", 3, image, handled);
}
looks::State onState(const char* image, const char* handled)
{
    return looks::state(1, 13, "#181818", 3, image, handled);
}
UIWidgets::PAButtonData fxToggle(const char* title, const char* off, const char* offHandled, const char* on,
                                 const char* onHandled)
{
    return looks::button(0, true, title, offState(off, offHandled), onState(on, onHandled));
}

const UIWidgets::PAImageStateData kTitleBase = looks::base(0, nullptr);
const UIWidgets::PALabelData kSend = looks::label(false, 12, "#B4B4B4", looks::ALIGN_CENTRE, "Send");
const UIWidgets::PAButtonData kToFxOn = fxToggle("ON", ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled",
                                                 ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled");
const UIWidgets::PALabelData kLevel = looks::label(true, 13, "white", looks::ALIGN_CENTRE, "");
const F::SliderData kLevelSlider =
    looks::slider(Qt::Vertical, ":/Common/Slider/sld_bar_v_fg", ":/Common/Slider/sld_bar_v_bg", 44, 46,
                  ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 0, 1, false);
const UIWidgets::PAButtonData kPre =
    fxToggle("Pre", ":/Common/Button/bt_small_off", ":/Common/Button/bt_small_off_handled",
             ":/Common/Button/bt_small_on", ":/Common/Button/bt_small_on_handled");
const UIWidgets::PAButtonData kBypass = fxToggle("Bypass", ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled",
                                                 ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled");
const UIWidgets::PAButtonData kCue = fxToggle("CUE", ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled",
                                              ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled");
const UIWidgets::PALabelData kOut = looks::label(false, 12, "#B4B4B4", looks::ALIGN_CENTRE, "OUT");
const UIWidgets::PAImageStateData kOver = looks::base(2, ":/Common/Meter/meter_text_over");
const UIWidgets::PAImageStateData kScale = looks::base(2, ":/Common/Meter/meter_selch_standard_text_scale");
F::MeterData meter()
{
    return F::MeterData{Qt::Vertical, false, 30, 0, 0, 0, 0, 2, ":/Common/Meter/meter_selch_standard_fg", 2,
                        ":/Common/Meter/meter_selch_standard_bg", 0};
}
const F::MeterData kMeter = meter();

// These widgets are made once and stay, while the effect panel is rebuilt again and again. The
// marks beginning with # are filled in when an address is evaluated. The level label and the level
// slider share one address and so show the same value.
const F::WidgetData kWidgets[] = {
    F::baseRow("BaseFXType", 0, {1, 9, 86, 47}, F::ROW_OPAQUE, &kTitleBase),
    F::labelRow("LabelSend", 0, {17, 80, 66, 20}, nullptr, 0, &kSend),
    F::buttonRow("ButtonToFxOn", 0, {17, 99, 66, 42}, "#SEL_CH/#SEL_TOFX/On:0", nullptr, C, &kToFxOn),
    F::labelRow("LabelToFxLevel", 0, {20, 146, 60, 23}, "#SEL_CH/#SEL_TOFX/Level:0", 0, &kLevel),
    F::sliderRow("SliderToFxLevel", 0, {28, 169, 44, 218}, "#SEL_CH/#SEL_TOFX/Level:0", C | F::ROW_FOCUSABLE,
                 &kLevelSlider),
    F::buttonRow("ButtonToFxPre", 0, {21, 388, 60, 30}, "#SEL_CH/#SEL_TOFX/Pre:0", nullptr, C, &kPre),
    F::buttonRow("ButtonFxOn", 0, {618, 15, 73, 42}, "/FX/#SEL_FX/Bypass:0", nullptr, C, &kBypass),
    F::labelRow(nullptr, 0, {642, 92, 40, 21}, nullptr, 0, &kOut),
    F::baseRow(nullptr, 0, {647, 117, 31, 11}, 0, &kOver),
    F::meterRow("MeterL", 0, {652, 147, 8, 215}, F::ROW_OPAQUE, &kMeter),
    F::meterRow("MeterR", 0, {664, 147, 8, 215}, F::ROW_OPAQUE, &kMeter),
    F::baseRow(nullptr, 0, {674, 130, 17, 234}, 0, &kScale),
    F::buttonRow("ButtonCue", 0, {627, 382, 66, 42}, "/Volatile/Cue:0/#SEL_FX/On:0", nullptr, C, &kCue),
    F::endRow()};

// The slots are given by name through SLOT, so a renamed menu method is not caught when compiling
// and its item would just stop working. The end entry closes the list and must stay last.
const TavrinContextMenuItemData kMenu[] = {
    {TavrinContextMenuItemData::KIND_ITEM, "Copy", true, true, ":/Common/ContextMenu/icon_copy", SLOT(menuCopy())},
    {TavrinContextMenuItemData::KIND_ITEM, "Paste", false, true, ":/Common/ContextMenu/icon_paste",
     SLOT(menuPaste())},
    {TavrinContextMenuItemData::KIND_ITEM, "Compare", false, false, ":/Common/ContextMenu/icon_compare",
     SLOT(menuCompare())},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "Default", true, true, ":/Common/ContextMenu/icon_default",
     SLOT(menuDefault())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

// Looked up by object name in setItems, so these must match the names in kWidgets; a name that is
// not found is passed over.
const char* const kSendControls[] = {"ButtonToFxOn", "LabelToFxLevel", "SliderToFxLevel", "ButtonToFxPre",
                                     "LabelSend"};
// Indexed by the insert number 0 to 5; setItems checks the number before it uses the table.
const char* const kInsertTitles[6] = {":/FX/Fx_bg_ttl_INSFX1", ":/FX/Fx_bg_ttl_INSFX2", ":/FX/Fx_bg_ttl_INSFX3",
                                      ":/FX/Fx_bg_ttl_INSFX4", ":/FX/Fx_bg_ttl_INSFX5", ":/FX/Fx_bg_ttl_INSFX6"};
const char* const kSendTitles[2] = {":/FX/Fx_bg_ttl_FX1", ":/FX/Fx_bg_ttl_FX2"};

JVariant fxWord()
{
    // The length counts the end zero: two letters and one more.
    return JVariant("FX", 3);
}

}  // namespace

// A view without a parameter tree at this point is bound later, in eventOpen. The addresses that
// depend on the effect kind are named there too, as the kind is not known yet.
View_SelChFx::View_SelChFx(UIWidgets::ViewInfo& info, QWidget* parent) : View_AbstractSelCh(info, parent)
{
    (void)bindAccess();
    (void)setLocalCollections(&m_modelCore, &FXAPI::getFxExpressionCollection());
    setObjectName(info.getViewName());
    TavrinWidgetFactory factory;
    (void)factory.create(this, kWidgets);
    // What a user may do differs from user to user, so a change of this index makes
    // modelValueChanged set the menu items anew.
    setParameterName(QStringLiteral("/StaticSetup/UserAccount/CurrentUserIndex"), SlotUser, false);
    (void)getContextMenu()->createItems(this, kMenu);
}

View_SelChFx::~View_SelChFx()
{
    (void)m_modelCore.finalize();
}

// Returns 0 once the access is bound, now or earlier, and kFail as long as there is no parameter
// tree. m_fxAccess is initialised first because m_modelCore is handed it.
unsigned int View_SelChFx::bindAccess()
{
    // Once, as soon as the view has its parameter tree.
    if (m_accessBound || modelDataCollection() == nullptr) {
        return m_accessBound ? 0 : kFail;
    }
    (void)m_fxAccess.initialize(modelDataCollection());
    (void)m_modelCore.initialize(m_fxAccess);
    m_accessBound = true;
    return 0;
}

// Tells whether the selected channel has the module this kind needs: a send to FX1 or FX2 for the
// first two kinds, its own insert or effect module for the other two. changeEffectType, setMeter
// and the menu checks give up when it is false.
bool View_SelChFx::isValidFxType() const
{
    const TavrinChInfo& channel = ChInfo();
    switch (m_fxKind) {
    case EffectType::KindFx1: return channel.hasFX1SendModule();
    case EffectType::KindFx2: return channel.hasFX2SendModule();
    case EffectType::KindInsert: return channel.hasInsFXModule();
    case EffectType::KindSend: return channel.hasFXModule();
    default: return false;
    }
}

// Gives the channel that stands for the effect, or an invalid one if the selected channel has no
// such module. For the FX1 and FX2 kinds that is the effect return, 0 or 2, because the selected
// channel merely sends to it. For the other kinds the selected channel is itself the effect's
// channel.
TavrinChInfo View_SelChFx::generateChInfo() const
{
    if (isValidFxType()) {
        if (m_fxKind == EffectType::KindFx1 || m_fxKind == EffectType::KindFx2) {
            return TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, m_fxKind == EffectType::KindFx1 ? 0 : 2, false);
        }
        return ChInfo();
    }
    return TavrinChInfo();
}

// Two channel ids share one effect, so the number is half the id: return 2 gives effect 1, and ids
// 6 and 7 both give 3. An invalid channel gives 0 like the first effect does, so a caller that
// must tell them apart tests the channel itself.
unsigned int View_SelChFx::fxNumber() const
{
    const TavrinChInfo channel = generateChInfo();
    return channel.isValid() ? unsigned(channel.getId()) / 2u : 0u;
}

// Reads the plugin name afresh, so the result can be newer than m_fxType, which is the type the
// panel was last built for. Without the parameter it is NoType.
EffectType::TypeEnum View_SelChFx::fxType() const
{
    if (modelData(SlotPluginName) == nullptr) {
        return EffectType::NoType;
    }
    const JVariant name = modelValue(SlotPluginName);
    return EffectType::getEffectType(QString::fromUtf8(name.toString()));
}

// Gives the text for one address mark. An insert on channel id 6 yields InsFX:3 for #SEL_FX but
// StMix:6 for #SEL_RSAFE_FXTYPE, and the FX2 kind, with id 2, yields FX:1 and FxRtnChannel:2. Mind
// which marks take the full id and which take its half.
QString View_SelChFx::replacement(const char* placeholder) const
{
    const TavrinChInfo channel = generateChInfo();
    const unsigned int id = channel.isValid() ? unsigned(channel.getId()) : 0u;
    const unsigned int n = id / 2u;
    const bool insert = m_fxKind == EffectType::KindInsert;
    const QString name = QLatin1String(placeholder);
    if (name == QLatin1String("#SEL_TOFX")) {
        return QStringLiteral("%1:%2").arg(QStringLiteral("ToFX")).arg(n);
    }
    if (name == QLatin1String("#SEL_FX")) {
        return QStringLiteral("%1:%2").arg(insert ? QStringLiteral("InsFX") : QStringLiteral("FX")).arg(n);
    }
    if (name == QLatin1String("#SEL_RSAFE_FXTYPE")) {
        return QStringLiteral("%1:%2").arg(insert ? QStringLiteral("StMix") : QStringLiteral("FxRtnChannel")).arg(id);
    }
    // Reached for #SEL_MSAFE_FXTYPE, the one mark not tested above. A mark newly added to the
    // caller's list would end up here too unless it gets its own test.
    return QStringLiteral("%1:%2").arg(insert ? QStringLiteral("InsFX") : QStringLiteral("FxRtnChannel"))
        .arg(insert ? n : id);
}

// The base class goes first, and its result stands unless a mark is replaced here. While the kind
// is outside 0 to 3 the marks stay in the address, since no effect can be named.
bool View_SelChFx::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    bool result = View_AbstractSelCh::evaluateParameterAddress(widget, address);
    if (m_fxKind < EffectType::KindFx1 || m_fxKind > EffectType::KindSend) {
        return result;
    }
    for (const char* placeholder : {"#SEL_TOFX", "#SEL_FX", "#SEL_RSAFE_FXTYPE", "#SEL_MSAFE_FXTYPE"}) {
        if (address.contains(QLatin1String(placeholder))) {
            // "#SEL_FX" is a prefix of neither longer name, so the order is free.
            address.replace(QLatin1String(placeholder), replacement(placeholder));
            result = true;
        }
    }
    return result;
}

jerr_t View_SelChFx::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSelCh::eventOpen(rect, options);
    if (UIWidgets::isError(result)) {
        return result;
    }
    // A refused option leaves m_fxKind as it was and ends the opening before any address is named.
    if (!fxKindOption(options, m_fxKind)) {
        return UIWidgets::ERR_CORRUPTED_DATA;
    }
    (void)bindAccess();
    // The marks in these addresses depend on m_fxKind, so the slots are named after the kind is
    // set, and again at each opening because the kind can differ.
    setParameterName(QStringLiteral("/FX/#SEL_FX/Param:0/PluginName:0"), SlotPluginName, false);
    setParameterName(QStringLiteral("/FX/#SEL_FX/Param:0/LibraryName:0"), SlotLibraryName, false);
    setParameterName(QStringLiteral("/Setup/RecallSafe:0/ZQ:0/#SEL_RSAFE_FXTYPE/SafeOn:0"), SlotSafeOn, false);
    setParameterName(QStringLiteral("/Setup/RecallSafe:0/ZQ:0/#SEL_RSAFE_FXTYPE/Target:0"), SlotSafeTarget, false);
    return result;
}

// changeEffectType comes first because it deletes and rebuilds the panel, and popPageState last
// because it sets page and focus on the new one. raiseWidget is called here as well, for the case
// that changeEffectType gave up early.
jerr_t View_SelChFx::eventRefresh()
{
    const jerr_t result = View_AbstractSelCh::eventRefresh();
    (void)changeEffectType(true);
    (void)setMeter();
    (void)setConditionMenu();
    raiseWidget();
    (void)popPageState();
    return result;
}

unsigned View_SelChFx::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    if (UIWidgets::isError(View_AbstractSelCh::modelValueChanged(slot, data))) {
        return kFail;
    }
    switch (slot) {
    // Slot 0 gets the full update. If the channel has no such effect, changeEffectType fails and
    // the rest is left alone.
    case 0:
        if (!UIWidgets::isError(changeEffectType(true))) {
            (void)setMeter();
            (void)setConditionMenu();
            (void)popPageState();
        }
        break;
    // A new type on the same channel needs a new panel, but not new output meters, as setMeter
    // looks only at kind and channel. The change can come from View_FxSelectType, which writes the
    // same parameter.
    case SlotPluginName:
        if (!UIWidgets::isError(changeEffectType(true))) {
            (void)popPageState();
        }
        break;
    case SlotLibraryName:
        (void)setLibraryName();
        break;
    // Both parameters decide the state of the button, so either change computes it again.
    case SlotSafeOn:
    case SlotSafeTarget:
        (void)setButtonRSafe();
        break;
    case SlotUser:
        (void)setConditionMenu();
        break;
    default:
        break;
    }
    return 0;
}

// Brings the panel in line with channel and plugin name. m_fxAccess is moved to the effect's slot
// before the rebuild, because m_modelCore, which serves the view as a local collection, works
// through it. On failure the old panel stays. With force false a panel of the same type is kept
// and only its texts, states and meters are updated.
unsigned int View_SelChFx::changeEffectType(bool force)
{
    if (!isValidFxType()) {
        return kFail;
    }
    const EffectType::TypeEnum type = fxType();
    const TavrinChInfo channel = generateChInfo();
    if (!channel.isValid()) {
        return kFail;
    }
    (void)m_fxAccess.changeFxId(m_fxKind == EffectType::KindInsert, fxNumber());
    if (force || type != m_fxType) {
        m_fxType = type;
        (void)reConstructWidget();
        // The search covers the whole view, including the level label and slider that outlive the
        // panel. Without the unique connection those would gain one more call of chanedFocus at
        // every rebuild.
        for (Widget_FocusableLabel* label : findChildren<Widget_FocusableLabel*>()) {
            connect(label, &UIWidgets::PAWidget::delegateFocusEvent, this, &View_SelChFx::chanedFocus,
                    Qt::UniqueConnection);
        }
        for (UIWidgets::PASlider2* slider : findChildren<UIWidgets::PASlider2*>()) {
            connect(slider, &UIWidgets::PAWidget::delegateFocusEvent, this, &View_SelChFx::chanedFocus,
                    Qt::UniqueConnection);
        }
    }
    (void)setItems();
    (void)setButtonRSafe();
    // A widget created later lies above its siblings, so after a rebuild the fixed controls have
    // to be brought back over the panel.
    raiseWidget();
    (void)setMBCompMeter();
    return 0;
}

unsigned int View_SelChFx::reConstructWidget()
{
    // m_rSafe points into the old panel and is cleared along with it. If a step below fails both
    // stay null, which setButtonRSafe, setLibraryName and setMBCompMeter test for.
    delete m_widgetFx;
    m_widgetFx = nullptr;
    m_rSafe = nullptr;
    const TavrinChInfo channel = generateChInfo();
    if (!channel.isValid()) {
        return kFail;
    }
    Widget_Fx* widget =
        new (std::nothrow) Widget_Fx(this, m_fxType, 100, 10, 528, 420, m_fxKind, unsigned(channel.getId()), channel);
    if (widget == nullptr) {
        return kFail;
    }
    m_widgetFx = widget;
    // Widgets inside the panel are found by name and connected only if the panel has them. These
    // connections end by themselves when the panel is deleted.
    if (UIWidgets::PAButton* type = widget->findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonEffectType"))) {
        connect(type, &UIWidgets::PAButton::released, this, &View_SelChFx::releaseEffectType);
    }
    connect(widget, &Widget_Fx::pageChanged, this, &View_SelChFx::pageChanged);
    widget->setEnabled(true);
    (void)widget->refreshAddress(true);
    widget->show();
    // Kept for setButtonRSafe, which changeEffectType calls right after the rebuild.
    m_rSafe = widget->findChild<UIWidgets::PAButton*>(QStringLiteral("RSafe"));
    if (UIWidgets::PAButton* launch = widget->findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonLaunchRSafe"))) {
        connect(launch, &UIWidgets::PAButton::released, this, &View_SelChFx::releaseRSafeOn);
        connect(launch, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChFx::paintRecallSafeButton);
    }
    if (UIWidgets::PABase* top = widget->findChild<UIWidgets::PABase*>(QStringLiteral("BaseTop"))) {
        connect(top, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChFx::paintBaseTop);
    }
    return 0;
}

// Sets what the panel does not set by itself: title image, send controls, library name and type
// name. For an insert or send kind without a valid channel it stops after the title.
unsigned int View_SelChFx::setItems()
{
    const TavrinChInfo channel = generateChInfo();
    const unsigned int n = fxNumber();
    if (UIWidgets::PABase* title = findChild<UIWidgets::PABase*>(QStringLiteral("BaseFXType"))) {
        const char* image = nullptr;
        if (m_fxKind == EffectType::KindFx1 || m_fxKind == EffectType::KindFx2) {
            // Kinds 0 and 1 are themselves the index into the two titles, while the others use the
            // effect number, checked against the size of its table. With no match the state is set
            // to no image, so that the last title does not remain.
            image = kSendTitles[m_fxKind];
        } else if (m_fxKind == EffectType::KindInsert && n <= 5) {
            image = kInsertTitles[n];
        } else if (m_fxKind == EffectType::KindSend && n <= 1) {
            image = kSendTitles[n];
        }
        (void)title->addState(JVariant(0), image != nullptr ? UIWidgets::PaintStateInfo::Image
                                                            : UIWidgets::PaintStateInfo::None,
                              image);
        title->update();
    }
    if ((m_fxKind == EffectType::KindInsert || m_fxKind == EffectType::KindSend) && !channel.isValid()) {
        return kFail;
    }
    // Only the FX1 and FX2 kinds look at an effect through a send of the selected channel;
    // elsewhere there is no send level to show. _setDefaultFocus relies on the slider being hidden
    // then.
    const bool send = m_fxKind == EffectType::KindFx1 || m_fxKind == EffectType::KindFx2;
    for (const char* name : kSendControls) {
        if (QWidget* control = findChild<QWidget*>(QLatin1String(name))) {
            control->setVisible(send);
        }
    }
    (void)setLibraryName();
    if (m_widgetFx != nullptr) {
        if (UIWidgets::PALabel* typeName = m_widgetFx->findChild<UIWidgets::PALabel*>(QStringLiteral("TypeName"))) {
            typeName->setTitle(EffectType::getEffectName(m_fxType));
            typeName->update();
        }
    }
    return 0;
}

// Changes one name for display only; the stored name is not touched, and other names come back as
// they are.
QString View_SelChFx::libraryNameText(const QString& stored)
{
    return stored == QLatin1String("SingleDelay") ? QStringLiteral("OutputDelay") : stored;
}

unsigned int View_SelChFx::setLibraryName()
{
    UIWidgets::PALabel* label =
        m_widgetFx != nullptr ? m_widgetFx->findChild<UIWidgets::PALabel*>(QStringLiteral("LibraryName")) : nullptr;
    if (label == nullptr || modelData(SlotLibraryName) == nullptr) {
        return kFail;
    }
    const QString text = libraryNameText(QString::fromUtf8(modelValue(SlotLibraryName).toString()));
    // The name is cut to the label's width, ending in two dots, so a long one does not run over
    // the edge.
    label->setTitle(UIWidgets::DrawHelper::elidedText(text, 12, label->width(), QStringLiteral("..")));
    label->update();
    return 0;
}

// Safe must be on, and the target must be 0 or have the bit of value 8 set. With safe on, target
// 12 counts, since 12 contains 8, and target 4 does not; with safe off no target counts.
bool View_SelChFx::isRecallSafeOn(unsigned int safeOn, unsigned int target)
{
    return safeOn != 0 && (target == 0 || (target & 8u) != 0);
}

// The button only displays the two parameters, so its state is worked out here and not bound to
// one of them.
unsigned int View_SelChFx::setButtonRSafe()
{
    if (m_rSafe == nullptr) {
        return kFail;
    }
    const bool on = isRecallSafeOn(modelValueUInt(SlotSafeOn), modelValueUInt(SlotSafeTarget));
    return m_rSafe->changeState(on ? 1 : 0, true);
}

void View_SelChFx::raiseWidget()
{
    for (const char* name : {"ButtonFxOn", "ButtonCue", "LabelToFxLevel"}) {
        if (QWidget* widget = findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
            widget->raise();
        }
    }
}

// Points the two output meters at the left and right channel of the effect. The FX1 kind takes 0
// and 1, the FX2 kind 2 and 3, and an insert on channel id 6 takes 6 and 7 from a source of its
// own.
unsigned int View_SelChFx::setMeter()
{
    if (!isValidFxType()) {
        return kFail;
    }
    unsigned int kind = 2;
    unsigned int point = 4;
    unsigned int first = 0;
    // Halving here and doubling below drops the lowest bit, so id 7 leads to 6 as the left side
    // just as id 6 does.
    const unsigned int selected = unsigned(ChInfo().getId()) / 2u;
    switch (m_fxKind) {
    case EffectType::KindFx2: first = 2; break;
    case EffectType::KindInsert:
        kind = 6;
        point = 23;
        first = 2 * selected;
        break;
    case EffectType::KindSend: first = 2 * selected; break;
    default: break;
    }
    const char* const names[2] = {"MeterL", "MeterR"};
    for (unsigned int side = 0; side < 2; ++side) {
        // The search is limited to direct children, so a meter of the same name inside the panel
        // is not picked up by mistake.
        if (Widget_Meter* meter = findChild<Widget_Meter*>(QLatin1String(names[side]), Qt::FindDirectChildrenOnly)) {
            (void)meter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(kind, point, int(first + side)));
        }
    }
    return 0;
}

// Points the three band meters of the panel at the right unit. Units 0 and 1 belong to the two FX
// and the inserts follow, so insert 0 is unit 2 and insert 5 is unit 7.
unsigned int View_SelChFx::setMBCompMeter()
{
    if (m_widgetFx == nullptr) {
        return kFail;
    }
    const unsigned int n = fxNumber();
    unsigned int unit = 0;
    switch (m_fxKind) {
    case EffectType::KindFx2: unit = 1; break;
    case EffectType::KindInsert: unit = n <= 5 ? n + 2 : 0; break;
    case EffectType::KindSend: unit = n != 0 ? 1 : 0; break;
    default: break;
    }
    const char* const names[3] = {"MeterRackMCompLo", "MeterRackMCompMid", "MeterRackMCompHi"};
    // A panel without these meters is normal; each one is looked up and passed over if missing.
    // The band is added to the first accessor argument, giving 11, 12 and 13.
    for (unsigned int band = 0; band < 3; ++band) {
        if (Widget_Meter* meter = m_widgetFx->findChild<Widget_Meter*>(QLatin1String(names[band]))) {
            (void)meter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(11 + band, 0, int(unit)));
        }
    }
    return 0;
}

// Makes the prefix of the view memory keys, such as _FXIns3_ for an insert on channel id 6. The
// FX2 kind and a send view on channel id 2 both give _FXSnd1_, so they share the remembered page
// and focus. Empty for an invalid channel, which stops saving and restoring.
QString View_SelChFx::genBaseKeyName() const
{
    const TavrinChInfo channel = generateChInfo();
    if (!channel.isValid()) {
        return QString();
    }
    const QString base = m_fxKind == EffectType::KindInsert ? QStringLiteral("_FXIns%0_") : QStringLiteral("_FXSnd%0_");
    return base.arg(unsigned(channel.getId()) / 2u);
}

// Saves under the name of whatever widget has the focus; if that is not a PAWidget, or nothing has
// the focus, nothing is saved.
unsigned int View_SelChFx::pushPageState()
{
    UIWidgets::PAWidget* widget = qobject_cast<UIWidgets::PAWidget*>(QApplication::focusWidget());
    return widget != nullptr ? pushPageState(widget->objectName()) : kFail;
}

// The three values belong together: popPageState uses them only if all are present, so nothing is
// written unless panel, key and focus name are all there.
unsigned int View_SelChFx::pushPageState(const QString& focusName)
{
    const QString base = genBaseKeyName();
    if (m_widgetFx == nullptr || base.isEmpty() || focusName.isEmpty()) {
        return kFail;
    }
    viewInfo().setViewMemory(base + QStringLiteral("FxType"), QVariant::fromValue(fxType()));
    viewInfo().setViewMemory(base + QStringLiteral("Page"), m_widgetFx->getCurrentPage());
    viewInfo().setViewMemory(base + QStringLiteral("FocusName"), focusName);
    return 0;
}

// Restores the remembered page and focus of this effect, or else page 0 with the default focus. It
// does nothing while another view has the focus, so an update in the background does not take it
// away.
unsigned int View_SelChFx::popPageState()
{
    if (m_widgetFx == nullptr || !isCurrentFocusedView()) {
        return kFail;
    }
    const QString base = genBaseKeyName();
    if (!base.isEmpty()) {
        // All three are read before the page is set, because a page change reported by the panel
        // leads to pushPageState, which writes the same keys.
        const QVariant type = viewInfo().getViewMemory(base + QStringLiteral("FxType"));
        const QVariant page = viewInfo().getViewMemory(base + QStringLiteral("Page"));
        const QVariant focus = viewInfo().getViewMemory(base + QStringLiteral("FocusName"));
        // The type has to match, since page and widget name of another type would mean nothing on
        // the panel now shown.
        if (type.isValid() && page.isValid() && focus.isValid() && type.value<EffectType::TypeEnum>() == fxType()) {
            (void)m_widgetFx->setPage(page.toUInt());
            UIWidgets::PAWidget* target = findChild<UIWidgets::PAWidget*>(focus.toString());
            // A widget that is gone or hidden cannot take the focus usefully, so the code falls
            // through to the default.
            if (target != nullptr && target->isVisible()) {
                target->setFocus(Qt::OtherFocusReason);
                return 0;
            }
        }
    }
    (void)m_widgetFx->setPage(0);
    return _setDefaultFocus();
}

// Prefers the send level slider, which setItems shows only for the FX1 and FX2 kinds; otherwise
// the panel chooses one of its own sliders. Fails when there is no panel to ask.
unsigned int View_SelChFx::_setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    UIWidgets::PASlider2* level = findChild<UIWidgets::PASlider2*>(QStringLiteral("SliderToFxLevel"));
    if (level != nullptr && level->isVisible()) {
        level->setFocus(Qt::OtherFocusReason);
        return 0;
    }
    return m_widgetFx != nullptr ? m_widgetFx->setFocusToSliderInLeftTopOnTab() : kFail;
}

unsigned int View_SelChFx::setDefaultFocus()
{
    return popPageState();
}

unsigned int View_SelChFx::updateFocus(QWidget&)
{
    return popPageState();
}

// The type pop-up counts as this view having the focus. So when a type is chosen there and the
// panel is rebuilt behind it, popPageState still sets page and focus on the new panel.
bool View_SelChFx::isCurrentFocusedView() const
{
    if (View_AbstractSelCh::isCurrentFocusedView()) {
        return true;
    }
    TavrinGUISystem* hub = tavrinGUISystem();
    const TavrinView* focus = hub != nullptr ? hub->getFocusedView() : nullptr;
    return focus != nullptr && focus->viewInfo().getViewName() == QLatin1String("View_FxSelectType");
}

// Remembers the widget as soon as it gains the focus, so the state is saved before a rebuild can
// delete it. The event is left unconsumed, and the widget handles it as usual.
void View_SelChFx::chanedFocus(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed)
{
    returnConsumed = false;
    if (event.type() == QEvent::FocusIn) {
        (void)pushPageState(widget.objectName());
    }
}

// Without this test a page change on a view in the background would save the focus of some widget
// outside it.
void View_SelChFx::pageChanged()
{
    if (isCurrentFocusedView()) {
        (void)pushPageState();
    }
}

// When the arrow could not be painted, the flag is cleared so that the normal painting is not held
// back.
void View_SelChFx::paintRecallSafeButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (!looks::paintJumpArrow(widget, QPoint(13, 11), ":/Common/Button/bt_jump_off",
                               ":/Common/Button/bt_jump_off_handled")) {
        returnConsumed = false;
    }
}

// Replaces the painting of the panel's top. Types with a tempo get a dividing line at x 442, drawn
// after the background so that it stays visible.
void View_SelChFx::paintBaseTop(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    QPainter painter(&widget);
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/FX/Fx_bg_top")));
    if (Widget_Fx::isTempoType(m_fxType)) {
        painter.setPen(QPen(QColor(QStringLiteral("#8e8e8e")), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(442, 9, 442, 86);
    }
    returnConsumed = true;
}

// Opens the type pop-up for this effect. It passes the effect's channel, not the selected one: for
// the FX2 kind that is kind 1, number 1 and the return with id 2, which the pop-up checks against
// each other.
void View_SelChFx::releaseEffectType(UIWidgets::PAButton*)
{
    const TavrinChInfo channel = generateChInfo();
    if (!isValidFxType() || !channel.isValid()) {
        return;
    }
    // Rights are checked before opening, so a user who may not change the effect gets the warning
    // instead of a list of types.
    TavrinUserLevelFacade rights;
    if (!rights.isPermitted(channel, CHANNEL_USER_LEVEL_FX_GEQ)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_FxKind"), int(m_fxKind));
    options.insert(QStringLiteral("_FxType"), int(fxType()));
    options.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(channel));
    options.insert(QStringLiteral("_FxId"), fxNumber());
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_FxSelectType"), options, true);
}

// Hands over the effect's channel, so from an FX1 or FX2 view the settings open for the effect
// return and not for the selected channel.
void View_SelChFx::releaseRSafeOn(UIWidgets::PAButton*)
{
    const TavrinChInfo channel = generateChInfo();
    if (!isValidFxType() || !channel.isValid()) {
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(channel));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingRecallSafe"), options, true);
}

// A send view is titled by its effect number, so it carries the same title as the matching FX1 or
// FX2 view. For an unknown kind the title is left as it was.
unsigned int View_SelChFx::getBookmarkTitle(QString& title) const
{
    switch (m_fxKind) {
    case EffectType::KindFx1: title = QStringLiteral("FX1"); return 0;
    case EffectType::KindFx2: title = QStringLiteral("FX2"); return 0;
    case EffectType::KindInsert: title = QStringLiteral("INS FX"); return 0;
    case EffectType::KindSend: title = fxNumber() == 0 ? QStringLiteral("FX1") : QStringLiteral("FX2"); return 0;
    default: return kFail;
    }
}

unsigned int View_SelChFx::getBookmarkOptions(QMap<QString, QVariant>& options) const
{
    // The kind is the one option of its own that eventOpen insists on, so without it a bookmark
    // could not open the view again.
    options.insert(QStringLiteral("_FxKind"), unsigned(m_fxKind));
    return 0;
}

unsigned int View_SelChFx::getModuleType() const
{
    // The kind is tested before it is used as an index, because it can be outside the table until
    // eventOpen has accepted one.
    return m_fxKind >= EffectType::KindFx1 && m_fxKind <= EffectType::KindSend ? kModuleTypes[m_fxKind] : 8u;
}

// Copy, paste, compare and default of the effect through the copy buffer.

unsigned int View_SelChFx::setMenuItemEnable(MenuIndexEnum index, bool bEnable)
{
    TavrinContextMenuItem* item = getContextMenu()->getItem(index);
    return item != nullptr ? item->setEnable(bEnable) : kFail;
}

// Copying changes nothing in the effect, so only its existence is asked for and not the user's
// rights.
bool View_SelChFx::enableCopy()
{
    return isValidFxType();
}

// The buffer must hold an effect, not some other copied part, and must also suit this channel.
// Paste and compare differ only in which question is put to the buffer.
bool View_SelChFx::bufferFits(bool compare) const
{
    const TavrinChInfo channel = generateChInfo();
    return isValidFxType() && channel.isValid() &&
           TavrinCopyBuffer::bufferedType(nullptr) == TavrinCopyBuffer::COPY_FX &&
           (compare ? TavrinCopyBuffer::canCompareCh(channel) : TavrinCopyBuffer::canPasteCh(channel));
}

bool View_SelChFx::enablePaste()
{
    return bufferFits(false);
}

bool View_SelChFx::enableCompare()
{
    return bufferFits(true);
}

// Needs the same right as changing the type, because the defaults overwrite the effect.
bool View_SelChFx::enableDefault()
{
    const TavrinChInfo channel = generateChInfo();
    TavrinUserLevelFacade rights;
    return isValidFxType() && channel.isValid() && rights.isPermitted(channel, CHANNEL_USER_LEVEL_FX_GEQ);
}

// Works out all four items again. It has to run after whatever can change an answer: another
// channel, another user or a fresh copy.
unsigned int View_SelChFx::setConditionMenu()
{
    (void)setMenuItemEnable(MENU_COPY, enableCopy());
    (void)setMenuItemEnable(MENU_PASTE, enablePaste());
    (void)setMenuItemEnable(MENU_DEFAULT, enableDefault());
    (void)setMenuItemEnable(MENU_COMPARE, enableCompare());
    return refreshContextMenu();
}

// Tests again although the menu greys out the item, since the call can also come from
// eventNotification. After a copy the menu is refreshed, because paste and compare may have become
// possible.
void View_SelChFx::menuCopy()
{
    if (!enableCopy()) {
        return;
    }
    if (UIWidgets::isError(TavrinCopyBuffer::copyCH(TavrinCopyBuffer::COPY_FX, generateChInfo()))) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_COPY", fxWord());
    (void)setConditionMenu();
}

// The pasted effect can be of another type, so the panel is rebuilt at once. After a failure a
// warning is shown and the panel stays as it is.
void View_SelChFx::menuPaste()
{
    if (!enablePaste()) {
        return;
    }
    if (UIWidgets::isError(TavrinCopyBuffer::pasteCH(generateChInfo()))) {
        (void)WMSG::requestWarningMessage("WMID_MENU_NO_COPY_BUFFER");
        return;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_PASTE", fxWord());
    (void)changeEffectType(true);
}

// Comparing can change the effect's type like a paste does, hence the same forced rebuild.
void View_SelChFx::menuCompare()
{
    if (!enableCompare()) {
        return;
    }
    if (UIWidgets::isError(TavrinCopyBuffer::compareCH(generateChInfo()))) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_COMPARE", fxWord());
    (void)changeEffectType(true);
}

// Resets nothing itself: it opens the confirmation view and tells it the channel, the kind of copy
// and the name of the view that asks.
void View_SelChFx::menuDefault()
{
    if (!enableDefault()) {
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ViewName"), QStringLiteral("View_SelChFx"));
    options.insert(QStringLiteral("_ChInfoData"), generateChInfo().toData());
    options.insert(QStringLiteral("_CopyType"), static_cast<int>(TavrinCopyBuffer::COPY_FX));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmReturnDefaultChSetting"), options, true);
}

// Only copy and paste can be started by notification here; any other command is left to what the
// base class has done with it.
jerr_t View_SelChFx::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSelCh::eventNotification(options);
    const QString command = menuCommandOf(options);
    if (command == QLatin1String("_Copy")) {
        menuCopy();
    } else if (command == QLatin1String("_Paste")) {
        menuPaste();
    }
    return result;
}

// Stands in for a channel that has nothing to show; it has no widgets or parameters of its own.
View_SelChEmpty::View_SelChEmpty(UIWidgets::ViewInfo& info, QWidget* parent) : View_AbstractSelCh(info, parent)
{
    setObjectName(QStringLiteral("View_SelChEmpty"));
}

// The whole area is filled with black first, so nothing painted earlier shows through behind the
// text.
void View_SelChEmpty::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    (void)UIWidgets::DrawHelper::drawText(painter, rect(), QStringLiteral("This Channel has nothing to show."), 12,
                                          QColor(QStringLiteral("#b4b4b4")), Qt::AlignHCenter | Qt::AlignVCenter, 0,
                                          nullptr);
}

}  // namespace TAVRIN
