// Title, comment and category of a library preset: stored as a new preset
// ("storeAs"), over an existing one ("store") or changed ("edit").
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDLIBRARY_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDLIBRARY_H

#include <QPointer>

#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinGUI/Entry/View_AbstractIncoming.h"
#include "TavrinGUI/Scene/LibraryItemCacheList.h"
#include "TavrinGUI/Widget_PopupMenu.h"

namespace TAVRIN {


class View_KeyboardLibrary : public View_AbstractIncoming {
    Q_OBJECT
public:
    typedef uint32_t PopupMenuCategoryInfo;
    static const unsigned int LineNum = 9;
    enum LibraryMode : unsigned int { MODE_STORE_AS = 0, MODE_STORE = 1, MODE_EDIT = 2 };
    enum CategoryGroup : unsigned int { GROUP_INPUT = 0, GROUP_OUTPUT = 1, GROUP_FXRTN = 2, GROUP_NONE = 4 };
    // The bytes a preset's title and comment hold.
    static const int kTitleBytes = 64;
    static const int kCommentBytes = 128;

    View_KeyboardLibrary(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardLibrary() override;

    // A known mode, a channel type with a category group and, to store over
    // or edit, a valid preset handle.
    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);
    // The category group of a channel type; GROUP_NONE for the others.
    static CategoryGroup groupOf(unsigned int chType);

    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    unsigned int getPopupMenuTable(const PopupMenuCategoryInfo** list, unsigned int& count) const;
    unsigned int setConditionPopupMenu();
    Widget_PopupMenu* makeCategoryPopupMenu(UIWidgets::PAButton* button, LibraryItemCache::CategoryEnum current);
    unsigned int closeOwn();

    Widget_LineEdit* titleEntry() const { return m_title; }
    Widget_LineEdit* commentEntry() const { return m_comment; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }
    UIWidgets::PAButton* categoryButton() const { return m_categoryButton; }
    Widget_PopupMenu* categoryMenu() const { return m_categoryMenu; }
    LibraryItemCache::CategoryEnum category() const { return m_category; }
    unsigned int libraryMode() const { return m_libraryMode; }

public slots:
    void pressButtonCategory(UIWidgets::PAButton* button);
    void selectedCategory(int32_t selectedIndex);
    void keyPressLineEdit(TAVRIN::Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent) override;

protected:
    bool focusNextPrevChild(bool next) override;
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;
    unsigned int onDone() override;
    unsigned int onCancel() override;

private:
    unsigned int exeStoreAs();
    unsigned int exeStore();
    unsigned int exeEdit();
    // The typed title as UTF-8, or refuses an empty one.
    bool typedTexts(QByteArray& title, QByteArray& comment) const;

    Widget_LineEdit* m_title;
    Widget_LineEdit* m_comment;
    Widget_SoftKeyboard* m_softKeyboard;
    UIWidgets::PAButton* m_categoryButton;
    QPointer<Widget_PopupMenu> m_categoryMenu;
    LibraryItemCacheList::Bank m_bank;
    unsigned int m_libraryMode;
    LibraryItemCache::ChTypeEnum m_chType;
    unsigned int m_channel;
    LibraryItemCache::CategoryEnum m_category;
    unsigned int m_categoryGroup;
    LibraryItemCache::RatingEnum m_rating;
    MMSFUNC::ListItemHandle m_handle;
};

}  // namespace TAVRIN

#endif
