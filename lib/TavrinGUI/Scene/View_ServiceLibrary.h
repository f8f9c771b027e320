// The library page: the presets of bank A or B that suit the selected
// channel in the page's mode (whole channel or one module), with category
// filter, column sorting, comment, protection and rating from the rows,
// and store, recall, edit, delete, copy, cut, paste and drag.
#ifndef TAVRINGUI_SCENE_VIEW_SERVICELIBRARY_H
#define TAVRINGUI_SCENE_VIEW_SERVICELIBRARY_H

#include <QMap>
#include <QVector>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Scene/LibraryItemCacheList.h"
#include "TavrinGUI/View_AbstractService.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/PATable.h"

namespace UIWidgets {
// Forward declarations are enough here because these types appear only as pointers and references;
// a source file that calls into one needs its full header. PAButton is not declared in this list,
// so an included header has to supply it.
class HUIButtonEvent;
class PABase;
class PALabel;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class TavrinTable;
class Widget_LibraryListCell;
class Widget_PopupMenu;
class Widget_ScrollBar;

// View_AbstractService has to stay the first base, since Qt's meta-object compiler expects the
// QObject-derived class there. The table reaches this view through the second base, which is why
// the row callbacks below are overrides.
class View_ServiceLibrary : public View_AbstractService, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    typedef LibraryItemCacheList::Bank Bank;
    typedef LibraryItemCache::CategoryEnum CategoryEnum;
    typedef LibraryItemCache::LibTypeEnum LibTypeEnum;

    // Opens only for channels the page can serve.
    class ViewHolder_ServiceLibrary : public UIWidgets::ViewHolder {
    public:
        using UIWidgets::ViewHolder::ViewHolder;
        bool canOpen(const QMap<QString, QVariant>& options) const override;
        bool canClose() const override { return true; }
        UIWidgets::View* createInstance(QWidget* parent) override;
    };

    // The default offset of 0 matters on a first visit: QMap gives back a default-constructed
    // bankInfo for a bank with no entry yet.
    struct bankInfo {
        JVariant uniqueID{"", 1};
        int offset = 0;
    };
    struct CellInfoForm {
        int y = 0;
        int index = 0;
        JVariant comment{"", 1};
        double timeLine = 0.0;
    };
    // These are separate values, not flags: MENU_COPY is 0, so MENU_COPY | MENU_CUT is 1, the same
    // as MENU_CUT alone. The numbering also skips 3, so a loop from 0 to 3 would miss MENU_DELETE.
    enum MenuIndexEnum : unsigned int { MENU_COPY = 0, MENU_CUT = 1, MENU_PASTE = 2, MENU_DELETE = 4 };
    // getCellSize returns this for every index, so rows are uniform and row 10 starts 460 below
    // row 0. As an in-class static const, it needs a definition outside the class if it is ever
    // bound to a reference, as qMin does.
    static const int kRowHeight = 46;
    // Equals two rows of 46, but it is a literal of its own and does not follow a change to
    // kRowHeight.
    static const int kStandardOffset = 92;

