// The meter page: every channel's meter, in blocks of up to twelve, at one
// of three zooms (one block, three blocks, all blocks). The input blocks
// and the output blocks each show one metering point chosen from a pull-down
// menu. The meters are read from the meter pool every 50 ms; the channels'
// colours, names and fader marks are kept in the page's records and follow
// the parameter tree.
#ifndef TAVRINGUI_SERVICE_VIEW_SERVICEMETER_H
#define TAVRINGUI_SERVICE_VIEW_SERVICEMETER_H

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <cstdint>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/MeterPageScale.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/View_AbstractService.h"
#include "TavrinGUI/Widget_Meter.h"

#include "TavrinGUI/Widget_PopupMenu.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAScrollArea.h"

// Lays out channel meters as tables of blocks and elements, and paints them from a cached record
// per channel. A MeterBlockElementInfo lists a block's elements, and the draw methods take one
// element or its channel label at a time, with a painter already opened on the block. Names,
// colours and fader positions reach the records through the setters and are read back through the
// matching getters, both keyed by category and index. Levels take a separate path: the metering
// point chosen for the input or output side selects what is read from the pool. The shown zoom,
// the two points and the centre blocks are state shared by the menus, buttons and painting.
class QPainter;

namespace TAVRIN {

class View_ServiceMeter : public View_AbstractService {
    Q_OBJECT
public:
    // The first three values are also array indexes: m_containers and m_savedCenterBlock have
    // MODE_NUM slots, 0 to 2. MODE_NONE is 4 and lies outside both arrays, so it must be ruled out
    // before a mode is used as an index.
    enum MeterMode : int { MODE_X1 = 0, MODE_X3 = 1, MODE_X9 = 2, MODE_NUM = 3, MODE_NONE = 4 };
    // Numbered from 0 without gaps, which makes BLOCK_NUM 11. Inserting a block renumbers those
    // after it, so tables kept in this order must change with it.
    enum METER_BLOCK : int {
        BLOCK_INPUT1_8 = 0,
        BLOCK_INPUT9_16,
        BLOCK_INPUT17_24,
        BLOCK_INPUT25_32,
        BLOCK_INPUT33_40,
        BLOCK_STIN_FX,
        BLOCK_GROUP,
        BLOCK_AUX1_8,
        BLOCK_AUX9_20,
        BLOCK_ST_SUB_MON,
        BLOCK_MATRIX,
        BLOCK_NUM
    };
    enum : unsigned int {
        TAG_INPUT_POINT = 101,
        TAG_OUTPUT_POINT = 102,
        TAG_PEAK_HOLD = 103,
        TAG_TAB_X1 = 104,
        TAG_TAB_X3 = 105,
        TAG_TAB_X9 = 106,
        TAG_SCROLL_AREA = 107,
        TAG_SCROLL_BAR = 108,
        TAG_CONTAINER_X1 = 109,
        TAG_SCALE = 112,
        TAG_BLOCK_BG = 113,
        TAG_BLOCK_NAME = 114,
        // The range 116 to 126 holds 11 tags, as many as there are blocks. TAG_NO_BLOCK follows
        // directly at 127, so a twelfth block would collide with it unless that tag moves.
        TAG_BLOCK_FIRST = 116,
        TAG_BLOCK_LAST = 126,
        TAG_NO_BLOCK = 127
    };
    // A bar stands on this row and is at most this many pixels high.
    static const int kBarBottom = kMeterPageBarBase;
    static const int kBarHeight = 155;
    static const int kRefreshMs = 50;
    // Twelve is what the widest block needs: BLOCK_AUX9_20 runs from 9 to 20, which is 20 - 9 + 1
    // = 12 channels.
    static const unsigned int kElementMax = 12;
    static const unsigned int kChRowNum = 9;

    // Plain ints and a borrowed character pointer keep this an aggregate, so it can be written
    // straight into a constant table. The text behind number is not owned and must outlive the
    // entry.
    struct DispChInfo {
        int category;
        unsigned int index;
        const char* number;
        int numberRect[4];
        int colorRect[4];
    };
    // The meter's own kind and index are held apart from the category and index in ch, so the
    // level source and the label beneath it need not be numbered alike.
    struct MeterInfo {
        int kind;
        unsigned int index;
        bool mono;
        int scaleKind;
        int x;
        int width;
        int sigmaX;
        int sigmaY;
        int overX;
        int overY;
        bool showsCh;
        DispChInfo ch;
    };
    // The first count entries of elements are the valid ones, and count must not exceed
    // kElementMax. In a brace-initialised table the remaining entries are zeroed, with a null
    // number, so loops have to stop at count.
    struct MeterBlockElementInfo {
        const char* name;
        bool input;
        unsigned int count;
        MeterInfo elements[kElementMax];
    };
    // Keeping the menu text beside its point lets one table serve both the building of a menu and
    // the lookup of the chosen row, so the two cannot drift out of order.
    struct MeteringPointInfo {
        const char* text;
        TavrinMeterPool::METERING_POINT point;
    };
    struct FaderPos {
        int position;
        int nominal;
        bool atNominal;
    };
    // A new record has an invalid colour and a null name, but FaderPos gives its members no
    // initial values, so the fader part must be written before it is drawn.
    struct ChInfo {
        QColor color;
        QString name;
        FaderPos fader;
    };

