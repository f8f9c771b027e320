#include "TavrinGUI/Entry/View_KeyboardLibrary.h"

#include <QKeyEvent>

#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/PAButton.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef LibraryItemCacheList List;

const UIWidgets::PALabelData kLibraryCategoryLabel{false, 12, "#BEBEBE", 0x81, "Category", JVariant(0u), 0, nullptr};
const UIWidgets::PAButtonData kLibraryCategory{
    2, false, "Category", 0x84, 1,
    {UIWidgets::PAStyleAndImageStateData{JVariant(0u), 13, "#dadada", nullptr, nullptr, 3,
                                         ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled"},
     UIWidgets::PAStyleAndImageStateData()},
    0};
const F::WidgetData kLibraryRows[] = {F::labelRow("LabelTitle", 0, {39, 75, 111, 48}, nullptr, 0, &kTitleLabel),
                               F::labelRow("LabelComment", 0, {39, 123, 111, 48}, nullptr, 0, &kCommentLabel),
                               F::labelRow("LabelCategory", 0, {484, 75, 111, 48}, nullptr, 0, &kLibraryCategoryLabel),
                               F::buttonRow("Category", 2, {569, 76, 200, 42}, nullptr, nullptr, F::ROW_CLICKABLE,
                                            &kLibraryCategory),
                               F::endRow()};

const View_KeyboardLibrary::PopupMenuCategoryInfo kInputCategories[] = {9, 1, 2, 3, 4, 5, 6, 7, 8};
const View_KeyboardLibrary::PopupMenuCategoryInfo kOutputCategories[] = {13, 11, 12};
const View_KeyboardLibrary::PopupMenuCategoryInfo kFxReturnCategories[] = {15};

bool isMode(const QString& mode)
{
    return mode == QLatin1String("store") || mode == QLatin1String("storeAs") || mode == QLatin1String("edit");
}

}  // namespace

View_KeyboardLibrary::View_KeyboardLibrary(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent),
      m_title(nullptr),
      m_comment(nullptr),
      m_softKeyboard(nullptr),
      m_categoryButton(nullptr),
      m_bank(List::BANK_A),
      m_libraryMode(MODE_STORE_AS),
      m_chType(LibraryItemCache::CHTYPE_CH),
      m_channel(0),
      m_category(LibraryItemCache::CATEGORY_INST_ALL),
      m_categoryGroup(GROUP_NONE),
      m_rating(LibraryItemCache::RATING_NONE)
{
    setObjectName(QStringLiteral("View_KeyboardLibrary"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kLibraryRows);
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_FULL, false);
    m_title = makeEntry(QRect(124, 72, 350, 50), 13, true);
    m_title->setObjectName(QStringLiteral("Title"));
    m_title->setTag(0);
    m_comment = makeEntry(QRect(124, 120, 350, 50), 13, true);
    m_comment->setObjectName(QStringLiteral("Comment"));
    m_comment->setTag(1);
    m_categoryButton = findChild<UIWidgets::PAButton*>(QStringLiteral("Category"));
    if (m_categoryButton != nullptr) {
        connect(m_categoryButton, &UIWidgets::PAButton::released, this, &View_KeyboardLibrary::pressButtonCategory);
    }
    (void)setTitle(QStringLiteral(":/Service/Library/lib_ttl_keyboard"));
    setParameterName(QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0"), 0, true);
}

View_KeyboardLibrary::~View_KeyboardLibrary()
{
    delete m_categoryMenu;
}

View_KeyboardLibrary::CategoryGroup View_KeyboardLibrary::groupOf(unsigned int chType)
{
    switch (chType) {
    case LibraryItemCache::CHTYPE_CH:
    case LibraryItemCache::CHTYPE_STIN:
        return GROUP_INPUT;
    case LibraryItemCache::CHTYPE_MX:
    case LibraryItemCache::CHTYPE_MXST:
    case LibraryItemCache::CHTYPE_ST:
    case LibraryItemCache::CHTYPE_MONO:
    case LibraryItemCache::CHTYPE_MTX:
        return GROUP_OUTPUT;
    case LibraryItemCache::CHTYPE_FXRN:
        return GROUP_FXRTN;
    default:
        return GROUP_NONE;
    }
}

bool View_KeyboardLibrary::hasRequiredOptions(const QMap<QString, QVariant>& options)
{
    const QString mode = options.value(QStringLiteral("_Mode")).toString();
    if (!isMode(mode) || groupOf(options.value(QStringLiteral("_ChType")).toUInt()) == GROUP_NONE) {
        return false;
    }
    if (mode == QLatin1String("storeAs")) {
        return true;
    }
    const QVariant handle = options.value(QStringLiteral("_Handle"));
    return handle.canConvert<MMSFUNC::ListItemHandle>() && handle.value<MMSFUNC::ListItemHandle>().isValid();
}

jerr_t View_KeyboardLibrary::takeOptions(const QMap<QString, QVariant>& options)
{
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_CORRUPTED_DATA;
    }
    // Everything from this opening's options: nothing of an earlier one stays.
    const QString mode = options.value(QStringLiteral("_Mode")).toString();
    m_chType = LibraryItemCache::ChTypeEnum(options.value(QStringLiteral("_ChType")).toUInt());
    m_categoryGroup = groupOf(m_chType);
    m_bank = options.value(QStringLiteral("_Bank")).toInt() == 1 ? List::BANK_B : List::BANK_A;
    m_channel = options.value(QStringLiteral("_Channel")).toUInt();
    m_category = LibraryItemCache::CategoryEnum(options.value(QStringLiteral("_Category")).toUInt());
    m_rating = LibraryItemCache::RatingEnum(options.value(QStringLiteral("_Rating")).toUInt());
    m_handle = MMSFUNC::ListItemHandle();
    delete m_categoryMenu;
    if (mode == QLatin1String("storeAs")) {
        m_libraryMode = MODE_STORE_AS;
        (void)m_title->setText(QString());
        (void)m_comment->setText(QString());
    } else {
        m_libraryMode = mode == QLatin1String("store") ? MODE_STORE : MODE_EDIT;
        m_handle = options.value(QStringLiteral("_Handle")).value<MMSFUNC::ListItemHandle>();
        (void)m_title->setText(options.value(QStringLiteral("_Title")).toString());
        (void)m_comment->setText(options.value(QStringLiteral("_Comment")).toString());
    }
    setPattern(m_title, kTitlePattern, kTitleBytes);
    setPattern(m_comment, kCommentPattern, kCommentBytes);
    (void)m_softKeyboard->setShifted(false);
    (void)setConditionPopupMenu();
    return UIWidgets::RES_NONE;
}

