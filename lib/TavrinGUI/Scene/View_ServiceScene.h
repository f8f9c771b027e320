// The scene memory page: the 100 scenes of bank A or B in a scrolling
// table, with store, recall, title edit, protection, sorting, the selected
// scene's comment and copy, cut, paste and delete from the context menu.
#ifndef TAVRINGUI_SCENE_VIEW_SERVICESCENE_H
#define TAVRINGUI_SCENE_VIEW_SERVICESCENE_H

#include <QMap>
#include <QVector>

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinGUI/Scene/SceneItemCacheList.h"
#include "TavrinGUI/View_AbstractService.h"
#include "UI/GUIWidget/PATable.h"

namespace UIWidgets {
class HUIButtonEvent;
class PALabel;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class TavrinTable;
class Widget_SceneListCell;
class Widget_ScrollBar;

class View_ServiceScene : public View_AbstractService, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    // One entry of m_bankMemory: a scene number and a table offset kept for one bank. The defaults
    // are what bankMemory() hands out for a bank that has no entry yet, so they must stay usable
    // values.
    struct bankInfo {
        JVariant number{"", 1};
        int offset = 0;
    };
    // Filled in through the reference argument of getCellInfoByNumber(), which leaves its return
    // value free for a status. A form that was not filled reads as row 0 at y 0.
    struct CellInfoForm {
        int y = 0;
        int index = 0;
        JVariant comment{"", 1};
        double timeLine = 0.0;
    };
    // The values are explicit and skip 3. MENU_DELETE is 4, so a loop counting from 0 to 3 would
    // hit a value with no name and miss the delete item.
    enum MenuIndexEnum : unsigned int { MENU_COPY = 0, MENU_CUT = 1, MENU_PASTE = 2, MENU_DELETE = 4 };
    // Handed to the table by getCellSize() whatever the index. A bank of 100 scenes thus takes 100
    // * 46 = 4600 for its rows.
    static const int kRowHeight = 46;
    // Equal to two rows, 2 * 46 = 92. It is a separate literal, so a new row height does not carry
    // over to it.
    static const int kStandardOffset = 92;

    View_ServiceScene(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_ServiceScene() override;

    bool eventFilter(QObject* object, QEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    bool hasContextMenu() const override { return true; }
    bool isBookmarkable() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    unsigned modifyCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PATableCell* cell) override;
    unsigned getCellSize(const UIWidgets::PATable*, unsigned) override { return kRowHeight; }
    unsigned setSelected(UIWidgets::PATable* table, unsigned index, bool selected) override;
    bool getSelected(const UIWidgets::PATable* table, unsigned index) override;

    unsigned int reload();
    unsigned int initParams();
    unsigned int updateParams();
    unsigned int toggleBank(SceneItemCacheList::Bank bank);
    unsigned int changeBank(SceneItemCacheList::Bank bank);
    unsigned int adjustViewArea(int offset, const QString& number, double timeLine);
    unsigned int setSelectedScene(const JVariant& number);
    // The row goes out through index and the scene through the returned reference, so one call
    // gives both. The scene is not copied: the reference must not be used after the item it names
    // has gone.
    const SceneItemCache& selectedScene(unsigned int& index) const;
    const SceneItemCache& selectedScene() const;
    // Each return value is a bank, so failure can be told only through found; test it before using
    // the result.
    static SceneItemCacheList::Bank getBankFromNumber(const QString& text, bool& found);
    static bool isNumberOfBank(SceneItemCacheList::Bank bank, const QString& text);
    JVariant getValidSelectedSceneNumberOfBank(SceneItemCacheList::Bank bank);
    Widget_SceneListCell* getCellByNumber(const QString& number) const;
    unsigned int getCellInfoByNumber(const QString& number, CellInfoForm& form) const;
    int getCellY(const QString& number) const;
    int getSelectedRelativeOffset() const;
    unsigned int setInformation(const QString& text);
    unsigned int refreshLastSceneInfo();
    unsigned int updateLastSceneCell();
    unsigned int substituteUpdate();
    unsigned int setConditionButtons();
    unsigned int setConditionMenu();
    unsigned int setMenuItemEnable(MenuIndexEnum item, bool enable);
    unsigned int setConditionButtonBank(bool repaint);
    bool enableCopy() const;
    bool enableCut() const;
    bool enableClear() const;
    bool enablePaste() const;
    bool isEnableClipboard() const;
    unsigned int callStoreView();
    unsigned int callEditView();
    unsigned int exeRecall();

    SceneItemCacheList& sceneList() { return m_list; }
    SceneItemCacheList::Bank currentBank() const { return m_bank; }
    // operator[] on a non-const QMap inserts a default entry when the key is absent, so this
    // getter can change the map and is not const. Asking for a bank without an entry gives offset
    // 0 and leaves a new entry behind.
    const bankInfo& bankMemory(SceneItemCacheList::Bank bank) { return m_bankMemory[bank]; }
    TavrinTable* table() const { return m_table; }

public slots:
    void changeSeleted();
    // The answer travels back through returnConsumed, a plain reference, so the slot has to run
    // before the emitter goes on: a direct connection works, a queued one cannot.
    void paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void releaseListHeaderButton(UIWidgets::PAButton* button);
    void releaseButton(UIWidgets::PAButton* button);
    void releaseButtonBankA(UIWidgets::PAButton* button);
    void releaseButtonBankB(UIWidgets::PAButton* button);
    void selectedCell(UIWidgets::PAWidget* widget, jsize32_t index);
    void toggledLock(UIWidgets::PAButton& button, jsize32_t index);
    void menuCopy();
    void menuCut();
    void menuPaste();
    void menuClear();
    void delegatePanelButtonPress(UIWidgets::HUIButtonEvent& event, bool& consumed);

private:
    unsigned int _exeRecall(SceneItemCacheList::Bank bank, const SceneItemCache& item);
    bool permitted(unsigned int right) const;
    unsigned int openView(const char* name, const QMap<QString, QVariant>& options);
    void afterSelectionChange();
    void selectRow(int index);
    int tableHeight() const;

    // Held by value, so the list dies with the view, and references got from sceneList() must not
    // outlive it.
    SceneItemCacheList m_list;
    SceneItemCacheList::Bank m_bank;
    QMap<int, bankInfo> m_bankMemory;
    JVariant m_lastScene;
    JVariant m_lastTitle;
    JVariant m_lastComment;
    TavrinTable* m_table;
    Widget_ScrollBar* m_scrollBar;
    UIWidgets::PAButton* m_store;
    UIWidgets::PAButton* m_recall;
    UIWidgets::PAButton* m_edit;
    UIWidgets::PAButton* m_bankA;
    UIWidgets::PAButton* m_bankB;
    UIWidgets::PALabel* m_information;
    MMSFUNC::MMSAddress m_recallConfirmation;
    QVector<UIWidgets::PAButton*> m_headers;
};

}  // namespace TAVRIN

#endif
