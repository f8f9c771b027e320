// The mute group page: one group at a time, stepped with two buttons, and a
// grid of the input channels, stereo inputs and FX returns. For the four
// assignable groups a touch puts a channel in or out of the group; for the
// mute-safe entry it switches the channel's mute safe; the two
// preconfigured groups show a message instead of the grid.
#ifndef TAVRINGUI_SETUP_VIEW_SETTINGMUTEGROUPASSIGN_H
#define TAVRINGUI_SETUP_VIEW_SETTINGMUTEGROUPASSIGN_H

#include <QRect>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Main/ChNamePlateVector.h"
#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PAScrollArea.h"

class QPaintEvent;

namespace UIWidgets {
class PAButton;
class PALabel;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_ChNamePlate;
class Widget_MuteGroupButton;

class View_SettingMuteGroupAssign : public View_AbstractSetting {
    Q_OBJECT
public:
    enum ModelNoEnum : unsigned int { MODEL_CURRENT_USER = 0, MODEL_CURRENT_GROUP = 1 };
    enum : unsigned int {
        TAG_PENCIL = 1,
        TAG_DEC = 2,
        TAG_INC = 3,
        TAG_MASTER = 4,
        TAG_CONTENT = 5,
        TAG_SCROLL_BAR = 6,
        TAG_CHANNEL = 7,
        TAG_MESSAGE = 8
    };
    enum : unsigned int { GROUP_MUTE_SAFE = 6, MENU_CLEAR_ALL = 2 };
    static const char* const kCurrentGroup;

    View_SettingMuteGroupAssign(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingMuteGroupAssign() override;

    bool eventFilter(QObject* object, QEvent* event) override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    bool hasContextMenu() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    static QRect getChannelButtonGeometry(unsigned int cell);
    unsigned int getModelValueMinUInt(ModelNoEnum number) const;
    unsigned int getModelValueMaxUInt(ModelNoEnum number) const;
    unsigned int currentGroup() const;
    bool isEnableMenuAllClear() const;
    bool isUnpermittedOnAnyChannel() const;

    UIWidgets::PAScrollArea& channelScrollArea() { return m_channelArea; }
    UIWidgets::PAWidget* channelContent() const { return m_content; }
    Widget_MuteGroupButton* groupPlate() const { return m_groupPlate; }
    UIWidgets::PAButton* pencilButton() const { return m_pencil; }
    UIWidgets::PAButton* masterButton() const { return m_master; }
    UIWidgets::PALabel* messageLabel() const { return m_message; }
    UIWidgets::PAWidget* scrollBar() const { return m_scrollBar; }
    const ChNamePlateVector& channelButtons() const { return m_plates; }
    // The channel button of an identity, or null.
    Widget_ChNamePlate* channelButton(const TavrinChInfo& channel) const;

public slots:
    void releasedPencilButton(UIWidgets::PAButton* button);
    void paintChInDecButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void releasedChIncDecButton(UIWidgets::PAButton* button);
    void menuClearAll();

private:
    unsigned int ConstructWidget();
    unsigned int makeMuteGroupButtonPlate();
    unsigned int makeChannelContents();
    Widget_ChNamePlate* makeChannleButtonPlate(unsigned int cell, TavrinChInfo::ChCategory category, int id);
    unsigned int createBGBase(const QRect& rect, const char* image);
    unsigned int changedGroupId();
    unsigned int showChannelNamePlates(bool show);
    unsigned int updateMenuStatus();

    UIWidgets::PAScrollArea m_channelArea;
    Widget_MuteGroupButton* m_groupPlate;
    UIWidgets::PAButton* m_pencil;
    UIWidgets::PAButton* m_master;
    UIWidgets::PAWidget* m_scrollBar;
    UIWidgets::PAWidget* m_content;
    UIWidgets::PALabel* m_message;
    ChNamePlateVector m_plates;
};

}  // namespace TAVRIN

#endif
