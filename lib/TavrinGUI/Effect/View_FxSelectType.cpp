/*
 * Runs the pop-up in which the user picks an effect type for one effect slot. The constructor
 * builds the frame that stays: scroll area, scroll bar, shades and three parameter slots.
 * eventOpen checks the options, keeps the slot in m_fxKind and m_fxId, builds a button per type
 * from kGrid and copies the current plugin name to a work parameter. The buttons are bound to that
 * work parameter, paintButton highlights by it, and releaseButton compares it with the real name
 * before changing the effect. The buttons live until eventClosed or the next opening, and closing
 * goes through closeSoon.
 */
#include "TavrinGUI/Effect/View_FxSelectType.h"

#include <new>

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Effect/FxKindOption.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/ServicePageLooks.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAScrollArea.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// Marks an empty cell of kGrid. The grid is read row by row, four cells to a row, so type 18 at
// index 7 stands in row 1, column 3, and type 17 at index 24 is alone in row 6.
const int E = EffectType::NoType;

// Every kind and number shows the same grid.
const int kGrid[View_FxSelectType::Cells] = {0,  1,  2, 3,  4,  5, 6, 18, 7, 8, 9, 12, 10, 11,
                                             E,  E,  13, 14, 15, 16, 19, E, E, E, 17, E, E, E};

// The rows of kLayout take the addresses of these constants, so they stand at namespace scope and
// not inside the constructor.
const UIWidgets::PAScrollAreaData kScrollAreaData{Qt::Vertical, 54, 300};
const F::ScrollBarData kScrollBarData = servicepage::scrollBar();
const UIWidgets::PAImageStateData kContents = looks::base(0, nullptr);
// BaseContents gets a place below the scroll area only to be created; the constructor then moves
// it to 0, 0 and hands it over as the scrolled content. The table is passed without a length, so
// the end row must stay last.
const F::WidgetData kLayout[] = {
    F::row(F::WIDGET_SCROLL_AREA, "ScrollArea", 0, {34, 72, 725, 346}, nullptr, nullptr, C, &kScrollAreaData,
           nullptr),
    F::row(F::WIDGET_SCROLL_BAR, "ScrollBar", 0, {762, 72, 23, 346}, nullptr, nullptr, C, &kScrollBarData, nullptr),
    F::baseRow("BaseContents", 0, {34, 440, 725, 346}, C, &kContents),
    F::endRow()};

}  // namespace

// The view takes size and place from its layer. The effect slot is not known yet, so no type
// button is made before eventOpen.
View_FxSelectType::View_FxSelectType(UIWidgets::ViewInfo& info, QWidget* parent) : View_AbstractIncoming(info, parent)
{
    const QRect layer = getGUISystem().viewLayer(info.getLayerName()).rect();
    setFixedSize(layer.size());
    move(layer.topLeft());
    // Without a parameter tree m_accessBound stays false, and eventOpen tries again.
    if (modelDataCollection() != nullptr) {
        (void)m_fxAccess.initialize(modelDataCollection());
        m_accessBound = true;
    }
    setObjectName(QStringLiteral("View_FxSelectType"));
    // The header's black band with the title image on it.
    (void)setTitle(QStringLiteral(":/FX/FX_ttl_type"));
    (void)setHeaderButtonType(HEADER_BUTTON_CLOSE);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kLayout);
    // A pointer stays null if the factory made no widget of that name and class, which is why the
    // code below and in eventOpen tests each one.
    m_scrollArea = findChild<UIWidgets::PAScrollArea*>(QStringLiteral("ScrollArea"));
    m_baseContents = findChild<UIWidgets::PABase*>(QStringLiteral("BaseContents"));
    m_scrollBar = findChild<Widget_ScrollBar*>(QStringLiteral("ScrollBar"));
    if (m_scrollArea != nullptr && m_baseContents != nullptr) {
        m_baseContents->setGeometry(0, 0, m_scrollArea->width(), m_scrollArea->height());
        (void)m_scrollArea->setContentWidget(m_baseContents);
        m_scrollArea->setFocusPolicy(Qt::ClickFocus);
        m_scrollArea->setEnableMomentum(true);
    }
    // The view watches itself, the area and the bar, so a press on any of the three reaches
    // eventFilter and brings the focus back to the grid.
    installEventFilter(this);
    if (m_scrollArea != nullptr) {
        m_scrollArea->installEventFilter(this);
    }
    if (m_scrollBar != nullptr) {
        m_scrollBar->installEventFilter(this);
    }
    createBGBase();
    // The plugin name address holds the mark #FX, which evaluateParameterAddress can fill in only
    // once eventOpen has set the kind. The last address is the work copy of the name, the same one
    // the type buttons use.
    setParameterName(QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0"), SlotSelectedCh, false);
    setParameterName(QStringLiteral("/FX/#FX/Param:0/PluginName:0"), SlotPluginName, false);
    setParameterName(QStringLiteral("/ConsoleStatus/GUI:0/View_FxSelectType:0/PluginName:0"), SlotWork, false);
}

