// One channel as a vertical column of module thumbnails in a scrolling
// area, with the channel's name plate fixed at the bottom. A press on a
// thumbnail selects that module, moves the focus, writes the selected
// channel, opens the module's page or tells the overview page, by the kind
// of bar.
#ifndef TAVRINGUI_COMMON_WIDGET_CHBAR_H
#define TAVRINGUI_COMMON_WIDGET_CHBAR_H

#include <QList>

#include <cstdint>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/PAWidget.h"

class QPainter;

namespace UIWidgets {
class PAButton;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_ChNamePlate;
class Widget_AbstractModuleThumb;

class Widget_ChBar : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    enum ChBarType : uint32_t { TypeNavigation = 1, TypeOverview = 2, TypeSelChView = 3 };
    enum OverviewMode : uint32_t { ModeModule = 0, ModeFader = 1 };
    enum : unsigned int {
        MODULE_NONE = 0x7FFFFFFF,
        MODULE_TYPE_LIMIT = 22,
        MODULE_AUTO_MIXER = 19,
        MODULE_FADER = 20,
        MODULE_NAME_PLATE = 17
    };
    static constexpr int kWidth = 97;
    static constexpr int kHeight = 418;
    // The fader thumbnail's height above the bottom of the content.
    static constexpr int kFaderBottom = 403;
    // Thumbnail order of a channel category for bar types 1 and 2, and for
    // bar type 3; both lists end with 0xFF.
    struct OrderRow {
        int category;
        unsigned char overview[10];
        unsigned char selChView[10];
    };
    static const OrderRow kOrder[];

    Widget_ChBar(QWidget* parent, TavrinChInfo chInfo, ChBarType type);
    ~Widget_ChBar() override;

    const TavrinChInfo& ChInfo() const { return m_ChInfo; }
    bool isSelected() const { return m_Selected; }
    ChBarType barType() const { return m_Type; }
    UIWidgets::PAWidget* contentWidget() const;
    int contentHeight() const;
    int actualHeight() const { return m_ContentHeight; }
    static bool isVisibleCh(const TavrinChInfo& chInfo);
    // Whether hiding the widget would hand the application's focus on: it is
    // shown and the focus widget is in it. Widgets going away are hidden
    // first only then, as hiding sends each of them a hide event.
    static bool handsOnFocusWhenHidden(const QWidget& widget);
    static bool isValidChInfo(const TavrinChInfo& chInfo);
    unsigned char mmsFactor() const { return m_Factor; }
    unsigned int setMmsFactor(unsigned char factor);
    unsigned int setOverviewMode(OverviewMode mode);
    OverviewMode overviewMode() const { return m_OverviewMode; }
    UIWidgets::PAScrollArea& scrollArea() { return m_ScrollArea; }
    const QList<Widget_AbstractModuleThumb*>& thumbnails() const { return m_Thumbnails; }
    Widget_ChNamePlate* namePlate() const { return m_NamePlate; }
    // The thumbnail of a module type among the listed ones, or null.
    Widget_AbstractModuleThumb* thumbnail(unsigned int moduleType) const;

    int offsetValue() const;
    int calcSelChViewOffsetValue(const TavrinChInfo& chInfo) const;
    void setScrollDisabled(bool disabled) { m_ScrollArea.setScrollDisabled(disabled); }
    bool isScrollDisabled() const { return m_ScrollArea.isScrollDisabled(); }
    void stopAnimation() { m_ScrollArea.stopAnimation(false); }
    bool isAnimating() const { return m_ScrollArea.isAnimating(); }
    void setAdjustDuration(unsigned int ms) { m_ScrollArea.setAdjustDuration(ms); }
    int getOverviewModuleHeight() const;
    unsigned int adjustThumbnailFaderPosToBottom();

    unsigned int setSelected(bool selected);
    unsigned int changeThumbsSelected(bool selected);
    unsigned int updateThumbsStatusWithoutFader();
    unsigned int updateFocusForSelChView();
    unsigned int setSelectedThumb(unsigned int moduleType, unsigned char factor, bool select);
    unsigned int updateFocus(int stripIndex);
    unsigned int clearThumbnailFrame();
    unsigned int currentModuleType() const;
    unsigned int setCurrentModuleType(unsigned int moduleType);
    unsigned int currentModuleTypeModule() const;
    unsigned int currentModuleTypeFader() const;
    unsigned int setCurrentModuleTypeModule(unsigned int moduleType);
    unsigned int setCurrentModuleTypeFader(unsigned int moduleType);
    bool isSelectedChannelViewCurrentFocusedView() const;

    unsigned int refreshThumbnailCache();
    unsigned int setEnableFrameBlink(bool on);
    unsigned int updateMeter();
    void updateNamePlate();
    void setClickable(bool on);

    unsigned int setLeftMargin(unsigned int margin);
    unsigned int setRightMargin(unsigned int margin);
    unsigned int leftMargin() const { return m_LeftMargin; }
    unsigned int rightMargin() const { return m_RightMargin; }
    unsigned int setRoundedSide(unsigned int mask);
    unsigned int roundedSide() const { return m_RoundedSide; }
    unsigned int setRoundedSideToThumbnail(Widget_AbstractModuleThumb* thumbnail, unsigned int mask);
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    unsigned int homeKeyMode() const;
    unsigned int openHomeView();
    unsigned int noticeChangedFocus(unsigned int moduleType);
    unsigned int noticeChangedSelectedStrip();

signals:
    void offsetChanged();
    void animationFinished(TAVRIN::Widget_ChBar& chBar);

public slots:
    void setOffsetValue(int32_t value, bool isAnimated);
    void setOffsetValue(int32_t value) { setOffsetValue(value, false); }
    void paintThumbBackground(TAVRIN::Widget_AbstractModuleThumb& widget, QPainter& painter);
    void scrollAnimationFinished();
    void offsetChangedLocal();
    void refreshFocus(uint8_t factor);
    void paintBase(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressedThumb(UIWidgets::PAButton* pButton);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned int createThumbnails(UIWidgets::PAWidget* base);
    Widget_AbstractModuleThumb* createThumbnail(UIWidgets::PAWidget* parent, unsigned int moduleType);
    unsigned int adjustBarHeight(UIWidgets::PAWidget* base);
    QList<Widget_AbstractModuleThumb*> allThumbnails() const;
    // Conditions and cache anew, selected or not, focused when it may be.
    static void refreshThumb(Widget_AbstractModuleThumb& thumb, bool on, bool focusable);
    bool auxOffset() const;
    void paintBackground(QPainter& painter, int y) const;
    unsigned int drawFrameSelectedBottom(QPainter& painter, int height) const;
    unsigned int drawFrame(QPainter& painter, int top, unsigned int mask, int height) const;
    void pressNavigation(Widget_AbstractModuleThumb& thumb);
    void pressSelChView(Widget_AbstractModuleThumb& thumb);
    void pressOverview(Widget_AbstractModuleThumb& thumb);

    TavrinChInfo m_ChInfo;
    bool m_Selected;
    unsigned char m_Factor;
    UIWidgets::PAScrollArea m_ScrollArea;
    ChBarType m_Type;
    OverviewMode m_OverviewMode;
    int m_ContentHeight;
    unsigned int m_LeftMargin;
    unsigned int m_RightMargin;
    unsigned int m_RoundedSide;
    QList<Widget_AbstractModuleThumb*> m_Thumbnails;
    Widget_ChNamePlate* m_NamePlate;
    MMSFUNC::FieldCollectionForZQ m_Fields;
    MMSFUNC::MMSAddress m_FaderModule;
};

}  // namespace TAVRIN

#endif
