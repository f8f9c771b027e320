/*
 * Runs the page that lists the recorder's files, drives its transport and shows its signal
 * routing. The state lives in the shared RecorderItemCacheList: button slots send it commands, and
 * its signals lead to event slots that read it again and refresh the buttons, table, labels and
 * context menu. Page, source, play mode and patch are watched through parameter slots. Widgets are
 * created by the factory first and then picked up by tag, so the construct methods must run after
 * it. Three timers drive the volume display, the play position and the reading animation.
 */
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/Service/View_ServiceRecorder.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>
#include <new>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "RecPlay/Core/IRecPlayData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Service/RecorderItemCacheList.h"
#include "TavrinGUI/Service/View_ServiceRecorderLayout.h"
#include "TavrinGUI/Service/Widget_RecorderListCell.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinTable.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUISystem/GUISystem.h"
#include "ModelFramework/IModelData.h"
#include <QApplication>
#include <QFontMetrics>
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

// Serves several purposes: the second argument of the tag searches, the answer of sortKeyOfTag for
// a tag that is no sort column, and the argument of the table's reload when no new row count is
// given.
const unsigned int kAll = 0xFFFFFFFFu;
// Height of a list row in pixels. The grid size, the cell size and the conversions between row
// index and scroll offset are built on it, so rows of differing height would break the positioning
// below.
const int kRow = 40;
const char* const kPageParameter = "/ConsoleStatus/GUI:0/View_ServiceRecorder:0/Tab:0/Page:0";
const char* const kSourceParameter = "/Setup/Recorder:0/Record:0/Source:0/Select:0";
const char* const kPlayModeParameter = "/Setup/Recorder:0/Playback:0/Mode:0";
const char* const kPatchParameter = "/Mixing/StInChannel:0/Patch:0/Select:0";
// Indexed by view mode, as are m_pages and m_focus, so the order must follow MODE_TITLE_LIST and
// MODE_INPUT_OUTPUT.
const char* const kBookmarkTitles[2] = {"REC TITLE LIST", "REC INPUT/OUTPUT"};
// Indexed by play mode 0 to 3; setPlayModeButtonState selects the state by the number the list
// reports, so the order here is part of that contract.
const char* const kPlayModeImages[4] = {
    ":/Service/Recorder/rec_bt_playmode_single", ":/Service/Recorder/rec_bt_playmode_repeat_single",
    ":/Service/Recorder/rec_bt_playmode_all", ":/Service/Recorder/rec_bt_playmode_repeat_all"};

// Translates a header button's tag into the list's sort key. The header slot and the header
// painter both use it, so the column that sorts and the column that shows the mark can't drift
// apart.
unsigned int sortKeyOfTag(unsigned int tag)
{
    switch (tag) {
        case View_ServiceRecorder::TAG_HEADER_TYPE: return RecorderItemCacheListCore::SORT_TYPE;
        case View_ServiceRecorder::TAG_HEADER_MARK: return RecorderItemCacheListCore::SORT_CHECK;
        case View_ServiceRecorder::TAG_HEADER_NAME: return RecorderItemCacheListCore::SORT_TITLE;
        case View_ServiceRecorder::TAG_HEADER_ARTIST: return RecorderItemCacheListCore::SORT_ARTIST;
        case View_ServiceRecorder::TAG_HEADER_TIME: return RecorderItemCacheListCore::SORT_TIME;
        default: return kAll;
    }
}

}  // namespace

// The position in this array is the value stored in the source parameter and the row in the popup
// menu. Reordering it would change the meaning of stored values; a new length also affects the
// limit in setCurSourceMenu and the menu height.
const char* const View_ServiceRecorder::kSources[7] = {"ST L/R",  "AUX 1/2",  "AUX 3/4", "AUX 5/6",
                                                       "AUX 7/8", "MTRX 1/2", "MTRX 3/4"};

// ---------------------------------------------------------------- construction