// The buttons are deleted here by hand because Qt would delete child widgets only in the base
// class destructor, after the member vectors their rows point into are gone.
View_FxSelectType::~View_FxSelectType()
{
    if (m_scrollBar != nullptr) {
        m_scrollBar->removeEventFilter(this);
    }
    if (m_scrollArea != nullptr) {
        m_scrollArea->removeEventFilter(this);
    }
    removeEventFilter(this);
    destroy_Widgets();
}

// Lays a shade over the top and bottom edge of the grid, to show that it goes on. The area covers
// y 72 to 418, and the lower shade, 9 high from 409, ends exactly there.
void View_FxSelectType::createBGBase()
{
    const struct {
        QRect rect;
        const char* image;
    } shades[] = {{QRect(15, 72, 770, 12), ":/FX/FX_list_shade_top"}, {QRect(40, 409, 719, 9), ":/FX/FX_list_shade_bottom"}};
    for (const auto& shade : shades) {
        UIWidgets::PABase* base = new (std::nothrow) UIWidgets::PABase(this);
        // A shade is mere decoration, so a failed allocation skips it and the view still opens.
        if (base == nullptr) {
            continue;
        }
        (void)base->addState(JVariant(0), UIWidgets::PaintStateInfo::Image, shade.image);
        base->setGeometry(shade.rect);
        base->setClickable(false);
        base->setDebuggable(false);
        base->setOpaquePaint(false);
        // The shades lie above the grid, so presses have to pass through them to the buttons and
        // the scroll area below.
        base->setAttribute(Qt::WA_TransparentForMouseEvents);
        base->raise();
    }
}

bool View_FxSelectType::hasRequiredOptions(const QMap<QString, QVariant>&)
{
    // The options are checked when opening, after the base has run.
    return true;
}

// Only moves the focus; the event itself goes on to the base class, so the press still does its
// normal work.
bool View_FxSelectType::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && m_scrollArea != nullptr &&
        (watched == this || watched == m_scrollArea || watched == m_scrollBar)) {
        m_scrollArea->setFocus(Qt::MouseFocusReason);
    }
    return View_AbstractIncoming::eventFilter(watched, event);
}

// Inserts are numbered 0 to 5 and sends 0 to 1. Null means that no such slot exists, and callers
// treat it as no type being available. For the FX1 and FX2 kinds the number is not looked at.
const int* View_FxSelectType::getPosTable(int kind, unsigned int number)
{
    switch (kind) {
    case EffectType::KindFx1:
    case EffectType::KindFx2: return kGrid;
    case EffectType::KindInsert: return number <= 5 ? kGrid : nullptr;
    case EffectType::KindSend: return number <= 1 ? kGrid : nullptr;
    default: return nullptr;
    }
}

int View_FxSelectType::getPosSerial(int kind, int type, unsigned int number)
{
    const int* table = getPosTable(kind, number);
    // The range check also keeps the value of an empty cell from being searched for, which would
    // otherwise match the first gap in the grid.
    if (type < 0 || type >= EffectType::TypeNum || table == nullptr) {
        return -1;
    }
    for (unsigned int serial = 0; serial < Cells; ++serial) {
        if (table[serial] == type) {
            return int(serial);
        }
    }
    return -1;
}

