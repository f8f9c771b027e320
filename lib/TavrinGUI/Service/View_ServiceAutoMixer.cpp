/*
 * Builds the automixer page once in the constructor: strips side by side for input channels that
 * have an automixer, then two bypass keys made by the widget factory from a static row table. The
 * view itself paints the background, the captions and the key faces, and hands a refresh on to the
 * strips. It keeps each strip's weight label in strip order, so that focus can go to the label of
 * the selected channel and a keypad can be opened for the label a strip reports.
 */
#include "TavrinGUI/Service/View_ServiceAutoMixer.h"

#include <QPainter>

#include <new>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Service/Widget_AutoMixerChBase.h"
#include "TavrinGUI/Service/Widget_AutomixerOnButton.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

const UIWidgets::PAButtonData kBypassKey =
    looks::button(UIWidgets::PAButton::Toggle, true, "", looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_small_off",
                                                                      ":/Common/Button/bt_small_off_handled"),
                  looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_small_on",
                               ":/Common/Button/bt_small_on_handled"));

// The factory rows hold pointers to a and b in the same object, so it must stay where it was
// built: the rows of a copy would still point into the original. bypassRows() keeps one static
// instance and hands out only its rows.
struct BypassKeys {
    UIWidgets::PAButtonData a;
    UIWidgets::PAButtonData b;
    F::WidgetData rows[3];
    BypassKeys() : a(kBypassKey), b(kBypassKey)
    {
        a.title = "a";
        b.title = "b";
        rows[0] = F::buttonRow(View_ServiceAutoMixer::kBypassNames[0], 0, {736, 158, 52, 52},
                               Widget_AutomixerOnButton::kBypassAddresses[0], nullptr, F::ROW_CLICKABLE, &a);
        rows[1] = F::buttonRow(View_ServiceAutoMixer::kBypassNames[1], 0, {736, 258, 52, 52},
                               Widget_AutomixerOnButton::kBypassAddresses[1], nullptr, F::ROW_CLICKABLE, &b);
        rows[2] = F::endRow();
    }
};

const F::WidgetData* bypassRows()
{
    static const BypassKeys keys;
    return keys.rows;
}

// One text painted by paintEvent(). lineStep is 14 for the two-line captions and -1 for the
// single-line ones; both go to drawText() as they are.
struct Caption {
    const char* text;
    QRect rect;
    unsigned int alignment;
    int lineStep;
};
const unsigned int kRightMiddle = Qt::AlignRight | Qt::AlignVCenter;
const Caption kCaptions[] = {{"Level", QRect(25, 108, 60, 20), kRightMiddle, -1},
                             {"Automix\nGain", QRect(25, 140, 60, 60), kRightMiddle, 14},
                             {"Weight", QRect(25, 275, 60, 20), kRightMiddle, -1},
                             {"Group", QRect(25, 320, 60, 20), kRightMiddle, -1},
                             {"Group\nBypass", QRect(742, 133, 60, 60), Qt::AlignLeft, 14},
                             {"Group\nBypass", QRect(742, 233, 60, 60), Qt::AlignLeft, 14}};

const char* const kSelectedChannel = "/ConsoleSetup/Common:0/SelectedCH:0";

}  // namespace

const char* const View_ServiceAutoMixer::kBypassNames[2] = {"ButtonGroupBypassA", "ButtonGroupBypassB"};