unsigned int View_KeyboardLibrary::getPopupMenuTable(const PopupMenuCategoryInfo** list, unsigned int& count) const
{
    const PopupMenuCategoryInfo* table = nullptr;
    count = 0;
    switch (m_categoryGroup) {
    case GROUP_INPUT:
        table = kInputCategories;
        count = sizeof(kInputCategories) / sizeof(kInputCategories[0]);
        break;
    case GROUP_OUTPUT:
        table = kOutputCategories;
        count = sizeof(kOutputCategories) / sizeof(kOutputCategories[0]);
        break;
    case GROUP_FXRTN:
        table = kFxReturnCategories;
        count = sizeof(kFxReturnCategories) / sizeof(kFxReturnCategories[0]);
        break;
    default:
        break;
    }
    if (list != nullptr) {
        *list = table;
    }
    return table != nullptr ? 0u : kFail;
}

unsigned int View_KeyboardLibrary::setConditionPopupMenu()
{
    if (m_categoryButton == nullptr) {
        return 0;
    }
    m_categoryButton->setTitle(QString::fromLatin1(List::categoryToMenuText(m_category)));
    m_categoryButton->setClickable(m_category != LibraryItemCache::CATEGORY_FXRTN);
    m_categoryButton->setEnabled(m_category != LibraryItemCache::CATEGORY_FXRTN);
    m_categoryButton->update();
    return 0;
}

Widget_PopupMenu* View_KeyboardLibrary::makeCategoryPopupMenu(UIWidgets::PAButton* button,
                                                             LibraryItemCache::CategoryEnum current)
{
    const PopupMenuCategoryInfo* list = nullptr;
    unsigned int count = 0;
    if (button == nullptr || (getPopupMenuTable(&list, count) & kFail) != 0) {
        return nullptr;
    }
    QStringList titles;
    int selected = -1;
    for (unsigned int i = 0; i < count; ++i) {
        titles << QString::fromLatin1(List::categoryToMenuText(LibraryItemCache::CategoryEnum(list[i])));
        if (list[i] == current) {
            selected = int(i);
        }
    }
    const unsigned int lines = count < LineNum ? count : LineNum;
    Widget_PopupMenu* menu = new (std::nothrow)
        Widget_PopupMenu(*this, QRect(button->x() - 200, 20, 200, Widget_PopupMenu::getHeight(lines)), titles, selected);
    if (menu == nullptr) {
        return nullptr;
    }
    (void)menu->setNozzle(Widget_PopupMenu::NOZZLE_RIGHT, button->y() + button->height() / 2 - 30);
    menu->hide();
    return menu;
}