bool View_FxSelectType::isEnableFxType(int kind, int type, unsigned int number)
{
    // Every type is allowed in every slot.
    return type >= 0 && type < EffectType::TypeNum && getPosTable(kind, number) != nullptr;
}

// Type 12 stands at index 11 and gives row 11 / 4 = 2. A type that is not in the grid gives row 0,
// so the view then opens at the top.
unsigned int View_FxSelectType::calcEffectTypeToRow(int type) const
{
    const int serial = getPosSerial(m_fxKind, type, m_fxId);
    return serial < 0 ? 0 : unsigned(serial) / Columns;
}

// Counts rows up to the last filled cell, gaps included. In kGrid that is index 24, so 24 / 4 + 1
// = 7 rows. Without a table or scroll area the result is 1, which never asks for scrolling.
unsigned int View_FxSelectType::getMaxRow() const
{
    const int* table = getPosTable(m_fxKind, m_fxId);
    if (m_scrollArea == nullptr || table == nullptr) {
        return 1;
    }
    unsigned int last = 0;
    for (unsigned int serial = 0; serial < Cells; ++serial) {
        if (table[serial] != EffectType::NoType) {
            last = serial;
        }
    }
    return last / Columns + 1;
}

// Compares whole visible rows with the rows in use: an area 346 high shows 346 / 108 = 3 full
// rows, fewer than 7, so the grid scrolls.
bool View_FxSelectType::needScroll() const
{
    return m_scrollArea != nullptr && unsigned(m_scrollArea->height()) / RowHeight < getMaxRow();
}

// Switches clickable and not enabled, because paintButton draws a disabled button faded and the
// grid should keep its look until the view closes. The tag test leaves out the buttons that do not
// stand for a type.
void View_FxSelectType::setEnableFxTypes(bool enable)
{
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>()) {
        if (button->tag() >= TagBase) {
            button->setClickable(enable);
        }
    }
}

// Copies the real plugin name into the work parameter, so the highlight starts at the type in use.
// Returns the name, or an empty string when either parameter is missing, in which case nothing is
// written.
QString View_FxSelectType::effectTypeToWork()
{
    ModelFramework::IModelData* name = modelData(SlotPluginName);
    ModelFramework::IModelData* work = modelData(SlotWork);
    if (name == nullptr || work == nullptr) {
        return QString();
    }
    const JVariant value = modelValue(SlotPluginName);
    (void)work->setValue(value, 0);
    return QString::fromUtf8(value.toString());
}

void View_FxSelectType::delayClose()
{
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerIncoming"), QStringLiteral("View_FxSelectType"), true);
}

// The buttons are blocked first, so a second touch during the delay cannot start another change.
// With no delay the close event is sent at once.
void View_FxSelectType::closeSoon(int delayMs)
{
    setEnableFxTypes(false);
    if (delayMs <= 0) {
        delayClose();
    } else {
        // The timer is tied to this view, so it does not fire if the view is destroyed in the
        // meantime.
        QTimer::singleShot(delayMs, this, &View_FxSelectType::delayClose);
    }
}

// Fills the mark with the slot chosen in eventOpen: insert 3 turns /FX/#FX/Param:0 into
// /FX/InsFX:3/Param:0, and the FX2 kind gives FX:1. Before the first successful opening the kind
// matches no case, and the address is refused.
bool View_FxSelectType::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    (void)widget;
    if (!TavrinGUIHelper::hasMark(address, QLatin1String("#FX"))) {
        return false;
    }
    QString slot;
    switch (m_fxKind) {
    case EffectType::KindFx1:
    case EffectType::KindFx2: slot = QStringLiteral("FX:%1").arg(int(m_fxKind)); break;
    case EffectType::KindInsert: slot = QStringLiteral("InsFX:%1").arg(m_fxId); break;
    case EffectType::KindSend: slot = QStringLiteral("FX:%1").arg(m_fxId); break;
    default: return false;
    }
    address.replace(QLatin1String("#FX"), slot);
    return true;
}

