// Stand-ins for the module thumbnails that fill a channel bar, until the
// thumbnail widgets themselves exist: each is a button of the thumbnail's
// object name, size and open-view name, bound to one parameter of the
// module through "#SEL_CH", with the thumbnail base's operations (channel,
// selection, focus, rounded corners, background from its owner). The
// name-plate stand-in holds a real channel name plate, the fader stand-in a
// real ON key.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBSTANDIN_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBSTANDIN_H

#include <QString>

#include <cstdint>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAButton.h"

class QPainter;

namespace TAVRIN {

class Widget_ChNamePlate;
class Widget_FaderOnButton;

class Widget_ModuleThumbStandIn : public UIWidgets::PAButton {
    Q_OBJECT
public:
    // Module types beyond those of the selected-channel pages: the auto
    // mixer, the fader, the DCA member list and the bar's spacers.
    enum : unsigned int {
        THUMB_AUTO_MIXER = 19,
        THUMB_FADER = 20,
        THUMB_MEMBER_LIST = 22,
        THUMB_SPACER_62 = 23,
        THUMB_SPACER_186 = 24,
        THUMB_SPACER_124 = 25
    };
    struct Row {
        unsigned int moduleType;
        const char* objectName;
        int height;
        const char* openView;
        const char* parameter;  // behind the bar's channel ("#SEL_CH")
        const char* title;
    };
    static const Row kRows[];

    Widget_ModuleThumbStandIn(QWidget* parent, unsigned int additionalTag);

    // The stand-in of a module type (the thumbnail's size and name), or
    // null for a type the bar builds nothing for.
    static Widget_ModuleThumbStandIn* create(QWidget* parent, unsigned int moduleType);

    virtual unsigned int setChInfo(const TavrinChInfo& chInfo);
    const TavrinChInfo& ChInfo() const { return m_ChInfo; }
    virtual unsigned int refreshCache();
    virtual unsigned int refreshConditions() { return 0; }
    virtual bool canFocus() const { return false; }
    virtual void setFocus();
    virtual bool hasFocus() const;
    virtual unsigned int clearFocusWithChildren();
    virtual unsigned int updateMeter() { return 0; }
    virtual unsigned int openView();
    unsigned int setSelected(bool selected);
    bool isSelected() const { return m_Selected; }
    unsigned int setRoundedCorner(unsigned int corners);
    unsigned int roundedCorner() const { return m_RoundedCorner; }
    unsigned int setEnableBlink(bool on);
    bool isEnableBlink() const { return m_EnableBlink; }
    unsigned int setOpenViewName(const QString& name);
    const QString& openViewName() const { return m_OpenViewName; }
    void setCaption(const QString& caption) { m_Caption = caption; }
    const QString& caption() const { return m_Caption; }

signals:
    void refreshFocus(uint8_t factor);
    void paintBackground(TAVRIN::Widget_ModuleThumbStandIn& widget, QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    virtual void paintBody(QPainter& painter);

    TavrinChInfo m_ChInfo;

private:
    bool m_Selected;
    unsigned int m_RoundedCorner;
    bool m_EnableBlink;
    unsigned int m_AdditionalTag;
    QString m_OpenViewName;
    QString m_Caption;
};

// The head of a channel bar: a with-pan name plate whose state follows the
// channel's on switch.
class Widget_ModuleThumbChNamePlateStandIn : public Widget_ModuleThumbStandIn {
    Q_OBJECT
public:
    explicit Widget_ModuleThumbChNamePlateStandIn(QWidget* parent);

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int refreshCache() override;
    unsigned int refreshConditions() override;
    bool canFocus() const override { return true; }
    void setFocus() override;
    bool hasFocus() const override;
    unsigned int clearFocusWithChildren() override;
    unsigned int openView() override;
    Widget_ChNamePlate* namePlate() const { return m_NamePlate; }

private:
    Widget_ChNamePlate* m_NamePlate;
};

// The fader part of an overview bar: the channel's ON key and its level.
class Widget_ModuleThumbFaderStandIn : public Widget_ModuleThumbStandIn {
    Q_OBJECT
public:
    explicit Widget_ModuleThumbFaderStandIn(QWidget* parent);

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    Widget_FaderOnButton* onButton() const { return m_OnButton; }

protected:
    void paintBody(QPainter& painter) override;

private:
    Widget_FaderOnButton* m_OnButton;
};

}  // namespace TAVRIN

#endif
