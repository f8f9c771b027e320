// The DCA assignment page: a grid of the model's input channels and FX
// return pairs above the eight DCAs; the lit channels are those assigned to
// the selected DCA, and a touch on a channel assigns or removes it.
#ifndef TAVRINGUI_SETUP_VIEW_SETTINGDCA_H
#define TAVRINGUI_SETUP_VIEW_SETTINGDCA_H

#include <QRect>
#include <QString>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "jlib/JVariant.h"

class QPaintEvent;

namespace UIWidgets {
class PAButton;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class TavrinWidgetFactory;

class View_SettingDCA : public View_AbstractSetting {
    Q_OBJECT
public:
    struct ButtonProperty {
        unsigned int tag;
        QString title;
        JVariant offValue;
        JVariant onValue;
        QRect geometry;
        QString parameter;
    };
    enum : unsigned int { TAG_CHANNELS = 1, TAG_DCAS = 2, TAG_TEMPLATE = 10, TAG_FIRST_CHANNEL = 100, TAG_FIRST_DCA = 200 };
    enum : unsigned int { DCA_COUNT = 8, FX_RETURN_BUTTONS = 2 };
    static const char* const kSelectedDCA;

    View_SettingDCA(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingDCA() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    bool hasContextMenu() const override { return true; }

    unsigned int ConstructWidget(TavrinWidgetFactory& factory);
    static unsigned int getProductType();
    // The channel count walked: every input channel, then the FX return pairs.
    static unsigned int channelIndexCount();
    static unsigned int getChannelButtonTag(int index);
    static TavrinChInfo getChInfo(int tag);
    static QString getChannelButtonTitle(int tag);
    static QString getChannelButtonParameterName(int tag);
    static QRect getChannelButtonGeometry(int n);
    UIWidgets::PAButton* createButton(QWidget* parent, TavrinWidgetFactory& factory, ButtonProperty& property);
    unsigned int setButtonProperty(UIWidgets::PAButton* button, ButtonProperty& property);
    unsigned int getSelectDCA() const;
    unsigned int setContextMenuTitle();

    // A channel or DCA button by tag, or null.
    UIWidgets::PAButton* channelButton(unsigned int tag) const;
    UIWidgets::PAButton* dcaButton(unsigned int j) const;
    UIWidgets::PAScrollArea& channelArea() { return m_channelArea; }

public slots:
    void paintAllBase(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressButtonChannel(UIWidgets::PAButton* button);
    void menuClearDCA();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UIWidgets::PAScrollArea m_channelArea;
    UIWidgets::PAScrollArea m_dcaArea;
};

}  // namespace TAVRIN

#endif