// Deletes the buttons before clearing the vectors, since their rows point to names and button data
// held there. It may be called when nothing was built, as eventOpen does before its checks.
void View_FxSelectType::destroy_Widgets()
{
    if (m_baseContents != nullptr) {
        for (UIWidgets::PAButton* button : m_baseContents->findChildren<UIWidgets::PAButton*>()) {
            if (button->tag() >= TagBase) {
                delete button;
            }
        }
    }
    m_widgetTable.clear();
    m_buttonData.clear();
    m_names.clear();
}

// Builds the factory rows for the slot in m_fxKind and m_fxId, which must be set before. A return
// of 0 tells eventOpen to create the buttons.
unsigned int View_FxSelectType::generate_factoryTable()
{
    destroy_Widgets();
    // The rows hold addresses of elements in m_buttonData. The space for all types is reserved up
    // front, because a growing vector would move its elements and leave those addresses dangling.
    m_widgetTable.reserve(EffectType::TypeNum + 1);
    m_buttonData.reserve(EffectType::TypeNum);
    m_names.reserve(EffectType::TypeNum);
    for (int type = 0; type < EffectType::TypeNum; ++type) {
        const QByteArray name = EffectType::getInternalEffectName(type).toLocal8Bit();
        const int serial = getPosSerial(m_fxKind, type, m_fxId);
        // A type without a cell has no place, and one without an internal name has neither an
        // object name nor a value to write, so both are left out.
        if (serial < 0 || name.isEmpty()) {
            continue;
        }
        m_names.push_back(name);
        const char* text = m_names.back().constData();
        UIWidgets::PAButtonData data{};
        data.buttonType = 3;
        data.useModel = true;
        data.title = nullptr;
        data.titleAlignment = looks::ALIGN_CENTRE;
        data.stateCount = 2;
        // State 1 carries the internal name of the type, with its end zero counted in the length,
        // and state 0 carries -1, which is no name. The work parameter therefore picks state 1
        // only for the type it names.
        data.states[0] = looks::state(0, 0, "white", 0, nullptr, nullptr);
        data.states[0].value = JVariant(-1);
        data.states[1] = looks::state(0, 0, "white", 0, nullptr, nullptr);
        data.states[1].value = JVariant(text, uint32_t(name.size() + 1));
        m_buttonData.push_back(data);
        // Index 11 gives column 3 and row 2, hence x = 58 + 3 * 154 = 520 and y = 15 + 2 * 108 =
        // 231 within the content.
        const int column = serial % int(Columns);
        const int row = serial / int(Columns);
        m_widgetTable.push_back(F::buttonRow(text, unsigned(type) + TagBase,
                                             {58 + column * 154, 15 + row * int(RowHeight), 154, 108},
                                             "/ConsoleStatus/GUI:0/View_FxSelectType:0/PluginName:0", nullptr, C,
                                             &m_buttonData.back()));
    }
    // Added even when no type was found, so the factory always meets an end. A table of size 1
    // thus means that there are no buttons, which modelValueChanged relies on.
    m_widgetTable.push_back(F::endRow());
    return 0;
}

// Asks isEnableFxType about each button, so a rule added there takes effect without a change to
// the table. A disabled button is painted at 0.3 opacity.
void View_FxSelectType::setEffectTypeByFXType()
{
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>()) {
        if (button->tag() >= TagBase && !isEnableFxType(m_fxKind, int(button->tag() - TagBase), m_fxId)) {
            button->setEnabled(false);
        }
    }
}

