/*
 * Builds the editor panel of one effect type from a factory table, then finds the widgets it needs
 * by object name and gives them their behaviour. A panel belongs to one type for life; page tabs,
 * note icons, tempo labels and delay time labels are added as that type calls for them. Bypass,
 * sync and tap interval arrive as model slots, and modelValueChanged passes each to the method
 * that refreshes its part of the panel. The scroll offset of the content area is the one record of
 * the current page: tabs, page number and focus search all work from it.
 */
#include "TavrinGUI/Effect/Widget_Fx.h"

#include <cstring>
#include <new>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "Expression/DelayTimeDistanceExpression.h"
#include "Expression/DelayTimeExpression.h"
#include "Expression/DelayTimeFrameExpression.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Effect/EffectFactoryTableFactory.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Main/View_SelChDelay.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/PASlider2.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// Page n starts at the scroll offset n * kPage, so this must equal the width the tables lay a page
// out with.
const int kPage = Widget_Fx::PageWidth;

// Family, then its background while the effect runs and while bypassed.
struct Family {
    const char* name;
    const char* on;
    const char* off;
};
// setBackground compares these names as text with the family in the type's convert row. A family
// without an entry here leaves the background's image untouched.
const Family kFamilies[] = {{"rev", ":/FX/FX_bg_rev_on", ":/FX/FX_bg_rev_off"},
                            {"er", ":/FX/FX_bg_er_on", ":/FX/FX_bg_er_off"},
                            {"delay", ":/FX/FX_bg_delay_on", ":/FX/FX_bg_delay_off"},
                            {"mod", ":/FX/FX_bg_mod_on", ":/FX/FX_bg_mod_off"},
                            {"mbc", ":/FX/FX_bg_mbc_on", ":/FX/FX_bg_mbc_off"}};

// The position is the note parameter's value, so the order is fixed: value 0 shows the dashed
// line, 9 the quarter note and 14 the tie.
const char* const kNoteIcons[15] = {
    ":/FX/FX_icon_note_dashedline", ":/FX/FX_icon_note_32nd3",       ":/FX/FX_icon_note_16th3",
    ":/FX/FX_icon_note_16th",       ":/FX/FX_icon_note_8th3",        ":/FX/FX_icon_note_dotted16",
    ":/FX/FX_icon_note_8th",        ":/FX/FX_icon_note_quarter3",    ":/FX/FX_icon_note_dotted8th",
    ":/FX/FX_icon_note_quarter",    ":/FX/FX_icon_note_dottedquarter", ":/FX/FX_icon_note_half",
    ":/FX/FX_icon_note_dottedhalf", ":/FX/FX_icon_note_whole",       ":/FX/FX_icon_note_tie"};

// The note bases each type paints, by type (null-ended).
const char* const* noteWidgets(int type)
{
    // Holds just the terminator, so a type without notes gets an empty list, never a null one, and
    // the caller's loop needs no check.
    static const char* const kNone[] = {nullptr};
    static const char* const kMono[] = {"BaseMonoDelayNote", nullptr};
    static const char* const kStereo[] = {"StereoDelay_NoteL", "StereoDelay_NoteR", nullptr};
    static const char* const kLcr[] = {"DelayLcr_NoteL", "DelayLcr_NoteC", "DelayLcr_NoteR", "DelayLcr_NoteFeedback",
                                       nullptr};
    static const char* const kEcho[] = {"Echo_NoteL", "Echo_NoteR", "Echo_NoteFeedbackL", "Echo_NoteFeedbackR",
                                        nullptr};
    static const char* const kPingPong[] = {"BasePingPongDelayNote", nullptr};
    static const char* const kChorus[] = {"Chorus_Note", nullptr};
    static const char* const kFlange[] = {"Flange_Note", nullptr};
    static const char* const kSymphonic[] = {"Symphonic_Note", nullptr};
    static const char* const kPhaser[] = {"Phaser_Note", nullptr};
    static const char* const kDelayReverb[] = {"DelayRev_Note", nullptr};
    static const char* const kDualPitch[] = {"DualPitch_Note1", "DualPitch_Note2", nullptr};
    switch (type) {
    case EffectType::MonoDelay: return kMono;
    case EffectType::StereoDelay: return kStereo;
    case EffectType::DelayLCR: return kLcr;
    case EffectType::Echo: return kEcho;
    case EffectType::PingPongDelay: return kPingPong;
    case EffectType::Chorus: return kChorus;
    case EffectType::Flange: return kFlange;
    case EffectType::Symphonic: return kSymphonic;
    case EffectType::Phaser: return kPhaser;
    case EffectType::DelayReverb: return kDelayReverb;
    case EffectType::DualPitch: return kDualPitch;
    default: return kNone;
    }
}

