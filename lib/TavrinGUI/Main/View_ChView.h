// The full page of the selected channel on "LayerChView": name plate with
// channel stepping, recall and mute safe, direct out, fader with readout,
// pan, ON button and meters, a row of module thumbnails in signal order and
// a column of send and output thumbnails, and the channel edit menu.
#ifndef TAVRINGUI_MAIN_VIEW_CHVIEW_H
#define TAVRINGUI_MAIN_VIEW_CHVIEW_H

#include <QList>
#include <QPointer>
#include <QString>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/Main/View_AbstractMain.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/GUIWidget/ParameterAccessor.h"

class QFocusEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;

namespace UIWidgets {
class PABase;
class PAButton;
class PALabel;
class PASlider2;
}

namespace TAVRIN {

class Widget_AbstractModuleThumb;
class Widget_FaderOnButton;
class Widget_Meter;
class Widget_PopupMenu;
class Widget_Slider;

// The kinds of thumbnail of the channel view; a thumbnail's module value is
// its kind minus 1 (0 for the input patch).
enum ChViewType : unsigned int {
    CHVIEW_INPUT_PATCH = 0,
    // Kind minus 1 is 0 here too, so the input and the input patch share one module value, while
    // EQ, kind 4, gives module 3. Renumbering a kind changes its module value as well.
    CHVIEW_INPUT = 1,
    CHVIEW_MEMBER = 2,
    CHVIEW_SEND_FROM = 3,
    CHVIEW_EQ = 4,
    CHVIEW_GEQ = 5,
    CHVIEW_FBS = 6,
    CHVIEW_GATE = 7,
    CHVIEW_COMP = 8,
    CHVIEW_FX = 9,
    CHVIEW_FX1 = 10,
    CHVIEW_FX2 = 11,
    CHVIEW_INS_FX = 12,
    CHVIEW_AUX = 13,
    CHVIEW_LEVELER = 14,
    CHVIEW_DUCKER = 15,
    CHVIEW_OUTPUT = 16,
    CHVIEW_ASSIGN = 17,
    CHVIEW_CH_VIEW = 18,
    CHVIEW_DELAY = 19,
    CHVIEW_AUTO_MIXER = 20,
    CHVIEW_GAP = 21
};

// Widgets are addressed by numeric tag, so a tag used for layout is also the key by which a slot
// finds or recognises a control: 103 and 104 step the channel, 122 to 127 belong to direct out.
// The direct out and menu code asks ChInfo() for the channel at each use, and a channel step
// writes to the model rather than to a field of this class.
class View_ChView : public View_AbstractMain {
    Q_OBJECT
public:
    typedef ChViewType ThumbnailInfo;
    enum : int { LAYOUT_NONE = 16 };
    // The index is the common key: entry i is the text of menu row i, the title of the point
    // button and the text written to the parameter. Reordering the names reorders the menu rows,
    // while the parameter still goes by the text.
    static const char* const kPointNames[4];