    View_ServiceLibrary(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_ServiceLibrary() override;

    // Under Qt's rule, returning true stops the event from reaching the watched object.
    bool eventFilter(QObject* object, QEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventClosed() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    bool hasContextMenu() const override { return true; }
    bool isBookmarkable() const override { return false; }
    unsigned int setDefaultFocus() override;

    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    unsigned modifyCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PATableCell* cell) override;
    unsigned getCellSize(const UIWidgets::PATable*, unsigned) override { return kRowHeight; }
    unsigned setSelected(UIWidgets::PATable* table, unsigned index, bool selected) override;
    bool getSelected(const UIWidgets::PATable* table, unsigned index) override;

    unsigned int updateParams();
    // Mind the argument order: int and bool convert to each other silently, so swapping offset
    // with select, or offsetInView with keep, still compiles. The id, offsetInView, keep and
    // timeLine arguments match what takePlace hands back through its references.
    unsigned int reload(int offset, bool select, const QString& uniqueID, int offsetInView, bool keep, double timeLine);
    unsigned int sort(int offset, bool select, const QString& uniqueID, int offsetInView, bool keep, double timeLine);
    unsigned int setSelectedLibrary(const QString& uniqueID, double timeLine);
    unsigned int toggleBank(Bank bank);
    unsigned int setChInfo(const TavrinChInfo& channel);
    unsigned int setLibraryMode(const QMap<QString, QVariant>& options);
    CategoryEnum popCategory(LibraryItemCacheList::ChannelKindEnum kind);
    unsigned int pushCategory(LibraryItemCacheList::ChannelKindEnum kind, CategoryEnum category);
    bool isValidChInfo(const TavrinChInfo& channel) const;
    // Returns a plain value with no error result, so check it with isValidChInfo before relying on
    // it.
    TavrinChInfo pickoutChInfo(const QMap<QString, QVariant>& options) const;
    // The result is a reference, so there is no null to test for; index comes back as a second
    // result.
    const LibraryItemCache& selectedLibrary(unsigned int& index) const;
    const LibraryItemCache& selectedLibrary() const;
    Widget_LibraryListCell* getCellByUniqueID(const QString& uniqueID) const;
    unsigned int getCellInfoByUniqueID(const QString& uniqueID, CellInfoForm& form) const;
    // Static, so the outcome depends on the three arguments alone and not on the table's current
    // scroll position.
    static int adjustedOffsetInView(int offset, int height, int y);
    static QString getChannelKindStr(LibraryItemCacheList::ChannelKindEnum kind);
    bool getPopupMenuTable(QVector<CategoryEnum>& table) const;
    unsigned int setInformation(const QString& text);
    unsigned int substituteUpdate();
    unsigned int setConditionPopupMenu();
    unsigned int setConditionButtonBank(bool repaint);

    // Operations on the selected entry.
    unsigned int callStoreAsView();
    unsigned int callStoreView();
    unsigned int callEditView();
    unsigned int exeRecall(bool module);
    unsigned int exeDelete();
    unsigned int getRecallChFilter() const;
    QString makeRecallChannelName() const;
    bool isConflict(const LibraryItemCache& item) const;
    static LibraryItemCache::ChTypeEnum getChTypeFromChInfo(const TavrinChInfo& channel, unsigned int& index);
    // Not const, unlike most of the queries around it, so const methods such as entryOptions
    // cannot call it on this view.
    JVariant getCategoryFromChInfo(const TavrinChInfo& channel);
    unsigned int setConditionButtonChFileters();
    unsigned int setConditionButton();
    unsigned int setConditionMenu();
    unsigned int setMenuItemEnable(MenuIndexEnum item, bool enable);
    bool enableCopy() const;
    bool enableCut() const;
    bool enableDelete() const;
    bool enablePaste() const;
    bool isEnableClipboard() const;

    // Hands out the live list, not a copy. Changes made through it do not by themselves rebuild
    // the table.
    LibraryItemCacheList& libraryList() { return m_list; }
    Bank currentBank() const { return m_bank; }
    LibTypeEnum libraryMode() const { return m_mode; }
    const QString& moduleName() const { return m_moduleName; }
    const TavrinChInfo& chInfo() const { return m_channel; }
    CategoryEnum filterCategory() const { return m_filter; }
    unsigned int recallFilterType() const { return m_filterType; }
    TavrinTable* table() const { return m_table; }
    Widget_PopupMenu* categoryPopup() const { return m_popup; }

public slots:
    // The spelling is part of the slot's name: a string-based SLOT() connection using another
    // spelling compiles and fails only at run time.
    void changeSeleted();
    // The answer goes back to the emitter through returnConsumed, so the connection must be
    // direct. A queued call could not carry these references, and the paint event would be over by
    // then.
    void paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintListBackground(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void releaseListHeaderButton(UIWidgets::PAButton* button);
    void releaseButton(UIWidgets::PAButton* button);
    void releaseButtonBankA(UIWidgets::PAButton* button);
    void releaseButtonBankB(UIWidgets::PAButton* button);
    void pressButtonCategory(UIWidgets::PAButton* button);
    void selectedCategory(int32_t index);
    void delegatePanelButtonPress(UIWidgets::HUIButtonEvent& event, bool& consumed);
    void selectedCell(UIWidgets::PAWidget* widget, jsize32_t index);
    void toggledLock(UIWidgets::PAButton& button, jsize32_t index);
    void toggledRating(UIWidgets::PAButton& button, jsize32_t index);
    void startDragEvent(UIWidgets::PAWidget* widget, jsize32_t index);
    void menuCopy();
    void menuCut();
    void menuPaste();
    void menuDelete();

private:
    bool permitted(unsigned int right) const;
    unsigned int openView(const char* name, const QMap<QString, QVariant>& options);
    unsigned int afterChannel();
    bool channelTypeFilter(LibraryItemCacheList::ChTypeFilterInfo& filter) const;
    QMap<QString, QVariant> entryOptions(const char* mode) const;
    bool confirmation(const MMSFUNC::MMSAddress& address) const;
    // Only a check: being const, it reserves nothing, so the answer holds just until the list next
    // changes.
    bool bankHasRoom(unsigned int added) const;
    // Copy and cut share this routine, with the flag telling them apart.
    void clip(bool cut);
    int tableOffset() const;
    int tableHeight() const;
    // Where the selected entry stands, for a rebuild that keeps it.
    void takePlace(QString& id, int& offsetInView, bool& keep, double& timeLine, bool adjusted);

    // Held by value, so references obtained through libraryList() end with the view. Members are
    // destroyed in reverse order of declaration, which makes this one the last to go, while child
    // objects of the view are deleted later still, by the QObject base.
    LibraryItemCacheList m_list;
    // The enums, flags and raw pointers among these members have no initialiser here, so the
    // constructor must set each before anything reads it.
    Bank m_bank;
    QMap<int, bankInfo> m_bankMemory;
    CategoryEnum m_filter;
    LibTypeEnum m_mode;
    LibTypeEnum m_recallModule;
    QString m_moduleName;
    LibraryItemCacheList::ChannelKindEnum m_kind;
    TavrinChInfo m_channel;
    unsigned int m_filterType;
    bool m_keepSelection;
    TavrinTable* m_table;
    Widget_ScrollBar* m_scrollBar;
    // Holds plain pointers, so clearing or destroying the map deletes no widget. Looking up an
    // unknown key with value() gives nullptr, whereas operator[] on a non-const map also inserts
    // that null entry.
    QMap<uint32_t, UIWidgets::PAWidget*> m_widgets;
    // Valid indices are 0 to 2 and nothing checks them; keep the length equal to that of
    // m_filterLabels.
    UIWidgets::PAButton* m_filterButtons[3];
    UIWidgets::PALabel* m_filterLabels[3];
    Widget_PopupMenu* m_popup;
    UIWidgets::PAWidget* m_plate;
    QVector<UIWidgets::PAButton*> m_headers;
    MMSFUNC::MMSAddress m_storeConfirmation;
    MMSFUNC::MMSAddress m_recallConfirmation;
    MMSFUNC::FieldCollectionForZQ m_fields;
    TavrinMMSLinkControl m_linkControl;
};

}  // namespace TAVRIN

#endif
