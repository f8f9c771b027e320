/*
 * Runs the assignment pop-up shared by keys, knobs and foot switch: three pickers for function,
 * first and second parameter, filled from a catalogue. eventRefresh matches the stored texts to
 * catalogue indices, and the picker slots change only the indices held here, so nothing reaches
 * the model before onDone writes what differs from the match. A choice in one picker resets those
 * to its right, whose titles depend on it. Alongside this, one picker at a time holds the focus,
 * marked by a pulsing bar that moves with it.
 */
#include "TavrinGUI/Setting/View_SettingUserDefinedCore.h"

#include <QMouseEvent>
#include <QPainter>

#include <new>

#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/UserDefined/Util_userDefinedCore.h"
#include "TavrinGUI/Widget_Picker.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

// The view's parameter numbers. The bank picks the stored assignment; the other four are its
// texts.
enum : unsigned int { BANK = 1, FUNCTION = 2, PARAMETER1 = 3, PARAMETER2 = 4, OPTION = 5 };
const unsigned int kTitleTag = 1;
// Shared by the three column titles: the tag selects them for wiring in the constructor, and
// mouseTitle tells them apart by object name.
const unsigned int kColumnTitleTag = 2;
const unsigned int kKnobCategory = 8;
// Every catalogue's functions lie within the longest one's.
const int kLongestCatalogue = 18;
const char* const kPickerNames[3] = {"PickerFunc", "PickerParam1", "PickerParam2"};
// The pickers stand 257 apart and are 280 high, room for seven cells of 40.
const QRect kPickerRects[3] = {QRect(46, 130, 200, 280), QRect(303, 130, 200, 280), QRect(560, 130, 200, 280)};
const QSize kCellSize(200, 40);
const char* const kColumnTitles[3] = {"TitleFunc", "TitleParam1", "TitleParam2"};

typedef TavrinWidgetFactory F;
const uint32_t C = F::ROW_CLICKABLE;
const UIWidgets::PALabelData kTitle = looks::label(false, 0, "white", looks::ALIGN_CENTRE, "A", 1, "transparent");
const UIWidgets::PALabelData kFuncTitle =
    looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nFunction", 1, "transparent");
const UIWidgets::PALabelData kParam1Title =
    looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nParameter 1", 1, "transparent");
const UIWidgets::PALabelData kParam2Title =
    looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nParameter 2", 1, "transparent");
// The rectangle is passed as F::Rect({...}) because the preprocessor splits arguments at commas
// inside bare braces but not inside parentheses.
#define UD_POPUP_ROWS(rect, flags)                                                                                \
    {                                                                                                             \
        F::labelRow(nullptr, kTitleTag, rect, nullptr, flags, &kTitle),                                           \
            F::labelRow("TitleFunc", kColumnTitleTag, {46, 65, 196, 61}, nullptr, C, &kFuncTitle),                \
            F::labelRow("TitleParam1", kColumnTitleTag, {301, 65, 196, 61}, nullptr, C, &kParam1Title),           \
            F::labelRow("TitleParam2", kColumnTitleTag, {559, 65, 196, 61}, nullptr, C, &kParam2Title), F::endRow() \
    }
const F::WidgetData kKeyRows[] = UD_POPUP_ROWS(F::Rect({363, 17, 73, 43}), 0);
const F::WidgetData kKnobRows[] = UD_POPUP_ROWS(F::Rect({364, 12, 72, 67}), C);
const F::WidgetData kFootSwitchRows[] = UD_POPUP_ROWS(F::Rect({364, 17, 72, 67}), C);
#undef UD_POPUP_ROWS

}  // namespace

const TavrinWidgetFactory::WidgetData* View_SettingUserDefinedCore::popupRows(PopupKind kind)
{
    // A kind that is neither key nor knob gets the foot switch rows. The tables are static, so the
    // pointer stays valid as long as the program runs.
    return kind == POPUP_KEY ? kKeyRows : kind == POPUP_KNOB ? kKnobRows : kFootSwitchRows;
}

