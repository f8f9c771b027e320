/*
 * Browses the files on the storage medium and offers the operations on them. refreshContents
 * rereads the mount state, the folder, the storage list and the labels. m_list holds the items and
 * their selection; the table gets its cells through the callbacks, and the cells point into
 * m_list, so the table is reloaded after the list changes. Saving, loading, renaming, deleting and
 * formatting are handed to other views by openPage, which blocks the page until the last pop-up
 * closes or the contents are refreshed. Label and size of the medium arrive later through
 * onStorageOperateFinished.
 */
#include "TavrinGUI/Setting/View_SettingSaveLoad.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include <new>

#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/StorageInfoMetaType.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Scene/FileItemCacheMetaType.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinContextMenuItem.h"
#include "TavrinCore/TavrinStorageOperator.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/ServicePageLooks.h"
#include "TavrinGUI/Setting/Widget_FileListCell.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinTable.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef View_SettingSaveLoad SL;
// Model slots registered at the end of the constructor; modelValueChanged tells the source of a
// change by the same numbers.
const unsigned int kSlotConnect = 0;
const unsigned int kSlotDateFormat = 1;
const unsigned int kSlotTimeFormat = 2;

const UIWidgets::PAImageStateData kTextFrame = looks::base(3, ":/Setting/SaveLoad/svld_text_frame");
const UIWidgets::PAImageStateData kHdd = looks::base(2, ":/Setting/SaveLoad/svid_icon_hdd");
const UIWidgets::PAImageStateData kListGround = looks::base(1, "lightgray");
const UIWidgets::PAImageStateData kSlShadeTop = looks::base(2, ":/Setting/SaveLoad/svld_title_shade_top");
const UIWidgets::PAImageStateData kSlShadeBottom = looks::base(2, ":/Setting/SaveLoad/svld_title_shade_btm");
const unsigned int kLeftMid = Qt::AlignLeft | Qt::AlignVCenter;
const UIWidgets::PALabelData kCurrentDir = looks::label(false, 12, "#FFFFFF", kLeftMid, "");
const UIWidgets::PALabelData kVolume = looks::label(false, 12, "#FFFFFF", kLeftMid, "");
const UIWidgets::PALabelData kFree = looks::label(false, 12, "#BEBEBE", looks::ALIGN_CENTRE, "Free:");
const UIWidgets::PALabelData kCapacity = looks::label(false, 10, "#FFFFFF", kLeftMid, "");
const UIWidgets::PAButtonData kUpDir = looks::button(
    UIWidgets::PAButton::Push, false, "",
    looks::state(0, 0, "white", 2, ":/Setting/SaveLoad/svld_bt_updir", ":/Setting/SaveLoad/svld_bt_updir_handled"));
