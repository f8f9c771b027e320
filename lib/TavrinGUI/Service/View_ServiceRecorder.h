// The recorder page: the title list of the recorder's current folder with
// its sorting headers, folder path, volume and free space, the input and
// output page with the record source, levels, meters and cue keys, and the
// transport pane under both. It reads and commands the recorder only
// through the recorder list, whose signals drive it.
#ifndef TAVRINGUI_SERVICE_VIEW_SERVICERECORDER_H
#define TAVRINGUI_SERVICE_VIEW_SERVICERECORDER_H

#include <QList>
#include <QPointer>
#include <QTimeLine>

#include <cstdint>

#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinGUI/Service/RecorderItemCache.h"
#include "TavrinGUI/View_AbstractService.h"
#include "UI/GUIWidget/PATable.h"

// Declares the recorder page widget, which is also the callback object its table turns to for
// cells, cell sizes and the selection. A view mode tells the title list from the input and output
// page, and the transport pane is held apart from both. Outside events arrive in the first group
// of slots, user actions and painting in the ones after them, and timers in timerEvent(); the set
// and refresh methods bring the widgets up to date. Widgets are found by tag, and the tags must
// agree with the numbers in View_ServiceRecorderLayout.cpp.
class QMouseEvent;
class QPainter;

namespace UIWidgets {
class HUIButtonEvent;
class PABase;
class PAButton;
class PALabel;
}  // namespace UIWidgets

namespace TAVRIN {

class RecorderItemCacheList;
class TavrinTable;
class Widget_PopupMenu;
class Widget_Slider;

// The service view base has to stay first in the list: Qt's moc requires the QObject branch to
// come before a plain interface such as the table callback.
class View_ServiceRecorder : public View_AbstractService, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    // 0 and 1 equal the on values of the title list and input/output tab buttons in the layout,
    // and they fit the two-element arrays m_pages and m_focus. 255 fits neither, so it has to be
    // ruled out before a mode is used as an index.
    enum RECODER_VIEW_MODE : unsigned int { MODE_TITLE_LIST = 0, MODE_INPUT_OUTPUT = 1, MODE_NONE = 255 };
    enum : unsigned int { SLOT_PAGE = 0, SLOT_SOURCE = 1, SLOT_PLAY_MODE = 2, SLOT_PATCH = 3 };
    // These values repeat the tag column of the layout rows, where they are written as plain
    // numbers, so a change here needs the same change there. Some rows have no name here: 105 and
    // 106 are the tab buttons, 136 to 140 and 143 to 147 are cue buttons, meters, level sliders
    // and level labels. 124 is the reverse case: no row carries it, and the header buttons run
    // from 125 to 129.
    enum : unsigned int {
        TAG_TAB = 100,
        TAG_TITLE_LIST = 101,
        TAG_INPUT_OUTPUT = 102,
        TAG_CONTROLLER = 103,
        TAG_MESSAGE = 104,
        TAG_FOLLOW = 107,
        TAG_FILE_FORMAT = 108,
        TAG_TIME = 109,
        TAG_POSITION = 110,
        TAG_PLAY_MODE = 111,
        TAG_EDIT_TITLE = 112,
        TAG_REV = 113,
        TAG_STOP = 114,
        TAG_PLAY_PAUSE = 115,
        TAG_FF = 116,
        TAG_REC = 117,
        TAG_VOLUME = 119,
        TAG_FREE = 121,
        TAG_DIR_UP = 122,
        TAG_PATH = 123,
        TAG_HEADER_FIRST = 124,
        TAG_HEADER_TYPE = 125,
        TAG_HEADER_MARK = 126,
        TAG_HEADER_NAME = 127,
        TAG_HEADER_ARTIST = 128,
        TAG_HEADER_TIME = 129,
        TAG_LIST = 130,
        TAG_SCROLL_BAR = 131,
        TAG_RECORD_PATH = 133,
        TAG_RECORD_TARGET = 134,
        TAG_SOURCE = 135,
        TAG_PLAYBACK_BG = 141,
        TAG_PLAYBACK_ASSIGN = 142
    };
    struct CellInfoForm {
        int32_t position;
        int32_t index;
    };
    // The size is part of the type: a definition with more than seven entries does not compile,
    // while one with fewer leaves null pointers at the end.
    static const char* const kSources[7];