View_ServiceAutoMixer::View_ServiceAutoMixer(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractService(info, parent), m_bypass{nullptr, nullptr}
{
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    setObjectName(QStringLiteral("View_ServiceAutoMixer"));
    // The strips' name plates come from the factory.
    Widget_ChNamePlate::registerFactoryCreator();

    TavrinChInfo channel(TavrinChInfo::CHCAT_INPUT, 0, false);
    QPoint at(kStripLeft, kStripTop);
    for (int i = 0; i < kStripCount; ++i) {
        if (!channel.hasAutoMixer()) {
            continue;
        }
        Widget_AutoMixerChBase* strip = new (std::nothrow) Widget_AutoMixerChBase(this, channel);
        if (strip != nullptr) {
            strip->move(at);
            // The next strip starts two pixels after this one: a width of 78 takes x from 94 to
            // 174.
            at.rx() += strip->width() + 2;
            connect(strip, &Widget_AutoMixerChBase::requestWeightKeyboard, this, &View_ServiceAutoMixer::openKeyboard);
            // The label is looked up by type and may come back null; it is stored all the same so
            // that list positions keep matching the strips, and setDefaultFocus() tests for null.
            m_weightLabels.append(strip->findChild<Widget_FocusableLabel*>());
        }
        (void)channel.incId();
    }

    TavrinWidgetFactory factory;
    (void)factory.create(this, bypassRows());
    for (int group = 0; group < 2; ++group) {
        // The factory rows carry the same names, so the keys are found again by them. A key that
        // is missing is logged and stays null, which bypassButton() passes on to its caller.
        m_bypass[group] = findChild<UIWidgets::PAButton*>(QString::fromLatin1(kBypassNames[group]));
        if (m_bypass[group] == nullptr) {
            jlib_cfg_devicelog_head(__FILE__, __LINE__);
            jlib_cfg_devicelog_msg("[E] View_ServiceAutoMixer: bypass rows, row %d \"%s\" built no button\n", group,
                                   kBypassNames[group]);
            continue;
        }
        connect(m_bypass[group], &UIWidgets::PAWidget::delegatePaintEvent, this,
                &View_ServiceAutoMixer::paintGroupButton);
    }
}

QList<Widget_AutoMixerChBase*> View_ServiceAutoMixer::strips() const
{
    return findChildren<Widget_AutoMixerChBase*>();
}

UIWidgets::PAButton* View_ServiceAutoMixer::bypassButton(int group) const
{
    return group == 0 || group == 1 ? m_bypass[group] : nullptr;
}

// These paths and the colours below repeat those of kBypassKey, so a change of look has to be made
// in both places. State 1 while held gives bt_small_on_handled.
const char* View_ServiceAutoMixer::bypassFace(int state, bool held)
{
    if (state != 0) {
        return held ? ":/Common/Button/bt_small_on_handled" : ":/Common/Button/bt_small_on";
    }
    return held ? ":/Common/Button/bt_small_off_handled" : ":/Common/Button/bt_small_off";
}

const char* View_ServiceAutoMixer::bypassTextColour(int state)
{
    return state != 0 ? "#181818" : "#dadada";
}

void View_ServiceAutoMixer::paintEvent(QPaintEvent* event)
{
    View_AbstractService::paintEvent(event);
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 12), QStringLiteral(":/Service/AutoMixer/automixer_ttl"));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // The panel is painted by the view, so the strips, which are child widgets, appear on top of
    // it: it starts at (90, 66), the first strip at (94, 76).
    painter.drawRoundedRect(QRect(90, 66, 646, 353), 15, 15, Qt::AbsoluteSize);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(22, 22), QStringLiteral(":/Service/AutoMixer/automixer_logo"));
    const QColor colour(QStringLiteral("#b4b4b4"));
    for (const Caption& caption : kCaptions) {
        (void)UIWidgets::DrawHelper::drawText(painter, caption.rect, QString::fromLatin1(caption.text), 2, colour,
                                              caption.alignment, caption.lineStep, nullptr);
    }
}

void View_ServiceAutoMixer::paintGroupButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr) {
        returnConsumed = false;
        return;
    }
    const int state = button->currentState();
    // face below is a reference that may refer to this buffer, so the buffer has to live until the
    // drawing is done.
    QPixmap buffer;
    const QPixmap& face = UIWidgets::StyleCollection::getInstance().getImage(
        buffer, QString::fromLatin1(bypassFace(state, button->isHandled())));
    // The face is smaller than the key and centred in it: a key of 52 by 52 gets its 44 by 34 face
    // at (4, 9).
    const QRect rect((button->width() - 44) / 2, (button->height() - 34) / 2, 44, 34);
    QPainter painter(button);
    (void)UIWidgets::DrawHelper::drawImage9Parts(painter, rect, face, 25, 25, 25, 25);
    (void)UIWidgets::DrawHelper::drawText(painter, rect, button->title(), 13,
                                          QColor(QString::fromLatin1(bypassTextColour(state))), 132, -1, nullptr);
}

void View_ServiceAutoMixer::openKeyboard(Widget_FocusableLabel* pLabel)
{
    if (pLabel == nullptr) {
        return;
    }
    ModelFramework::IModelData* data = pLabel->modelData(0);
    if (data == nullptr) {
        // The keypad edits nothing without an address: it is not asked for.
        return;
    }
    QMap<QString, QVariant> options;
    const char* address = data->address(nullptr);
    options.insert(QStringLiteral("_MMSAddress"), QString::fromLatin1(address != nullptr ? address : ""));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_KeyboardAutoMixerWeight"), options, true);
}

jerr_t View_ServiceAutoMixer::eventRefresh()
{
    // A strip that fails to refresh does not stop the others, and the result is 0 either way.
    for (Widget_AutoMixerChBase* strip : strips()) {
        (void)strip->refresh();
    }
    return 0;
}

unsigned int View_ServiceAutoMixer::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("AUTOMIXER");
    return 0;
}

unsigned int View_ServiceAutoMixer::setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return 0x80000000u;
    }
    // Index 0, the first strip, is the fallback when the selected channel cannot be read or has no
    // automixer. Channel ids count from 0 like the labels, so id 4 focuses the fifth one. An id
    // past the end of the list moves no focus and still returns 0.
    int index = 0;
    ModelFramework::TempModelData selected;
    if (modelData(selected, QString::fromLatin1(kSelectedChannel)) == 0 && selected.isValid()) {
        const TavrinChInfo channel(selected.value(false, nullptr, nullptr).toUInt32(nullptr));
        if (channel.hasAutoMixer()) {
            index = channel.getId();
        }
    }
    if (index < m_weightLabels.size() && m_weightLabels.at(index) != nullptr) {
        m_weightLabels.at(index)->setFocus();
    }
    return 0;
}

unsigned int View_ServiceAutoMixer::updateFocus(QWidget&)
{
    // The widget passed in is not used: a focus update goes back to the selected channel's label.
    return setDefaultFocus();
}

}  // namespace TAVRIN