View_ServiceRecorder::View_ServiceRecorder(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractService(info, parent),
      m_list(RecorderItemCacheList::getInstancePtr()),
      m_viewMode(MODE_NONE),
      m_transport(nullptr),
      m_pages{nullptr, nullptr},
      m_shownPage(nullptr),
      m_sourceButton(nullptr),
      m_playButton(nullptr),
      m_recButton(nullptr),
      m_volumeLabel(nullptr),
      m_pathLabel(nullptr),
      m_freeLabel(nullptr),
      m_dirUpButton(nullptr),
      m_followButton(nullptr),
      m_formatLabel(nullptr),
      m_positionSlider(nullptr),
      m_timeLabel(nullptr),
      m_playModeButton(nullptr),
      m_editButton(nullptr),
      m_assignPicture(nullptr),
      m_table(nullptr),
      m_scrollBar(nullptr),
      m_sourceMenu(nullptr),
      m_readingCircle(nullptr),
      m_volumeTimer(0),
      m_positionTimer(0),
      m_circleTimer(0),
      m_circleFrame(0),
      m_selectionByPage(false)
{
    m_serviceTab = 4;
    setObjectName(QStringLiteral("View_ServiceRecorder"));
    if (m_list != nullptr) {
        (void)m_list->pushSortHistory(RecorderItemCacheListCore::SORT_TITLE, false);
        (void)m_list->pushSortHistory(RecorderItemCacheListCore::SORT_TYPE, true);
    }
    // The slot number given with each address comes back in modelValueChanged. The addresses are
    // set before the widgets are built because constructInputOutput already reads the source
    // through its slot.
    setParameterName(QString::fromLatin1(kPageParameter), SLOT_PAGE, true);
    setParameterName(QString::fromLatin1(kSourceParameter), SLOT_SOURCE, true);
    setParameterName(QString::fromLatin1(kPlayModeParameter), SLOT_PLAY_MODE, true);
    setParameterName(QString::fromLatin1(kPatchParameter), SLOT_PATCH, true);
    // The factory has to run first: the three construct methods search for its widgets by tag and
    // give up with kFail when their container is not there.
    TavrinWidgetFactory factory;
    (void)factory.create(this, recorderpage::pageRows());
    (void)constructTranspoter();
    (void)constructTitleList();
    (void)constructInputOutput();
    const TavrinContextMenuItemData empty = {
        TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr};
    // The position counts: updateContextMenuStatus reaches Make Dir as item 1 and Delete as item
    // 3, so an added or removed row has to be followed there. SLOT() is resolved by name at run
    // time, which means renaming a slot still compiles but leaves its menu row without effect.
    const TavrinContextMenuItemData rows[6] = {
        empty,
        {TavrinContextMenuItemData::KIND_ITEM, "Make Dir", true, true, ":/Common/ContextMenu/icon_mkdir",
         SLOT(menuMakeDir())},
        empty,
        {TavrinContextMenuItemData::KIND_ITEM, "Delete", true, true, ":/Common/ContextMenu/icon_clear",
         SLOT(menuDeleteFile())},
        empty,
        {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};
    (void)getContextMenu()->createItems(this, rows);
    if (m_list != nullptr) {
        RecorderItemCacheList* l = m_list;
        connect(l, &RecorderItemCacheList::changeConnectDevice, this, &View_ServiceRecorder::changeConnectDeviceEvent);
        connect(l, &RecorderItemCacheList::changeTransport, this, &View_ServiceRecorder::changeTransportEvent);
        connect(l, &RecorderItemCacheList::changeCurDir, this, &View_ServiceRecorder::changeCurDirEvent);
        connect(l, &RecorderItemCacheList::updateDirEntry, this, &View_ServiceRecorder::updateDirEntryEvent);
        connect(l, &RecorderItemCacheList::blinkRecPrepare, this, &View_ServiceRecorder::blinkRecPrepareEvent);
        connect(l, &RecorderItemCacheList::transportProcEnd, this, &View_ServiceRecorder::transportProcEndEvent);
        connect(l, &RecorderItemCacheList::recFileGenerated, this, &View_ServiceRecorder::recFileGeneratedEvent);
        connect(l, &RecorderItemCacheList::changeSelectedFile, this, &View_ServiceRecorder::changeSelectedFileEvent);
        // Queued, so the page reacts from the event loop after the list has finished the call that
        // emitted the signal, not in the middle of it. The same holds for reqSort below, whose
        // handler reloads the table.
        connect(l, &RecorderItemCacheList::reqSetPlayListMark, this, &View_ServiceRecorder::setPlayListMark,
                Qt::QueuedConnection);
        connect(l, &RecorderItemCacheList::reqSort, this, &View_ServiceRecorder::reqExeSort, Qt::QueuedConnection);
    }
}

// The list is a shared instance that this page does not own, so it is only disconnected here, not
// deleted. Timers and connections go first so that no callback reaches a page that is being taken
// apart.
View_ServiceRecorder::~View_ServiceRecorder()
{
    stopTimer(m_volumeTimer);
    stopTimer(m_positionTimer);
    stopTimer(m_circleTimer);
    if (m_list != nullptr) {
        disconnect(m_list, nullptr, this, nullptr);
    }
    m_headers.clear();
}

// Accepts a null container and answers null, which lets the construct methods chain lookups and
// test just the final result.
UIWidgets::PAWidget* View_ServiceRecorder::childOf(UIWidgets::PAWidget* container, unsigned int tag) const
{
    return container != nullptr ? container->findChildByTag(tag, kAll) : nullptr;
}

// Clearing the id matters as much as killing the timer: 0 is the mark for "not running" that the
// start methods test, and a stale id could later match a timer that Qt gave the same number.
void View_ServiceRecorder::stopTimer(int& id)
{
    if (id != 0) {
        killTimer(id);
        id = 0;
    }
}

// Gathers the transport controls from their container. A missing container ends with kFail, but a
// missing button merely leaves its pointer null, and that is why the setters test each pointer
// before use.
unsigned int View_ServiceRecorder::constructTranspoter()
{
    m_transport = findChildByTag(TAG_CONTROLLER, kAll);
    if (m_transport == nullptr) {
        return kFail;
    }
    // Walks a closed run of tags, and releasedButtonTransportEvent later turns the same run into
    // an index. A tag inserted between TAG_REV and TAG_REC therefore needs a command in kCommands
    // too.
    for (unsigned int tag = TAG_REV; tag <= TAG_REC; ++tag) {
        if (auto* button = qobject_cast<UIWidgets::PAButton*>(childOf(m_transport, tag))) {
            connect(button, &UIWidgets::PAButton::released, this, &View_ServiceRecorder::releasedButtonTransportEvent);
        }
    }
    m_playButton = qobject_cast<UIWidgets::PAButton*>(childOf(m_transport, TAG_PLAY_PAUSE));
    m_recButton = qobject_cast<UIWidgets::PAButton*>(childOf(m_transport, TAG_REC));
    if (m_recButton != nullptr) {
        connect(m_recButton, &UIWidgets::PAWidget::delegatePaintEvent, this,
                &View_ServiceRecorder::paintRecButtonEvent);
    }
    m_followButton = qobject_cast<UIWidgets::PAButton*>(childOf(m_transport, TAG_FOLLOW));
    if (m_followButton != nullptr) {
        connect(m_followButton, &UIWidgets::PAButton::released, this,
                &View_ServiceRecorder::releasedButtonAutoChaseEvent);
    }
    m_formatLabel = qobject_cast<UIWidgets::PALabel*>(childOf(m_transport, TAG_FILE_FORMAT));
    m_timeLabel = qobject_cast<UIWidgets::PALabel*>(childOf(m_transport, TAG_TIME));
    m_positionSlider = qobject_cast<Widget_Slider*>(childOf(m_transport, TAG_POSITION));
    m_playModeButton = qobject_cast<UIWidgets::PAButton*>(childOf(m_transport, TAG_PLAY_MODE));
    (void)initPlayModeButtonState(m_playModeButton);
    m_editButton = qobject_cast<UIWidgets::PAButton*>(childOf(m_transport, TAG_EDIT_TITLE));
    if (m_editButton != nullptr) {
        connect(m_editButton, &UIWidgets::PAButton::released, this,
                &View_ServiceRecorder::releasedButtonEditTitleEvent);
    }
    // The time line is a member and also a child of the page. That does not delete it twice,
    // because members are destroyed before the QObject base and the time line then leaves the
    // child list by itself.
    m_recBlink.setParent(this);
    m_recBlink.setDuration(2000);
    m_recBlink.setUpdateInterval(50);
    // A loop count of 0 means endless. With the sine curve the value climbs from 0 to 1 and falls
    // back within the 2000 ms, so the blink has no jump where one round meets the next.
    m_recBlink.setLoopCount(0);
    m_recBlink.setEasingCurve(QEasingCurve::SineCurve);
    connect(&m_recBlink, &QTimeLine::valueChanged, this, &View_ServiceRecorder::recButtonBlink);
    return 0;
}

// Prepares the four faces of the play mode button and ends by choosing the current one. Old states
// are cleared first, so the button holds just the modes 0 to 3.
unsigned int View_ServiceRecorder::initPlayModeButtonState(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return kFail;
    }
    button->clearStates();
    // The button must not follow a model value of its own: its face is set from the list's play
    // mode, and a press asks the list for the next mode.
    button->setUseModel(false);
    for (unsigned int mode = 0; mode < 4; ++mode) {
        (void)button->addState(JVariant(mode), 0, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::ImageType(2),
                               kPlayModeImages[mode], kPlayModeImages[mode]);
    }
    connect(button, &UIWidgets::PAButton::released, this, &View_ServiceRecorder::releasedButtonPlayModeEvent);
    return setPlayModeButtonState();
}

// Builds the file list page: table, scroll bar, sort headers, folder button, labels and reading
// circle. The page stays hidden until changeViewMode shows it. Without the page or its list holder
// nothing is built and kFail is returned.
unsigned int View_ServiceRecorder::constructTitleList()
{
    m_pages[MODE_TITLE_LIST] = findChildByTag(TAG_TITLE_LIST, kAll);
    UIWidgets::PAWidget* holder = childOf(m_pages[MODE_TITLE_LIST], TAG_LIST);
    if (m_pages[MODE_TITLE_LIST] == nullptr || holder == nullptr) {
        return kFail;
    }
    m_pages[MODE_TITLE_LIST]->hide();
    const unsigned int count = m_list != nullptr ? static_cast<unsigned int>(m_list->size()) : 0u;
    // The page passes itself to the table, which then asks it for cells, sizes and selection
    // through the table callbacks further down. The row count is 0 when there is no list.
    m_table = new (std::nothrow) TavrinTable(holder, Qt::Vertical, count, *this);
    if (m_table != nullptr) {
        m_table->setGeometry(holder->rect());
        m_table->setGridSize(kRow);
        connect(m_table, &UIWidgets::PAWidget::delegateMouseEvent, this, &View_ServiceRecorder::mouseEventTitleList);
        connect(m_table, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ServiceRecorder::paintListBackground);
        connect(m_table, &TavrinTable::delegatePanelButtonPress, this, &View_ServiceRecorder::panelButtonEvent);
        connect(m_table, &UIWidgets::PATable::changeSelected, this, &View_ServiceRecorder::changeSelectedCellEvent);
    }
    m_scrollBar = childOf(m_pages[MODE_TITLE_LIST], TAG_SCROLL_BAR);
    if (auto* bar = qobject_cast<Widget_ScrollBar*>(m_scrollBar)) {
        (void)bar->setBuddy(m_table);
    }
    for (unsigned int tag = TAG_HEADER_FIRST; tag <= TAG_HEADER_TIME; ++tag) {
        if (auto* button = qobject_cast<UIWidgets::PAButton*>(childOf(m_pages[MODE_TITLE_LIST], tag))) {
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this,
                    &View_ServiceRecorder::paintListHeaderButton);
            // Queued because the handler sorts and reloads the whole table; it runs once the
            // button has finished its own release handling.
            connect(button, &UIWidgets::PAButton::released, this, &View_ServiceRecorder::releasedButtonListHeaderEvent,
                    Qt::QueuedConnection);
            m_headers.append(button);
        }
    }
    m_dirUpButton = qobject_cast<UIWidgets::PAButton*>(childOf(m_pages[MODE_TITLE_LIST], TAG_DIR_UP));
    if (m_dirUpButton != nullptr) {
        connect(m_dirUpButton, &UIWidgets::PAButton::released, this, &View_ServiceRecorder::releasedButtonDirUpEvent);
    }
    m_volumeLabel = qobject_cast<UIWidgets::PALabel*>(childOf(m_pages[MODE_TITLE_LIST], TAG_VOLUME));
    if (m_volumeLabel != nullptr) {
        connect(m_volumeLabel, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ServiceRecorder::paintVolumeName);
    }
    m_pathLabel = qobject_cast<UIWidgets::PALabel*>(childOf(m_pages[MODE_TITLE_LIST], TAG_PATH));
    if (m_pathLabel != nullptr) {
        connect(m_pathLabel, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ServiceRecorder::paintPathName);
    }
    m_freeLabel = qobject_cast<UIWidgets::PALabel*>(childOf(m_pages[MODE_TITLE_LIST], TAG_FREE));
    (void)setPlayPosition(0);
    // The shades lie over the list and would swallow presses meant for the rows beneath, so mouse
    // events are let through.
    for (const char* name : {"ShadeTop", "ShadeBottom"}) {
        if (QWidget* shade = m_pages[MODE_TITLE_LIST]->findChild<QWidget*>(QString::fromLatin1(name))) {
            shade->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        }
    }
    m_readingCircle = new (std::nothrow) UIWidgets::PABase(holder);
    if (m_readingCircle != nullptr) {
        // Centred vertically in the holder: a holder 360 pixels high puts the 30 pixel circle at y
        // 165. It stays hidden until setReadingCircle turns it on.
        m_readingCircle->setGeometry(208, (holder->height() - 30) / 2, 30, 30);
        (void)m_readingCircle->addState(JVariant(0), UIWidgets::PaintStateInfo::ImageType(2),
                                        ":/Setting/Slot/slot_qhs_list_progress_circle01");
        m_readingCircle->setClickable(false);
        m_readingCircle->hide();
    }
    return 0;
}

// Builds the routing page: the source button with its menu, and four pictures that are painted by
// this class. The page starts hidden like the title list, and kFail is returned when it does not
// exist.
unsigned int View_ServiceRecorder::constructInputOutput()
{
    m_pages[MODE_INPUT_OUTPUT] = findChildByTag(TAG_INPUT_OUTPUT, kAll);
    UIWidgets::PAWidget* page = m_pages[MODE_INPUT_OUTPUT];
    if (page == nullptr) {
        return kFail;
    }
    page->hide();
    m_sourceButton = qobject_cast<UIWidgets::PAButton*>(childOf(page, TAG_SOURCE));
    m_sourceMenu = makeSourcePouupMenu(page, m_sourceButton);
    // A menu exists only if the button does, because makeSourcePouupMenu returns null for a null
    // button. This one test therefore also covers the use of m_sourceButton in the connection.
    if (m_sourceMenu != nullptr) {
        (void)setCurSourceMenu();
        connect(m_sourceButton, &UIWidgets::PAButton::released, this,
                &View_ServiceRecorder::releasedButtonPopupRecSourceEvent);
    }
    typedef void (View_ServiceRecorder::*Painter)(UIWidgets::PAWidget&, QPaintEvent&, bool&);
    const struct {
        unsigned int tag;
        Painter paint;
    } painted[] = {{TAG_RECORD_PATH, &View_ServiceRecorder::paintEventAssign},
                   {TAG_RECORD_TARGET, &View_ServiceRecorder::paintEventAssignIPodICON},
                   {TAG_PLAYBACK_ASSIGN, &View_ServiceRecorder::paintEventAssignPB},
                   {TAG_PLAYBACK_BG, &View_ServiceRecorder::paintEventInoutPlayback}};
    // Pairs each picture's tag with its paint method; a tag that is not found is skipped, so a
    // layout without one of the pictures still works.
    for (const auto& p : painted) {
        if (UIWidgets::PAWidget* picture = childOf(page, p.tag)) {
            connect(picture, &UIWidgets::PAWidget::delegatePaintEvent, this, p.paint);
        }
    }
    m_assignPicture = childOf(page, TAG_PLAYBACK_ASSIGN);
    return 0;
}

