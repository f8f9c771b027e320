// The access permission page: what one user account may do, per channel
// kind and for the general functions. Every button writes the account's
// rights at once; rights are edited only by the administrator, and never
// the administrator's own.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGUSERLEVEL_H
#define TAVRINGUI_SETTING_VIEW_SETTINGUSERLEVEL_H

#include <QString>

#include "TavrinGUI/Setting/Widget_UserLevelCell.h"
#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PATable.h"

namespace TAVRIN {

// Forward declarations suffice because the header uses both types only through pointers and
// references; a member held by value would need the full definition.
class TavrinChInfo;
class Widget_ScrollBar;

// The values run without a gap from 0 to 7, and the two category converters below rely on that:
// they pass 0 to 6 through and turn anything else into 0. Renumbering a page or adding one above 6
// means changing their limits too.
enum UserLevelTabPageType : unsigned int {
    USERLEVEL_PAGE_CH = 0,
    USERLEVEL_PAGE_STIN = 1,
    USERLEVEL_PAGE_FXRTN = 2,
    USERLEVEL_PAGE_UNUSED = 3,
    USERLEVEL_PAGE_DCA = 4,
    USERLEVEL_PAGE_OUTPUT = 5,
    USERLEVEL_PAGE_GENERAL = 6,
    USERLEVEL_PAGE_NONE = 7
};

// The QObject-derived base has to stay first in the list, since Qt's moc expects that. The second
// base lets the view itself answer a table's questions about cells, through the overrides further
// down.
class View_SettingUserLevel : public View_AbstractSetting, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    enum MenuIndexEnum : unsigned int { MENU_COPY = 0, MENU_PASTE = 1, MENU_TEMP1 = 2, MENU_TEMP2 = 3, MENU_TEMP3 = 4 };
    static constexpr unsigned int kGeneralRowCount = 27;

    class UserLevelTable : public UIWidgets::PATable {
    public:
        UserLevelTable(QWidget* parent, unsigned int count, UIWidgets::PATable::ICallBack& callback)
            : UIWidgets::PATable(parent, Qt::Vertical, count, callback)
        {
        }
        unsigned int refreshContents();
    };

    View_SettingUserLevel(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingUserLevel() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    bool hasContextMenu() const override { return true; }
    bool isBookmarkable() const override { return false; }
    unsigned int setDefaultFocus() override;

    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    // An existing cell is left untouched here, whatever its index, so a change in rights or rows
    // has to reach the cells by another route.
    unsigned modifyCell(UIWidgets::PATable*, unsigned, UIWidgets::PATableCell*) override { return 0; }
    // Table and index are ignored: one fixed size applies to every row on every page.
    unsigned getCellSize(const UIWidgets::PATable*, unsigned) override { return Widget_UserLevelCell::CellSize; }

    unsigned int getCurrentCategory() const;
    unsigned int reConstructContent(UserLevelTabPageType page, bool onlyIfChanged);
    unsigned int constructContentGeneral(UIWidgets::PAWidget* base);
    unsigned int constructContentChannel(UIWidgets::PAWidget* base);
    static unsigned int generateBitPatternALL(const unsigned int* columns, unsigned int count);
    // The result comes back in two parts, the category as return value and the offset through the
    // reference argument.
    unsigned int convertChInfoToTabCategory(const TavrinChInfo& channel, int& offset) const;
    // Out-of-range input falls back to the channel page: -1 and 7 both give 0, while 5 stays 5.
    // The value 3 also passes, although its enumerator is marked unused.
    static unsigned int decodeCategoryEnum(int value) { return value >= 0 && value <= 6 ? unsigned(value) : 0u; }
    // USERLEVEL_PAGE_NONE is 7 and so encodes to 0; decoding that yields USERLEVEL_PAGE_CH, which
    // means "no page" does not survive a round trip.
    static unsigned int encodeCategoryEnum(UserLevelTabPageType page) { return page <= 6 ? unsigned(page) : 0u; }

    // The rights may be changed here: the administrator is logged in and
    // the account is not the administrator's.
    bool canEdit() const;
    bool isEnableClipboard() const;
    // The edit right is tested first, so the clipboard is not consulted at all while the account
    // is locked against editing.
    bool enablePaste() const { return canEdit() && isEnableClipboard(); }
    // Unlike pasting, this does not depend on the clipboard, only on the edit right.
    bool enableTemplates() const { return canEdit(); }
    unsigned int setMenuItemEnable(MenuIndexEnum item, bool enable);
    unsigned int setConditionMenu();
    unsigned int recallTemplate(unsigned int templateIndex, const char* name);

    unsigned int account() const { return m_account; }
    // Returns a reference to the member, so a caller that keeps it sees later changes of the name
    // and must not outlive the view; copy the string to hold on to it.
    const QString& accountName() const { return m_name; }
    UserLevelTabPageType currentPage() const { return m_page; }
    UserLevelTable* table() const { return m_table; }
    Widget_ScrollBar* scrollBar() const { return m_scrollBar; }
    unsigned int rowCount() const { return m_rowCount; }
    // The header buttons of the shown page: the all-header first.
    QList<WidgetButtonForMultiBits*> headerButtons() const;

public slots:
    void paintContentsArea(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintUserIcon(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintUserName(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void menuCopy();
    void menuPaste();
    void menuTemp1();
    void menuTemp2();
    void menuTemp3();

protected:
    // Under Qt's rules this sees only events of objects on which the view was installed as filter,
    // and returning true stops the event from reaching its target.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    unsigned int createTable(unsigned int rows, bool withScrollBar);
    unsigned int createPABaseWidget(UIWidgets::PAWidget* parent, const QString& name, const char* image,
                                    const QRect& rect, bool lower);
    unsigned int deleteWidgetByName(const QString& name);
    // Buttons follow the right to edit: disabled while it is not held.
    void applyEditRight();

    UIWidgets::PAWidget* m_contents;
    UIWidgets::PAWidget* m_tableBase;
    UserLevelTabPageType m_page;
    UserLevelTable* m_table;
    Widget_ScrollBar* m_scrollBar;
    // Points to read-only row descriptions and carries no length of its own, so it must change
    // together with m_rowCount, or indexing could run past the end.
    const Widget_UserLevelCell::CategoryChInfo* m_rows;
    unsigned int m_rowCount;
    unsigned int m_account;
    QString m_name;
};

}  // namespace TAVRIN

#endif
