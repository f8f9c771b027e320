// The knob tips of a channel's level, the selected channel's pan or
// balance, a send of the selected channel and the stepping of the selected
// channel itself.
#ifndef TAVRINGUI_COMMON_WIDGET_KNOBTIPITEMCHANNEL_H
#define TAVRINGUI_COMMON_WIDGET_KNOBTIPITEMCHANNEL_H

#include "TavrinGUI/Common/Widget_KnobTipItem.h"

namespace UIWidgets {
class View;
}

namespace TAVRIN {

class Widget_KnobTipItemCHLevel : public Widget_KnobTipItem {
    Q_OBJECT
public:
    // An empty channel text follows the selected channel; otherwise the
    // decimal text of a packed channel.
    Widget_KnobTipItemCHLevel(QWidget* parent, unsigned int knob, const QString& channel);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int setUseSelCh(bool use) override;
    bool isValid() const override;
    unsigned int updateFaderLevelAddress();
    unsigned int refreshFaderLevelAddress();
    bool isFadingBound() const { return m_FadingBound; }
    const QString& faderLevelAddress() const { return m_FaderLevel; }
    const QString& fadingLevelAddress() const { return m_FadingLevel; }

public slots:
    void delegatePositionChanged();

private:
    bool m_FadingBound;
    QString m_FaderLevel;
    QString m_FadingLevel;
};

class Widget_KnobTipItemPan : public Widget_KnobTipItem {
    Q_OBJECT
public:
    Widget_KnobTipItemPan(QWidget* parent, unsigned int knob);
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool isStereoCh() const;
};

class Widget_KnobTipItemSendLevel : public Widget_KnobTipItem {
    Q_OBJECT
public:
    Widget_KnobTipItemSendLevel(QWidget* parent, unsigned int knob, const QString& destination);
    bool isValid() const override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned int setDstChName();
    const TavrinChInfo& destination() const { return m_Destination; }
    // The node of a send from a source category to a destination channel;
    // empty when the source may not send there.
    static QString sendNode(int sourceCategory, const TavrinChInfo& destination);

private:
    TavrinChInfo m_Destination;
};

class Widget_KnobTipItemSelChIncDec : public Widget_KnobTipItem {
    Q_OBJECT
public:
    Widget_KnobTipItemSelChIncDec(QWidget* parent, unsigned int knob);
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned int specificJobWhenOpen(const QMap<QString, QVariant>& options) override;
    static UIWidgets::View* getView(const QString& name);
};

}  // namespace TAVRIN

#endif
