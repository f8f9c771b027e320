// The output page of an output channel: one strip per channel of its pair
// with name, output gain, phase and the OMNI OUT ports it feeds; for a
// stereo AUX a SUB block; recall safe on top.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHOUTPUT_H
#define TAVRINGUI_MAIN_VIEW_SELCHOUTPUT_H

#include <QPointer>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinGUI/Main/View_AbstractSelCh.h"

class QMouseEvent;
class QPaintEvent;

namespace UIWidgets {
class PABase;
class PAButton;
}

namespace TAVRIN {

class Widget_FocusableLabel;

class View_SelChOutput : public View_AbstractSelCh {
    Q_OBJECT
public:
    enum LayoutKind : unsigned int { LAYOUT_NONE = 0, LAYOUT_ONE = 1, LAYOUT_TWO_SUB = 2, LAYOUT_TWO = 3 };
    static constexpr unsigned int kOmniOutNum = 16;

    View_SelChOutput(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SelChOutput() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    static LayoutKind layoutOf(const TavrinChInfo& channel);
    unsigned int changeViewLaout();
    unsigned int updateFocusTarget(UIWidgets::PAWidget* widget);
    unsigned int changeOutputPortPatch();
    // The OMNI OUT ports that carry the channel, as the list label shows them.
    QString omniOutText(const TavrinChInfo& channel);

public slots:
    void releasedJumpButton(UIWidgets::PAButton* button);
    void releasedSettinRecallSafeButton(UIWidgets::PAButton* button);
    void releaseFocusLabelEvent(TAVRIN::Widget_FocusableLabel* label);
    void paintRecallSafeButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintRecallMuteSafeButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintEventOmniOutLabel(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void mouseEventOmniOut(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);
    void paintEventLabelCh(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<UIWidgets::PABase> m_strips[2];
    QPointer<UIWidgets::PABase> m_sub;
    MMSFUNC::FieldCollectionForZQ m_fields;
    MMSFUNC::MMSAddress m_patchSource;
};

}  // namespace TAVRIN

#endif
