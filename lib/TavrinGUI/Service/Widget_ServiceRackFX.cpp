/*
 * Shows the effect editor of one rack beside a meter strip and a cue key, and replaces the editor
 * when the rack's effect type changes. The constructor prepares the access and core objects,
 * builds the frame from a row table and creates the first editor through changeEffectType. It then
 * binds the effect's name as parameter 0. Later changes of that name arrive in modelValueChanged,
 * which calls changeEffectType; only a type different from m_type leads on to reConstructWidget.
 */
#include "TavrinGUI/Service/Widget_ServiceRackFX.h"

#include "Expression/ExpressionCollection.h"
#include "FxAPI/fxapi_FxParamInfo.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Effect/Widget_Fx.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

const UIWidgets::PAImageStateData kRackFxBase = looks::base(1, "#353535");
const UIWidgets::PAImageStateData kRackMeterBase = looks::base(1, "#484848");
const UIWidgets::PAButtonData kRackCue = looks::button(
    UIWidgets::PAButton::Toggle, true, "ON",
    looks::state(0, 0, "#ffffff", 3, ":/Common/button/btA_off", ":/Common/button/btA_off_handled"),
    looks::state(1, 0, "#3d3d3d", 3, ":/Common/button/btA_on", ":/Common/button/btA_on_handled"));
// Both bases are looked up by name later, so the names must match those lookups. BaseFX ends at x
// 78 + 516 = 594, exactly where BaseMeter begins.
const F::WidgetData kRackRows[] = {
    // The editor's own size: its Sync key reaches x 513 and its page keys
    // y 413, which a box of 500 x 380 cut.
    F::baseRow("BaseFX", 0, {78, 0, 516, 412}, F::ROW_OPAQUE, &kRackFxBase),
    F::baseRow("BaseMeter", 0, {594, 90, 49, 262}, F::ROW_OPAQUE, &kRackMeterBase),
    F::buttonRow(nullptr, 0, {589, 364, 58, 36}, "/Volatile/Cue:0/#SEL_FX/On:0", nullptr,
                 F::ROW_CLICKABLE | F::ROW_OPAQUE, &kRackCue),
    F::endRow()};
const F::MeterData kRackMeter = {Qt::Vertical, false, 30, 0, 2, 4, 0, 1, "#B5E61D", 1, "#003030", 0};
// The positions are relative to BaseMeter, which is passed as the parent. The two bars are 7 wide
// and start at 14 and 24, which leaves a gap of 3.
const F::WidgetData kRackMeterRows[] = {F::meterRow(nullptr, 0, {14, 46, 7, 204}, F::ROW_OPAQUE, &kRackMeter),
                                        F::meterRow(nullptr, 0, {24, 46, 7, 204}, F::ROW_OPAQUE, &kRackMeter),
                                        F::endRow()};

}  // namespace

// Types other than 8 and 11 give KindNone, and the constructor then selects no effect in m_access.
EffectType::KindEnum Widget_ServiceRackFX::fxKindFromModuleType(ModuleType type)
{
    return type == ModuleType(8) ? EffectType::KindSend : type == ModuleType(11) ? EffectType::KindInsert
                                                                                 : EffectType::KindNone;
}