// The name is a stem used twice: "Base" plus name is the placeholder in the table, "FLabel" plus
// name the label that takes its place.
struct DelayLabel {
    const char* name;
    const char* parameter;
    int unit;  // 0 frame, 1 metre, 2 feet, 3 ms
};
const DelayLabel kDelayLabels[] = {{"DelayLFrame", "$DelayL", 0}, {"DelayLMeter", "$DelayL", 1},
                                   {"DelayLFeet", "$DelayL", 2},  {"DelayLMS", "$DelayL", 3},
                                   {"DelayRFrame", "$DelayR", 0}, {"DelayRMeter", "$DelayR", 1},
                                   {"DelayRFeet", "$DelayR", 2},  {"DelayRMS", "$DelayR", 3}};

// The expressions are static, so they outlive every panel, and the left and right labels of one
// unit share an object. A unit other than 0, 1 or 2 is shown in milliseconds.
Expression::IExpression* delayExpression(int unit)
{
    static Expression::DelayTimeFrameExpression s_frame;
    static Expression::DelayTimeMeterExpression s_meter;
    static Expression::DelayTimeFeetExpression s_feet;
    static Expression::DelayTimeExpression s_milliseconds;
    switch (unit) {
    case 0: return &s_frame;
    case 1: return &s_meter;
    case 2: return &s_feet;
    default: return &s_milliseconds;
    }
}

const char* const kPageLabels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// The text is also the button's object name, by which createJumpButtons finds it again. Pages
// count from 0, so page 2 is labelled "3"; there is no label from page 10 on. The single delay
// uses "L" for page 0 and "R" for the rest.
const char* pageLabel(int type, unsigned int page)
{
    if (type == EffectType::SingleDelay) {
        return page == 0 ? "L" : "R";
    }
    return page < sizeof(kPageLabels) / sizeof(kPageLabels[0]) ? kPageLabels[page] : nullptr;
}

looks::State tabState(unsigned int value, const char* colour, const char* image, const char* handled)
{
    return looks::state(value, 13, colour, 3, image, handled);
}

}  // namespace

Widget_Fx::Widget_Fx(QWidget* parent, EffectType::TypeEnum type, int left, int top, int width, int height,
                     EffectType::KindEnum kind, unsigned int number, const TavrinChInfo& channel)
    : UIWidgets::PAWidget(parent), m_type(type), m_kind(kind), m_number(number), m_channel(channel)
{
    setGeometry(left, top, width, height);
    setTag(400);
    TavrinWidgetFactory factory;
    // Made before the table's widgets because Qt stacks later siblings above earlier ones, which
    // keeps the background behind the controls.
    const F::WidgetData background[] = {F::baseRow("BackGround", 0, {0, 97, 500, 290}, 0, nullptr), F::endRow()};
    (void)factory.create(this, background);
    // getTable reports the page count through this variable, so the tabs can be made only after
    // that call.
    unsigned int pages = 0;
    (void)factory.create(this, EffectFactoryTableFactory::getTable(type, pages));
    // Stays null when the table has no such area. The page methods then report page 0 or offset 0,
    // or return kFail.
    m_contentArea = findChild<UIWidgets::PAScrollArea*>(QStringLiteral("BASE_MAIN_CONTENT"));
    (void)createJumpButtons(pages);
    UIWidgets::PALabel* typeLabel = findChild<UIWidgets::PALabel*>(QStringLiteral("BaseMainSelectEffect"));
    const EffectConvertRow* row = getConvertTable(type);
    if (typeLabel != nullptr && type < EffectType::TypeNum) {
        if (row != nullptr) {
            (void)typeLabel->addState(JVariant(0), UIWidgets::PaintStateInfo::Image, row->icon);
        }
        // The label takes the mouse events that land on it, so they are passed on to the effect
        // type button.
        connect(typeLabel, &UIWidgets::PAWidget::delegateMouseEvent, this, &Widget_Fx::mouseEventEffectTypeLabel);
    }
    // Must come before setBackground, which reads this slot and gives up while it has no data.
    // Later changes of bypass reach it through modelValueChanged.
    setParameterName(QStringLiteral("/FX/#SEL_FX/Bypass:0"), SlotBypass, true);
    (void)setBackground();
    setNoteWidgets();
    // Binds the sync slot and looks up the two labels that setBPMCondisions works on, so it has to
    // run first.
    setBPMLabels();
    (void)setBPMCondisions();
    setDelayTimeLabels();
}