// Nothing of the new slot is stored until all options have passed, so a refused opening keeps the
// old kind and number. The old buttons are removed in either case, even when the base class
// reports an error.
jerr_t View_FxSelectType::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractIncoming::eventOpen(rect, options);
    destroy_Widgets();
    if (UIWidgets::isError(result)) {
        return result;
    }
    EffectType::KindEnum kind = EffectType::KindNone;
    if (!fxKindOption(options, kind)) {
        return UIWidgets::ERR_CORRUPTED_DATA;
    }
    const QVariant id = options.value(QStringLiteral("_FxId"));
    if (!id.isValid()) {
        return UIWidgets::ERR_CORRUPTED_DATA;
    }
    // The channel must convert and be valid before its id is used in the slot check below.
    const QVariant channel = options.value(QStringLiteral("_ChInfo"));
    if (!channel.canConvert<TavrinChInfo>() || !channel.value<TavrinChInfo>().isValid()) {
        return UIWidgets::ERR_CORRUPTED_DATA;
    }
    // The slot renamed and the slot reset must be one: a channel standing
    // for another effect is refused.
    if (!EffectType::isSlotChannel(kind, id.toUInt(), channel.value<TavrinChInfo>().getId())) {
        return UIWidgets::ERR_CORRUPTED_DATA;
    }
    m_fxKind = kind;
    m_fxId = id.toUInt();
    m_chInfo = channel.value<TavrinChInfo>();
    if (!m_accessBound && modelDataCollection() != nullptr) {
        (void)m_fxAccess.initialize(modelDataCollection());
        m_accessBound = true;
    }

    // Must follow the assignment of m_fxKind and m_fxId, because the row count is taken from the
    // table of that slot.
    const bool scroll = needScroll();
    const unsigned int wait = scroll ? 300 : 0;
    if (m_scrollArea != nullptr && m_baseContents != nullptr) {
        m_scrollArea->setClickable(scroll);
        if (scroll) {
            // Seven rows need 7 * 108 + 69 = 825 of height against the 346 of the area; without
            // scrolling the content is just as large as the area.
            m_baseContents->resize(m_scrollArea->width(), int(getMaxRow() * RowHeight + 69));
        } else {
            m_baseContents->resize(m_scrollArea->size());
        }
    }
    if (m_scrollBar != nullptr) {
        if (scroll) {
            (void)m_scrollBar->setBuddy(m_scrollArea);
            m_scrollBar->show();
        } else {
            m_scrollBar->hide();
        }
    }
    if (m_baseContents != nullptr && generate_factoryTable() == 0) {
        TavrinWidgetFactory factory;
        (void)factory.create(m_baseContents, m_widgetTable.data());
        // The object name of a button is the internal type name from its row, turned back here
        // with the same local encoding. The buttons are new at each opening, so the connections do
        // not pile up.
        for (const QByteArray& name : m_names) {
            UIWidgets::PAButton* button = m_baseContents->findChild<UIWidgets::PAButton*>(QString::fromLocal8Bit(name));
            if (button == nullptr) {
                continue;
            }
            button->setScrollWaitTime(wait);
            connect(button, &UIWidgets::PAButton::released, this, &View_FxSelectType::releaseButton);
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_FxSelectType::paintButton);
            button->show();
        }
    }
    // The order matters from here on: the addresses are refreshed for the new slot, and only then
    // can effectTypeToWork read the plugin name of that slot and not of the last one.
    setEffectTypeByFXType();
    (void)refreshAddress(true);
    const QString current = effectTypeToWork();
    if (m_scrollArea != nullptr) {
        const unsigned int row = calcEffectTypeToRow(EffectType::getEffectType(current));
        const unsigned int visible = unsigned(m_scrollArea->height()) / RowHeight;
        // A glide left running from the last time would drag the grid away
        // from the type in use.
        m_scrollArea->stopAnimation(false);
        // Rows 0 to 2 are visible from the top and need no offset. From row 3 on the row is placed
        // 162 below its normal top position: row 3 gives 3 * 108 - 162 = 162, so the rows before
        // it stay partly in sight.
        m_scrollArea->setOffsetValue(visible > row ? 0 : int(row * RowHeight) - 162);
    }
    return result;
}

// The emptied table also stops modelValueChanged from asking for another close while the view is
// shut.
jerr_t View_FxSelectType::eventClosed()
{
    destroy_Widgets();
    return View_AbstractIncoming::eventClosed();
}

// A recall can replace the effect, so the work copy is read again to show the new type for the
// short time before the view closes.
jerr_t View_FxSelectType::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractIncoming::eventNotification(options);
    if (options.value(QStringLiteral("_NotificationType")).toString() == QLatin1String("_Recalled")) {
        (void)effectTypeToWork();
        closeSoon(kCloseDelayMs);
    }
    return result;
}