    View_ChView(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_ChView() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventOpened() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    bool hasContextMenu() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    // Layout (one part per group of the category table).
    unsigned int setSelCategoryChView();
    unsigned int setSelChView();
    // A group is given as a run of tags, as when setViewDirectOut() passes 122 and 127, so the
    // widgets of one group need neighbouring tags with no stranger among them.
    unsigned int setWidgetVisible(bool visible, unsigned int firstTag, unsigned int lastTag);
    unsigned int setViewChName();
    unsigned int setViewAssign();
    unsigned int setViewFader();
    unsigned int setViewPan();
    unsigned int setPanWidget(Widget_Slider& pan);
    bool isStereoCh() const;
    unsigned int setChOnButton();
    unsigned int updateFaderLevelAddress();
    unsigned int refreshFaderLevelAddress();

    // Thumbnails and meters.
    Widget_AbstractModuleThumb* createThumbnail(QWidget* parent, ChViewType type, bool main);
    unsigned int setViewMainTumbnail();
    unsigned int setViewSubTumbnail();
    // The kinds come as pointer and length, so count must not exceed the number of entries that
    // info points to.
    unsigned int setThumbnailsMain(const ThumbnailInfo* info, unsigned int count, QList<Widget_AbstractModuleThumb*>& list);
    unsigned int setThumbnailsSub(const ThumbnailInfo* info, unsigned int count, QList<Widget_AbstractModuleThumb*>& list);
    unsigned int setMainThumbnailHeader(QList<Widget_AbstractModuleThumb*>& list);
    unsigned int setMainThumbnailMeter(QList<Widget_AbstractModuleThumb*>& list);
    unsigned int makeMainMeter(Widget_AbstractModuleThumb* thumb, TavrinMeterPool::METERING_POINT point, bool left);
    unsigned int setTumbnailChInfo(Widget_AbstractModuleThumb& thumb, const TavrinChInfo& channel);
    unsigned int setTumbnailsChInfo(QList<Widget_AbstractModuleThumb*>& list);
    unsigned int setTumbnailsMeterChInfo();
    unsigned int clearThumbnailList(QList<Widget_AbstractModuleThumb*>& list, bool withHolders);
    unsigned int hideAllTumbnailAccessories();
    unsigned int setStereoChInfo();
    unsigned int setFaderMeters();
    unsigned int setFaderMeterInfo(unsigned int tag, bool visible, TavrinChInfo channel);
    bool updateThumbStatus();
    // The meter kind of a category; -1 for one without meters.
    static int meterKindOf(int category);
    // The meter index of a channel (extended inputs after the inputs).
    static int meterIndexOf(const TavrinChInfo& channel);

    // Direct out, stepping and the edit menu.
    Widget_PopupMenu* makeDirectOutPointPopupMenu(UIWidgets::PAButton* button);
    unsigned int setViewDirectOut();
    // Carries the parameter's text to the button and the menu, without writing the parameter;
    // selectPopupMenunDirectOutPoint() is the writing half of the pair.
    unsigned int setCurDirectOutPoint();
    unsigned int setSelChModelData(const TavrinChInfo& channel);
    unsigned int constructMenu();
    unsigned int setupMenuCondition();
    bool isEnablePaste() const;
    // Takes true only after the menu has been built anew; the copy slots pass false, since they
    // change what can be pasted but do not call constructMenu().
    unsigned int updateMenu(bool rebuilt);

    // The list getters hand out the members themselves, not copies. A caller that keeps the
    // reference sees later changes to the list, and must not use it after the view is gone.
    const QList<Widget_AbstractModuleThumb*>& mainThumbnails() const { return m_mainThumbs; }
    const QList<Widget_AbstractModuleThumb*>& subThumbnails() const { return m_subThumbs; }
    const QList<Widget_Meter*>& mainMeters() const { return m_mainMeters; }
    const QList<UIWidgets::PABase*>& mainMeterBases() const { return m_mainMeterBases; }
    const QList<UIWidgets::PABase*>& subDividers() const { return m_subDividers; }
    // A QPointer can be turned into a plain pointer only where its widget class is complete. The
    // classes are just forward declared in this header, so these getters have no inline body,
    // unlike the list getters above.
    Widget_FaderOnButton* onButton() const;
    Widget_PopupMenu* pointMenu() const;
    UIWidgets::PAButton* pointButton() const;
    UIWidgets::PASlider2* levelSlider() const;
    UIWidgets::PALabel* levelReadout() const;
    const QString& levelAddress() const { return m_levelAddress; }
    const QString& fadingAddress() const { return m_fadingAddress; }
    bool isFadingShown() const { return m_fadingShown; }
    bool isMenuWithSends() const { return m_menuWithSends; }
    int layoutCategory() const { return m_layoutCategory; }
    const TavrinChInfo& leftChannel() const { return m_leftCh; }
    const TavrinChInfo& rightChannel() const { return m_rightCh; }
    bool isStereo() const { return m_stereo; }
    UIWidgets::PAWidget* lastFocusedControl() const;

public slots:
    void menuCopy();
    void menuPaste();
    void menuDefault();
    void menuCopyWithSend();
    void releasedCloseButton(UIWidgets::PAButton* button);
    // One slot serves both stepping buttons and tells them apart by the tag of the button it is
    // given, so it cannot be called with null to mean a default direction.
    void releasedChIncDecButton(UIWidgets::PAButton* button);
    void releasedSettingRecallsafe(UIWidgets::PAButton* button);
    void releasedChAttributeButton(UIWidgets::PAButton* button);
    void releaseButtonDirectOutPoint(UIWidgets::PAButton* button);
    void selectPopupMenunDirectOutPoint(int32_t selectedIndex);
    void pressedThumbneils(UIWidgets::PAButton* button);
    void pressedThumbneilBase(UIWidgets::PAButton* button);
    // In the event slots returnConsumed is an answer given by reference: a slot that does not
    // assign it leaves the value its caller put there, as this one does.
    void chNamePlateMouseEvent(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);
    void recallSafeButtonPaintEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintThumbBackgroundSub(TAVRIN::Widget_AbstractModuleThumb& thumb, QPainter& painter);
    void paintFocusFrame(TAVRIN::Widget_AbstractModuleThumb& thumb, QPainter& painter);
    void paintSelectFrame(TAVRIN::Widget_AbstractModuleThumb& thumb, QPainter& painter);
    void paintThumbnailMain(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintThumbnailMeterBaseEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintThumbnailMeterBaseRightEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintThumbnailMeterBaseLeftEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void focusEventViewWidget(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);
    void delegateSliderPaintEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    unsigned int refreshFocus(uint8_t factor);
    void paintChInDecButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintSettingRecallSafeButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void delegatePositionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Rows of the category table of visible widget groups.
    enum Group : unsigned int {
        // The position is the row number, from 0 for the name to 6 for direct out. An entry added
        // in the middle moves the rows after it, so the category table has to be changed in step.
        GROUP_NAME,
        GROUP_MUTE_SAFE,
        GROUP_RECALL_SAFE,
        GROUP_FADER,
        GROUP_PAN,
        GROUP_METERS,
        GROUP_DIRECT_OUT
    };
    // Whether a group of the category table shows for the selected channel.
    bool groupShown(Group group) const;
    unsigned int writeModule(unsigned int module);
    void paintImageOver(UIWidgets::PAWidget& widget, const char* image);

    bool m_fadingShown;
    int m_layoutCategory;
    // The QPointer fields turn null by themselves when their widget is destroyed. Each must be
    // tested before use, and one being set says nothing about another: the button can exist
    // without its menu.
    QPointer<UIWidgets::PAButton> m_pointButton;
    QPointer<Widget_PopupMenu> m_pointMenu;
    UIWidgets::ParameterAccessor m_accessor;
    MMSFUNC::FieldCollectionForZQ m_fields;
    TavrinMMSLinkControl m_linkControl;
    // Unlike the QPointer fields, these lists hold plain pointers and neither own nor watch their
    // widgets. Whoever deletes a widget must take it out of its list as well, or a later walk over
    // the list reaches freed memory.
    QList<Widget_AbstractModuleThumb*> m_mainThumbs;
    QList<Widget_AbstractModuleThumb*> m_subThumbs;
    QList<Widget_Meter*> m_mainMeters;
    QList<UIWidgets::PABase*> m_mainMeterBases;
    QList<UIWidgets::PABase*> m_subDividers;
    QPointer<UIWidgets::PASlider2> m_levelSlider;
    QPointer<UIWidgets::PALabel> m_levelReadout;
    QPointer<Widget_FaderOnButton> m_onButton;
    bool m_stereo;
    TavrinChInfo m_leftCh;
    TavrinChInfo m_rightCh;
    QPointer<UIWidgets::PAWidget> m_lastFocused;
    QString m_levelAddress;
    QString m_fadingAddress;
    // Read when constructMenu() runs and passed on to constructChannelMenu(), so it has to be set
    // for the current channel before that call.
    bool m_menuWithSends;
};

}  // namespace TAVRIN

#endif