Widget_Fx::~Widget_Fx() {}

bool Widget_Fx::isTempoType(int type)
{
    // The range test relies on the order of the enum: a type inserted between MonoDelay and Phaser
    // counts as a tempo type unless it is excluded here as SingleDelay is.
    return (type >= EffectType::MonoDelay && type <= EffectType::Phaser && type != EffectType::SingleDelay) ||
           type == EffectType::DelayReverb || type == EffectType::DualPitch;
}

const char* Widget_Fx::noteIcon(int value)
{
    // Any value outside 0 to 14 gives nullptr, which paintBaseNote takes as nothing to draw.
    return value >= 0 && value <= 14 ? kNoteIcons[value] : nullptr;
}

QString Widget_Fx::bpmText(unsigned int intervalMs)
{
    // The tap interval is never meant to be 0; show nothing rather than divide by it.
    return intervalMs == 0 ? QString() : QStringLiteral("%0").arg(60000u / intervalMs);
}

unsigned int Widget_Fx::createJumpButtons(unsigned int pages)
{
    m_jumpButtons.clear();
    // A single page needs no tabs. The list is left empty, so setPage then just moves the content.
    if (pages <= 1) {
        return 0;
    }
    std::vector<UIWidgets::PAButtonData> records;
    std::vector<F::WidgetData> rows;
    // This reserve is needed for correctness, not speed: each row keeps a pointer to its record,
    // and a reallocation during the loop would leave the earlier pointers dangling.
    records.reserve(pages);
    rows.reserve(pages + 1);
    for (unsigned int i = 0; i < pages; ++i) {
        const char* label = pageLabel(m_type, i);
        // Static names: the button keeps the pointers. First, middle, last.
        static const char* const kImages[3][4] = {
            {":/Common/Button/bt_tab_l_off", ":/Common/Button/bt_tab_l_off_handled", ":/Common/Button/bt_tab_l_on",
             ":/Common/Button/bt_tab_l_on_handled"},
            {":/Common/Button/bt_tab_c_off", ":/Common/Button/bt_tab_c_off_handled", ":/Common/Button/bt_tab_c_on",
             ":/Common/Button/bt_tab_c_on_handled"},
            {":/Common/Button/bt_tab_r_off", ":/Common/Button/bt_tab_r_off_handled", ":/Common/Button/bt_tab_r_on",
             ":/Common/Button/bt_tab_r_on_handled"}};
        // With two pages the first test and the last test cover both tabs, so the middle images
        // appear from three pages on.
        const char* const* images = kImages[i == 0 ? 0 : (i + 1 == pages ? 2 : 1)];
        records.push_back(looks::button(2, false, label, tabState(0, "white", images[0], images[1]),
                                        tabState(1, "black", images[2], images[3])));
        // Centres the row of 56 wide tabs within 496. Three pages give (496 - 168) / 2 = 164, so
        // the tabs start at 164, 220 and 276.
        const int left = (496 - int(pages) * 56) / 2 + int(i) * 56;
        rows.push_back(F::buttonRow(label, i, {left, 371, 56, 42}, nullptr, nullptr, F::ROW_CLICKABLE, &records.back()));
    }
    rows.push_back(F::endRow());
    TavrinWidgetFactory factory;
    (void)factory.create(this, rows.data());
    for (unsigned int i = 0; i < pages; ++i) {
        // The search stays among direct children because names as short as "1" or "L" could also
        // occur deeper in the panel.
        UIWidgets::PAButton* button =
            findChild<UIWidgets::PAButton*>(QString::fromLatin1(pageLabel(m_type, i)), Qt::FindDirectChildrenOnly);
        if (button == nullptr) {
            continue;
        }
        // Lights the first tab here, since setPage is not called during construction.
        if (i == 0) {
            (void)button->changeState(1, true);
        }
        connect(button, &UIWidgets::PAButton::released, this, &Widget_Fx::releaseJumpButton);
        m_jumpButtons.append(button);
    }
    return 0;
}

