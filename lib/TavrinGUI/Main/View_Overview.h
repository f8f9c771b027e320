// The channel-strip overview, one of the console's home pages: every strip
// of the current fader bank as a channel bar, eight to a page, paged
// sideways, scrolled up and down together. Module mode shows the module
// thumbnails, fader mode the faders at the bottom of the bars.
#ifndef TAVRINGUI_MAIN_VIEW_OVERVIEW_H
#define TAVRINGUI_MAIN_VIEW_OVERVIEW_H

#include <QList>
#include <QMetaType>
#include <QPoint>

#include <cstdint>
#include <map>
#include <memory>

#include "FaderBank/faderbank_DCAChList.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Main/View_AbstractMain.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/PATable.h"

class QTimeLine;

namespace UIWidgets {
class HUIButtonEvent;
class HUIEncoderEvent;
}  // namespace UIWidgets

namespace TAVRIN {

class TavrinChStripCollection;
class TavrinMMSLinkControl;
class Widget_ChBar;
class Widget_ScrollBar;

// The class answers the table's cell callbacks and the fader bank callback itself. A bar's cell is
// either held by the table or parked in m_Store: renting takes it out of the store, and letting it
// go puts it back or deletes it.
class View_Overview : public View_AbstractMain,
                      public UIWidgets::PATable::ICallBack,
                      public FaderBank::DCAChList::IFaderBankChangedCallback {
    Q_OBJECT
public:
    // The values are cast straight to Widget_ChBar::OverviewMode when the bars are told their
    // mode, so both enums must keep the same numbers.
    enum OverviewMode : uint32_t { ModeModule = 0, ModeFader = 1 };
    static constexpr unsigned int MeterTimerInterval = 50;
    static constexpr int TimerIdDisable = 0;
    static const char* const tag_pChBarName;
    // Layout of the strips.
    static constexpr int kPageWidth = 800;
    static constexpr int kStripsPerPage = 8;
    // Eight strips and the two edge margins fill one page exactly: 8 * 97 + 2 * 12 = 800. Changing
    // one of these four constants means changing the others with it.
    static constexpr int kStripWidth = 97;
    static constexpr int kEdgeMargin = 12;
    // Subtracted from a content height to get the lowest scroll position: content 1000 high
    // scrolls down to 1000 - 418 = 582.
    static constexpr int kBarVisibleHeight = 418;
    static constexpr int kPageTurnMs = 300;
    // Duration handed to setScrollVerticalValue, which applies it to animated moves and ignores it
    // otherwise.
    static constexpr int kOffsetMs = 150;
    // Once a drag is under way, vertical movement of up to 10 is held back and adds up; at 11 the
    // whole distance is applied at once.
    static constexpr int kDragStep = 10;

    class OverviewTable : public UIWidgets::PATable {
    public:
        OverviewTable(QWidget* parent, unsigned int cellCount, UIWidgets::PATable::ICallBack& callback);
        // Cells without a bar are skipped, and a table with no bars gives 0.
        int getMaxContentHeightOfCells() const;
        unsigned int adjustScroll();
        // Whole pages: the last page of a bank turns like the others.
        unsigned align() override;
        int directionLock() const { return m_DirectionLock; }

    protected:
        void mousePressEvent(QMouseEvent* event) override;
        void mouseMoveEvent(QMouseEvent* event) override;
        void mouseReleaseEvent(QMouseEvent* event) override;

    private:
        // Cleared on press and on release, and decided by the first move in between, so one
        // gesture either turns pages or scrolls bars.
        int m_DirectionLock;
        QPoint m_LastPoint;
        QPoint m_PressPoint;
    };

    class ViewHolder_Overview : public UIWidgets::ViewHolder {
    public:
        ViewHolder_Overview(QObject* parent, const char* layerName, const char* viewName, bool keepInstance)
            : UIWidgets::ViewHolder(parent, layerName, viewName, keepInstance)
        {
        }
        bool canOpen(const QMap<QString, QVariant>& options) const override;
        bool canClose() const override { return true; }
        UIWidgets::View* createInstance(QWidget* parent) override;
    };

    View_Overview(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_Overview() override;

    // ---- page (modes, Home key, selection, menu, opening) ----
    OverviewMode overviewMode() const;
    unsigned int setOverviewMode(OverviewMode mode);
    unsigned int refreshOverviewMode();
    unsigned int homeKeyMode() const;
    unsigned int syncCurrentModule();
    unsigned int currentModuleTypeModule() const;
    unsigned int setCurrentModuleTypeModule(unsigned int type);
    unsigned int currentModuleTypeFader() const;
    unsigned int setCurrentModuleTypeFader(unsigned int type);
    unsigned int changeSelCh(int index);
    int translateFactor2StripIndex(unsigned char factor) const;
    unsigned int execPressedHome_WithoutFader();
    unsigned int execPressedHome_WithFader();
    unsigned int sendOnFader() const;
    unsigned int setSendOnFader(unsigned int bus);
    unsigned int constructMenu();
    unsigned int updateMenu(bool rebuilt);
    unsigned int setupMenuCondition();
    bool isEnablePaste() const;
    unsigned int startTimer(int& id, unsigned int intervalMs);
    unsigned int stopTimer(int& id);
    bool isBusy() const { return m_Busy; }
    int rememberedVerticalOffset() const { return m_RememberedOffset; }
    int focusedIndex() const { return m_FocusedIndex; }
    int meterTimerId() const { return m_MeterTimerId; }
    FaderBank::KindOfFaderBank faderBankKind() const { return m_FaderBankKind; }
    bool menuWithSends() const { return m_MenuWithSends; }

    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventOpened() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    bool hasContextMenu() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank kind) override;

    // ---- strips (store, table, paging, offsets, focus) ----
    unsigned int initializeChBarCacheQueue();
    // Builds up to count missing bars from the front of the queue; zero or a negative count works
    // through the whole queue.
    unsigned int cacheChBar(int count);
    // Bars of the queue not built yet: they are built a page at a time when
    // the event loop is idle, after the page is shown.
    bool isCachingChBars() const { return !m_CacheQueue.isEmpty(); }
    // The new cell has no parent, so the caller owns it. Null means that the cell or its bar could
    // not be allocated.
    UIWidgets::PATableCell* createTableCell(const TavrinChInfo& chInfo);
    // Takes ownership and may delete the cell at once, so the caller must not touch it afterwards.
    unsigned int storeTableCellToStorage(UIWidgets::PATableCell* cell);
    // The cell leaves the store and belongs to the caller until attachParentToCell gives it a
    // parent. It can be null if a new one has to be built.
    UIWidgets::PATableCell* rentTableCellFromStorage(const TavrinChInfo& chInfo);
    static Widget_ChBar* chBarFromTableCell(UIWidgets::PATableCell* cell);
    unsigned int attachParentToCell(UIWidgets::PAWidget& parent, UIWidgets::PATableCell& cell, unsigned int index);
    TavrinChInfo getChInfo(FaderBank::KindOfFaderBank kind, unsigned int index) const;
    unsigned int getChStripNum(FaderBank::KindOfFaderBank kind) const;
    static bool isPairCh(const TavrinChInfo& a, const TavrinChInfo& b);
    static bool isVisibleCh(const TavrinChInfo& chInfo);

    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    unsigned modifyCell(UIWidgets::PATable*, unsigned, UIWidgets::PATableCell*) override { return 0; }
    // A cell the table lets go keeps its bar for later.
    unsigned deleteCell(UIWidgets::PATable*, unsigned, UIWidgets::PATableCell* cell) override;
    unsigned getCellSize(const UIWidgets::PATable* table, unsigned index) override;

    unsigned int reconstructContent(bool refreshThumbnails);
    unsigned int replaceChBarsByCurrentFaderBank(bool refreshThumbnails);
    // Here index is a strip position in the table; chInfo is the channel that is to stand there.
    unsigned int replaceChBar(unsigned int index, TavrinChInfo chInfo);
    unsigned int updateChBar(const TavrinChInfo& chInfo);
    unsigned int releaseTableCellFromOverview();
    unsigned int refreshChBars();
    unsigned int refreshMeterPool();
    unsigned int clearChBarFrame();

    int getVisibleHeadChBarIndex() const;
    Widget_ChBar* getVisibleHeadChBar() const;
    // Takes a strip index, not a page number, and shows the page that holds this strip.
    unsigned int setPageByIndex(int index, bool animated);

    int scrollVerticalValue() const;
    // Returns 0 even when a running bar animation makes it leave the offsets alone.
    unsigned int setScrollVerticalValue(int value, bool visibleOnly, bool animated, unsigned int durationMs);
    unsigned int resumeVerticalOffset();
    unsigned int takeNotifiedVerticalOffset(const QMap<QString, QVariant>& options);
    unsigned int setChBarsMode();
    unsigned int stopAnimationChBars();
    bool isAnimatingChBars() const;

    // With exactOnly, -1 means the selected channel has no visible bar here; without it, the first
    // visible bar serves as a substitute.
    int findSelChIndex(bool exactOnly) const;
    bool compareChInfoWithLRBundle(const TavrinChInfo& a, const TavrinChInfo& b) const;
    TavrinChInfo getChInfoFromChBarByIndex(int index) const;
    unsigned int updateFocusedChBar(int index);

    OverviewTable* table() const { return m_Table; }
    // The position in the list is the strip index. Entries can be null, so check before use.
    const QList<Widget_ChBar*>& bars() const { return m_Bars; }
    Widget_ChBar* visibleHeadChBar() const { return m_HeadBar; }
    const std::map<TavrinChInfo, UIWidgets::PATableCell*>& store() const { return m_Store; }
    Widget_ScrollBar* scrollBar() const { return m_ScrollBar; }
    UIWidgets::PAWidget* floatingWidget() const { return m_FloatingWidget; }

public slots:
    void menuCopy();
    void menuPaste();
    void menuDefault();
    void menuCopyWithSend();
    void updateVisibleChBar();
    void chBarAnimationFinished(TAVRIN::Widget_ChBar& bar);
    void paintFloated(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void fadeStepped(qreal value);

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    unsigned int switchMode(OverviewMode mode, int target);
    unsigned int copyChannel(unsigned int copyType);

    bool m_FirstRefresh;
    // While set, setScrollVerticalValue takes the given value as it is, without the limits of the
    // current mode. reconstructContent clears it.
    bool m_Busy;
    // The module-mode offset that resumeVerticalOffset restores. A finished drag in module mode
    // updates it.
    int m_RememberedOffset;
    FaderBank::KindOfFaderBank m_FaderBankKind;
    UIWidgets::PAWidget* m_OverviewBase;
    Widget_ScrollBar* m_ScrollBar;
    QPoint m_LastDragPoint;
    TavrinChStripCollection* m_Strips;
    bool m_Dragging;
    // Strip index of the focused bar, or -1 when unknown. refreshChBars resets it, so it has to be
    // found again after each rebuild of m_Bars.
    int m_FocusedIndex;
    OverviewTable* m_Table;
    bool m_Bookmark;
    unsigned int m_HomeKeyModeAtOpen;
    MMSFUNC::FieldCollectionForZQ m_Fields;
    // May be null; linked channels are then not recognised and just equal channels match.
    std::unique_ptr<TavrinMMSLinkControl> m_LinkControl;
    MMSFUNC::MMSAddress m_FaderModule;
    // Holds at most one cell per channel. Stored cells have no parent, so Qt's parent and child
    // cleanup does not reach them.
    std::map<TavrinChInfo, UIWidgets::PATableCell*> m_Store;
    int m_MeterTimerId;
    // Borrowed pointers to the bars inside the table's cells, rebuilt by refreshChBars. They go
    // stale as soon as a cell is swapped or released.
    QList<Widget_ChBar*> m_Bars;
    // The first bar of the page on show, whose offset and heights stand for all bars. It has to be
    // updated whenever the page or the bars change.
    Widget_ChBar* m_HeadBar;
    QTimeLine* m_FadeTimeLine;
    UIWidgets::PAWidget* m_FloatingWidget;
    bool m_MenuWithSends;
    // Consumed from the front. Channels that already have a bar are dropped when their turn comes.
    QList<TavrinChInfo> m_CacheQueue;
    int m_CacheTimerId;
};

}  // namespace TAVRIN

// Lets the mode travel in a QVariant. The macro has to stand outside the namespace.
Q_DECLARE_METATYPE(TAVRIN::View_Overview::OverviewMode)

#endif
