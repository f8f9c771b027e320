// The user account page: the five accounts, and for the selected one its
// name, password, comment and access permissions, each editable as far as
// the logged-in account may. The page writes nothing itself: its edits
// open the entry pop-ups and the access permission page.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGUSERACCOUNT_H
#define TAVRINGUI_SETTING_VIEW_SETTINGUSERACCOUNT_H

#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PATable.h"

namespace UIWidgets {
// Forward declarations are enough, as the header uses these classes through pointers; a source
// file that calls into them has to include their headers itself.
class PAButton;
class PALabel;
}

namespace TAVRIN {

class Widget_StaticableLabel;

// The page acts as the callback of a PATable: enableCellScroll, createCell, modifyCell and
// getCellSize answer the table, and selectedCell takes a cell together with its row number.
class View_SettingUserAccount : public View_AbstractSetting, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    // The result of authority() for one item and one pair of accounts. EDITABLE is 0, so a result
    // used as a condition is true for both other values.
    enum Authority : unsigned int { EDITABLE = 0, NOT_EDITABLE = 1, FIXED = 2 };
    enum Item : unsigned int { ITEM_USER_NAME = 0, ITEM_PASSWORD = 1, ITEM_COMMENT = 2, ITEM_USER_LEVEL = 3 };
    // The largest 32-bit value, so a single unsigned comparison with kListCells rejects it
    // together with rows that are out of range.
    static const unsigned int kNoSelection = 0xFFFFFFFFu;
    static const unsigned int kListCells = 7;
    // What the logged-in account (row) may do with the selected one (column).
    static Authority authority(Item item, unsigned int signedIn, unsigned int selected);

    View_SettingUserAccount(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingUserAccount() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    bool isBookmarkable() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    // Leaves an existing cell as it is and returns 0, so nothing a cell shows is brought up to
    // date here.
    unsigned modifyCell(UIWidgets::PATable*, unsigned, UIWidgets::PATableCell*) override { return 0; }
    // The same size for each index: seven cells come to 7 * 46 = 322.
    unsigned getCellSize(const UIWidgets::PATable*, unsigned) override { return 46; }

    unsigned int getCurUserIndex() const;
    unsigned int updateEditAuthority();
    unsigned int selectedAccount() const { return m_selected; }
    UIWidgets::PATable* list() const { return m_list; }
    Widget_StaticableLabel* userNameBox() const { return m_userName; }
    Widget_StaticableLabel* commentBox() const { return m_comment; }
    UIWidgets::PAButton* passwordButton() const { return m_password; }
    UIWidgets::PAButton* userLevelButton() const { return m_userLevel; }
    UIWidgets::PALabel* guestNotice() const { return m_guestNotice; }

public slots:
    void selectedCell(UIWidgets::PAWidget* cell, uint32_t row);
    void changeSelected();
    void releasedUserLevel(UIWidgets::PAButton* button);
    void releasedPassword(UIWidgets::PAButton* button);
    // The parameter type is written with its namespace because Qt's string-based connections
    // compare signatures as text.
    void releasedUserName(TAVRIN::Widget_StaticableLabel* box);
    void releasedComment(TAVRIN::Widget_StaticableLabel* box);

private:
    void selectAccount(unsigned int account);
    // The options are taken by value, so entries added inside do not reach the caller's map.
    unsigned int openWithAccount(const char* view, QMap<QString, QVariant> options);

    unsigned int m_selected;
    UIWidgets::PATable* m_list;
    UIWidgets::PAButton* m_password;
    UIWidgets::PALabel* m_guestNotice;
    UIWidgets::PAButton* m_userLevel;
    Widget_StaticableLabel* m_userName;
    Widget_StaticableLabel* m_comment;
};

}  // namespace TAVRIN

#endif