unsigned int Widget_Fx::getCurrentPage() const
{
    if (m_contentArea == nullptr) {
        return 0;
    }
    // Adding half a page rounds to the nearest page, so an offset between two pages still gives a
    // sensible number: 0.4 of a page gives 0, 0.6 gives 1.
    return unsigned(m_contentArea->offsetValue() + kPage / 2) / unsigned(kPage);
}

// Moves the content and lights the matching tab, but does not emit pageChanged; releaseJumpButton
// does that itself. The page counts from 0 and is passed on without a range check.
unsigned int Widget_Fx::setPage(unsigned int page)
{
    if (m_contentArea == nullptr) {
        return kFail;
    }
    m_contentArea->setOffsetValue(int32_t(page) * kPage);
    // A tab's tag is its page number, so exactly the tab of the new page gets state 1 and the
    // others fall back to 0.
    for (UIWidgets::PAButton* button : m_jumpButtons) {
        (void)button->changeState(button->tag() == page ? 1 : 0, true);
        button->update();
    }
    return 0;
}

int Widget_Fx::currentTabAreaLeft() const
{
    return m_contentArea == nullptr ? 0 : m_contentArea->offsetValue();
}

int Widget_Fx::currentTabAreaRight() const
{
    return currentTabAreaLeft() + kPage;
}

bool Widget_Fx::containsOfCurrentTab(const QPoint& point) const
{
    // The point is in content coordinates, with the scroll offset included. The right edge is
    // excluded because it is already the first column of the next page; y plays no part.
    return currentTabAreaLeft() <= point.x() && point.x() < currentTabAreaRight();
}

bool Widget_Fx::hasFocusWithChildren() const
{
    const QWidget* focus = QApplication::focusWidget();
    // Qt's isAncestorOf does not count the widget itself, hence the separate test for this.
    return focus != nullptr && (focus == this || isAncestorOf(focus));
}

// Gives the focus to a slider near the top left of the current page, or returns kFail if none
// qualifies. Qt reports a slider as visible only when its parents are too, so nothing is found
// while the panel is hidden.
unsigned int Widget_Fx::setFocusToSliderInLeftTopOnTab()
{
    if (m_contentArea == nullptr) {
        return kFail;
    }
    const int left = currentTabAreaLeft();
    const int right = left + kPage;
    // The search starts from the far corner: a slider starting below y 290 is never chosen.
    QPoint best(right, 290);
    UIWidgets::PASlider2* candidate = nullptr;
    for (UIWidgets::PASlider2* slider : findChildren<UIWidgets::PASlider2*>()) {
        const QPoint at = slider->pos();
        // A slider replaces the current choice only if it is neither further right nor lower. With
        // one at (10, 100) and another at (60, 20), neither replaces the other, so the first in
        // findChildren order wins. pos() is relative to the parent, so the comparison with the
        // page edges holds for sliders placed directly in the scrolled content.
        if (slider->isVisible() && slider->isEnabled() && left <= at.x() && at.x() < right && at.x() <= best.x() &&
            at.y() <= best.y()) {
            candidate = slider;
            best = at;
        }
    }
    if (candidate == nullptr) {
        return kFail;
    }
    candidate->setFocus(Qt::OtherFocusReason);
    return 0;
}

