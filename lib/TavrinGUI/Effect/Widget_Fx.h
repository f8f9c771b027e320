// The editor of one effect of one type: the type's controls laid out on
// 500-pixel pages of a sideways scrolling area, page jump buttons, the
// family background in its on or bypassed look, the type icon, note-value
// icons, the tempo display and, for the output delay, the delay-time labels
// that open the delay-time keypad. Built once per type.
#ifndef TAVRINGUI_EFFECT_WIDGET_FX_H
#define TAVRINGUI_EFFECT_WIDGET_FX_H

#include <QVector>

#include "FxAPI/EffectType.h"
#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAWidget.h"

class QPaintEvent;
class QMouseEvent;

namespace UIWidgets {
class PAButton;
class PALabel;
class PAScrollArea;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_FocusableLabel;

class Widget_Fx : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    enum : int { PageWidth = 500 };
    enum : unsigned int { SlotBypass = 1, SlotSyncOn = 2, SlotTapInterval = 3 };

    Widget_Fx(QWidget* parent, EffectType::TypeEnum type, int left, int top, int width, int height,
              EffectType::KindEnum kind, unsigned int number, const TavrinChInfo& channel);
    ~Widget_Fx() override;

    EffectType::TypeEnum effectType() const { return m_type; }
    unsigned int getCurrentPage() const;
    // 0x80000000 without content area; pageChanged() is not emitted.
    unsigned int setPage(unsigned int page);
    int currentTabAreaLeft() const;
    int currentTabAreaRight() const;
    bool containsOfCurrentTab(const QPoint& point) const;
    bool hasFocusWithChildren() const;
    unsigned int setFocusToSliderInLeftTopOnTab();
    const QVector<UIWidgets::PAButton*>& jumpButtons() const { return m_jumpButtons; }

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    static bool isTempoType(int type);
    // The note icon of a note value 0 to 14, else null.
    static const char* noteIcon(int value);
    // 60000 / interval in decimal; empty for an interval of 0.
    static QString bpmText(unsigned int intervalMs);

signals:
    void pageChanged();

public slots:
    void releaseJumpButton(UIWidgets::PAButton* pButton);
    void paintBaseNote(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void mouseEventEffectTypeLabel(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);
    void paintLabelBPMVAlue(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void releasedDelayTime(TAVRIN::Widget_FocusableLabel* pFLabel);

private:
    unsigned int createJumpButtons(unsigned int pages);
    unsigned int setBackground();
    void setNoteWidgets();
    void setBPMLabels();
    unsigned int setBPMCondisions();
    void setDelayTimeLabels();

    EffectType::TypeEnum m_type;
    QVector<UIWidgets::PAButton*> m_jumpButtons;
    UIWidgets::PAScrollArea* m_contentArea = nullptr;
    UIWidgets::PALabel* m_bpmLabel = nullptr;
    UIWidgets::PALabel* m_bpmValueLabel = nullptr;
    EffectType::KindEnum m_kind;
    unsigned int m_number;
    TavrinChInfo m_channel;
};

}  // namespace TAVRIN

#endif