View_SettingUserDefinedCore::View_SettingUserDefinedCore(UIWidgets::ViewInfo& info, QWidget* parent,
                                                         Util_userDefinedCore& catalogue,
                                                         const TavrinWidgetFactory::WidgetData* rows,
                                                         int functionCount, unsigned int titleCount,
                                                         const char** titleImages)
    : View_AbstractIncoming(info, parent),
      m_catalogue(catalogue),
      m_functionCount(functionCount),
      m_titleCount(titleCount),
      m_titleImages(titleImages),
      m_index(0),
      m_pickers{nullptr, nullptr, nullptr},
      m_func(0),
      m_param1(0),
      m_param2(0),
      m_matched{0, 0, 0},
      m_focusBar(nullptr),
      m_pulse(2000, this)
{
    // The view filters its own events too, so a press on the view itself passes through
    // eventFilter.
    installEventFilter(this);
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_ud_picker_blank"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, rows);

    void (View_SettingUserDefinedCore::*handlers[3])(int32_t) = {&View_SettingUserDefinedCore::selectedPickerFunc,
                                                              &View_SettingUserDefinedCore::selectedPickerParam1,
                                                              &View_SettingUserDefinedCore::selectedPickerParam2};
    // The parameter lists start out as those of function 0 and parameter 0, until eventRefresh
    // puts in the stored assignment. The first entry is null because the function titles come
    // straight from getTitleFunc.
    const UDTitleGetter getters[3] = {nullptr, m_catalogue.getFuncGetTitleParam1(0),
                                      m_catalogue.getFuncGetTitleParam2(0, 0)};
    for (unsigned int i = 0; i < 3; ++i) {
        m_pickers[i] = new (std::nothrow) Widget_Picker(this);
        // A picker that could not be created, or has no titles to show, is left out of
        // m_pickerList. Code using m_pickers therefore checks for null, while loops over the list
        // need no check.
        if (m_pickers[i] == nullptr || (i > 0 && getters[i] == nullptr)) {
            continue;
        }
        m_pickers[i]->setObjectName(QString::fromLatin1(kPickerNames[i]));
        const QStringList titles = i == 0 ? m_catalogue.getTitleFunc() : QStringList(getters[i](0));
        (void)m_pickers[i]->initialize(kPickerRects[i], kCellSize, titles, 0);
        connect(m_pickers[i], &Widget_Picker::selected, this, handlers[i]);
        connect(m_pickers[i], &UIWidgets::PAWidget::delegatePanelButtonEvent, this,
                &View_SettingUserDefinedCore::pickerPanelButton);
        m_pickerList.append(m_pickers[i]);
    }
    // Presses land on the table inside a picker, so the filter has to sit there for eventFilter to
    // notice them.
    for (Widget_Picker* picker : m_pickerList) {
        (void)picker->installEventFilterToTable(this);
    }
    m_focusBar = new (std::nothrow) UIWidgets::PAWidget(this);
    if (m_focusBar != nullptr) {
        m_focusBar->setObjectName(QStringLiteral("FocusBar"));
        m_focusBar->setClickable(false);
        // Drawn only over the focused picker, and then translucent.
        m_focusBar->setOpaquePaint(false);
        // The bar is raised above the picker; without this attribute it would catch presses meant
        // for the cells beneath.
        m_focusBar->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_focusBar->setGeometry(0, kFocusBarTop, 212, 18);
        connect(m_focusBar, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingUserDefinedCore::paintFocusBar);
    }
    m_pulse.setUpdateInterval(100);
    // Zero means endless repetition. With the sine curve the value climbs from 0 to 1 and falls
    // back within the 2000 ms, so the loop has no jump, and an interval of 100 ms gives about 20
    // steps a round.
    m_pulse.setLoopCount(0);
    m_pulse.setEasingCurve(QEasingCurve::SineCurve);
    connect(&m_pulse, &QTimeLine::valueChanged, this, [this] {
        if (m_focusBar != nullptr) {
            m_focusBar->update();
        }
    });
    // Comes after factory.create, as the title labels have to exist before they can be found.
    for (UIWidgets::PAWidget* widget : findChildren<UIWidgets::PAWidget*>()) {
        if (widget->tag() == kColumnTitleTag) {
            connect(widget, &UIWidgets::PAWidget::delegateMouseEvent, this, &View_SettingUserDefinedCore::mouseTitle);
        }
    }
}