unsigned Widget_Fx::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    (void)UIWidgets::PAWidget::modelValueChanged(index, data);
    if (index == SlotBypass) {
        (void)setBackground();
    } else if (index == SlotSyncOn) {
        (void)setBPMCondisions();
    } else if (index == SlotTapInterval && m_bpmValueLabel != nullptr) {
        // The repaint is enough, because paintLabelBPMVAlue works the text out from the slot each
        // time.
        m_bpmValueLabel->update();
    }
    return 0;
}

unsigned int Widget_Fx::setBackground()
{
    UIWidgets::PABase* background = findChild<UIWidgets::PABase*>(QStringLiteral("BackGround"));
    const EffectConvertRow* row = getConvertTable(m_type);
    // Fails without touching the image while the bypass slot has no data; the next change of that
    // slot calls this method again.
    if (background == nullptr || modelData(SlotBypass) == nullptr || row == nullptr) {
        return kFail;
    }
    const bool bypassed = modelValueUInt(SlotBypass) != 0;
    for (const Family& family : kFamilies) {
        if (std::strcmp(family.name, row->family) == 0) {
            (void)background->addState(JVariant(0), UIWidgets::PaintStateInfo::Image,
                                       bypassed ? family.off : family.on);
        }
    }
    background->hide();
    background->show();
    return 0;
}

void Widget_Fx::setNoteWidgets()
{
    for (const char* const* name = noteWidgets(m_type); *name != nullptr; ++name) {
        UIWidgets::PABase* note = findChild<UIWidgets::PABase*>(QString::fromLatin1(*name));
        if (note != nullptr) {
            connect(note, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_Fx::paintBaseNote);
        }
    }
}

void Widget_Fx::paintBaseNote(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    // Set before the early returns, so that a note without data or with an unknown value is also
    // reported as handled and stays blank.
    returnConsumed = true;
    if (widget.modelData(0) == nullptr) {
        return;
    }
    const char* icon = noteIcon(widget.modelValueInt(0));
    if (icon == nullptr) {
        return;
    }
    QPainter painter(&widget);
    if (!widget.isEnabled()) {
        painter.setOpacity(0.3);
    }
    (void)UIWidgets::DrawHelper::drawBackground(painter, widget.rect(), UIWidgets::PaintStateInfo::Image, icon);
}

void Widget_Fx::mouseEventEffectTypeLabel(UIWidgets::PAWidget&, QMouseEvent& event, bool&)
{
    // Looked up on each event rather than kept, so a table without this button simply drops the
    // event. The event is sent on as it is, with its position still relative to the label.
    UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonEffectType"));
    if (button != nullptr) {
        (void)QCoreApplication::sendEvent(button, &event);
    }
}

void Widget_Fx::setBPMLabels()
{
    if (!isTempoType(m_type)) {
        return;
    }
    setParameterName(QStringLiteral("$SyncOn"), SlotSyncOn, true);
    m_bpmLabel = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelBPM"));
    m_bpmValueLabel = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelBPMValue"));
    if (m_bpmValueLabel != nullptr) {
        // The tap interval is bound only when there is a label to show it.
        setParameterName(QStringLiteral("/ConsoleSetup/Tap:0/Interval:0"), SlotTapInterval, true);
        connect(m_bpmValueLabel, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_Fx::paintLabelBPMVAlue);
    }
    // The editor application hides both labels, but their slots stay bound and are handled as
    // before.
    if (TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR) {
        if (m_bpmLabel != nullptr) {
            m_bpmLabel->hide();
        }
        if (m_bpmValueLabel != nullptr) {
            m_bpmValueLabel->hide();
        }
    }
}

unsigned int Widget_Fx::setBPMCondisions()
{
    if (modelData(SlotSyncOn) == nullptr) {
        return kFail;
    }
    // With sync off the tempo has no effect on the type's times, so both labels are shown
    // disabled.
    const bool enabled = modelValueUInt(SlotSyncOn) != 0;
    if (m_bpmLabel != nullptr) {
        m_bpmLabel->setEnabled(enabled);
    }
    if (m_bpmValueLabel != nullptr) {
        m_bpmValueLabel->setEnabled(enabled);
    }
    return 0;
}

