// One channel strip of the editor's strip rows: ON button, level box, fader
// with meters, CUE button and name plate, with an overlay that draws the
// selection and keyboard-focus frames. The strip resolves its children's
// address placeholders for its channel and the sends-on-fader target, so
// the same children drive the channel's fader or one of its sends.
#ifndef APP_EDITOR_WIDGET_EDITORCHSTRIP_H
#define APP_EDITOR_WIDGET_EDITORCHSTRIP_H

#include <QList>
#include <QTimeLine>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAWidget.h"

class QFocusEvent;

namespace UIWidgets {
class PABase;
class PAButton;
}

namespace TAVRIN {

class Widget_EditorChNamePlate;
class Widget_EditorChStripSlider;
class Widget_EditorLabelTextBox;
class Widget_FaderOnButton;

// 0 off; 1 to 8 Mix 1 to 8; 9 to 14 the six stereo mixes; 15 and 16 FX 1, 2.
typedef unsigned int SendsOnFaderTarget;

class Widget_EditorChStrip : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    static const int kWidth = 50;
    static const int kHeight = 210;

    Widget_EditorChStrip(QWidget* parent, unsigned int channel, bool fxMaster);
    ~Widget_EditorChStrip() override;

    static bool isVisibleCh(const TavrinChInfo& channel);
    unsigned int refreshEvent();
    unsigned int setChInfo(const TavrinChInfo& channel);
    const TavrinChInfo& ChInfo() const { return m_channel; }
    unsigned int setMmsFactor(unsigned char factor);
    unsigned char mmsFactor() const { return m_mmsFactor; }
    unsigned int updateMeter();
    SendsOnFaderTarget getSendsOnFaderTarget() const;
    bool isSelectedCh() const;
    bool isSendsOnFaderFxRtnMaster() const { return m_fxMaster && m_fxReturnTarget; }
    bool isFxMaster() const { return m_fxMaster; }
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    static QString getSendsOnFaderChAddressElm2(const TavrinChInfo& channel, SendsOnFaderTarget target);
    static QString getSendsOnFaderTargetAddress(SendsOnFaderTarget target);
    void drawFocusImage(QPainter& painter, const QRect& rect, const char* image);

    Widget_FaderOnButton* onButton() const { return m_onButton; }
    Widget_EditorLabelTextBox* valueBox() const { return m_valueBox; }
    Widget_EditorChStripSlider* fader() const { return m_fader; }
    UIWidgets::PAButton* cueButton() const { return m_cueButton; }
    Widget_EditorChNamePlate* namePlate() const { return m_namePlate; }
    UIWidgets::PABase* focusOverlay() const { return m_focus; }
    const QTimeLine& focusPulse() const { return m_focusPulse; }

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

public slots:
    void releaseEditorChNamePlate(UIWidgets::PAButton* button);
    void childWidgetFocusEvent(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);
    void paintButtonChCueEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintChNamePlateBlankEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintFocusEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The children for the strip's channel, at the default height.
    void buildChildren();
    void removeChildren();
    QList<QWidget*> builtChildren() const;
    // The children's places for the strip's height.
    void placeChildren();

    TavrinChInfo m_channel;
    Widget_FaderOnButton* m_onButton;
    Widget_EditorLabelTextBox* m_valueBox;
    Widget_EditorChStripSlider* m_fader;
    UIWidgets::PAButton* m_cueButton;
    Widget_EditorChNamePlate* m_namePlate;
    UIWidgets::PABase* m_focus;
    bool m_fxMaster;
    bool m_fxReturnTarget;
    unsigned char m_mmsFactor;
    QTimeLine m_focusPulse;
};

} // namespace TAVRIN

#endif