// Creates the source menu, connects it and leaves it hidden. It returns null if the page, the
// button or the memory is missing, and callers have to test for that.
Widget_PopupMenu* View_ServiceRecorder::makeSourcePouupMenu(UIWidgets::PAWidget* page, UIWidgets::PAButton* button)
{
    if (page == nullptr || button == nullptr) {
        return nullptr;
    }
    QStringList titles;
    for (const char* source : kSources) {
        titles << QString::fromLatin1(source);
    }
    // The menu belongs to the view and not to the page, so the page's position is added to the
    // button's. The nozzle offset below is measured from the menu's top, hence the 30 taken off
    // again: page y 60 and button centre 100 give 60 + 100 - 30 - 21 = 109.
    const QRect rect(page->x() + button->geometry().right(), 30, 200, Widget_PopupMenu::getHeight(7));
    Widget_PopupMenu* menu = new (std::nothrow) Widget_PopupMenu(*this, rect, titles, 0);
    if (menu == nullptr) {
        return nullptr;
    }
    (void)menu->setNozzle(Widget_PopupMenu::NOZZLE_LEFT, page->y() + button->geometry().center().y() - 30 - 21);
    connect(menu, &Widget_PopupMenu::selected, this, &View_ServiceRecorder::selectPopupMenu);
    menu->hide();
    return menu;
}

// ---------------------------------------------------------------- view

unsigned int View_ServiceRecorder::setOpenOption(const QMap<QString, QVariant>& options)
{
    // No page wished for is not an error; the page kept in the parameter tree then decides what is
    // shown.
    if (!options.contains(QStringLiteral("_TabPage"))) {
        return 0;
    }
    bool ok = false;
    const unsigned int page = options.value(QStringLiteral("_TabPage")).toUInt(&ok);
    ModelFramework::IModelData* data = modelData(SLOT_PAGE);
    if (!ok || data == nullptr) {
        return kFail;
    }
    // The page is switched by writing the parameter, not by calling changeViewMode, so the tree
    // and the display agree. Masking with kFail keeps other result bits from stopping eventOpen.
    return data->setValue(JVariant(page), 0) & kFail;
}

// Brings the page in line with the recorder as it is now. The order matters: the option writes the
// page parameter, the device handler resets the display, the page is shown, and then the running
// transport fills the display again.
jerr_t View_ServiceRecorder::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    jerr_t result = View_AbstractService::eventOpen(rect, options);
    if (result != 0) {
        return result;
    }
    result |= setOpenOption(options);
    if ((result & kFail) != 0) {
        return result;
    }
    // This clears the time range, position and format, so it has to come before the transport is
    // looked at below; afterwards it would wipe what had just been set.
    changeConnectDeviceEvent();
    bool ok = false;
    // Read back after setOpenOption, so a requested page and a remembered one take the same way.
    // If the parameter change has already switched the page, changeViewMode sees the same mode and
    // does nothing.
    const unsigned int mode = modelValue(SLOT_PAGE).toUInt32(&ok);
    if (!ok || !modelValue(SLOT_PAGE).isValid()) {
        return result | kFail;
    }
    (void)changeViewMode(mode);
    if (m_list == nullptr) {
        return result | kFail;
    }
    // Signals sent while the page was closed may have been missed in the display, so the state is
    // rebuilt from the list. A stopped recorder shows zero and no format. A running one restarts
    // the position timer and shows either the played file's format or the recording format.
    if (m_list->isRecorderStopping()) {
        (void)setPlayPosTimer(false);
        (void)setPlayPosition(0);
        (void)setFileFormat(0, 0);
    } else {
        (void)setPlayPosTimer(true);
        const unsigned int rs = m_list->getRecState();
        if (rs == RecorderItemCacheList::REC_IDLE) {
            (void)setPlayFileFormat();
            if (isFollowOn()) {
                (void)selectLastFileName();
            }
        } else if (rs == RecorderItemCacheList::REC_RECORDING || rs == RecorderItemCacheList::REC_PAUSED) {
            (void)setRecFileFormat();
            (void)selectLastFileName();
        }
    }
    (void)setRecState();
    (void)setDirUpButtonState();
    (void)setPlayButtonState();
    (void)setEditButtonState();
    return result;
}

jerr_t View_ServiceRecorder::eventRefresh()
{
    (void)setCurSourceMenu();
    (void)setPlayModeButtonState();
    if (m_assignPicture != nullptr) {
        m_assignPicture->update();
    }
    return View_AbstractService::eventRefresh();
}

jerr_t View_ServiceRecorder::eventClose()
{
    return View_AbstractService::eventClose();
}

unsigned int View_ServiceRecorder::getBookmarkTitle(QString& title) const
{
    // The mode may index the two titles only up to MODE_INPUT_OUTPUT; before a page has been shown
    // the caller's title is left unchanged.
    if (m_viewMode <= MODE_INPUT_OUTPUT) {
        title = QString::fromLatin1(kBookmarkTitles[m_viewMode]);
    }
    return 0;
}

unsigned int View_ServiceRecorder::getBookmarkOptions(QMap<QString, QVariant>& options) const
{
    // Uses the key that setOpenOption reads, so opening a bookmark returns to the page it was made
    // on.
    options.insert(QStringLiteral("_TabPage"), m_viewMode);
    return 0;
}

// Shows one page and hides the other, remembering where the focus was on each. An unknown mode
// fails, while the mode already shown or a page that was not built changes nothing and returns 0.
unsigned int View_ServiceRecorder::changeViewMode(unsigned int mode)
{
    if (mode > MODE_INPUT_OUTPUT) {
        return kFail;
    }
    if (mode == m_viewMode || m_pages[mode] == nullptr) {
        return 0;
    }
    if (m_viewMode != MODE_NONE && m_shownPage != nullptr) {
        QWidget* focused = QApplication::focusWidget();
        // The focus is stored only if it lay inside the page being left; a focus elsewhere is
        // stored as null so that coming back falls to the default. This must happen before hide(),
        // because Qt takes the focus away from a widget that is hidden.
        m_focus[m_viewMode] = focused != nullptr && m_shownPage->isAncestorOf(focused) ? focused : nullptr;
        m_shownPage->hide();
    }
    m_shownPage = m_pages[mode];
    m_shownPage->show();
    m_viewMode = mode;
    if (!m_focus[mode].isNull()) {
        m_focus[mode]->setFocus();
    } else {
        (void)setDefaultFocus();
    }
    return 0;
}

// The base class handles the change first, then the slot decides what is redrawn. A value written
// by this page comes back the same way as one changed elsewhere, so the setters that write
// parameters needn't touch the display.
unsigned View_ServiceRecorder::modelValueChanged(unsigned slot, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractService::modelValueChanged(slot, data);
    switch (slot) {
        case SLOT_PAGE: (void)changeViewMode(data.value(false, nullptr, nullptr).toUInt32(nullptr)); break;
        case SLOT_SOURCE: (void)setCurSourceMenu(); break;
        case SLOT_PLAY_MODE: (void)setPlayModeButtonState(); break;
        case SLOT_PATCH:
            if (m_assignPicture != nullptr) {
                m_assignPicture->update();
            }
            break;
        default: break;
    }
    return result;
}

// Gives the focus to the table on the title list and otherwise to the record slider, found by
// object name. It fails without moving the focus if another view is current or the target is not
// visible, so changeViewMode calls it after showing the page.
unsigned int View_ServiceRecorder::setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    QWidget* target = m_viewMode == MODE_TITLE_LIST ? static_cast<QWidget*>(m_table)
                                                    : findChild<QWidget*>(QStringLiteral("rec_io_slider_record"));
    if (target == nullptr || !target->isVisible()) {
        return kFail;
    }
    target->setFocus();
    return 0;
}

unsigned int View_ServiceRecorder::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

void View_ServiceRecorder::timerEvent(QTimerEvent* event)
{
    if (event == nullptr) {
        return;
    }
    // A stopped timer has the id 0, which Qt does not give to a running timer, so an inactive
    // branch can't match by accident. Timers that are not the page's own go on to the base class.
    if (event->timerId() == m_volumeTimer) {
        (void)setVolumeInfo();
    } else if (event->timerId() == m_positionTimer) {
        unsigned int position = 0;
        unsigned int maximum = 0;
        // The position is shown only if the list returned 0; after a failed query the last one
        // stays on the display.
        if (m_list != nullptr && m_list->getPlayPosition(position, maximum) == 0) {
            (void)setPlayPosition(position);
        }
    } else if (event->timerId() == m_circleTimer && m_readingCircle != nullptr) {
        // The counter runs on freely and is reduced to 0 to 11 where it is used. At 66 ms a step
        // one turn takes 12 x 66 = 792 ms. Frame 1 is the first one drawn, since construction
        // already set frame 0.
        ++m_circleFrame;
        static const char* const kCircle[12] = {
            ":/Setting/Slot/slot_qhs_list_progress_circle01", ":/Setting/Slot/slot_qhs_list_progress_circle02",
            ":/Setting/Slot/slot_qhs_list_progress_circle03", ":/Setting/Slot/slot_qhs_list_progress_circle04",
            ":/Setting/Slot/slot_qhs_list_progress_circle05", ":/Setting/Slot/slot_qhs_list_progress_circle06",
            ":/Setting/Slot/slot_qhs_list_progress_circle07", ":/Setting/Slot/slot_qhs_list_progress_circle08",
            ":/Setting/Slot/slot_qhs_list_progress_circle09", ":/Setting/Slot/slot_qhs_list_progress_circle10",
            ":/Setting/Slot/slot_qhs_list_progress_circle11", ":/Setting/Slot/slot_qhs_list_progress_circle12"};
        (void)m_readingCircle->addState(JVariant(0), UIWidgets::PaintStateInfo::ImageType(2),
                                        kCircle[m_circleFrame % 12]);
        m_readingCircle->update();
    } else {
        View_AbstractService::timerEvent(event);
    }
}