    View_ServiceMeter(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_ServiceMeter() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    unsigned modelValueChanged(unsigned slot, const ModelFramework::IModelData& data) override;
    unsigned int getBookmarkTitle(QString& title) const override;
    // Uses the same map type that eventOpen and setOpenOption take, so a key written here has to
    // match the one read there for a bookmark to restore the page.
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override;
    bool isBookmarkable() const override { return true; }
    unsigned int setDefaultFocus() override;

    unsigned int setOpenOption(const QMap<QString, QVariant>& options);
    MeterMode getMeterMode() const;
    unsigned int setMeterMode(MeterMode mode);
    unsigned int setDefaultMeterMode();
    static const bool* getUseMetetBlockTable();
    unsigned int getUseMeterBlockNum() const;
    static unsigned int getMeterBlockElementTable(MeterMode mode, const MeterBlockElementInfo** table,
                                                  unsigned int& count);
    unsigned int reConstructWidget();
    unsigned int setCenterMeterBlock(MeterMode previous, MeterMode next);
    unsigned int updateMeterBlocks();
    // Being const, it cannot write m_savedCenterBlock, which is not mutable; what it saves has to
    // go somewhere other than that array.
    unsigned int saveCurCenterBlock() const;
    unsigned int initChInfo();
    unsigned int initFaderInfo();
    // Hands out a pointer into the member arrays, so the caller must not delete it or keep it
    // beyond the view's life. The const overload gives readers the same lookup without write
    // access.
    ChInfo* getChInfoPtr(unsigned int category, unsigned int index);
    const ChInfo* getChInfoPtr(unsigned int category, unsigned int index) const;
    unsigned int setChColor(unsigned int category, unsigned int index, const QString& colourName);
    unsigned int setChName(unsigned int category, unsigned int index, const QString& name);
    unsigned int setFaderVal(unsigned int category, unsigned int index, const ModelFramework::IModelData* model);
    QColor getChColor(unsigned int category, unsigned int index) const;
    QString getChName(unsigned int category, unsigned int index) const;
    // Returns a pointer into the record, unlike the colour and name getters, which return copies;
    // a later setFaderVal shows through it.
    const FaderPos* getFaderPos(unsigned int category, unsigned int index) const;

    // Metering points.
    unsigned int makeMeteringPointMenu();
    Widget_PopupMenu* makeMeteringPopupMenu(UIWidgets::PAButton* button, const MeteringPointInfo* table,
                                            unsigned int count, unsigned int selected);
    static const MeteringPointInfo* getMeteringPointInputInfo(unsigned int value);
    static const MeteringPointInfo* getMeteringPointOutputInfo(unsigned int value);
    unsigned int getMeteringPointVal(bool input, unsigned int& value, TavrinMeterPool::METERING_POINT& point);
    // The point is passed by reference, so one routine can update either m_inputPoint or
    // m_outputPoint.
    unsigned int selectedMeteringPoint(UIWidgets::PAButton* button, TavrinMeterPool::METERING_POINT& point,
                                       const MeteringPointInfo* entry);

    // Drawing of one block, with a painter on its "Block BG".
    static const UIWidgets::PAImageStateData* getMeterBlockBase(MeterMode mode, METER_BLOCK block);
    // An element does not record which side it belongs to; that is held once per block in
    // MeterBlockElementInfo::input, so the caller has to pass it along.
    void drawMeter(QPainter& painter, const MeterInfo* element, bool inputBlock);
    void drawSigma(QPainter& painter, const MeterInfo* element);
    void drawPeak(QPainter& painter, const MeterInfo* element, unsigned int category,
                  const Widget_Meter::TableInfo& table);
    void drawFader(QPainter& painter, const MeterInfo* element);
    void drawChColor(QPainter& painter, const DispChInfo* display);
    void drawChNumber(QPainter& painter, const DispChInfo* display);
    // The position comes from the caller because DispChInfo has rectangles for the number and the
    // colour but none for the name.
    void drawChName(QPainter& painter, const DispChInfo* display, const QPoint& at);
    // The peak line's colour of a held level 0 to 126.
    static QColor peakColor(unsigned int level);
    // The metering point an element reads at the page's point.
    static TavrinMeterPool::METERING_POINT elementPoint(const MeterInfo& element,
                                                        TavrinMeterPool::METERING_POINT point);

    MeterMode shownMode() const { return m_shownMode; }
    unsigned int requestedCenterBlock() const { return m_requestedCenterBlock; }
    unsigned int savedCenterBlock(MeterMode mode) const;
    unsigned int defaultCenterBlock() const;
    TavrinMeterPool::METERING_POINT inputPoint() const { return m_inputPoint; }
    TavrinMeterPool::METERING_POINT outputPoint() const { return m_outputPoint; }
    UIWidgets::PAWidget* container(MeterMode mode) const;
    UIWidgets::PAScrollArea* scrollArea() const { return m_scrollArea; }
    Widget_ScrollBar* scrollBar() const { return m_scrollBar; }
    UIWidgets::PAButton* inputButton() const { return m_inputButton; }
    UIWidgets::PAButton* outputButton() const { return m_outputButton; }
    Widget_PopupMenu* inputMenu() const { return m_inputMenu; }
    Widget_PopupMenu* outputMenu() const { return m_outputMenu; }
    int refreshTimerId() const { return m_timerId; }
    // The block button of a mode with a block tag, or null.
    UIWidgets::PAButton* blockButton(MeterMode mode, unsigned int tag) const;

public slots:
    void releaseButtonMeter(UIWidgets::PAButton* button);
    // The index arrives signed while the table lookups take unsigned values: -1 would become
    // 4294967295, so a negative index must be caught before conversion.
    void selectedInput(int32_t selectedIndex);
    void selectedOutput(int32_t selectedIndex);
    void releaseButtonInput(UIWidgets::PAButton* button);
    void releaseButtonOutput(UIWidgets::PAButton* button);
    // The slot's exact spelling is part of Qt's meta-object. If it is connected by string, a
    // rename here still compiles and the connection fails at run time.
    void paintEvnentMeterBlock(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    // Qt stops delivering an event to the watched object when this returns true, so events that
    // are merely observed must return false.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Qt calls this for any timer of the object, hence the id kept in m_timerId. It runs on the
    // GUI thread, up to 20 times a second at 50 ms, so slow work here stalls the interface.
    void timerEvent(QTimerEvent* event) override;

private:
    void construct();
    // blockTables points to rows of exactly eight WidgetData, so stepping it by one skips a whole
    // row. A table with another row length will not match this type.
    unsigned int makeMeterBlocks(const TavrinWidgetFactory::WidgetData (*blockTables)[8], MeterMode mode,
                                 int startX, int gap);
    // The bar, over and sigma arrays all have six pixmaps, so an index worked out from an element
    // fits any of them. The result refers into the array and is not a copy.
    const QPixmap& meterImage(const QPixmap* images, const MeterInfo& element) const;

    const bool* m_useBlocks;
    // A QPointer turns null when its widget is destroyed, for example by its parent, so these need
    // a null test before use but never dangle.
    QPointer<UIWidgets::PAWidget> m_containers[MODE_NUM];
    QPointer<UIWidgets::PAScrollArea> m_scrollArea;
    QPointer<Widget_ScrollBar> m_scrollBar;
    QPointer<UIWidgets::PAButton> m_inputButton;
    QPointer<UIWidgets::PAButton> m_outputButton;
    QPointer<Widget_PopupMenu> m_inputMenu;
    QPointer<Widget_PopupMenu> m_outputMenu;
    MeterMode m_shownMode;
    unsigned int m_requestedCenterBlock;
    unsigned int m_savedCenterBlock[MODE_NUM];
    TavrinMeterPool::METERING_POINT m_inputPoint;
    TavrinMeterPool::METERING_POINT m_outputPoint;
    int m_timerId;
    int m_x9BuiltWidth;
    QPixmap m_barImages[6];
    QPixmap m_overImages[6];
    QPixmap m_sigmaImages[6];
    MMSFUNC::FieldCollectionForZQ m_fields;
    // Forty records cover the five input blocks of eight; the last valid index is 39.
    ChInfo m_inputs[40];
    ChInfo m_stIns[4];
    ChInfo m_fxRtns[4];
    // Eight here and twelve in m_stMixes make twenty, the same split as BLOCK_AUX1_8 and
    // BLOCK_AUX9_20. Index 8 is already past the end of this array.
    ChInfo m_mixes[8];
    ChInfo m_stMixes[12];
    ChInfo m_monitors[2];
    ChInfo m_subs[1];
    ChInfo m_stereos[2];
    ChInfo m_matrices[4];
};

}  // namespace TAVRIN

#endif