// m_type starts at TypeNum rather than NoType, so the first changeEffectType call builds an editor
// even when the effect's name cannot be read.
Widget_ServiceRackFX::Widget_ServiceRackFX(QWidget* parent, ModuleType type, unsigned int number)
    : UIWidgets::PAWidget(parent),
      m_kind(fxKindFromModuleType(type)),
      m_number(number),
      m_type(EffectType::TypeNum),
      m_editor(nullptr),
      m_rebuilds(0)
{
    (void)m_access.initialize(modelDataCollection());
    (void)m_core.initialize(m_access);
    (void)setLocalCollections(&m_core, &FXAPI::getFxExpressionCollection());
    if (m_kind == EffectType::KindInsert) {
        (void)m_access.changeFxId(true, number);
    } else if (m_kind == EffectType::KindSend) {
        (void)m_access.changeFxId(false, number);
    }
    setObjectName(QStringLiteral("Widget_ServiceRackFX"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kRackRows);
    (void)changeEffectType(true);
    if (UIWidgets::PAWidget* meters = findChild<UIWidgets::PAWidget*>(QStringLiteral("BaseMeter"))) {
        (void)factory.create(meters, kRackMeterRows);
    }
    QString address;
    // A result of 0 means success. The name is bound at index 0, the only index modelValueChanged
    // reacts to.
    if (EffectType::generateEffectNameAddress(m_kind, m_number, address) == 0) {
        setParameterName(address, 0, true);
    }
}

Widget_ServiceRackFX::~Widget_ServiceRackFX()
{
    // Deleted by hand because Qt would remove the child only in the base class destructor, after
    // m_core has been finalised and destroyed along with m_access.
    delete m_editor;
    m_editor = nullptr;
    (void)m_core.finalize();
}

// Derives the type from the effect's name in the model. A missing address or an unreadable value
// gives NoType, so the caller needs no error path.
EffectType::TypeEnum Widget_ServiceRackFX::currentFxType(EffectType::KindEnum kind) const
{
    QString address;
    if (EffectType::generateEffectNameAddress(kind, m_number, address) != 0) {
        return EffectType::NoType;
    }
    ModelFramework::TempModelData name;
    if (modelData(name, address) != 0 || !name.isValid()) {
        return EffectType::NoType;
    }
    // Kept in a variable so that the text obtained from it remains usable in the conversion below.
    const JVariant value = name.value(false, nullptr, nullptr);
    const char* text = value.toString(nullptr);
    return EffectType::getEffectType(QString::fromUtf8(text != nullptr ? text : ""));
}

unsigned int Widget_ServiceRackFX::changeEffectType(bool show)
{
    const EffectType::TypeEnum now = currentFxType(m_kind);
    // A notification that leaves the type unchanged keeps the present editor and whatever state it
    // holds.
    if (now != m_type) {
        m_type = now;
        (void)reConstructWidget(show);
    }
    return 0;
}

// The old editor goes first and the pointer is cleared, so m_editor is null and never stale if the
// base is missing or the allocation fails.
unsigned int Widget_ServiceRackFX::reConstructWidget(bool show)
{
    delete m_editor;
    m_editor = nullptr;
    UIWidgets::PAWidget* base = findChild<UIWidgets::PAWidget*>(QStringLiteral("BaseFX"));
    if (base == nullptr) {
        return 0;
    }
    m_editor = new (std::nothrow) Widget_Fx(base, m_type, 0, 0, base->width(), base->height(),
                                            EffectType::KindEnum(0), 0, TavrinChInfo(-1, -1, false));
    // Counts attempts to build an editor, including one whose allocation failed.
    ++m_rebuilds;
    if (m_editor != nullptr) {
        // The type button of the editor opens the selection for this rack.
        if (UIWidgets::PAButton* type = m_editor->findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonEffectType"))) {
            // Connected anew on every rebuild, because deleting the old editor also removed its
            // button and that connection.
            connect(type, &UIWidgets::PAButton::released, this, &Widget_ServiceRackFX::selectedEffectType);
        }
        // Its recall-safe arrow drawn where the effect page draws it, clear
        // of the "R Safe" caption it would otherwise lie on.
        if (UIWidgets::PAButton* launch = m_editor->findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonLaunchRSafe"))) {
            connect(launch, &UIWidgets::PAWidget::delegatePaintEvent, this,
                    [](UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed) {
                        if (!looks::paintJumpArrow(widget, QPoint(13, 11), ":/Common/Button/bt_jump_off",
                                                   ":/Common/Button/bt_jump_off_handled")) {
                            // When the arrow could not be drawn, the event is left unconsumed so
                            // the button's own painting can take over.
                            returnConsumed = false;
                        }
                    });
        }
        if (show) {
            m_editor->setEnabled(true);
            // Needed because Qt keeps a child hidden when it is added to a parent that is already
            // visible.
            m_editor->show();
        }
    }
    return 0;
}

unsigned Widget_ServiceRackFX::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    if (index != 0) {
        return 0;
    }
    (void)UIWidgets::PAWidget::modelValueChanged(index, data);
    // The type is read again from the model through currentFxType; the data argument is not used
    // for it.
    return changeEffectType(true);
}

}  // namespace TAVRIN