// ---------------------------------------------------------------- table callbacks

bool View_ServiceRecorder::enableCellScroll(const UIWidgets::PATable*)
{
    return true;
}

UIWidgets::PATableCell* View_ServiceRecorder::createCell(UIWidgets::PATable*, unsigned index,
                                                         UIWidgets::PAWidget* parent)
{
    // The table can still ask for a row that the list has meanwhile lost; a null cell is the
    // answer then, instead of a cell without an item.
    if (m_list == nullptr || index >= m_list->size()) {
        return nullptr;
    }
    auto* cell = new (std::nothrow) Widget_RecorderListCell(parent, index, m_list->itemAt(index));
    if (cell != nullptr) {
        connect(cell, &Widget_RecorderListCell::pressed, this, &View_ServiceRecorder::selectedCell);
        connect(cell, &Widget_RecorderListCell::released, this, &View_ServiceRecorder::releasedCell);
        connect(cell, &Widget_RecorderListCell::toggledMarking, this, &View_ServiceRecorder::toggledMarkingEvent);
    }
    return cell;
}

// Gives an existing cell another row, so cells can be reused. The item may be null here if there
// is no list, and it is passed on to the cell in that form.
unsigned View_ServiceRecorder::modifyCell(UIWidgets::PATable*, unsigned index, UIWidgets::PATableCell* cell)
{
    auto* recorderCell = qobject_cast<Widget_RecorderListCell*>(cell);
    if (recorderCell == nullptr) {
        return kFail;
    }
    RecorderItemCache* item = m_list != nullptr ? m_list->itemAt(index) : nullptr;
    return recorderCell->attachRecorderItemCache(index, item);
}

unsigned View_ServiceRecorder::getCellSize(const UIWidgets::PATable*, unsigned)
{
    return kRow;
}

unsigned View_ServiceRecorder::setSelected(UIWidgets::PATable*, unsigned index, bool on)
{
    // The selection is stored in the list and not in the table. getSelected reads it back from the
    // items, so code that works with the list alone sees the same selection.
    return m_list != nullptr ? m_list->setUniSelected(index, on) : kFail;
}

bool View_ServiceRecorder::getSelected(const UIWidgets::PATable*, unsigned index)
{
    return m_list != nullptr && m_list->getItemCache(index).isSelected();
}

// ---------------------------------------------------------------- title list

unsigned int View_ServiceRecorder::substituteUpdate()
{
    update();
    if (m_table != nullptr) {
        (void)m_table->substituteUpdate();
    }
    return 0;
}

// Scrolls so that the row stands two rows below the top edge: index 10 gives 10 x 40 - 2 x 40 =
// 320.
unsigned int View_ServiceRecorder::adjustViewCenter(unsigned int index)
{
    if (m_table == nullptr) {
        return kFail;
    }
    m_table->setOffsetValue(static_cast<int>(index) * kRow - 2 * kRow);
    return 0;
}

// Selects a row and keeps it at a given height in the visible area. rowPosition is the row's
// distance from the top of the view in pixels, usually measured before a sort. A row that stood 80
// pixels down and is now index 12 gets the offset 12 x 40 - 80 = 400, so it does not seem to move.
unsigned int View_ServiceRecorder::adjustViewArea(int rowPosition, int index)
{
    if (index < 0 || m_table == nullptr) {
        return kFail;
    }
    // A position outside the view, including the -1 that callers pass for "unknown", would scroll
    // the row out of sight, so the row is placed near the top instead.
    if (rowPosition < 0 || rowPosition > m_table->height() - kRow) {
        (void)adjustViewCenter(static_cast<unsigned int>(index));
    } else {
        m_table->setOffsetValue(index * kRow - rowPosition);
    }
    // Marks the coming selection change as made by the page, so that changeSelectedCellEvent
    // leaves follow mode on. It is set only if the index really differs, as that handler is what
    // clears it; a leftover mark would be spent on the user's next choice.
    if (index != m_table->selected()) {
        m_selectionByPage = true;
    }
    (void)m_table->setSelected(static_cast<unsigned int>(index), false);
    return 0;
}

// Finds a file's row by name and fills in both its index and its pixel position. The form is left
// untouched on failure, so callers start it with index -1.
unsigned int View_ServiceRecorder::getCellInfoByPath(const QString& name, CellInfoForm& form) const
{
    if (m_list == nullptr) {
        return kFail;
    }
    const int index = m_list->getFileIndex(name);
    if (index < 0) {
        return kFail;
    }
    form.position = index * kRow;
    form.index = index;
    return 0;
}

// Selects the row of a file by name without scrolling to it; adjustViewCenter with the same name
// does that part. A name the list does not know gives kFail and keeps the selection.
unsigned int View_ServiceRecorder::setSelectedRecorder(const QString& fileName)
{
    CellInfoForm form = {0, -1};
    if (m_table == nullptr || getCellInfoByPath(fileName, form) != 0) {
        return kFail;
    }
    if (form.index != m_table->selected()) {
        m_selectionByPage = true;
    }
    (void)m_table->setSelected(static_cast<unsigned int>(form.index), false);
    return substituteUpdate();
}

unsigned int View_ServiceRecorder::adjustViewCenter(const QString& fileName)
{
    CellInfoForm form = {0, -1};
    if (getCellInfoByPath(fileName, form) != 0) {
        return kFail;
    }
    return adjustViewCenter(static_cast<unsigned int>(form.index));
}

// Tells two other views that they may be showing something out of date; it is called after the
// list's contents or the last played file have changed.
void View_ServiceRecorder::refreshPopups()
{
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_KeyboardRecorder"), true);
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_HelpTutorial"), true);
}

unsigned int View_ServiceRecorder::selectLastFileName()
{
    if (m_list == nullptr) {
        return kFail;
    }
    const QString name = m_list->getLastPlayFileName();
    // Joined with a single | so that both calls run even if the first one fails. The two look the
    // name up independently.
    const unsigned int result = setSelectedRecorder(name) | adjustViewCenter(name);
    refreshPopups();
    return result & kFail;
}

// Sorts, reloads and then either moves to the selected row or restores the old scroll position.
// The offset is read before the reload, and sorting comes before it too, so the rows are drawn
// from the new order.
unsigned int View_ServiceRecorder::refreshTitleList(bool centreSelection)
{
    if (m_list == nullptr || m_table == nullptr) {
        return kFail;
    }
    const int offset = m_table->offsetValue();
    (void)m_list->execSort();
    (void)m_table->reload(static_cast<unsigned int>(m_list->size()));
    unsigned int selected = 0;
    (void)m_list->getSelected(selected);
    // NoneSelected is no row index and must not be turned into an offset; without a selection the
    // list stays where it was.
    if (centreSelection && selected != RecorderItemCacheListCore::NoneSelected) {
        (void)adjustViewCenter(selected);
    } else {
        m_table->setOffsetValue(offset);
    }
    return substituteUpdate();
}

// Reloads the rows and brings the selected one back to rowPosition. It uses the table and the list
// without testing them, so callers have to do that first.
unsigned int View_ServiceRecorder::reloadKeepingSelection(int rowPosition)
{
    (void)m_table->reload(kAll);
    const int selected = m_table->selected();
    // With nothing selected the list returns to its top and takes the first row, provided there is
    // one.
    if (selected < 0) {
        m_table->setOffsetValue(0);
        m_selectionByPage = true;
        if (m_list->size() > 0) {
            (void)m_table->setSelected(0, false);
        }
    } else {
        (void)adjustViewArea(rowPosition, selected);
    }
    return substituteUpdate();
}

unsigned int View_ServiceRecorder::reqExeSort(int, bool)
{
    // The signal's arguments aren't needed because the list holds the order itself. The -1 stands
    // for an unknown row height, so the selected row is moved to the place adjustViewCenter gives
    // it.
    if (m_list == nullptr || m_table == nullptr) {
        return kFail;
    }
    return reloadKeepingSelection(-1);
}

void View_ServiceRecorder::releasedButtonListHeaderEvent(UIWidgets::PAButton* button)
{
    if (m_list == nullptr || button == nullptr || m_table == nullptr) {
        return;
    }
    const unsigned int key = sortKeyOfTag(button->tag());
    if (key == kAll) {
        return;
    }
    const int selected = m_table->selected();
    // Measured before sorting, while the offset still fits the old order. Row 5 at an offset of
    // 120 stands at 5 x 40 - 120 = 80, and the row is put back at 80 wherever the sort takes it.
    const int position = selected >= 0 ? selected * kRow - m_table->offsetValue() : -1;
    // A second press on the current column turns its order round; a press on another column starts
    // with the normal order. A list sorted by title therefore reverses on NAME, but ARTIST starts
    // unreversed.
    const bool reverse = key == m_list->getSortModeEnum() ? !m_list->sortReverse() : false;
    (void)m_list->pushSortHistory(key, reverse);
    (void)m_list->execSort();
    (void)reloadKeepingSelection(position);
}