View_SettingUserDefinedCore::~View_SettingUserDefinedCore()
{
    // Takes back the filters set in the constructor, so no table goes on calling a view that is
    // being destroyed.
    for (Widget_Picker* picker : m_pickerList) {
        (void)picker->removelEventFilterFromTable(this);
    }
    removeEventFilter(this);
}

bool View_SettingUserDefinedCore::replacePlaceholder(QString& address, const char* placeholder,
                                                     const char* pattern) const
{
    const QLatin1String mark(placeholder);
    // Changes the address in place: %1 becomes the current bank, or 0 without model data, and %2
    // the control's index. The result is false whether or not the placeholder was found, so it
    // can't serve to tell the two apart.
    if (address.contains(mark)) {
        const unsigned int bank = modelData(BANK) != nullptr ? modelValueUInt(BANK) : 0u;
        address.replace(mark, QString::fromLatin1(pattern).arg(bank).arg(m_index));
    }
    return false;
}

QString View_SettingUserDefinedCore::storedText(unsigned int index) const
{
    // A parameter without model data and a value without text both come back as an empty string,
    // so eventRefresh needs no special case for them.
    if (modelData(index) == nullptr) {
        return QString();
    }
    const JVariant value = modelValue(index);
    const char* text = value.toString();
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

unsigned int View_SettingUserDefinedCore::writeText(unsigned int index, const QString& text)
{
    // A parameter without model data counts as success, so onDone raises no warning for it.
    if (modelData(index) == nullptr) {
        return 0;
    }
    // Kept in a named variable because constData() points into it until the value has been
    // written.
    const QByteArray bytes = text.toLatin1();
    return setModelValue(JVariant(bytes.constData(), static_cast<unsigned int>(bytes.size())), index);
}

jerr_t View_SettingUserDefinedCore::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    setGeometry(rect);
    bool ok = false;
    const unsigned int index = options.value(QStringLiteral("_Index")).toUInt(&ok);
    // Without a readable index the pop-up works on control 0. The index is set before the base
    // class opens the view, since replacePlaceholder puts it into addresses.
    m_index = ok ? index : 0u;
    // Limits the index to the last title image: with six titles, 9 becomes 5. With no titles there
    // is no limit.
    if (m_titleCount > 0 && m_index >= m_titleCount) {
        m_index = m_titleCount - 1;
    }
    return View_AbstractIncoming::eventOpen(rect, options);
}

