// The preference page: a menu of the five preference groups and the items
// of the chosen one.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGPREFERENCE_H
#define TAVRINGUI_SETTING_VIEW_SETTINGPREFERENCE_H

#include "TavrinGUI/Setup/View_AbstractUserSetting.h"
#include "UI/GUIWidget/PATable.h"

namespace TAVRIN {

class Widget_FocusableLabel;
class Widget_SettingPreference;

class View_SettingPreference : public View_AbstractUserSetting, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    // Height of a menu row, shared by the table grid, getCellSize and the cells made in
    // createCell, which must agree.
    static constexpr unsigned int kRowHeight = 46;

    View_SettingPreference(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingPreference() override;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    bool isBookmarkable() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    // Rows show a fixed title set in createCell, so there is nothing to update.
    unsigned modifyCell(UIWidgets::PATable*, unsigned, UIWidgets::PATableCell*) override { return 0; }
    unsigned getCellSize(const UIWidgets::PATable*, unsigned) override { return kRowHeight; }

    // Null when the constructor found no base widget or no memory.
    UIWidgets::PATable* menu() const { return m_table; }
    // Replaced by selectedCell, so do not keep the pointer across a change of group.
    Widget_SettingPreference* items() const { return m_items; }

public slots:
    // Also called by the constructor to show the first group.
    void selectedCell(uint32_t index);
    void paintListBackground(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void openNumericKeyboard(TAVRIN::Widget_FocusableLabel* pLabel);

private:
    UIWidgets::PATable* m_table;
    // Owned: deleted in selectedCell before a new one is made, and in the destructor. Null until a
    // group has been selected.
    Widget_SettingPreference* m_items;
};

}  // namespace TAVRIN

#endif