void View_ServiceRecorder::setPlayListMark(bool, QString, int)
{
    // The mark itself is kept by the list, so the arguments are ignored and the visible cells are
    // just redrawn.
    if (m_table != nullptr) {
        (void)m_table->substituteUpdate();
    }
}

void View_ServiceRecorder::selectedCell(UIWidgets::PAWidget*, jsize32_t index)
{
    // Pressing moves the selection only; the file is handed to the list when the button is let go,
    // in releasedCell. A press therefore highlights the row before anything is chosen.
    if (m_table != nullptr) {
        (void)m_table->setSelected(index, false);
    }
}

void View_ServiceRecorder::releasedCell(UIWidgets::PAWidget*, jsize32_t index)
{
    selectFileEvent(index);
}

void View_ServiceRecorder::selectFileEvent(jsize32_t index)
{
    if (m_list != nullptr) {
        (void)m_list->selectFile(index);
    }
}

void View_ServiceRecorder::releasedPlayingMarkEvent(jsize32_t index)
{
    if (m_list != nullptr) {
        (void)m_list->playFile(index);
    }
}

void View_ServiceRecorder::toggledMarkingEvent(jsize32_t index)
{
    if (m_list != nullptr) {
        (void)m_list->togglePlayListMark(index);
        (void)substituteUpdate();
    }
}

void View_ServiceRecorder::changeSelectedCellEvent()
{
    // A row chosen by the user ends follow mode, or the next file change would pull the selection
    // away again. Changes made by the page carry the mark and leave follow mode alone.
    if (!m_selectionByPage && m_table != nullptr && m_table->selected() >= 0) {
        (void)setAutoChaseState(false);
    }
    // The mark is good for one change and is cleared here whatever the outcome, before the buttons
    // that depend on the selection are updated.
    m_selectionByPage = false;
    (void)setEditButtonState();
    (void)updateContextMenuStatus();
    (void)substituteUpdate();
}

void View_ServiceRecorder::mouseEventTitleList(UIWidgets::PAWidget&, QMouseEvent& event, bool& consumed)
{
    // Dragging the list counts as taking over from follow mode, just like choosing a row. The
    // event is not consumed, so the table still gets it and scrolls.
    if (event.type() == QEvent::MouseMove) {
        (void)setAutoChaseState(false);
    }
    consumed = false;
}

// Paints what lies behind the rows, which is also where messages appear when there are none. The
// normal picture is for a USB device with a finished and acceptable listing or for a page without
// a list; other devices get the reading picture with no text.
void View_ServiceRecorder::paintListBackground(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    const QRect area = widget.rect();
    const char* normal = ":/Service/Recorder/rec_titlelist_bg";
    const char* reading = ":/Service/Recorder/rec_titlelist_reading_bg";
    if (m_list == nullptr) {
        (void)UIWidgets::DrawHelper::drawImage9Parts(painter, area, QString::fromLatin1(normal), 0, 0, 0, 0);
        return;
    }
    if (m_list->getDeviceKind() != RecorderItemCacheList::DEVICE_USB) {
        (void)UIWidgets::DrawHelper::drawImage9Parts(painter, area, QString::fromLatin1(reading), 0, 0, 0, 0);
        return;
    }
    const bool listed = m_list->isDirEntrySearchEnd();
    const unsigned int status = m_list->getFileAcquisitionStatus();
    if (listed && status < 2) {
        (void)UIWidgets::DrawHelper::drawImage9Parts(painter, area, QString::fromLatin1(normal), 0, 0, 0, 0);
        return;
    }
    (void)UIWidgets::DrawHelper::drawImage9Parts(painter, area, QString::fromLatin1(reading), 0, 0, 0, 0);
    // Two cases reach this point: the folder is still being read, or it has been read and its
    // status is 2 or more, where the text names the limit from the product information.
    // setListCondisions empties the table in both, so no rows cover the text.
    const QString text = !listed ? QStringLiteral("Loading Title List.")
                                 : QStringLiteral(
                                       "Recorder supports a maximum of %1 items in a folder.\n"
                                       "Please remove some files from this folder to continue.")
                                       .arg(TavrinProductInfo::songFileMax());
    (void)UIWidgets::DrawHelper::drawText(painter, area, text, 14, QColor("#bebebe"), Qt::AlignCenter, -1, nullptr);
}

// Draws the arrow of the current sort direction, down when reversed and up otherwise. The pressed
// look is a second picture whose name has "_handled" added, so both pictures must exist for each
// direction.
unsigned int View_ServiceRecorder::drawSortMark(QPainter& painter, const QPoint& at, bool pressed)
{
    if (m_list == nullptr) {
        return kFail;
    }
    QString name = QString::fromLatin1(m_list->sortReverse() ? ":/Service/Scene/scn_title_sort_down"
                                                             : ":/Service/Scene/scn_title_sort_up");
    if (pressed) {
        name += QStringLiteral("_handled");
    }
    return UIWidgets::DrawHelper::drawImage(painter, at, name);
}

void View_ServiceRecorder::paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& consumed)
{
    auto* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr) {
        consumed = false;
        return;
    }
    QPainter painter(button);
    const bool pressed = button->isPressed();
    painter.fillRect(button->rect(), QColor(pressed ? "#191919" : "#242424"));
    if (!button->isEnabled()) {
        // Stays in force for the rest of the method, so the title and sort mark fade together with
        // a disabled header; the background was filled before it.
        painter.setOpacity(0.3);
    }
    QRect titleArea = button->rect();
    titleArea.setLeft(titleArea.left() + 12);
    (void)UIWidgets::DrawHelper::drawText(painter, titleArea, button->title(), 12,
                                          QColor(pressed ? "#585858" : "#9CA815"), Qt::AlignLeft | Qt::AlignVCenter, -1,
                                          nullptr);
    const unsigned int current = m_list != nullptr ? m_list->getSortModeEnum() : 1u;
    // Only the column the list is sorted by gets a mark. A header that is no sort column has kAll
    // as its key and so drops out here.
    if (sortKeyOfTag(button->tag()) != current) {
        return;
    }
    int x = 0;
    // These two columns have the mark at their centre. The others have it just behind the title:
    // the text starts at 12, so a title 40 pixels wide ends at 52 and the mark begins at 40 + 14 =
    // 54.
    if (button->tag() == TAG_HEADER_TYPE || button->tag() == TAG_HEADER_MARK) {
        x = button->rect().center().x() - 3;
    } else {
        const QFontMetrics metrics(UIWidgets::StyleCollection::getInstance().getFont(12));
        x = metrics.horizontalAdvance(button->title()) + 14;
    }
    (void)drawSortMark(painter, QPoint(x, 15), pressed);
}

void View_ServiceRecorder::paintVolumeName(UIWidgets::PAWidget& widget, QPaintEvent&, bool& consumed)
{
    auto* label = qobject_cast<UIWidgets::PALabel*>(&widget);
    if (label == nullptr) {
        consumed = false;
        return;
    }
    QPainter painter(label);
    // The same font size as in the drawing call below; measuring with another one would cut the
    // name too early or let it run past the label.
    const QFontMetrics metrics(UIWidgets::StyleCollection::getInstance().getFont(12));
    (void)UIWidgets::DrawHelper::drawText(painter, label->rect(),
                                          metrics.elidedText(label->title(), Qt::ElideRight, label->width()), 12,
                                          QColor("white"), Qt::AlignLeft | Qt::AlignVCenter, -1, nullptr);
}

void View_ServiceRecorder::paintPathName(UIWidgets::PAWidget& widget, QPaintEvent&, bool& consumed)
{
    auto* label = qobject_cast<UIWidgets::PALabel*>(&widget);
    if (label == nullptr || m_list == nullptr) {
        consumed = false;
        return;
    }
    QPainter painter(label);
    const QFontMetrics metrics(UIWidgets::StyleCollection::getInstance().getFont(12));
    // The path is UTF-8 all the way from the host's folder cache.
    const QString path = m_list->getCurrentDirPath();
    (void)UIWidgets::DrawHelper::drawText(painter, label->rect(),
                                          metrics.elidedText(path, Qt::ElideRight, label->width()), 12,
                                          QColor("#FFFFFF"), Qt::AlignLeft | Qt::AlignVCenter, -1, nullptr);
}

unsigned int View_ServiceRecorder::setReadingCircle(bool on)
{
    if (m_readingCircle == nullptr) {
        return kFail;
    }
    // Can be called again while the circle is turning: a running timer is kept, so the animation
    // does not restart and no second timer is started.
    if (on && m_circleTimer == 0) {
        m_circleTimer = startTimer(66, Qt::CoarseTimer);
    } else if (!on) {
        stopTimer(m_circleTimer);
    }
    m_readingCircle->setVisible(on);
    return 0;
}

// Decides whether the listing may be shown. A USB folder is usable once it is read completely and
// its status is below 2. Other devices count as usable and not reading, so their table is left
// alone and the circle goes off.
unsigned int View_ServiceRecorder::setListCondisions()
{
    if (m_list == nullptr || m_table == nullptr) {
        return kFail;
    }
    bool reading = false;
    bool usable = true;
    if (m_list->getDeviceKind() == RecorderItemCacheList::DEVICE_USB) {
        reading = !m_list->isDirEntrySearchEnd();
        usable = !reading && m_list->getFileAcquisitionStatus() < 2;
    }
    // Removes the rows the table may just have been given, which is why callers that reload the
    // table call this method afterwards.
    if (!usable) {
        (void)m_table->reload(0);
    }
    (void)m_table->substituteUpdate();
    return setReadingCircle(reading);
}