jerr_t View_SettingUserDefinedCore::eventRefresh()
{
    const jerr_t result = View_AbstractIncoming::eventRefresh();
    if (auto* title = qobject_cast<UIWidgets::PALabel*>(findChildByTag(kTitleTag, 0xFFFFFFFFu))) {
        if (m_index < m_titleCount) {
            title->setTitle(QString::fromLatin1(m_titleImages[m_index]));
            title->update();
        }
    }
    const QString f = storedText(FUNCTION);
    // Stays -1 if no catalogue text equals the stored one; the catalogue's check then decides, and
    // an index it refuses becomes 0.
    int func = -1;
    for (int i = 0; i < kLongestCatalogue; ++i) {
        if (m_catalogue.getMMSStringFunc(i) == f) {
            func = i;
            break;
        }
    }
    if (!m_catalogue.checkSelectedFuncValue(func)) {
        func = 0;
    }
    const QString p1 = storedText(PARAMETER1);
    int param1 = -1;
    if (UDTitleGetter getter = m_catalogue.getFuncGetTitleParam1(func)) {
        const int count = getter(func).size();
        for (int i = 0; i < count; ++i) {
            if (m_catalogue.getMMSStringParam1(func, i) == p1) {
                param1 = i;
                break;
            }
        }
    }
    // A first parameter that doesn't fit the function discards the function as well, so the
    // pickers show a valid pair instead of half of the stored one.
    if (!m_catalogue.checkSelectedParam1Value(func, param1)) {
        func = 0;
        param1 = 0;
    }
    int param2 = 0;
    // For a bookmark the second parameter is not looked up and its index stays 0.
    if (!m_catalogue.isBookmarkWithSelParam(f, p1)) {
        const QString p2 = Util_userDefinedCore::replacingParam2ByProduct(f, p1, storedText(PARAMETER2));
        param2 = -1;
        if (UDTitleGetter getter = m_catalogue.getFuncGetTitleParam2(func, param1)) {
            const int count = getter(param1).size();
            for (int i = 0; i < count; ++i) {
                if (m_catalogue.getMMSStringParam2(func, param1, i) == p2) {
                    param2 = i;
                    break;
                }
            }
        }
        // If the second parameter is refused, all three return to 0, for the same reason as above.
        if (!m_catalogue.checkSelectedParam2Value(func, param1, param2)) {
            param2 = 0;
            func = 0;
            param1 = 0;
        }
    }
    m_func = func;
    m_param1 = param1;
    m_param2 = param2;
    // Remembers what is shown after the fallbacks, not what was stored. An unknown text shown as
    // 0, 0, 0 thus counts as unchanged, and pressing done at once leaves it in the model.
    m_matched[0] = func;
    m_matched[1] = param1;
    m_matched[2] = param2;
    if (m_pickers[0] != nullptr) {
        (void)m_pickers[0]->setSelected(m_func, false);
    }
    // The lists are replaced from left to right: the first parameter's titles depend on the
    // function, the second's on both.
    if (UDTitleGetter getter = m_catalogue.getFuncGetTitleParam1(m_func)) {
        if (m_pickers[1] != nullptr) {
            (void)m_pickers[1]->replaceTitles(getter(m_func), m_param1);
        }
    }
    if (UDTitleGetter getter = m_catalogue.getFuncGetTitleParam2(m_func, m_param1)) {
        if (m_pickers[2] != nullptr) {
            (void)m_pickers[2]->replaceTitles(getter(m_param1), m_param2);
        }
    }
    return result;
}

void View_SettingUserDefinedCore::selectedPickerFunc(int32_t index)
{
    // An index the catalogue refuses leaves the choice and the other two pickers as they were.
    if (!m_catalogue.checkSelectedFuncValue(index)) {
        return;
    }
    m_func = index;
    // The parameters have to start again at 0, because an old index might lie beyond the new
    // function's shorter list or mean something else there.
    m_param1 = 0;
    m_param2 = 0;
    if (UDTitleGetter getter = m_catalogue.getFuncGetTitleParam1(index)) {
        if (m_pickers[1] != nullptr) {
            (void)m_pickers[1]->replaceTitles(getter(index), 0);
        }
    }
    if (UDTitleGetter getter = m_catalogue.getFuncGetTitleParam2(index, 0)) {
        if (m_pickers[2] != nullptr) {
            (void)m_pickers[2]->replaceTitles(getter(0), 0);
        }
    }
}

void View_SettingUserDefinedCore::selectedPickerParam1(int32_t index)
{
    if (!m_catalogue.checkSelectedParam1Value(m_func, index)) {
        return;
    }
    // The function stays and only the second parameter starts over, as its list depends on this
    // one.
    m_param1 = index;
    m_param2 = 0;
    if (UDTitleGetter getter = m_catalogue.getFuncGetTitleParam2(m_func, index)) {
        if (m_pickers[2] != nullptr) {
            (void)m_pickers[2]->replaceTitles(getter(0), 0);
        }
    }
}