unsigned View_FxSelectType::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractIncoming::modelValueChanged(slot, data);
    // The size test is true only with at least one button built, so a channel change before or
    // after use sends no close event.
    if (slot == SlotSelectedCh && isVisible() && m_widgetTable.size() > 1) {
        // Another channel: the effect chosen for is no longer on screen.
        closeSoon(0);
    }
    return result;
}

// Fails without touching the focus when another view has it, so that this one does not take it
// away.
unsigned int View_FxSelectType::setDefaultFocus()
{
    if (!isCurrentFocusedView() || m_scrollArea == nullptr) {
        return kFail;
    }
    m_scrollArea->setFocus(Qt::OtherFocusReason);
    return 0;
}

// The touched button has already put its name into the work parameter, so the choice is read from
// there and the argument is not needed.
void View_FxSelectType::releaseButton(UIWidgets::PAButton*)
{
    ModelFramework::IModelData* name = modelData(SlotPluginName);
    ModelFramework::IModelData* work = modelData(SlotWork);
    if (name != nullptr && work != nullptr) {
        const JVariant chosen = modelValue(SlotWork);
        // Touching the type already in use leaves the effect and its settings alone and only
        // closes the view.
        if (chosen != modelValue(SlotPluginName)) {
            bool isInsert = false;
            unsigned int slot = 0;
            // effectSlot turns kind and number into the insert flag and slot that m_fxAccess
            // expects; if it fails, nothing is changed.
            if (!UIWidgets::isError(EffectType::effectSlot(m_fxKind, m_fxId, isInsert, slot))) {
                // Renames and, only when the rename was taken, resets the
                // same slot, with the rights of the GUI's own writes.
                const QByteArray text(chosen.toString());
                (void)m_fxAccess.changeFxType(isInsert, slot, text.constData(), 0);
            }
        }
    }
    closeSoon(kCloseDelayMs);
}

// Paints the whole button: icon on top, name below, and a bar under the name of the type in use.
// The tag gives the type, so tag 1011 is type 1011 - 999 = 12.
void View_FxSelectType::paintButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr) {
        return;
    }
    const int type = int(button->tag()) - int(TagBase);
    const QRect r = button->rect();
    QPainter painter(button);
    if (!button->isEnabled()) {
        painter.setOpacity(0.3);
    }
    // The look holds bare pointers into these two arrays, so they have to live until drawButton
    // has returned.
    const QByteArray icon = EffectType::getEffectIconImage(type, false).toLatin1();
    const QByteArray handled = EffectType::getEffectIconImage(type, true).toLatin1();
    const UIWidgets::PaintStateInfo look(13, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                                         icon.constData(), handled.constData());
    (void)UIWidgets::DrawHelper::drawButton(painter, r.adjusted(28, 0, -28, -42), Qt::AlignCenter, QString(), look,
                                            button->isHandled());
    // The button reads the shared work parameter, so after a touch the highlight moves to the new
    // type before the effect itself has changed.
    const bool selected =
        EffectType::getEffectType(QString::fromUtf8(button->modelValue(0).toString())) == type;
    // drawText reports here the area the name really took, and the bar is sized from it: 18 wider
    // than the text and starting 8 to its left. A text 20 high puts the bar 20 * 3 / 5 + 2 = 14
    // below its top.
    QRect used;
    (void)UIWidgets::DrawHelper::drawText(painter, r.adjusted(0, 65, 0, 0), EffectType::getEffectName(type),
                                          selected ? 11 : 10, QColor(selected ? "white" : "#bebebe"),
                                          Qt::AlignHCenter | Qt::AlignTop, 0, &used);
    if (selected) {
        (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(
            painter, QRect(used.x() - 8, used.y() + (used.height() * 3) / 5 + 2, used.width() + 18,
                           EffectType::SelectedBarHeight),
            QString::fromLatin1(EffectType::pSelectedBar), 16, 16);
    }
    // Reports the painting as done. The early return above leaves the flag as the caller set it.
    returnConsumed = true;
}

}  // namespace TAVRIN