    View_ServiceRecorder(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_ServiceRecorder() override;

    unsigned modelValueChanged(unsigned slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    bool hasContextMenu() const override { return true; }
    bool isBookmarkable() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    bool enableCellScroll(const UIWidgets::PATable* table) override;
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    unsigned modifyCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PATableCell* cell) override;
    unsigned getCellSize(const UIWidgets::PATable* table, unsigned index) override;
    unsigned setSelected(UIWidgets::PATable* table, unsigned index, bool on) override;
    bool getSelected(const UIWidgets::PATable* table, unsigned index) override;

    // Returns the plain number rather than the enum type, so a caller must also expect MODE_NONE.
    unsigned int viewMode() const { return m_viewMode; }
    unsigned int changeViewMode(unsigned int mode);
    unsigned int setOpenOption(const QMap<QString, QVariant>& options);
    // Hands out the page's own pointer, not a copy of the table; the caller must not delete it.
    TavrinTable* titleTable() const { return m_table; }

    // ---- title list
    unsigned int refreshTitleList(bool centreSelection);
    unsigned int adjustViewArea(int rowPosition, int index);
    unsigned int adjustViewCenter(unsigned int index);
    unsigned int adjustViewCenter(const QString& fileName);
    unsigned int setSelectedRecorder(const QString& fileName);
    unsigned int selectLastFileName();
    unsigned int getCellInfoByPath(const QString& name, CellInfoForm& form) const;
    unsigned int substituteUpdate();
    unsigned int setListCondisions();
    unsigned int setReadingCircle(bool on);
    unsigned int setVolumeInfo();
    unsigned int setDirUpButtonState();
    unsigned int updateContextMenuStatus();
    // The free space text of a storage: "   1.5 MB    50 %".
    static QString freeSpaceText(unsigned int capacityKb, unsigned int usedKb);

    // ---- transport pane and input/output page
    unsigned int setTransportPane();
    unsigned int setPlayButtonState();
    unsigned int setRecState();
    unsigned int setEditButtonState();
    unsigned int setPlayModeButtonState();
    unsigned int setCurSourceMenu();
    unsigned int setPlayPosTimer(bool on);
    unsigned int setPlayPosition(unsigned int seconds);
    unsigned int setPlayTimeRange(unsigned int seconds);
    // Takes only the data rate, whereas recTimeRange() also needs the capacity and the used size,
    // so those have to come from the recorder's state at the time of the call.
    unsigned int setRecTimeRange(unsigned int bytesPerSecond);
    unsigned int setFileFormat(unsigned int fileType, unsigned int value);
    unsigned int setPlayFileFormat();
    unsigned int setRecFileFormat();
    unsigned int setAutoChaseState(bool on);
    // "WAV 44.1KHz", "MP3 320kbps", empty for other kinds.
    static QString fileFormatText(unsigned int fileType, unsigned int value);
    // The position range of a recording: the free bytes, capped at 32 bits,
    // over the bytes per second.
    static unsigned int recTimeRange(unsigned int capacityKb, unsigned int usedKb, unsigned int bytesPerSecond);

public slots:
    void changeConnectDeviceEvent();
    void changeTransportEvent(unsigned int transport);
    void changeCurDirEvent();
    void updateDirEntryEvent(int32_t selectIndex, bool canceldAdjustArea);
    void blinkRecPrepareEvent(bool isBlinkStart);
    void transportProcEndEvent();
    void recFileGeneratedEvent();
    // The answer goes back through the bool reference, so the slot must be connected directly. A
    // queued connection cannot carry a non-const reference, and the sender would have gone on
    // before an answer existed.
    void changeSelectedFileEvent(int32_t index, bool& isSetSelected);
    void setPlayListMark(bool bMark, QString fileName, int index);
    // A signal connected to this slot drops the result; only a direct caller can see the returned
    // code.
    unsigned int reqExeSort(int sortMode, bool reverse);

    void selectedCell(UIWidgets::PAWidget* widget, jsize32_t index);
    void releasedCell(UIWidgets::PAWidget* widget, jsize32_t index);
    void toggledMarkingEvent(jsize32_t index);
    void selectFileEvent(jsize32_t index);
    void releasedPlayingMarkEvent(jsize32_t index);
    void changeSelectedCellEvent();
    void releasedButtonDirUpEvent(UIWidgets::PAButton* button);
    void releasedButtonListHeaderEvent(UIWidgets::PAButton* button);
    // As in the other slots with a consumed flag, the references are valid only during the call,
    // and the flag has to be set before returning for the sender to see it.
    void mouseEventTitleList(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& consumed);
    void paintListBackground(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void paintVolumeName(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void paintPathName(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void menuDeleteFile();
    void menuMakeDir();

    void releasedButtonTransportEvent(UIWidgets::PAButton* button);
    void releasedButtonPlayModeEvent(UIWidgets::PAButton* button);
    void releasedButtonAutoChaseEvent(UIWidgets::PAButton* button);
    void releasedButtonEditTitleEvent(UIWidgets::PAButton* button);
    void releasedButtonPopupRecSourceEvent(UIWidgets::PAButton* button);
    void selectPopupMenu(int32_t selectIndex);
    void recButtonBlink();
    void panelButtonEvent(UIWidgets::HUIButtonEvent& event, bool& consumed);
    void paintRecButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void paintEventAssign(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void paintEventAssignIPodICON(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void paintEventAssignPB(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void paintEventInoutPlayback(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);

protected:
    // Qt delivers every timer of an object to this one handler, so the event's id has to be
    // compared with m_volumeTimer, m_positionTimer and m_circleTimer to tell which one fired.
    void timerEvent(QTimerEvent* event) override;

private:
    unsigned int constructTranspoter();
    unsigned int constructTitleList();
    unsigned int constructInputOutput();
    unsigned int initPlayModeButtonState(UIWidgets::PAButton* button);
    Widget_PopupMenu* makeSourcePouupMenu(UIWidgets::PAWidget* page, UIWidgets::PAButton* sourceButton);
    unsigned int drawSortMark(QPainter& painter, const QPoint& at, bool pressed);
    // The options come by value, so the method can add or change entries without touching the
    // caller's map.
    unsigned int openRecorderPopup(QMap<QString, QVariant> options);
    unsigned int reloadKeepingSelection(int rowPosition);
    void refreshPopups();
    bool isFollowOn() const;
    // Tag 0 is no use as a key here: the layout gives it to several frames, shades and separators,
    // while its other tags occur once each.
    UIWidgets::PAWidget* childOf(UIWidgets::PAWidget* container, unsigned int tag) const;
    // The id comes by reference so that the member itself can be changed. Qt may hand out a killed
    // timer's id again, so an old value left in a member could match a different timer.
    void stopTimer(int& id);

    // Held by value and declared before the other members, so it is constructed before them and
    // destroyed after them.
    TavrinRecPlayFacade m_facade;
    RecorderItemCacheList* m_list;
    unsigned int m_viewMode;
    UIWidgets::PAWidget* m_transport;
    // One entry for each real view mode, 0 and 1.
    UIWidgets::PAWidget* m_pages[2];
    UIWidgets::PAWidget* m_shownPage;
    UIWidgets::PAButton* m_sourceButton;
    UIWidgets::PAButton* m_playButton;
    UIWidgets::PAButton* m_recButton;
    UIWidgets::PALabel* m_volumeLabel;
    UIWidgets::PALabel* m_pathLabel;
    UIWidgets::PALabel* m_freeLabel;
    UIWidgets::PAButton* m_dirUpButton;
    UIWidgets::PAButton* m_followButton;
    UIWidgets::PALabel* m_formatLabel;
    Widget_Slider* m_positionSlider;
    UIWidgets::PALabel* m_timeLabel;
    UIWidgets::PAButton* m_playModeButton;
    UIWidgets::PAButton* m_editButton;
    UIWidgets::PAWidget* m_assignPicture;
    TavrinTable* m_table;
    UIWidgets::PAWidget* m_scrollBar;
    Widget_PopupMenu* m_sourceMenu;
    // QPointer turns null by itself when the widget it watches is deleted, so a remembered focus
    // widget must be tested before use.
    QPointer<QWidget> m_focus[2];
    UIWidgets::PABase* m_readingCircle;
    // Qt never uses 0 as the id of a running timer, since startTimer() returns 0 when it fails.
    int m_volumeTimer;
    int m_positionTimer;
    int m_circleTimer;
    unsigned int m_circleFrame;
    // A value member without a parent: it ends with the page and must never be deleted through a
    // pointer.
    QTimeLine m_recBlink;
    bool m_selectionByPage;
    // The list holds plain pointers, so clearing or destroying it does not delete the buttons.
    QList<UIWidgets::PAButton*> m_headers;
};

}  // namespace TAVRIN

#endif