// Turns capacity and use in kilobytes into a short text with the free share. 8000000 KB with
// 2000000 used leaves 6000000 KB, which becomes 5859.4 MB and then 5.7 GB, with 75 percent free.
QString View_ServiceRecorder::freeSpaceText(unsigned int capacityKb, unsigned int usedKb)
{
    double free = 0.0;
    unsigned int percent = 0;
    // Without a medium the capacity is 0; the test avoids dividing by it and leaves 0.0 KB and 0
    // percent.
    if (capacityKb != 0) {
        free = static_cast<double>(capacityKb) - static_cast<double>(usedKb);
        // Taken before the loop below, because that changes free to a larger unit while the
        // capacity stays in kilobytes.
        percent = static_cast<unsigned int>(free * 100.0 / capacityKb);
    }
    static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
    unsigned int unit = 0;
    // Stops at TB, the last entry of kUnits, however large the value is. Exactly 1024 is not
    // divided, so it still shows as 1024.0 in the smaller unit.
    while (free > 1024.0 && unit < 3) {
        free /= 1024.0;
        ++unit;
    }
    // The fixed widths of 6 and 3 pad the numbers on the left, so the text changes less in length
    // as the values change.
    return QStringLiteral("%1 %2   %3 %").arg(free, 6, 'f', 1).arg(QLatin1String(kUnits[unit])).arg(percent, 3);
}

// Fills the name and free space labels, at once on a device change and then every five seconds
// from the timer. Without a USB device both texts are emptied, so nothing of a removed medium
// remains.
unsigned int View_ServiceRecorder::setVolumeInfo()
{
    if (m_list == nullptr) {
        return kFail;
    }
    const bool usb = m_list->getDeviceKind() == RecorderItemCacheList::DEVICE_USB;
    if (m_volumeLabel != nullptr) {
        m_volumeLabel->setTitle(usb ? m_list->getVolumeName() : QString());
        m_volumeLabel->update();
    }
    if (m_freeLabel != nullptr) {
        unsigned int used = 0;
        const unsigned int capacity = m_list->getStorageSize(used);
        m_freeLabel->setTitle(usb ? freeSpaceText(capacity, used) : QString());
        m_freeLabel->update();
    }
    return 0;
}

unsigned int View_ServiceRecorder::setDirUpButtonState()
{
    if (m_dirUpButton == nullptr) {
        return 0;
    }
    // Going up needs a USB device, a stopped recorder and a folder below the root. This depends on
    // device, transport and folder, so the handlers of all three call it.
    const bool enable = m_list != nullptr && m_list->getDeviceKind() == RecorderItemCacheList::DEVICE_USB &&
                        m_list->isRecorderStopping() && m_list->getCurrentDirPath() != QStringLiteral("/");
    m_dirUpButton->setEnabled(enable);
    return 0;
}

// Sets which menu entries can be used from the device, transport, listing and selection. Status 0
// permits creating a folder, while deleting is still possible at status 1; from 2 on neither is.
unsigned int View_ServiceRecorder::updateContextMenuStatus()
{
    TavrinContextMenu* menu = getContextMenu();
    if (m_list == nullptr || menu == nullptr) {
        return kFail;
    }
    const bool ready = m_list->getDeviceKind() == RecorderItemCacheList::DEVICE_USB && m_list->isRecorderStopping() &&
                       m_list->isDirEntrySearchEnd();
    const unsigned int status = m_list->getFileAcquisitionStatus();
    unsigned int index = 0;
    const RecorderItemCache& selected = m_list->getSelected(index);
    // The indices are those of the rows table in the constructor, where the empty entries are
    // counted as well.
    if (TavrinContextMenuItem* item = menu->getItem(1)) {
        (void)item->setEnable(ready && status == 0);
    }
    if (TavrinContextMenuItem* item = menu->getItem(3)) {
        (void)item->setEnable(ready && status < 2 && selected.isValid() && selected.isFileTypePlayable());
    }
    return refreshContextMenu();
}

// Opens the keyboard view with the caller's options. The map is taken by value so that an entry
// can be added without changing the caller's copy. The list is used untested, so callers check it
// first.
unsigned int View_ServiceRecorder::openRecorderPopup(QMap<QString, QVariant> options)
{
    QString view = QStringLiteral("View_KeyboardRecorder");
    // While the folder is still being read the name can't be edited against a complete list, so
    // the confirm view opens instead, with a mode that names this warning.
    if (!m_list->isDirEntrySearchEnd()) {
        options.insert(QStringLiteral("_Mode"), QStringLiteral("warningEditMakingList"));
        view = QStringLiteral("View_ConfirmRecorder");
    }
    if (getGUISystem().sendOpenViewEvent(view, options, true) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return kFail;
    }
    return 0;
}