void View_SettingUserDefinedCore::selectedPickerParam2(int32_t index)
{
    // The last column has nothing depending on it, so storing the index is enough.
    if (m_catalogue.checkSelectedParam2Value(m_func, m_param1, index)) {
        m_param2 = index;
    }
}

unsigned int View_SettingUserDefinedCore::onDone()
{
    // Only what moved away from the stored assignment is written: texts the
    // catalogue does not know, a bookmark and its channel stay unless the
    // function or its first parameter changed.
    const bool functionChanged = m_func != m_matched[0];
    // A change carries on to the right: with 3, 2, 1 matched and 3, 4, 0 chosen, the function is
    // not written, but both parameters are and the option is cleared.
    const bool param1Changed = functionChanged || m_param1 != m_matched[1];
    const bool param2Changed = param1Changed || m_param2 != m_matched[2];
    // Gathers just the top bit of each result, so a failed write does not stop those after it and
    // other status bits raise no warning.
    unsigned int failed = 0;
    // A function at or beyond the count given to the constructor is not written, and neither are
    // its parameters.
    if (m_func < m_functionCount) {
        if (functionChanged) {
            failed |= writeText(FUNCTION, m_catalogue.getMMSStringFunc(m_func)) & 0x80000000u;
        }
        if (param1Changed) {
            failed |= writeText(PARAMETER1, m_catalogue.getMMSStringParam1(m_func, m_param1)) & 0x80000000u;
        }
        if (param2Changed) {
            failed |= writeText(PARAMETER2, m_catalogue.getMMSStringParam2(m_func, m_param1, m_param2)) & 0x80000000u;
        }
    }
    // The option belonged to the former function and first parameter, so it must not outlive them;
    // a change of the second parameter alone keeps it.
    if (param1Changed) {
        failed |= writeText(OPTION, QString()) & 0x80000000u;
    }
    if (failed != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    // Reached after a failed write too: the warning informs the user but does not keep the base
    // class from finishing.
    return View_AbstractIncoming::onDone();
}

jerr_t View_SettingUserDefinedCore::eventOpened()
{
    (void)setDefaultFocus();
    // The pulse runs only while the pop-up is open; eventClose stops it, which ends the repaints
    // of the bar.
    m_pulse.start();
    return View_AbstractIncoming::eventOpened();
}

jerr_t View_SettingUserDefinedCore::eventClose()
{
    m_pulse.stop();
    return View_AbstractIncoming::eventClose();
}

jerr_t View_SettingUserDefinedCore::eventClosed()
{
    return View_AbstractIncoming::eventClosed();
}

unsigned int View_SettingUserDefinedCore::setDefaultFocus()
{
    TavrinGUISystem* gui = tavrinGUISystem();
    // Focus is taken only if this is the focused view; it then starts at the function picker.
    if (gui == nullptr || gui->getFocusedView() != this) {
        return 0x80000000u;
    }
    return setFocusedPicker(m_pickers[0]);
}

bool View_SettingUserDefinedCore::hasKeyboardFocus(Widget_Picker* picker) const
{
    return picker != nullptr && picker->hasFocus();
}

unsigned int View_SettingUserDefinedCore::setFocusedPicker(Widget_Picker* picker)
{
    if (m_focusBar == nullptr) {
        return 0x80000000u;
    }
    // A null picker clears the mark, and the repaint removes the bar from the screen.
    if (picker == nullptr) {
        m_focused = nullptr;
        m_focusBar->update();
        return 0;
    }
    // Both conditions are needed: a picker that is still marked but has lost the keyboard focus
    // must go through the steps below to get it back.
    if (hasKeyboardFocus(picker) && m_focused == picker) {
        return 0;
    }
    m_focusBar->move(picker->x() - kFocusBarOffset, kFocusBarTop);
    m_focusBar->raise();
    // Focus and m_focused are set before the repaint is asked for, since paintFocusBar draws
    // nothing unless they agree.
    picker->setFocus();
    m_focused = picker;
    m_focusBar->update();
    return 0;
}

Widget_Picker* View_SettingUserDefinedCore::nextPicker(Widget_Picker* picker) const
{
    for (unsigned int i = 0; i < 3; ++i) {
        if (m_pickers[i] == picker) {
            // Goes round in a circle: after the third picker, (2 + 1) % 3 = 0 leads back to the
            // first. A pointer that is none of the three gives null.
            return m_pickers[(i + 1) % 3];
        }
    }
    return nullptr;
}

void View_SettingUserDefinedCore::pickerPanelButton(UIWidgets::PAWidget& widget, UIWidgets::HUIButtonEvent& event,
                                                    bool&)
{
    if (event.panelId().category() != kKnobCategory) {
        return;
    }
    auto* picker = qobject_cast<Widget_Picker*>(&widget);
    // The press brings back a lost keyboard focus, and the release moves on to the next picker,
    // but only if the picker that got the event has the focus.
    if (event.type() == UIWidgets::HUIButtonEvent::ButtonPress) {
        if (m_focused != nullptr && !hasKeyboardFocus(m_focused)) {
            m_focused->setFocus();
        }
    } else if (event.type() == UIWidgets::HUIButtonEvent::ButtonRelease && hasKeyboardFocus(picker)) {
        (void)setFocusedPicker(nextPicker(picker));
    }
}

void View_SettingUserDefinedCore::paintFocusBar(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    if (m_focused == nullptr || !hasKeyboardFocus(m_focused)) {
        return;
    }
    QPainter painter(&widget);
    const qreal t = m_pulse.currentValue();
    // The opacity runs from 1.0 at t = 0 through 0.65 at 0.5 down to 0.3 at 1, so the bar dims but
    // never vanishes.
    painter.setOpacity((1.0 - t) * 0.7 + 0.3);
    (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(painter, widget.rect(),
                                                           QStringLiteral(":/ChView/ChView_focus_pink"), 15, 15);
}

void View_SettingUserDefinedCore::mouseTitle(UIWidgets::PAWidget& widget, QMouseEvent& event, bool&)
{
    // Acts on release, so press and move events on a title do nothing here.
    if (event.type() != QEvent::MouseButtonRelease) {
        return;
    }
    for (unsigned int i = 0; i < 3; ++i) {
        if (widget.objectName() == QLatin1String(kColumnTitles[i])) {
            (void)setFocusedPicker(m_pickers[i]);
        }
    }
}

bool View_SettingUserDefinedCore::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto* target = qobject_cast<QWidget*>(watched)) {
            for (Widget_Picker* picker : m_pickerList) {
                // The press usually hits a cell or the table, so ancestors count as well as the
                // picker itself. The event is not consumed, and the picker still handles the
                // press.
                if (picker == target || picker->isAncestorOf(target)) {
                    (void)setFocusedPicker(picker);
                }
            }
        }
    }
    return View_AbstractIncoming::eventFilter(watched, event);
}

unsigned View_SettingUserDefinedCore::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // Only the bank reloads the pickers. Changes to the four texts leave the current choices
    // alone, so a choice not yet written survives them.
    const unsigned result = View_AbstractIncoming::modelValueChanged(index, data);
    if (index == BANK) {
        // Another bank: its stored assignment, unsaved choices dropped.
        (void)refreshAddress(true);
        (void)eventRefresh();
    }
    return result;
}

void View_SettingUserDefinedCore::paintEvent(QPaintEvent* event)
{
    // The base class paints first, as its background would otherwise cover the picture. The
    // pickers are child widgets and appear on top of both.
    View_AbstractIncoming::paintEvent(event);
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(11, 90), QStringLiteral(":/Setting/UserDefined/ud_picker_bg"));
}

}  // namespace TAVRIN
