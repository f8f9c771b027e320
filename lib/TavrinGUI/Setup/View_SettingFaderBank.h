// The custom fader bank page: the bank's strips in a row at the bottom, one
// selected, and a grid of channel buttons above that lights the selected
// strip's source and makes a touched channel its source. Lighting the
// roll-out marker fills the strips down to the previous roll-out strip.
#ifndef TAVRINGUI_SETUP_VIEW_SETTINGFADERBANK_H
#define TAVRINGUI_SETUP_VIEW_SETTINGFADERBANK_H

#include <QRect>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Main/ChNamePlateVector.h"
#include "TavrinGUI/Setup/View_AbstractUserSetting.h"

namespace UIWidgets {
class PAButton;
class PAScrollArea;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_ChNamePlate;

class View_SettingFaderBank : public View_AbstractUserSetting {
    Q_OBJECT
public:
    // A single bit, bit 27, typed unsigned like the value that getCustomFaderSourceValue() hands
    // back, so the two compare without a sign conversion.
    static const unsigned int kRollOutValue = 0x08000000u;
    static const char* const kSelectedFaderAddress;
    // Numbering starts at 1, and the enum is unscoped with an unsigned base, so these names
    // compare directly with the unsigned index that modelValueChanged() receives.
    enum : unsigned int { PRM_SELECTED = 1, PRM_USER = 2, PRM_SOURCE = 3 };
    enum : unsigned int { TAG_CHANNEL = 99, TAG_STRIP = 201, TAG_LABEL = 300 };

    View_SettingFaderBank(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingFaderBank() override;

    bool eventFilter(QObject* object, QEvent* event) override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    bool hasContextMenu() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    unsigned int stripCount() const { return m_stripCount; }
    // This and the next three accessors hand out the page's own pointers, so a caller acts on the
    // live widgets and must not delete them.
    UIWidgets::PAScrollArea* channelScrollArea() const { return m_chScroll; }
    UIWidgets::PAScrollArea* stripScrollArea() const { return m_stripScroll; }
    UIWidgets::PAWidget* channelContent() const { return m_chContent; }
    UIWidgets::PAWidget* stripContent() const { return m_stripContent; }

    QString getModelAddressCustomFaderSource(unsigned int strip) const;
    // The source comes back through the reference; the return value is separate and must not be
    // read as a source. getSelFaderValue() has the same shape.
    unsigned int getCustomFaderSourceValue(unsigned int strip, unsigned int& value) const;
    unsigned int getSelFaderValue(unsigned int& strip) const;
    // Static, so it has no access to the page's scroll position or widgets and can be called
    // without a page object.
    static QRect getChannelButtonGeometry(unsigned int cell);

public slots:
    void stateChangedButtonChannel(UIWidgets::PAButton* button);
    void menuClearBank();

private slots:
    void confirmChannelChange(UIWidgets::PAButton* button, bool& returnConsumed);

private:
    unsigned int ConstructWidget();
    Widget_ChNamePlate* makeChannleButtonPlate(unsigned int cell, TavrinChInfo::ChCategory category, int id);
    unsigned int createBGBase(const QRect& rect, const char* image);
    unsigned int dispSelectFaderButton(unsigned int strip);
    unsigned int dispSelectChButton(unsigned int strip);
    unsigned int updateMenuStatus();
    unsigned int showStripSource(unsigned int strip, unsigned int value);
    void reresolveChannels();

    // The pointers and the strip count have no default here, so the constructor has to set each
    // one before an accessor or a callback reads it. Members are initialised in this order,
    // whatever order an initialiser list uses.
    UIWidgets::PAScrollArea* m_chScroll;
    UIWidgets::PAScrollArea* m_stripScroll;
    unsigned int m_stripCount;
    UIWidgets::PAWidget* m_chContent;
    UIWidgets::PAWidget* m_stripContent;
    UIWidgets::PAWidget* m_scrollBar;
    ChNamePlateVector m_plates;
};

}  // namespace TAVRIN

#endif