// Does not delete anything itself: it opens the confirm view and passes on the file name.
void View_ServiceRecorder::menuDeleteFile()
{
    if (m_list == nullptr || m_table == nullptr) {
        return;
    }
    const int index = m_table->selected();
    // The table's index is checked against the list's present size, as the two are separate and
    // the list may have become shorter since the row was selected.
    if (index < 0 || static_cast<unsigned int>(index) >= m_list->size()) {
        return;
    }
    const RecorderItemCache& item = m_list->getItemCache(static_cast<unsigned int>(index));
    if (!item.isValid() || !item.isFileTypePlayable()) {
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Mode"), QStringLiteral("confirmDeleteFile"));
    options.insert(QStringLiteral("_FileName"), QString::fromStdString(item.fileInfo().m_Name));
    if (getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmRecorder"), options, true) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
}

void View_ServiceRecorder::menuMakeDir()
{
    if (m_list == nullptr) {
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_EditMode"), QStringLiteral("makeDir"));
    (void)openRecorderPopup(options);
}

void View_ServiceRecorder::releasedButtonEditTitleEvent(UIWidgets::PAButton*)
{
    if (m_list == nullptr) {
        return;
    }
    // The index is only needed as an output argument; the file name comes from the item that
    // getSelected returns.
    unsigned int index = 0;
    const RecorderItemCache& selected = m_list->getSelected(index);
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_EditMode"), QStringLiteral("rename"));
    options.insert(QStringLiteral("_FileName"), QString::fromStdString(selected.fileInfo().m_Name));
    (void)openRecorderPopup(options);
}

void View_ServiceRecorder::releasedButtonDirUpEvent(UIWidgets::PAButton*)
{
    if (m_list != nullptr) {
        (void)m_list->changeDirectory("..");
    }
}

// ---------------------------------------------------------------- list events

void View_ServiceRecorder::changeConnectDeviceEvent()
{
    // Reacts to a device that came, went or changed its kind, and also serves eventOpen as a full
    // reset. It runs through everything that depends on the device: panes, labels, timers,
    // headers, transport display, rows and buttons.
    if (m_list == nullptr) {
        return;
    }
    const unsigned int kind = m_list->getDeviceKind();
    const bool usb = kind == RecorderItemCacheList::DEVICE_USB;
    if (m_table != nullptr) {
        m_table->setOffsetValue(0);
    }
    (void)setTransportPane();
    if (UIWidgets::PAWidget* message = findChildByTag(TAG_MESSAGE, kAll)) {
        message->setVisible(kind == RecorderItemCacheList::DEVICE_IOS);
    }
    // The casts give both pointers one type, which the braced list needs in order to be looped
    // over.
    for (UIWidgets::PAWidget* label :
         {static_cast<UIWidgets::PAWidget*>(m_volumeLabel), static_cast<UIWidgets::PAWidget*>(m_freeLabel)}) {
        if (label != nullptr) {
            label->setVisible(usb);
        }
    }
    // Stopped before it is started again, since one USB device can follow another and overwriting
    // a live id would leave a timer that nobody can stop. The direct call below spares the user
    // the first five seconds without figures.
    stopTimer(m_volumeTimer);
    (void)setVolumeInfo();
    if (usb) {
        m_volumeTimer = startTimer(5000, Qt::CoarseTimer);
    } else {
        (void)setPlayPosTimer(false);
    }
    (void)setDirUpButtonState();
    if (m_pathLabel != nullptr) {
        m_pathLabel->update();
    }
    for (UIWidgets::PAButton* header : m_headers) {
        header->setEnabled(usb);
    }
    (void)setRecState();
    (void)setPlayButtonState();
    (void)setPlayTimeRange(0);
    (void)setPlayPosition(0);
    (void)setFileFormat(0, 0);
    (void)updateContextMenuStatus();
    (void)refreshTitleList(false);
    (void)setEditButtonState();
    // Comes after refreshTitleList, so other views read the new list. The list conditions follow
    // at the very end, because they may empty the table that was just reloaded.
    refreshPopups();
    (void)setListCondisions();
}

// Takes over a changed folder listing. With canceldAdjustArea the scroll offset is put back and
// the selection left alone; otherwise the selected row returns to the height worked out from
// selectIndex.
void View_ServiceRecorder::updateDirEntryEvent(int32_t selectIndex, bool canceldAdjustArea)
{
    if (m_table == nullptr || m_list == nullptr) {
        return;
    }
    // A scroll movement still under way would go on changing the offset that is read next and
    // restored later.
    m_table->stopAnimation(false);
    // Worked out before the reload. An index of -1 means there is no row to hold in place and
    // gives the position -1, which leads to adjustViewCenter.
    const int position = selectIndex != -1 ? selectIndex * kRow - m_table->offsetValue() : -1;
    const int offset = m_table->offsetValue();
    (void)m_table->reload(static_cast<unsigned int>(m_list->size()));
    if (canceldAdjustArea) {
        m_table->setOffsetValue(offset);
    } else {
        (void)reloadKeepingSelection(position);
    }
    (void)setTransportPane();
    (void)setEditButtonState();
    (void)updateContextMenuStatus();
    (void)substituteUpdate();
    refreshPopups();
    (void)setListCondisions();
}

void View_ServiceRecorder::changeCurDirEvent()
{
    // The path is read from the list while painting, so an update() is enough to show the new
    // folder.
    if (m_pathLabel != nullptr) {
        m_pathLabel->update();
    }
    (void)setTransportPane();
    (void)setDirUpButtonState();
    (void)setPlayTimeRange(0);
    (void)setPlayPosition(0);
    (void)setFileFormat(0, 0);
    (void)setListCondisions();
    (void)updateContextMenuStatus();
}

void View_ServiceRecorder::recFileGeneratedEvent()
{
    // The table must learn the new row count before the new file is selected, since the file's row
    // may be one that the table did not have until now.
    if (m_list == nullptr || m_table == nullptr) {
        return;
    }
    (void)m_table->reload(static_cast<unsigned int>(m_list->size()));
    (void)selectLastFileName();
    (void)updateContextMenuStatus();
    (void)substituteUpdate();
}

void View_ServiceRecorder::changeSelectedFileEvent(int32_t index, bool& isSetSelected)
{
    if (m_table == nullptr) {
        return;
    }
    m_selectionByPage = true;
    (void)m_table->setSelected(static_cast<unsigned int>(index), false);
    // Reports back to the sender that the selection was carried out; without a table the flag
    // keeps the value it came with.
    isSetSelected = true;
}

void View_ServiceRecorder::blinkRecPrepareEvent(bool)
{
    (void)setRecState();
}

// Follows the transport: the switch sets timer, position, range and format for the new state, and
// the calls after it update whatever depends on whether the recorder is stopped. A state not
// listed still gets that second part.
void View_ServiceRecorder::changeTransportEvent(unsigned int transport)
{
    if (m_list == nullptr) {
        return;
    }
    switch (transport) {
        case RecPlay::TRANSPORT_STOP:
            (void)setPlayPosTimer(false);
            (void)setPlayPosition(0);
            (void)setFileFormat(0, 0);
            break;
        // A normal pause leaves the display as it is, with the position timer still running. After
        // a cue command the file is new to the page, so its format and length have to be loaded as
        // for playing.
        case RecPlay::TRANSPORT_PAUSE:
            if (m_list->getLastRecPlayCommand() != RecorderItemCacheList::CMD_CUE) {
                break;
            }
            // A file cued in pause shows as playing.
            [[fallthrough]];
        case RecPlay::TRANSPORT_PLAY:
            (void)setPlayFileFormat();
            (void)setPlayPosTimer(true);
            // With follow on, the list jumps to the file now playing. This does not switch follow
            // off, because the selection is marked as the page's own.
            if (isFollowOn()) {
                (void)selectLastFileName();
            }
            break;
        case RecPlay::TRANSPORT_REC:
            (void)setPlayPosTimer(true);
            (void)setRecFileFormat();
            break;
        default: break;
    }
    (void)setPlayButtonState();
    (void)setDirUpButtonState();
    (void)setEditButtonState();
    (void)updateContextMenuStatus();
    (void)substituteUpdate();
}

// Runs when the list reports a transport action as finished. Whether the recorder counts as
// stopped may have changed by then, so the buttons and the menu are worked out again.
void View_ServiceRecorder::transportProcEndEvent()
{
    if (isFollowOn()) {
        (void)selectLastFileName();
    }
    (void)setDirUpButtonState();
    (void)setEditButtonState();
    (void)updateContextMenuStatus();
    (void)substituteUpdate();
}

// ---------------------------------------------------------------- transport pane

bool View_ServiceRecorder::isFollowOn() const
{
    // The button's model value is the one place where follow mode is kept; setAutoChaseState
    // writes there and this reads it. Without the button follow mode counts as off.
    return m_followButton != nullptr && m_followButton->modelValue(0).toUInt32(nullptr) != 0;
}

// Shows and enables the transport controls by device: USB according to the listing, iOS hidden
// altogether, anything else visible but disabled.
unsigned int View_ServiceRecorder::setTransportPane()
{
    if (m_list == nullptr || m_transport == nullptr) {
        return kFail;
    }
    const unsigned int kind = m_list->getDeviceKind();
    if (kind == RecorderItemCacheList::DEVICE_USB) {
        const bool listed = m_list->isDirEntrySearchEnd();
        const unsigned int status = m_list->getFileAcquisitionStatus();
        // Status 0 allows everything, status 1 still allows playing but not recording, and from 2
        // on the whole pane is off. Until the listing is complete both are off.
        m_transport->setEnabled(listed && status < 2);
        if (m_recButton != nullptr) {
            m_recButton->setEnabled(listed && status == 0);
        }
        m_transport->show();
    } else if (kind == RecorderItemCacheList::DEVICE_IOS) {
        m_transport->hide();
    } else {
        m_transport->show();
        m_transport->setEnabled(false);
    }
    return 0;
}

unsigned int View_ServiceRecorder::setPlayButtonState()
{
    if (m_playButton == nullptr || m_list == nullptr) {
        return 0;
    }
    const unsigned int t = m_list->getTransport();
    // Recording counts as running too, so the play button is lit in both cases. A transport state
    // left over without a USB device does not light it.
    const bool running = m_list->getDeviceKind() == RecorderItemCacheList::DEVICE_USB &&
                         (t == RecPlay::TRANSPORT_PLAY || t == RecPlay::TRANSPORT_REC);
    (void)m_playButton->changeState(running ? 1 : 0, true);
    m_playButton->update();
    return 0;
}

// Matches the record button to the recorder: blinking in standby, steadily on while recording or
// paused, and off when idle.
unsigned int View_ServiceRecorder::setRecState()
{
    if (m_list == nullptr) {
        return kFail;
    }
    const unsigned int rs = m_list->getRecState();
    if (rs == RecorderItemCacheList::REC_STANDBY) {
        // The blink signal may arrive repeatedly during standby. start() on a running time line
        // does nothing but warn, so the state is tested first.
        if (m_recBlink.state() != QTimeLine::Running) {
            m_recBlink.start();
        }
    } else {
        m_recBlink.stop();
    }
    if (m_recButton != nullptr) {
        (void)m_recButton->changeState(rs != RecorderItemCacheList::REC_IDLE ? 1 : 0, true);
        m_recButton->update();
    }
    return 0;
}

void View_ServiceRecorder::recButtonBlink()
{
    if (m_recButton != nullptr) {
        m_recButton->update();
    }
}

// Paints the button itself only in standby, where the opacity has to change. In other states
// consumed is set to false and the button's own painting is used.
void View_ServiceRecorder::paintRecButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool& consumed)
{
    if (m_list == nullptr || m_list->getRecState() != RecorderItemCacheList::REC_STANDBY) {
        consumed = false;
        return;
    }
    QPainter painter(&widget);
    // Maps the time line's 0 to 1 onto an opacity of 1.0 down to 0.3: 0.5 gives 0.5 x 0.7 + 0.3 =
    // 0.65. The button never fades out completely, and the icon drawn below fades with it.
    painter.setOpacity((1.0 - m_recBlink.currentValue()) * 0.7 + 0.3);
    const char* face = widget.isHandled() ? ":/Common/Button/bt_circle_on_handled" : ":/Common/Button/bt_circle_on";
    (void)UIWidgets::DrawHelper::drawImage9Parts(painter, widget.rect(), QString::fromLatin1(face), 25, 25, 25, 25);
    QPixmap buffer;
    const QPixmap& icon = UIWidgets::StyleCollection::getInstance().getImage(
        buffer, QStringLiteral(":/Service/Recorder/rec_icon_bt_record_on"));
    if (!icon.isNull()) {
        painter.drawPixmap(widget.rect().center() - icon.rect().center(), icon);
    }
}

unsigned int View_ServiceRecorder::setEditButtonState()
{
    if (m_editButton == nullptr || m_table == nullptr || m_list == nullptr) {
        return 0;
    }
    unsigned int index = 0;
    const RecorderItemCache& selected = m_list->getSelected(index);
    // Renaming needs a USB device, a stopped recorder and a playable file as selection; a folder
    // or no selection turns the button off. The rename slot relies on this state, so it has to be
    // refreshed whenever one of these changes.
    m_editButton->setEnabled(m_list->getDeviceKind() == RecorderItemCacheList::DEVICE_USB &&
                             m_list->isRecorderStopping() && selected.isValid() && selected.isFileTypePlayable());
    return 0;
}

unsigned int View_ServiceRecorder::setPlayModeButtonState()
{
    // The number from the list must be one of the states 0 to 3 that initPlayModeButtonState
    // added.
    if (m_playModeButton != nullptr && m_list != nullptr) {
        (void)m_playModeButton->changeState(static_cast<int>(m_list->getPlayMode()), true);
        m_playModeButton->update();
    }
    return 0;
}

void View_ServiceRecorder::releasedButtonPlayModeEvent(UIWidgets::PAButton*)
{
    // Only asks for the next mode. The face changes when the play mode parameter reports back
    // through modelValueChanged.
    if (m_list != nullptr) {
        (void)m_list->incPlayMode();
    }
}

void View_ServiceRecorder::releasedButtonAutoChaseEvent(UIWidgets::PAButton*)
{
    // Turning follow on jumps to the last played file at once, without waiting for the next
    // transport change; turning it off moves nothing.
    if (isFollowOn()) {
        (void)selectLastFileName();
    }
}

// Writes follow mode into the button's model, so the button shows it and isFollowOn reads it.
// Fails if the button or its model is missing.
unsigned int View_ServiceRecorder::setAutoChaseState(bool on)
{
    if (m_followButton == nullptr || m_followButton->modelData(0) == nullptr) {
        return kFail;
    }
    return m_followButton->modelData(0)->setValue(JVariant(on ? 1u : 0u), 0) & kFail;
}

void View_ServiceRecorder::releasedButtonTransportEvent(UIWidgets::PAButton* button)
{
    if (m_list == nullptr || button == nullptr) {
        return;
    }
    // Indexed by tag minus TAG_REV, so the five commands must stand in the order of the buttons'
    // tags. The range test below keeps other tags from reading outside the array.
    static const unsigned int kCommands[] = {
        RecorderItemCacheList::TRANSPORT_PREV, RecorderItemCacheList::TRANSPORT_STOP,
        RecorderItemCacheList::TRANSPORT_PLAY_OR_PAUSE, RecorderItemCacheList::TRANSPORT_NEXT,
        RecorderItemCacheList::TRANSPORT_REC};
    const unsigned int tag = button->tag();
    if (tag < TAG_REV || tag > TAG_REC) {
        return;
    }
    (void)m_list->execTransportCommand(static_cast<int>(kCommands[tag - TAG_REV]), QString());
}

// Brings the menu's mark and the button's title in line with the source parameter. It only reads,
// so it can be called from a parameter change without causing another one.
unsigned int View_ServiceRecorder::setCurSourceMenu()
{
    const JVariant value = modelValue(SLOT_SOURCE);
    // A negative number becomes very large as unsigned, so the one test against 6 catches both
    // ends: -1 turns into 4294967295 and falls back to source 0.
    unsigned int source = value.isValid() ? static_cast<unsigned int>(value.toInt32()) : 0u;
    if (source > 6) {
        source = 0;
    }
    if (m_sourceMenu != nullptr) {
        (void)m_sourceMenu->setSelectIndex(static_cast<int>(source));
    }
    if (m_sourceButton != nullptr) {
        m_sourceButton->setTitle(QString::fromLatin1(kSources[source]));
    }
    return 0;
}

void View_ServiceRecorder::releasedButtonPopupRecSourceEvent(UIWidgets::PAButton*)
{
    if (m_sourceMenu != nullptr) {
        (void)m_sourceMenu->show(false);
    }
}

void View_ServiceRecorder::selectPopupMenu(int32_t selectIndex)
{
    // The choice goes to the parameter alone; the title and the menu mark follow from
    // modelValueChanged by way of setCurSourceMenu.
    if (ModelFramework::IModelData* data = modelData(SLOT_SOURCE)) {
        (void)data->setValue(JVariant(static_cast<unsigned int>(selectIndex)), 0);
    }
}

unsigned int View_ServiceRecorder::setPlayPosTimer(bool on)
{
    // Switching on twice keeps the running timer, which matters because both eventOpen and the
    // transport events switch it on without knowing its state.
    if (on && m_positionTimer == 0) {
        m_positionTimer = startTimer(500, Qt::CoarseTimer);
    } else if (!on) {
        stopTimer(m_positionTimer);
    }
    return 0;
}

// Sets the slider and the time text from one number, so the two can't disagree. It displays the
// position only and does not move the playback.
unsigned int View_ServiceRecorder::setPlayPosition(unsigned int seconds)
{
    if (m_positionSlider != nullptr) {
        (void)m_positionSlider->setValue(JVariant(seconds));
        m_positionSlider->update();
    }
    if (m_timeLabel != nullptr) {
        m_timeLabel->setTitle(Widget_RecorderListCell::playTimeText(seconds));
        m_timeLabel->update();
    }
    return 0;
}

unsigned int View_ServiceRecorder::setPlayTimeRange(unsigned int seconds)
{
    if (m_positionSlider != nullptr) {
        m_positionSlider->setRange(JVariant(0u), JVariant(seconds));
    }
    return 0;
}

// Gives the seconds that still fit on the medium, used as the slider's range while recording.
// 300000 KB free at 288000 bytes per second is 307200000 / 288000 = 1066 seconds, rounded down.
unsigned int View_ServiceRecorder::recTimeRange(unsigned int capacityKb, unsigned int usedKb,
                                                unsigned int bytesPerSecond)
{
    if (bytesPerSecond == 0) {
        return 0;
    }
    // A use above the capacity counts as no free space; subtracting unsigned values directly would
    // wrap to a huge number. The 64 bits also keep the multiplication by 1024 from overflowing.
    const uint64_t freeKb = capacityKb > usedKb ? uint64_t(capacityKb) - usedKb : 0u;
    // The space counted is limited to 4294967295 bytes however large the medium is. At 288000
    // bytes per second the range thus ends at 14913 seconds, a little over four hours, and the
    // result fits the return type.
    const uint64_t freeBytes = std::min<uint64_t>(freeKb * 1024u, 0xFFFFFFFFu);
    return static_cast<unsigned int>(freeBytes / bytesPerSecond);
}

unsigned int View_ServiceRecorder::setRecTimeRange(unsigned int bytesPerSecond)
{
    // A rate of 0, as from a word clock that could not be read, is refused here, so the slider
    // keeps its former range.
    if (bytesPerSecond == 0 || m_list == nullptr) {
        return kFail;
    }
    unsigned int used = 0;
    const unsigned int capacity = m_list->getStorageSize(used);
    return setPlayTimeRange(recTimeRange(capacity, used, bytesPerSecond));
}

// Type 4 takes value as a sampling rate and type 5 as a bit rate: 44100 gives "WAV 44.1KHz" and
// 192000 gives "MP3 192kbps". Other types, such as the 0 that the page passes to clear the label,
// give an empty text.
QString View_ServiceRecorder::fileFormatText(unsigned int fileType, unsigned int value)
{
    if (fileType == 4) {
        return QStringLiteral("WAV %1KHz").arg(value / 1000.0, 3, 'f', 1);
    }
    if (fileType == 5) {
        return QStringLiteral("MP3 %1kbps").arg(value / 1000.0, 0, 'g', 6);
    }
    return QString();
}

unsigned int View_ServiceRecorder::setFileFormat(unsigned int fileType, unsigned int value)
{
    if (m_formatLabel == nullptr) {
        return kFail;
    }
    m_formatLabel->setTitle(fileFormatText(fileType, value));
    m_formatLabel->update();
    return 0;
}

// Shows format and length of the file being played. If the list has no valid item for it, the
// format and range already shown stay and kFail is returned.
unsigned int View_ServiceRecorder::setPlayFileFormat()
{
    if (m_list == nullptr) {
        return kFail;
    }
    unsigned int index = 0;
    const RecorderItemCache& item = m_list->getPlayFileItemCache(index);
    if (!item.isValid()) {
        return kFail;
    }
    const RecPlay::FileInfo& info = item.fileInfo();
    (void)setPlayTimeRange(info.m_PlayTime);
    // fileFormatText reads its number according to the type, so the bit rate must go with type 5
    // and the sampling rate with the rest.
    return setFileFormat(info.m_Type, info.m_Type == 5 ? info.m_BitRate : info.m_SamplingRate);
}

unsigned int View_ServiceRecorder::setRecFileFormat()
{
    MMSFUNC::FieldCollectionForZQ fields;
    JVariant value;
    (void)MMSFUNC::MMSAddress(&fields, 7, nullptr, "WordClock/LockFs").getValue(value);
    // The recording format follows from the clock, as there is no finished file to ask. Six bytes
    // are counted for each sampling period: 48000 gives 288000 bytes per second for the range, and
    // the label says "WAV 48.0KHz".
    const unsigned int fs = value.toUInt32(nullptr);
    (void)setRecTimeRange(fs * 6);
    return setFileFormat(4, fs);
}

// ---------------------------------------------------------------- panel keys and pictures

void View_ServiceRecorder::panelButtonEvent(UIWidgets::HUIButtonEvent& event, bool& consumed)
{
    // Left false for anything not handled, so presses from other panel sections and on the routing
    // page go on to whoever else wants them. Only a press counts, not the release.
    consumed = false;
    if (event.type() != UIWidgets::HUIButtonEvent::ButtonPress || event.panelId().category() != 8 ||
        m_viewMode != MODE_TITLE_LIST || m_list == nullptr || m_table == nullptr) {
        return;
    }
    const int selected = m_table->selected();
    // Does the work of touching a row: the list's selection is set first and the file is then
    // chosen. Without a selected row nothing is chosen, yet the press still counts as consumed.
    if (selected >= 0) {
        (void)m_list->setSelected(static_cast<unsigned int>(selected));
        (void)m_list->selectFile(static_cast<unsigned int>(selected));
    }
    consumed = true;
}

void View_ServiceRecorder::paintEventAssign(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    // A missing list counts as no USB device, so a picture is drawn in either case. The next
    // painter uses the same test but draws nothing without USB.
    const bool usb = m_list != nullptr && m_list->getDeviceKind() == RecorderItemCacheList::DEVICE_USB;
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0),
                                           QString::fromLatin1(usb ? ":/Service/Recorder/rec_record_arrowed_both"
                                                                   : ":/Service/Recorder/rec_record_arrowed_host"));
}