void View_KeyboardLibrary::pressButtonCategory(UIWidgets::PAButton*)
{
    delete m_categoryMenu;
    m_categoryMenu = makeCategoryPopupMenu(m_categoryButton, m_category);
    if (m_categoryMenu != nullptr) {
        connect(m_categoryMenu, &Widget_PopupMenu::selected, this, &View_KeyboardLibrary::selectedCategory);
        (void)m_categoryMenu->show(true);
    }
}

void View_KeyboardLibrary::selectedCategory(int32_t selectedIndex)
{
    const PopupMenuCategoryInfo* list = nullptr;
    unsigned int count = 0;
    if ((getPopupMenuTable(&list, count) & kFail) != 0 || selectedIndex < 0 || unsigned(selectedIndex) >= count) {
        return;
    }
    const LibraryItemCache::CategoryEnum chosen = LibraryItemCache::CategoryEnum(list[selectedIndex]);
    if (chosen != m_category) {
        m_category = chosen;
        (void)setConditionPopupMenu();
    }
}

bool View_KeyboardLibrary::typedTexts(QByteArray& title, QByteArray& comment) const
{
    title = m_title->text().toUtf8();
    comment = m_comment->text().toUtf8();
    return !title.isEmpty();
}

unsigned int View_KeyboardLibrary::exeStoreAs()
{
    QByteArray title, comment;
    if (!typedTexts(title, comment)) {
        return refuse("WMID_INVALID_NAME");
    }
    const unsigned int result = List::storeAs(m_bank, m_chType, m_channel, title.constData(), comment.constData(),
                                              List::categoryToText(m_category));
    (void)WMSG::requestWarningMessage((result & kFail) != 0 ? "WMID_CANNOT_STORE" : "WMID_STORED_LIBRARY");
    return result;
}

unsigned int View_KeyboardLibrary::exeStore()
{
    QByteArray title, comment;
    if (!typedTexts(title, comment)) {
        return refuse("WMID_INVALID_NAME");
    }
    const unsigned int result = List::store(m_bank, m_handle, m_chType, m_channel, title.constData(),
                                            comment.constData(), List::categoryToText(m_category), m_rating);
    (void)WMSG::requestWarningMessage((result & kFail) != 0 ? "WMID_CANNOT_STORE" : "WMID_STORED_LIBRARY");
    return result;
}

unsigned int View_KeyboardLibrary::exeEdit()
{
    QByteArray title, comment;
    if (!typedTexts(title, comment)) {
        return refuse("WMID_INVALID_NAME");
    }
    const unsigned int result = List::changeTitleComment(m_bank, m_handle, title.constData(), comment.constData(),
                                                         List::categoryToText(m_category));
    if (result == List::RESULT_PROTECTED) {
        (void)WMSG::requestWarningMessage("WMID_READONLY_LIBRARY");
    } else {
        (void)WMSG::requestWarningMessage((result & kFail) != 0 ? "WMID_OPERATION_FAILED" : "WMID_STORED_LIBRARY");
    }
    return result;
}

unsigned int View_KeyboardLibrary::onDone()
{
    unsigned int result = kFail;
    switch (m_libraryMode) {
    case MODE_STORE_AS:
        result = exeStoreAs();
        break;
    case MODE_STORE:
        result = exeStore();
        break;
    case MODE_EDIT:
        result = exeEdit();
        break;
    default:
        break;
    }
    if ((result & kFail) != 0) {
        return kFail;
    }
    (void)View_AbstractIncoming::onDone();
    return closeOwn();
}

unsigned int View_KeyboardLibrary::onCancel()
{
    (void)closeOwn();
    return View_AbstractIncoming::onCancel();
}

unsigned int View_KeyboardLibrary::closeOwn()
{
    return getGUISystem().sendCloseViewEvent(QStringLiteral("LayerLibrarySub"), QStringLiteral("View_KeyboardLibrary"),
                                             true);
}

unsigned View_KeyboardLibrary::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // Another selected channel: the preset in hand is no longer its own.
    if (index == 0 && isVisible()) {
        (void)closeOwn();
    }
    return View_AbstractIncoming::modelValueChanged(index, data);
}

void View_KeyboardLibrary::keyPressLineEdit(Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent)
{
    // Return moves between the entries; it never stores.
    if (pLineEdit != nullptr && entry::isReturnKey(pKeyEvent)) {
        (void)swapFocus(m_title, m_comment);
    }
}

bool View_KeyboardLibrary::focusNextPrevChild(bool)
{
    return swapFocus(m_title, m_comment);
}

unsigned int View_KeyboardLibrary::setDefaultFocus()
{
    return focusEntry(m_title);
}

unsigned int View_KeyboardLibrary::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

}  // namespace TAVRIN