void Widget_Fx::paintLabelBPMVAlue(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(&widget);
    if (label == nullptr) {
        return;
    }
    // Without an interval the event is marked as handled, so the label does not draw an old title.
    if (modelData(SlotTapInterval) == nullptr) {
        returnConsumed = true;
        return;
    }
    label->setTitle(bpmText(modelValueUInt(SlotTapInterval)));
    // Left unhandled on purpose: the label still has to draw the title just set.
    returnConsumed = false;
}

// Swaps the table's placeholders for labels that can take the focus. Each side's delay has four
// labels on the same parameter, one per unit, so a change shows in all of them.
void Widget_Fx::setDelayTimeLabels()
{
    if (m_type != EffectType::SingleDelay) {
        return;
    }
    UIWidgets::PABase* contents = findChild<UIWidgets::PABase*>(QStringLiteral("BaseScrollAreaContents"));
    if (contents == nullptr) {
        return;
    }
    for (const DelayLabel& row : kDelayLabels) {
        UIWidgets::PABase* place = findChild<UIWidgets::PABase*>(QStringLiteral("Base") + QLatin1String(row.name));
        if (place == nullptr) {
            continue;
        }
        Widget_FocusableLabel* label = new (std::nothrow) Widget_FocusableLabel(contents);
        if (label != nullptr) {
            // The placeholder's geometry is taken over unchanged, which puts the label in the
            // right place as long as the placeholder is also a child of contents.
            label->setGeometry(place->geometry());
            label->setTitleFontId(11);
            // releasedDelayTime derives the keyboard's unit from this object name, so the name
            // must keep its unit part.
            label->setObjectName(QStringLiteral("FLabel") + QLatin1String(row.name));
            label->setParameterName(QString::fromLatin1(row.parameter), 0, false);
            (void)label->setExpression(delayExpression(row.unit), 0, true);
            if (QByteArray(row.name).contains("Frame")) {
                // The frame rate the frame expression converts with.
                label->setParameterName(QStringLiteral("/ConsoleSetup/Preference:0/Delay:0/Frame:0"), 1, false);
            }
            connect(label, &Widget_FocusableLabel::releasedOnFocus, this, &Widget_Fx::releasedDelayTime);
            label->show();
        }
        // Deleted even if the label could not be allocated. Once it is gone, a second call finds
        // no placeholder and so adds no duplicate label.
        delete place;
    }
}

void Widget_Fx::releasedDelayTime(Widget_FocusableLabel* label)
{
    TavrinUserLevelFacade rights;
    // The right is checked before anything else, so a user without it gets the warning and the
    // keyboard does not open.
    if (!rights.isPermitted(m_channel, CHANNEL_USER_LEVEL_FX_GEQ)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    if (label == nullptr) {
        return;
    }
    QObject* application = QCoreApplication::instance();
    UIWidgets::GUISystem* system =
        application != nullptr ? application->findChild<UIWidgets::GUISystem*>(QStringLiteral("GUISystem")) : nullptr;
    if (system == nullptr || label->modelData(0) == nullptr) {
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Title"), QStringLiteral("DelayTime"));
    options.insert(QStringLiteral("_Unit"), View_SelChDelay::unitWordOf(label->objectName()));
    // This method changes no value itself: it hands the parameter's address to the keyboard view,
    // along with the unit, the effect kind and the number.
    options.insert(QStringLiteral("_MMSAddress"), label->parameterName(0));
    options.insert(QStringLiteral("_FX_KIND"), QVariant::fromValue(m_kind));
    options.insert(QStringLiteral("_FX_ID"), m_number);
    (void)system->sendOpenViewEvent(QStringLiteral("View_KeyboardDelayTime"), options, true);
}

void Widget_Fx::releaseJumpButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr) {
        return;
    }
    (void)setPage(pButton->tag());
    // Emitted after setPage, so that a receiver asking for the current page gets the new one.
    emit pageChanged();
    // The focus moves only if it was already inside this panel; otherwise a tab press would take
    // it from another view.
    if (hasFocusWithChildren()) {
        (void)setFocusToSliderInLeftTopOnTab();
    }
}

}  // namespace TAVRIN