void View_ServiceRecorder::paintEventAssignIPodICON(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    if (m_list != nullptr && m_list->getDeviceKind() == RecorderItemCacheList::DEVICE_USB) {
        QPainter painter(&widget);
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0),
                                               QString::fromLatin1(":/Service/Recorder/rec_record_target_iPad"));
    }
}

void View_ServiceRecorder::paintEventAssignPB(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    unsigned int patch = modelValue(SLOT_PATCH).toUInt32(nullptr);
    // Values beyond the two known ones fall back to 0 and so to the stereo input picture.
    // eventRefresh and a change of the patch slot repaint this widget, which is why the value can
    // be read here while painting.
    if (patch > 1) {
        patch = 0;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(
        painter, QPoint(0, 0),
        QString::fromLatin1(patch == 1 ? ":/Service/Recorder/rec_playback_arrowed_iPad"
                                       : ":/Service/Recorder/rec_playback_arrowed_stin"));
}

void View_ServiceRecorder::paintEventInoutPlayback(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    // The background depends on the product and not on a parameter, so it needs no update when
    // values change.
    const bool rack = TavrinProductInfo::getInstance().productType() == 4;
    (void)UIWidgets::DrawHelper::drawImage(
        painter, QPoint(0, 0),
        QString::fromLatin1(rack ? ":/Service/Recorder/rec_playback_bg_dovavu" : ":/Service/Recorder/rec_playback_bg"));
}

}  // namespace TAVRIN