UIWidgets::PAButtonData slHeader(const char* title)
{
    return looks::button(UIWidgets::PAButton::Push, false, title, looks::state(0, 0, "white", 0, nullptr, nullptr));
}
const UIWidgets::PAButtonData kHeaderType = slHeader("");
const UIWidgets::PAButtonData kHeaderName = slHeader("File Name");
const UIWidgets::PAButtonData kHeaderComment = slHeader("Comment");
const UIWidgets::PAButtonData kHeaderDate = slHeader("Date");
UIWidgets::PAButtonData action(const char* title)
{
    return looks::button(UIWidgets::PAButton::Push, false, title,
                         looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
                         looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
}
const UIWidgets::PAButtonData kSlSaveAs = action("Save As");
const UIWidgets::PAButtonData kSlSave = action("Save");
const UIWidgets::PAButtonData kSlLoad = action("Load");
const UIWidgets::PAButtonData kSlEdit = action("Edit");
const F::ScrollBarData kFilesScrollBar = servicepage::scrollBar();

// The tags 5 to 8 of the header buttons are looked up in kHeaderKeys below, so both tables must
// change together. The two shades lie over other widgets: ShadeBottom starts at y 337 while the
// file list reaches down to 174 + 184 = 358, which is why the constructor makes them transparent
// for the mouse.
const F::WidgetData kSaveLoadRows[] = {
    F::baseRow(nullptr, 0, {50, 84, 475, 36}, 0, &kTextFrame),
    F::buttonRow("ButtonUpDir", SL::TAG_UP_DIR, {52, 86, 54, 34}, nullptr, nullptr, C, &kUpDir),
    F::labelRow("LabelCurrentDir", SL::TAG_CURRENT_DIR, {117, 86, 397, 33}, nullptr, 0, &kCurrentDir),
    F::baseRow(nullptr, 0, {560, 79, 24, 24}, 0, &kHdd),
    F::labelRow("LabelVolumeLabel", SL::TAG_VOLUME_LABEL, {591, 79, 176, 24}, nullptr, 0, &kVolume),
    F::labelRow(nullptr, 0, {542, 105, 44, 16}, nullptr, 0, &kFree),
    F::labelRow("LabelCapacity", SL::TAG_CAPACITY, {591, 105, 176, 16}, nullptr, 0, &kCapacity),
    F::buttonRow("ButtonHeaderType", 5, {41, 135, 48, 38}, nullptr, nullptr, C, &kHeaderType),
    F::buttonRow("ButtonHeaderName", 6, {90, 135, 226, 38}, nullptr, nullptr, C, &kHeaderName),
    F::buttonRow("ButtonHeaderComment", 7, {317, 135, 321, 38}, nullptr, nullptr, C, &kHeaderComment),
    F::buttonRow("ButtonHeaderTimestamp", 8, {639, 135, 137, 38}, nullptr, nullptr, C, &kHeaderDate),
    F::baseRow("BaseFilesList", SL::TAG_LIST, {41, 174, 710, 184}, C, &kListGround),
    F::row(F::WIDGET_SCROLL_BAR, "ScrollBarVertical", SL::TAG_SCROLL_BAR, {751, 174, 25, 184}, nullptr, nullptr, C,
           &kFilesScrollBar, nullptr),
    F::buttonRow("ButtonSaveAs", SL::TAG_SAVE_AS, {60, 371, 146, 42}, nullptr, nullptr, C, &kSlSaveAs),
    F::buttonRow("ButtonSave", SL::TAG_SAVE, {238, 371, 146, 42}, nullptr, nullptr, C, &kSlSave),
    F::buttonRow("ButtonLoad", SL::TAG_LOAD, {416, 371, 146, 42}, nullptr, nullptr, C, &kSlLoad),
    F::buttonRow("ButtonEdit", SL::TAG_EDIT, {657, 371, 114, 42}, nullptr, nullptr, C, &kSlEdit),
    F::baseRow("ShadeTop", 0, {0, 135, 800, 10}, 0, &kSlShadeTop),
    F::baseRow("ShadeBottom", 0, {0, 337, 800, 23}, 0, &kSlShadeBottom),
    F::endRow()};

struct HeaderKey {
    unsigned int tag;
    unsigned int key;
};
const HeaderKey kHeaderKeys[] = {{5, FileItemCacheList::SORT_TYPE},
                                 {6, FileItemCacheList::SORT_NAME},
                                 {7, FileItemCacheList::SORT_COMMENT},
                                 {8, FileItemCacheList::SORT_TIMESTAMP},
                                 {9, FileItemCacheList::SORT_LOCK}};
// Gives the sort key of a header button, such as SORT_NAME for tag 6; a tag that is not in the
// table sorts by type.
unsigned int keyOf(unsigned int tag)
{
    for (const HeaderKey& h : kHeaderKeys) {
        if (h.tag == tag) {
            return h.key;
        }
    }
    return FileItemCacheList::SORT_TYPE;
}

// Item texts are read as UTF-8; converting them otherwise would break names outside ASCII.
QString textOf(const JVariant& value)
{
    return QString::fromUtf8(itemcache::textOf(value));
}

// setConditionMenu addresses these entries by position, so their order must match its array: copy,
// paste, make dir, delete, format. SLOT() makes plain strings, so the compiler does not notice a
// renamed slot.
const TavrinContextMenuItemData kSaveLoadMenu[] = {
    {TavrinContextMenuItemData::KIND_ITEM, "Copy", true, true, ":/Common/ContextMenu/icon_copy", SLOT(menuCopy())},
    {TavrinContextMenuItemData::KIND_ITEM, "Paste", false, true, ":/Common/ContextMenu/icon_paste", SLOT(menuPaste())},
    {TavrinContextMenuItemData::KIND_ITEM, "Make Dir", true, true, ":/Common/ContextMenu/icon_mkdir", SLOT(menuMakeDir())},
    {TavrinContextMenuItemData::KIND_ITEM, "Delete", false, true, ":/Common/ContextMenu/icon_clear", SLOT(menuDelete())},
    {TavrinContextMenuItemData::KIND_ITEM, "Format", true, true, ":/Common/ContextMenu/icon_format",
     SLOT(menuDiskFormat())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

// Resolves links, so the result can be compared with other canonical paths. It is empty when the
// path does not exist, and staysInStorage then refuses.
QString canonicalStorageRoot()
{
    return QFileInfo(QString::fromStdString(TavrinProductInfo::getInstance().storagePath())).canonicalFilePath();
}

}  // namespace

// Builds the widgets, connects them and registers the model slots; the folder itself is read
// later, by refreshContents. Allocations and lookups may fail, so m_table, m_scrollBar and
// m_operator can stay null, and the methods below test for that.
View_SettingSaveLoad::View_SettingSaveLoad(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractUserSetting(info, parent),
      m_list(this, 0, FileItemCacheList::DATE_MDY, FileItemCacheList::TIME_24H),
      m_mount(0),
      m_suppressNewItem(false),
      m_table(nullptr),
      m_scrollBar(nullptr),
      m_operator(nullptr),
      m_rememberedDir(QStringLiteral("/")),
      m_labelKnown(false),
      m_blocked(false),
      m_open(false)
{
    installEventFilter(this);
    setObjectName(QStringLiteral("View_SettingSaveLoad"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_saveload"));
    // Strip behind the header buttons. It is created before the factory's widgets because later
    // siblings are stacked above earlier ones; made afterwards, it would cover the headers.
    if (auto* title = new (std::nothrow) UIWidgets::PABase(this)) {
        title->setGeometry(0, 133, 800, 41);
        (void)title->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image, ":/Setting/SaveLoad/svld_title_bg");
        title->setClickable(false);
        title->setOpaquePaint(false);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        title->show();
    }
    TavrinWidgetFactory factory;
    (void)factory.create(this, kSaveLoadRows);
    if (UIWidgets::PAWidget* base = findChildByTag(TAG_LIST, 0xFFFFFFFFu)) {
        connect(base, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingSaveLoad::paintListBackground);
        m_table = new (std::nothrow) TavrinTable(base, Qt::Vertical, 0, *this);
        if (m_table != nullptr) {
            m_table->setGeometry(base->rect());
            m_table->setGridSize(kRowHeight);
            connect(m_table, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingSaveLoad::paintListBackground);
            connect(m_table, &UIWidgets::PATable::changeSelected, this, &View_SettingSaveLoad::changeSeleted);
            // A press on the encoder opens the selected folder, as releasing a cell does. It
            // counts as consumed even when changeCurrentDir refuses, for example on a file;
            // without a selection it is left unconsumed.
            connect(m_table, &TavrinTable::delegatePanelButtonPress, this,
                    [this](UIWidgets::HUIButtonEvent& event, bool& consumed) {
                        consumed = false;
                        if (event.panelId().category() == UIWidgets::PATable::EncoderCategory && m_table != nullptr &&
                            m_table->selected() >= 0) {
                            (void)changeCurrentDir(unsigned(m_table->selected()));
                            consumed = true;
                        }
                    });
            m_table->installEventFilter(this);
            m_table->show();
        }
    }
    if (UIWidgets::PAButton* up = button(TAG_UP_DIR)) {
        connect(up, &UIWidgets::PAButton::released, this, &View_SettingSaveLoad::releaseButtonUpDir);
    }
    const struct {
        unsigned int tag;
        void (View_SettingSaveLoad::*slot)(UIWidgets::PAButton*);
    } actions[] = {{TAG_SAVE_AS, &View_SettingSaveLoad::releaseButtonSaveAs},
                   {TAG_SAVE, &View_SettingSaveLoad::releaseButtonSave},
                   {TAG_LOAD, &View_SettingSaveLoad::releaseButtonLoad},
                   {TAG_EDIT, &View_SettingSaveLoad::releaseButtonEdit}};
    for (const auto& a : actions) {
        if (UIWidgets::PAButton* b = button(a.tag)) {
            connect(b, &UIWidgets::PAButton::released, this, a.slot);
        }
    }
    // A header tag without a button yields null and is skipped. The release is queued, so the sort
    // and the table reload run after the button has finished its own release handling.
    for (unsigned int tag = TAG_HEADER_TYPE; tag <= TAG_HEADER_LOCK; ++tag) {
        if (UIWidgets::PAButton* h = button(tag)) {
            connect(h, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingSaveLoad::paintListHeaderButton);
            connect(h, &UIWidgets::PAButton::released, this, &View_SettingSaveLoad::releaseListHeaderButton,
                    Qt::QueuedConnection);
            h->installEventFilter(this);
            m_headers << h;
        }
    }
    (void)m_list.pushSortHistory(FileItemCacheList::SORT_NAME, false);
    (void)m_list.pushSortHistory(FileItemCacheList::SORT_TYPE, false);
    (void)getContextMenu()->createItems(this, kSaveLoadMenu);
    m_scrollBar = qobject_cast<Widget_ScrollBar*>(findChildByTag(TAG_SCROLL_BAR, 0xFFFFFFFFu));
    if (m_scrollBar != nullptr && m_table != nullptr) {
        (void)m_scrollBar->setBuddy(m_table);
        m_scrollBar->installEventFilter(this);
    }
    if (TavrinGUISystem* hub = tavrinGUISystem()) {
        m_operator = hub->getStorageOperatorInstance();
        connect(m_operator, &TavrinStorageOperator::onFinished, this, &View_SettingSaveLoad::onStorageOperateFinished);
    }
    for (const char* shade : {"ShadeTop", "ShadeBottom"}) {
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(shade))) {
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    setParameterName(QStringLiteral("/Status/USBStorage:0/ConnectStatus:0"), kSlotConnect, true);
    setParameterName(QStringLiteral("/StaticSetup/DateTime:0/DateFormat:0"), kSlotDateFormat, true);
    setParameterName(QStringLiteral("/StaticSetup/DateTime:0/TimeFormat:0"), kSlotTimeFormat, true);
}

// The child widgets are deleted later, by the base class destructor. Disconnecting the operator
// and taking the event filters off first keeps their signals and events from reaching a half
// destroyed page.
View_SettingSaveLoad::~View_SettingSaveLoad()
{
    if (m_operator != nullptr) {
        disconnect(m_operator, nullptr, this, nullptr);
    }
    for (UIWidgets::PAButton* h : m_headers) {
        h->removeEventFilter(this);
    }
    if (m_scrollBar != nullptr) {
        m_scrollBar->removeEventFilter(this);
    }
    if (m_table != nullptr) {
        m_table->removeEventFilter(this);
    }
    removeEventFilter(this);
}

UIWidgets::PAButton* View_SettingSaveLoad::button(unsigned int tag) const
{
    return qobject_cast<UIWidgets::PAButton*>(findChildByTag(tag, 0xFFFFFFFFu));
}

UIWidgets::PALabel* View_SettingSaveLoad::label(unsigned int tag) const
{
    return qobject_cast<UIWidgets::PALabel*>(findChildByTag(tag, 0xFFFFFFFFu));
}

unsigned int View_SettingSaveLoad::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("SAVE/LOAD");
    return 0;
}

// ---- mount and storage

bool View_SettingSaveLoad::checkChangeUSBMountStatus()
{
    // Until the connection slot has model data, the last known state is kept and reported as
    // unchanged.
    if (modelData(kSlotConnect) == nullptr) {
        return false;
    }
    const unsigned int status = modelValueUInt(kSlotConnect);
    // Reduces the status to three states: 0 and values above 3 give 0, 1 gives 1, and 2 and 3 both
    // give 2, the mounted state. A step from 2 to 3 is therefore no change.
    const unsigned int state = status == 0 || status > 3 ? 0u : (status == 1 ? 1u : 2u);
    const bool changed = state != m_mount;
    m_mount = state;
    m_list.setMounted(state == 2);
    return changed;
}

// Brings the page up to date with the medium. Without force it does nothing unless the mount state
// changed; eventRefresh forces it, so a change of folder is picked up too. It also lifts the block
// set by changeCurrentDir or openPage.
unsigned int View_SettingSaveLoad::refreshContents(bool force)
{
    const bool changed = checkChangeUSBMountStatus();
    // A medium that is no longer mounted takes its label with it; the next one must have its label
    // requested again.
    if (changed && m_mount != 2) {
        m_labelKnown = false;
    }
    if (!changed && !force) {
        return 0;
    }
    (void)updateVolumeLabel();
    const unsigned int reloaded = reload(true);
    if (UIWidgets::PALabel* dir = label(TAG_CURRENT_DIR)) {
        QString text = pretendCurDir();
        // pretendCurDir is empty at the root of the medium, which is shown as a slash.
        if (text.isEmpty()) {
            text = QStringLiteral("/");
        }
        dir->setTitle(UIWidgets::DrawHelper::elidedText(text, 12, dir->width(), QStringLiteral("..")));
        dir->update();
    }
    (void)getStorageInfo();
    (void)blockOperations(false);
    (void)setConditionButton();
    (void)setConditionMenu();
    // The storage list was read above because the menu state and this request both depend on it:
    // enableDiskFormant reads m_formatStorage, and the size request passes m_pageStorage.
    return reloaded | requestStorageInfo();
}

QString View_SettingSaveLoad::normalisedCurrentDir() const
{
    return QString::fromStdString(FileItemCacheList::formatPath(itemcache::textOf(m_list.currentDir())));
}

// Path inside the medium, with the mount folder cut off: with a root of /mnt/usb the folder
// /mnt/usb/songs becomes /songs, and the root itself becomes empty. A folder that does not start
// with the root also gives an empty string.
QString View_SettingSaveLoad::pretendCurDir() const
{
    const QString root =
        QString::fromStdString(FileItemCacheList::formatPath(TavrinProductInfo::getInstance().storagePath()));
    const QString dir = normalisedCurrentDir();
    return dir.startsWith(root) ? dir.mid(root.size()) : QString();
}

// Both results are cleared first, so after a failure no entry of an earlier medium remains. The
// first entry mounted at the storage path becomes m_pageStorage and the first one with a format
// device m_formatStorage; they may be different entries.
unsigned int View_SettingSaveLoad::getStorageInfo()
{
    m_pageStorage = StorageInfo();
    m_formatStorage = StorageInfo();
    if (m_operator == nullptr) {
        return kFail;
    }
    std::vector<StorageInfo> list;
    if ((m_operator->storageList(list) & kFail) != 0) {
        return kFail;
    }
    const std::string path = TavrinProductInfo::getInstance().storagePath();
    bool page = false;
    bool format = false;
    for (const StorageInfo& s : list) {
        if (!page && s.mountPath == path) {
            m_pageStorage = s;
            page = true;
        }
        if (!format && !s.formatDevice.empty()) {
            m_formatStorage = s;
            format = true;
        }
        if (page && format) {
            break;
        }
    }
    return 0;
}

// Asks for the label first and, once that is known, for the size. The answer arrives in
// onStorageOperateFinished, where a finished label request starts the size request, so one call
// brings both.
unsigned int View_SettingSaveLoad::requestStorageInfo()
{
    if (!m_list.mounted() || m_operator == nullptr) {
        return kFail;
    }
    return m_labelKnown ? m_operator->requestSize(m_pageStorage) : m_operator->requestLabel();
}

void View_SettingSaveLoad::onStorageOperateFinished(int id, int, QProcess::ExitStatus)
{
    switch (id) {
    case TavrinStorageOperator::RESULT_SIZE:
        update();
        break;
    // menuDiskFormat cleared m_labelKnown, so this normally starts with the label again.
    case TavrinStorageOperator::RESULT_FORMAT:
        (void)requestStorageInfo();
        break;
    case TavrinStorageOperator::RESULT_LABEL:
        // The medium may be gone by the time the answer arrives, hence the new look at the mount
        // state. The size is requested even when the label is not valid.
        if (m_operator != nullptr && m_operator->isValidVolumeLabel() && m_list.mounted()) {
            m_labelKnown = true;
            (void)updateVolumeLabel();
        }
        if (m_list.mounted() && m_operator != nullptr) {
            (void)m_operator->requestSize(m_pageStorage);
        }
        break;
    default:
        break;
    }
}

QString View_SettingSaveLoad::shownVolumeLabel(const QString& label)
{
    // Keeps the first 11 characters and then strips white space from their end, in that order: a
    // label of 9 letters, 3 blanks and a further word shows just the 9 letters.
    QString text = label.left(11);
    while (!text.isEmpty() && text.at(text.size() - 1).isSpace()) {
        text.chop(1);
    }
    return text;
}

QString View_SettingSaveLoad::volumeLabel() const
{
    if (m_operator == nullptr || !m_operator->isValidVolumeLabel() || !m_list.mounted()) {
        return QString();
    }
    return shownVolumeLabel(m_operator->volumeLabel());
}

unsigned int View_SettingSaveLoad::updateVolumeLabel()
{
    UIWidgets::PALabel* volume = label(TAG_VOLUME_LABEL);
    if (volume == nullptr) {
        return kFail;
    }
    QString text;
    // No text at all without a mounted medium; NO NAME for a mounted one whose label is empty or
    // not known yet.
    if (m_list.mounted()) {
        text = volumeLabel();
        if (text.isEmpty()) {
            text = QStringLiteral("NO NAME");
        }
    }
    volume->setTitle(UIWidgets::DrawHelper::elidedText(text, 12, volume->width(), QStringLiteral("..")));
    volume->update();
    return 0;
}

// Picks the largest unit that fits into the free space at least once. With 1536 KB free of 4096
// KB, MB is the first unit whose divisor, 1024, is not above 1536, so 1.5 MB is shown. Adding half
// the total rounds the percentage: (153600 + 2048) / 4096 gives 38, where the exact value is 37.5.
QString View_SettingSaveLoad::capacityText(uint64_t freeKB, uint64_t totalKB)
{
    struct Unit {
        uint64_t divisor;
        const char* name;
    };
    static const Unit kUnits[] = {{1073741824ull, "TB"}, {1048576ull, "GB"}, {1024ull, "MB"}, {1ull, "KB"}};
    // KB is the default for a free space of 0, which none of the divisors fits.
    Unit unit = kUnits[3];
    for (const Unit& u : kUnits) {
        if (freeKB >= u.divisor) {
            unit = u;
            break;
        }
    }
    // 64 bits throughout: a large medium's kilobytes times 100 do not wrap.
    const uint64_t percent = totalKB == 0 ? 0 : (freeKB * 100 + totalKB / 2) / totalKB;
    const double shown = double(freeKB) / double(unit.divisor);
    return QStringLiteral("%1 %2   %3 %")
        .arg(shown, 6, 'f', 1, QLatin1Char(' '))
        .arg(QLatin1String(unit.name))
        .arg(qulonglong(percent), 3, 10, QLatin1Char(' '));
}

// ---- the list

const FileItemCache& View_SettingSaveLoad::selectedFile(int& index) const
{
    // getSelected returns an item even when none is selected, so the item's own flag decides;
    // callers must look for an index of -1 before they rely on the item.
    unsigned int at = 0;
    const FileItemCache& item = m_list.getSelected(at);
    index = item.isSelected() ? int(at) : -1;
    return item;
}

// Finds an item by its unique ID. The table's cells are searched first because they carry the time
// line values; a row found just in the list gets zeros for them. position is the top of the row in
// pixels, its index times kRowHeight. An empty ID is never found.
unsigned int View_SettingSaveLoad::getCellInfoByUniqueID(const QString& uniqueID, CellInfoForm& form) const
{
    if (uniqueID.isEmpty()) {
        return kFail;
    }
    if (m_table != nullptr) {
        for (unsigned int i = 0; i < m_table->cellCount(); ++i) {
            auto* cell = dynamic_cast<Widget_FileListCell*>(m_table->tableCell(i));
            const FileItemCache* item = cell != nullptr ? cell->getFileItemCache() : nullptr;
            if (item != nullptr && textOf(item->uniqueID()) == uniqueID) {
                form.position = int(cell->index()) * kRowHeight;
                form.index = int(cell->index());
                form.timeLine = cell->getTimeLineValues();
                return 0;
            }
        }
    }
    for (unsigned int i = 0; i < m_list.size(); ++i) {
        if (textOf(m_list[i].uniqueID()) == uniqueID) {
            form.position = int(i) * kRowHeight;
            form.index = int(i);
            form.timeLine = {0.0, 0.0};
            return 0;
        }
    }
    return kFail;
}

// Remembers which file is selected and how far below the top of the view it stands, then reloads
// and puts both back. A row at 300 with the table scrolled to 250 has offset 50; if sorting moves
// the row to 400, adjustViewArea scrolls to 350 and the row stays where it was on the screen.
// Without a selection the scroll value itself is kept.
unsigned int View_SettingSaveLoad::reload(bool updateFolder)
{
    int selected = -1;
    const FileItemCache& item = selectedFile(selected);
    const QString id = selected >= 0 ? textOf(item.uniqueID()) : QString();
    QVector<double> timeLine{0.0, 0.0};
    int offset = 0;
    bool keep = false;
    if (m_table != nullptr) {
        CellInfoForm form;
        if (!id.isEmpty() && (getCellInfoByUniqueID(id, form) & kFail) == 0) {
            offset = form.position - m_table->offsetValue();
            timeLine = form.timeLine;
            keep = true;
            (void)m_table->clearSelected(unsigned(form.index));
        } else {
            offset = m_table->offsetValue();
        }
    }
    return reload(id, offset, keep, updateFolder, timeLine);
}

// Rereads the folder if asked, sorts, rebuilds the table, then restores selection and scroll
// position by the unique ID, since a row index does not survive a reload or a sort. An offset of
// -1 makes adjustViewArea scroll so that the row above the selected one is visible as well.
unsigned int View_SettingSaveLoad::reload(const QString& uniqueID, int offset, bool keepPosition, bool updateFolder,
                                          const QVector<double>& timeLine)
{
    QString id = uniqueID;
    unsigned int result = 0;
    if (updateFolder) {
        (void)m_list.updateCurrentDir();
        const QString now = normalisedCurrentDir();
        // The folder has changed, so the ID remembered from the former folder is dropped.
        if (now != m_rememberedDir) {
            const QString old = m_rememberedDir;
            m_rememberedDir = now.isEmpty() ? QStringLiteral("/") : now;
            id.clear();
            // From /a/b to /a the rest is /b, and without its slash the ID to select is b.
            if (old != now && old.startsWith(now)) {
                // Going up selects the folder that was left.
                id = old.mid(now.size());
                if (id.startsWith(QLatin1Char('/'))) {
                    id.remove(0, 1);
                }
            }
            // In a newly entered folder an item reported as added must not take the selection.
            m_suppressNewItem = true;
            keepPosition = true;
            offset = -1;
        }
        MMSFUNC::ListItemHandle added;
        result = m_list.reload(added);
        // A new item in the same folder is selected and scrolled to, in place of the former
        // selection. eventOpen sets the suppress flag too, so the first listing after opening does
        // not do this.
        if (added.isValid() && !m_suppressNewItem) {
            id = textOf(FileItemCacheList::makeUniqueID(added));
            keepPosition = true;
            offset = -1;
        }
        m_suppressNewItem = false;
    }
    (void)m_list.sort();
    // The cells point into m_list, whose items have just been reread or reordered; the table must
    // rebuild before its cells are used again.
    if (m_table != nullptr) {
        (void)m_table->reload(static_cast<unsigned>(m_list.size()));
    }
    (void)setSelectedFile(id, timeLine);
    if (keepPosition) {
        (void)adjustViewArea(offset, id);
    } else if (m_table != nullptr) {
        m_table->setOffsetValue(offset);
    }
    (void)setConditionButton();
    (void)setConditionMenu();
    substituteUpdate();
    return result;
}

// Selects by unique ID and gives the cell its time line values back. The row may be selected
// without having a cell; then the values are dropped.
unsigned int View_SettingSaveLoad::setSelectedFile(const QString& uniqueID, const QVector<double>& timeLine)
{
    CellInfoForm form;
    if (m_table == nullptr || (getCellInfoByUniqueID(uniqueID, form) & kFail) != 0) {
        return kFail;
    }
    (void)m_table->setSelected(unsigned(form.index), false);
    if (!timeLine.isEmpty()) {
        if (auto* cell = dynamic_cast<Widget_FileListCell*>(m_table->tableCell(unsigned(form.index)))) {
            (void)cell->setTimeLineValues(timeLine);
        }
    }
    return 0;
}

unsigned int View_SettingSaveLoad::adjustViewArea(int offset, const QString& uniqueID)
{
    CellInfoForm form;
    if (m_table == nullptr || (getCellInfoByUniqueID(uniqueID, form) & kFail) != 0) {
        return kFail;
    }
    // The offset is honoured if the whole row fits into the view at that place. Otherwise, as with
    // -1, the table is scrolled to one row above the item: index 5 puts row 4 at the top.
    if (offset >= 0 && m_table->height() - kRowHeight >= offset) {
        m_table->setOffsetValue(form.position - offset);
    } else {
        m_table->setOffsetValue(form.index * kRowHeight - kRowHeight);
    }
    (void)m_table->setSelected(unsigned(form.index), false);
    return 0;
}

void View_SettingSaveLoad::substituteUpdate()
{
    update();
    if (m_table != nullptr) {
        (void)m_table->substituteUpdate();
    }
}

UIWidgets::PATableCell* View_SettingSaveLoad::createCell(UIWidgets::PATable*, unsigned index, UIWidgets::PAWidget* parent)
{
    if (index >= m_list.size()) {
        return nullptr;
    }
    auto* cell = new (std::nothrow) Widget_FileListCell(parent, index, &m_list[index]);
    if (cell != nullptr) {
        connect(cell, &Widget_FileListCell::pressed, this, &View_SettingSaveLoad::selectedCell);
        connect(cell, &Widget_FileListCell::released, this, &View_SettingSaveLoad::releasedCell);
    }
    return cell;
}

unsigned View_SettingSaveLoad::modifyCell(UIWidgets::PATable*, unsigned index, UIWidgets::PATableCell* cell)
{
    // A reused cell is pointed at the item that now has this index; past the end of the list it
    // gets null, so it does not keep a former item.
    if (auto* row = dynamic_cast<Widget_FileListCell*>(cell)) {
        (void)row->attachFileItemCache(index, index < m_list.size() ? &m_list[index] : nullptr);
    }
    return 0;
}

// The selection lives in the items rather than in the cells, so it lasts when cells are reused;
// selectedFile reads it back.
unsigned View_SettingSaveLoad::setSelected(UIWidgets::PATable*, unsigned index, bool on)
{
    if (index >= m_list.size()) {
        return kFail;
    }
    m_list[index].setSelected(on);
    return 0;
}

bool View_SettingSaveLoad::getSelected(const UIWidgets::PATable*, unsigned index)
{
    return index < m_list.size() && m_list[index].isSelected();
}

// ---- navigation

bool View_SettingSaveLoad::staysInStorage(const FileItemCache& item) const
{
    const QString name = textOf(item.fileName);
    // One component of the current folder, nothing that climbs out of it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))) {
        return false;
    }
    const QString root = canonicalStorageRoot();
    // The canonical path is empty for a target that does not exist, which refuses the item. The
    // slash in the prefix test below keeps /mnt/usb2 from passing as a part of /mnt/usb.
    const QString target =
        QFileInfo(QDir(QString::fromStdString(itemcache::textOf(m_list.currentDir()))).filePath(name)).canonicalFilePath();
    // A link that leads out of the medium resolves outside its root.
    return !root.isEmpty() && !target.isEmpty() && (target == root || target.startsWith(root + QLatin1Char('/')));
}

// Enters the folder at the index if it stays inside the medium. The path is relative to the
// medium: at its root pretendCurDir is empty, so live gives /live, and inside /songs it gives
// /songs/live. On success the page is blocked until refreshContents has read the new folder.
unsigned int View_SettingSaveLoad::changeCurrentDir(unsigned int index)
{
    if (m_blocked || index >= m_list.size() || m_list[index].type != FileItemCache::TYPE_FOLDER ||
        !staysInStorage(m_list[index])) {
        return kFail;
    }
    const QString path = pretendCurDir() + QStringLiteral("/") + textOf(m_list[index].fileName);
    if ((m_list.changeCurrentDir(path.toUtf8().constData()) & kFail) != 0) {
        return kFail;
    }
    return blockOperations(true);
}

void View_SettingSaveLoad::selectedCell(UIWidgets::PAWidget* cell, jsize32_t index)
{
    if (m_table == nullptr || cell == nullptr || m_table->selected() == int(index)) {
        return;
    }
    (void)m_table->setSelected(index, false);
}

// Pressing selects, releasing opens; changeCurrentDir refuses files, so releasing one just leaves
// it selected.
void View_SettingSaveLoad::releasedCell(UIWidgets::PAWidget*, jsize32_t index)
{
    (void)changeCurrentDir(index);
}

void View_SettingSaveLoad::releaseButtonUpDir(UIWidgets::PAButton*)
{
    if (m_blocked || m_list.isRootDir()) {
        return;
    }
    if ((m_list.changeCurrentDir("..") & kFail) == 0) {
        (void)blockOperations(true);
    }
}

void View_SettingSaveLoad::changeSeleted()
{
    (void)setConditionButton();
    (void)setConditionMenu();
    substituteUpdate();
}

void View_SettingSaveLoad::releaseListHeaderButton(UIWidgets::PAButton* header)
{
    if (header == nullptr) {
        return;
    }
    const unsigned int key = keyOf(header->tag());
    // A newly chosen column sorts forward; pressing the current sort column again reverses it. The
    // folder is not read again, the items are just sorted.
    const bool reverse = key == m_list.getSortModeEnum() ? !m_list.sortReverse() : false;
    (void)m_list.pushSortHistory(key, reverse);
    (void)reload(false);
}

// ---- conditions

unsigned int View_SettingSaveLoad::setConditionButton()
{
    int index = -1;
    const FileItemCache& item = selectedFile(index);
    const bool mountedNow = m_list.mounted();
    const bool show = index >= 0 && item.type == FileItemCache::TYPE_PROJECT;
    // Save and Load need a selected project file, Edit a selected item of whatever type, Save As
    // merely a mounted medium, and the up button a folder other than the root. m_blocked is not
    // consulted here, so the button handlers test it themselves.
    const struct {
        unsigned int tag;
        bool on;
    } rows[] = {{TAG_UP_DIR, mountedNow && !m_list.isRootDir()},
                {TAG_SAVE_AS, mountedNow},
                {TAG_SAVE, mountedNow && show},
                {TAG_LOAD, mountedNow && show},
                {TAG_EDIT, mountedNow && index >= 0}};
    for (const auto& r : rows) {
        if (UIWidgets::PAButton* b = button(r.tag)) {
            // A button being pressed is cancelled before it is disabled, so that it is not left in
            // its pressed state.
            if (!r.on && b->isPressed()) {
                b->cancel();
            }
            b->setEnabled(r.on);
        }
    }
    return 0;
}

// Blocking disables the table and the buttons while another view or a folder change is pending.
// Unblocking gives the table the focus back and lets setConditionButton decide which buttons
// return, since that depends on the selection and the medium.
unsigned int View_SettingSaveLoad::blockOperations(bool block)
{
    m_blocked = block;
    if (block) {
        if (m_table != nullptr) {
            m_table->setEnabled(false);
        }
        for (unsigned int tag : {TAG_UP_DIR, TAG_SAVE_AS, TAG_SAVE, TAG_LOAD, TAG_EDIT}) {
            if (UIWidgets::PAButton* b = button(tag)) {
                b->setEnabled(false);
            }
        }
        return 0;
    }
    if (m_table != nullptr) {
        m_table->setEnabled(true);
        m_table->setFocus();
    }
    return setConditionButton();
}

unsigned int View_SettingSaveLoad::setConditionMenu()
{
    // Same order as kSaveLoadMenu, because getItem is called with the position.
    const bool on[] = {enableCopy(), enablePaste(), enableMakeDir(), enableDelete(), enableDiskFormant()};
    for (unsigned int i = 0; i < sizeof(on) / sizeof(on[0]); ++i) {
        if (TavrinContextMenuItem* item = getContextMenu()->getItem(i)) {
            item->setEnable(on[i]);
        }
    }
    return refreshContextMenu();
}

bool View_SettingSaveLoad::enableCopy() const
{
    int index = -1;
    const FileItemCache& item = selectedFile(index);
    return m_list.mounted() && index >= 0 && item.type != FileItemCache::TYPE_FOLDER;
}

bool View_SettingSaveLoad::enablePaste() const
{
    // Depends on the copy buffer alone, not on the mount state or the selection.
    return TavrinCopyBuffer::canPasteFile(nullptr);
}

bool View_SettingSaveLoad::enableDelete() const
{
    int index = -1;
    const FileItemCache& item = selectedFile(index);
    if (!m_list.mounted() || index < 0) {
        return false;
    }
    const QString name = textOf(item.fileName);
    // The entries . and .. are folders too, but must not be deleted.
    return item.type != FileItemCache::TYPE_FOLDER || (name != QLatin1String("..") && name != QLatin1String("."));
}

bool View_SettingSaveLoad::enableDiskFormant() const
{
    // Depends on the entry that getStorageInfo found and not on the mount state, so formatting can
    // be offered without a mounted medium.
    return !m_formatStorage.formatDevice.empty() && m_formatStorage.flags[0];
}

// ---- file operations

unsigned int View_SettingSaveLoad::openPage(const char* view, const QMap<QString, QVariant>& options)
{
    (void)getGUISystem().sendOpenViewEvent(QString::fromLatin1(view), options, true);
    // Lifted again by eventNotification when the last pop-up closes.
    return blockOperations(true);
}

void View_SettingSaveLoad::releaseButtonSaveAs(UIWidgets::PAButton*)
{
    if (!m_blocked) {
        (void)openPage("View_KeyboardSaveLoad", {{QStringLiteral("_Mode"), QStringLiteral("saveas")}});
    }
}

// Opens the confirmation view rather than saving here. A protected file is refused with a message
// before that view opens; a selected item without a valid handle is ignored silently.
void View_SettingSaveLoad::releaseButtonSave(UIWidgets::PAButton*)
{
    int index = -1;
    const FileItemCache& item = selectedFile(index);
    if (m_blocked || index < 0 || !item.handle.isValid()) {
        return;
    }
    if (item.protect != 0) {
        (void)WMSG::requestWarningMessage("WMID_FILE_PROTECTED_ERROR");
        return;
    }
    (void)openPage("View_ConfirmSaveLoad", {{QStringLiteral("_Mode"), QStringLiteral("save")},
                                            {QStringLiteral("_Name"), textOf(item.name)},
                                            {QStringLiteral("_Comment"), textOf(item.comment)},
                                            {QStringLiteral("_Handle"), QVariant::fromValue(item.handle)}});
}

void View_SettingSaveLoad::releaseButtonLoad(UIWidgets::PAButton*)
{
    if (m_blocked) {
        return;
    }
    // The right to load is tested before the selection, so a user without it gets the message even
    // with nothing selected.
    if (!TavrinUserLevelFacade().isPermitted(kFileLoadRight, 0)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    int index = -1;
    const FileItemCache& item = selectedFile(index);
    if (index < 0 || item.type != FileItemCache::TYPE_PROJECT) {
        return;
    }
    (void)openPage("View_SettingLoadFilter", {{QStringLiteral("_ItemCache"), QVariant::fromValue(item)}});
}

void View_SettingSaveLoad::releaseButtonEdit(UIWidgets::PAButton*)
{
    int index = -1;
    const FileItemCache& item = selectedFile(index);
    if (m_blocked || index < 0) {
        return;
    }
    if (item.protect != 0) {
        (void)WMSG::requestWarningMessage("WMID_FILE_PROTECTED_ERROR");
        return;
    }
    QMap<QString, QVariant> options{{QStringLiteral("_Handle"), QVariant::fromValue(item.handle)}};
    // One keyboard view serves three cases, told apart by _Mode: edit for a project, with name and
    // comment, renameOtherFile for another file and renameDir for the rest, both with the file
    // name.
    if (item.type == FileItemCache::TYPE_PROJECT) {
        options.insert(QStringLiteral("_Mode"), QStringLiteral("edit"));
        options.insert(QStringLiteral("_Name"), textOf(item.name));
        options.insert(QStringLiteral("_Comment"), textOf(item.comment));
    } else {
        options.insert(QStringLiteral("_Mode"), item.type == FileItemCache::TYPE_OTHER ? QStringLiteral("renameOtherFile")
                                                                                       : QStringLiteral("renameDir"));
        options.insert(QStringLiteral("_Name"), textOf(item.fileName));
    }
    (void)openPage("View_KeyboardSaveLoad", options);
}

void View_SettingSaveLoad::menuCopy()
{
    if (!enableCopy()) {
        return;
    }
    int index = -1;
    const FileItemCache& item = selectedFile(index);
    // Forgotten before the copy is tried, so that a failed copy leaves no source for menuPaste to
    // check against; the three are set again on success.
    m_copySource.clear();
    m_copiedName.clear();
    m_copiedFile.clear();
    const QByteArray folder = QString::fromUtf8(itemcache::textOf(m_list.currentDir())).toUtf8();
    const QByteArray name = textOf(item.fileName).toUtf8();
    if ((TavrinCopyBuffer::copyFile(folder.constData(), name.constData(), false) & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    } else {
        m_copySource = QString::fromUtf8(folder);
        m_copiedName = textOf(item.name);
        m_copiedFile = QString::fromUtf8(name);
        (void)WMSG::requestWarningMessage("WMID_MENU_GENERIC_COPY");
    }
    (void)setConditionMenu();
}

// Looks through the hidden items as well, which the table does not show but whose names would
// clash just the same. The pointer leads into m_list, so use it before the list changes.
const FileItemCache* View_SettingSaveLoad::findInCurrentFolder(const QString& name) const
{
    for (const FileItemCache& item : m_list) {
        if (textOf(item.fileName).compare(name, Qt::CaseInsensitive) == 0) {
            return &item;
        }
    }
    for (const FileItemCache& item : m_list.hiddenItems()) {
        if (textOf(item.fileName).compare(name, Qt::CaseInsensitive) == 0) {
            return &item;
        }
    }
    return nullptr;
}

// Pastes directly when the name is free. The checks on the target run for a file this page copied,
// whose name is in m_copiedFile; with an empty name the buffer is pasted without them. A clash
// with an unprotected file is left to the confirmation view, and nothing is pasted here.
void View_SettingSaveLoad::menuPaste()
{
    if (m_blocked || !enablePaste()) {
        return;
    }
    if (!m_copiedFile.isEmpty()) {
        // Canonical paths make two spellings of one folder compare equal, such as one that goes
        // through a link.
        const QString here = QFileInfo(QString::fromUtf8(itemcache::textOf(m_list.currentDir()))).canonicalFilePath();
        // Pasting where the file came from would copy it onto itself.
        if (here == QFileInfo(m_copySource).canonicalFilePath() || m_copiedFile.contains(QLatin1Char('/'))) {
            (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
            return;
        }
        // The full name decides, as the medium compares it: without regard to case.
        if (const FileItemCache* clash = findInCurrentFolder(m_copiedFile)) {
            if (clash->protect != 0) {
                (void)WMSG::requestWarningMessage("WMID_FILE_PROTECTED_ERROR");
                return;
            }
            // A file never replaces a folder.
            if (clash->type == FileItemCache::TYPE_FOLDER) {
                (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
                return;
            }
            (void)openPage("View_ConfirmSaveLoad", {{QStringLiteral("_Mode"), QStringLiteral("paste")}});
            (void)setConditionButton();
            (void)setConditionMenu();
            return;
        }
    }
    unsigned int rc = TavrinCopyBuffer::pasteFile();
    // Success means the file is here: a buffer without a file list pastes nothing.
    if ((rc & kFail) == 0 && !m_copiedFile.isEmpty() &&
        !QFileInfo::exists(QDir(QString::fromUtf8(itemcache::textOf(m_list.actualCurrentDir()))).filePath(m_copiedFile))) {
        rc = kFail;
    }
    (void)WMSG::requestWarningMessage((rc & kFail) != 0 ? "WMID_OPERATION_FAILED" : "WMID_MENU_GENERIC_PASTE");
    (void)setConditionButton();
    (void)setConditionMenu();
}

void View_SettingSaveLoad::menuDelete()
{
    if (m_blocked || !enableDelete()) {
        return;
    }
    int index = -1;
    // The confirmation view gets a copy of the item inside the variant, not a pointer, so a reload
    // of the list meanwhile does not affect it.
    const FileItemCache& item = selectedFile(index);
    if (item.protect != 0) {
        (void)WMSG::requestWarningMessage("WMID_FILE_PROTECTED_ERROR");
        return;
    }
    (void)openPage("View_ConfirmSaveLoad", {{QStringLiteral("_Mode"), QStringLiteral("delete")},
                                            {QStringLiteral("_ItemCache"), QVariant::fromValue(item)}});
    (void)setConditionButton();
    (void)setConditionMenu();
}

void View_SettingSaveLoad::menuMakeDir()
{
    if (!m_blocked && m_list.mounted()) {
        (void)openPage("View_KeyboardSaveLoad", {{QStringLiteral("_Mode"), QStringLiteral("mkdir")}});
    }
}

void View_SettingSaveLoad::menuDiskFormat()
{
    if (m_blocked || !enableDiskFormant()) {
        return;
    }
    (void)openPage("View_KeyboardSaveLoad", {{QStringLiteral("_Mode"), QStringLiteral("format")},
                                             {QStringLiteral("_TargetStorage"), QVariant::fromValue(m_formatStorage)},
                                             {QStringLiteral("_VolumeLabel"), volumeLabel()}});
    // A format can change the label, so requestStorageInfo has to ask for it again when the format
    // is finished.
    m_labelKnown = false;
}

void View_SettingSaveLoad::toggledLock(UIWidgets::PAButton&, jsize32_t index)
{
    // An item with protect 2 cannot be changed here; 0 becomes protected and 1 unprotected.
    if (index >= m_list.size() || m_list[index].protect == 2) {
        return;
    }
    (void)m_list.changeProtect(index, m_list[index].protect == 0);
}

// ---- events

unsigned View_SettingSaveLoad::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractUserSetting::modelValueChanged(index, data);
    // The connection slot rereads the folder just when the mount state really changed, while a new
    // date or time format needs no reading: the list is sorted and its rows are rebuilt.
    if (index == kSlotConnect) {
        (void)refreshContents(false);
    } else if (index == kSlotDateFormat || index == kSlotTimeFormat) {
        if (index == kSlotDateFormat) {
            (void)m_list.setDateType(static_cast<FileItemCacheList::DateTypeEnum>(modelValueUInt(index)));
        } else {
            (void)m_list.setTimeType(static_cast<FileItemCacheList::TimeTypeEnum>(modelValueUInt(index)));
        }
        (void)reload(false);
    }
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_KeyboardSaveLoad"), true);
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_HelpTutorial"), true);
    return result;
}

jerr_t View_SettingSaveLoad::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractUserSetting::eventOpen(rect, options);
    m_open = true;
    // Starts with no pop-ups counted; below, the label is marked unknown, so the next request asks
    // the medium for it again. The folder is read by eventRefresh, not here.
    m_popups.clear();
    (void)setConditionButton();
    (void)setConditionMenu();
    m_suppressNewItem = true;
    (void)updateVolumeLabel();
    m_labelKnown = false;
    return result;
}

jerr_t View_SettingSaveLoad::eventRefresh()
{
    const jerr_t result = View_AbstractUserSetting::eventRefresh();
    // The formats are set before refreshContents so that the list is built with them; a slot
    // without model data leaves the former format in use.
    if (modelData(kSlotDateFormat) != nullptr) {
        (void)m_list.setDateType(static_cast<FileItemCacheList::DateTypeEnum>(modelValueUInt(kSlotDateFormat)));
    }
    if (modelData(kSlotTimeFormat) != nullptr) {
        (void)m_list.setTimeType(static_cast<FileItemCacheList::TimeTypeEnum>(modelValueUInt(kSlotTimeFormat)));
    }
    (void)refreshContents(true);
    update();
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_KeyboardSaveLoad"), true);
    (void)getGUISystem().sendRefreshViewEvent(QStringLiteral("View_HelpTutorial"), true);
    return result;
}

jerr_t View_SettingSaveLoad::eventClose()
{
    const jerr_t result = View_AbstractUserSetting::eventClose();
    m_open = false;
    return result;
}

// Serves two kinds of notification: copy and paste commands, and the opening and closing of other
// views. The second kind lifts the block set by openPage; it is ignored while this page is closed,
// for layers not listed below and for this page itself.
jerr_t View_SettingSaveLoad::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractUserSetting::eventNotification(options);
    const QString type = options.value(QStringLiteral("_NotificationType")).toString();
    if (type == QLatin1String("_MenuCommand")) {
        const QString command = options.value(QStringLiteral("_CommandType")).toString();
        if (command == QLatin1String("_Copy")) {
            menuCopy();
        } else if (command == QLatin1String("_Paste")) {
            menuPaste();
        }
        return result;
    }
    if (!m_open || type != QLatin1String("_PageChanged")) {
        return result;
    }
    static const QStringList kLayers = {QStringLiteral("LayerConfirmation"), QStringLiteral("LayerLibrarySub"),
                                        QStringLiteral("LayerLibrary"),      QStringLiteral("LayerIncoming"),
                                        QStringLiteral("LayerService"),      QStringLiteral("LayerChView")};
    const QString view = options.value(QStringLiteral("_ViewName")).toString();
    if (!kLayers.contains(options.value(QStringLiteral("_LayerName")).toString()) || view == objectName()) {
        return result;
    }
    const QString change = options.value(QStringLiteral("_OpenClose")).toString();
    if (change == QLatin1String("_Opened")) {
        if (!m_popups.contains(view)) {
            m_popups << view;
        }
    } else if (change == QLatin1String("_Closed")) {
        m_popups.removeAll(view);
        // With pop-ups A and B open, closing A leaves the page blocked and closing B frees it.
        if (m_popups.isEmpty()) {
            (void)blockOperations(false);
        }
    }
    return result;
}

unsigned int View_SettingSaveLoad::setDefaultFocus()
{
    if (m_table == nullptr || !isCurrentFocusedView()) {
        return kFail;
    }
    m_table->setFocus();
    return 0;
}

unsigned int View_SettingSaveLoad::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

bool View_SettingSaveLoad::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse press on the page, the table, a header or the scroll bar moves the focus to the
    // table. The event is not consumed here but goes on to the base class.
    if (event != nullptr && event->type() == QEvent::MouseButtonPress && m_table != nullptr) {
        m_table->setFocus();
    }
    return View_AbstractUserSetting::eventFilter(watched, event);
}

// ---- painting

void View_SettingSaveLoad::paintEvent(QPaintEvent* event)
{
    View_AbstractUserSetting::paintEvent(event);
    if (UIWidgets::PALabel* capacity = label(TAG_CAPACITY)) {
        // Without a mounted medium or a valid size both numbers are 0, and capacityText then gives
        // 0.0 KB and 0 %. A finished size request arrives here through update().
        const bool sized = m_operator != nullptr && m_list.mounted() && m_operator->isValidSize();
        const QString text = capacityText(sized ? m_operator->freeSize() : 0, sized ? m_operator->totalSize() : 0);
        // The label is touched just when its text differs; otherwise painting the page would ask
        // for a further repaint each time.
        if (capacity->title() != text) {
            capacity->setTitle(text);
            capacity->update();
        }
    }
}

void View_SettingSaveLoad::paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    auto* header = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (header == nullptr || header->tag() < TAG_HEADER_TYPE || header->tag() > TAG_HEADER_LOCK) {
        returnConsumed = false;
        return;
    }
    const bool pressed = header->isPressed();
    QPainter painter(header);
    painter.fillRect(header->rect(), QColor(pressed ? "#191919" : "#242424"));
    if (!header->isEnabled()) {
        painter.setOpacity(0.3);
    }
    (void)UIWidgets::DrawHelper::drawText(painter, header->rect().adjusted(12, 0, 0, 0), header->title(), 12,
                                          QColor(pressed ? "#585858" : "#9CA815"), kLeftMid, -1, nullptr);
    if (keyOf(header->tag()) != m_list.getSortModeEnum() || pressed) {
        return;
    }
    // Columns with a title get the sort mark 14 pixels after the text, measured in the font set
    // below. The type column, which has no title, and the lock column use fixed places.
    int x = 50;
    if (header->tag() == TAG_HEADER_TYPE) {
        x = 16;
    } else if (header->tag() < TAG_HEADER_LOCK) {
        painter.setFont(UIWidgets::StyleCollection::getInstance().getFont(12));
        x = painter.fontMetrics().horizontalAdvance(header->title()) + 14;
    }
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(x, 15),
                                           m_list.sortReverse() ? QStringLiteral(":/Service/Scene/scn_title_sort_down")
                                                                : QStringLiteral(":/Service/Scene/scn_title_sort_up"));
}

void View_SettingSaveLoad::paintListBackground(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage9Parts(painter, widget.rect(), QStringLiteral(":/Setting/SaveLoad/svld_cell"),
                                                 0, 0, 0, 0);
}

}  // namespace TAVRIN
