// The automixer page: eight strips for input channels 1 to 8, the row
// captions and the bypass keys of groups "a" and "b". Everything it shows
// lives in the parameter tree; the strips do the work.
#ifndef TAVRINGUI_SERVICE_VIEW_SERVICEAUTOMIXER_H
#define TAVRINGUI_SERVICE_VIEW_SERVICEAUTOMIXER_H

#include <QList>

#include "TavrinGUI/View_AbstractService.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_AutoMixerChBase;
class Widget_FocusableLabel;

class View_ServiceAutoMixer : public View_AbstractService {
    Q_OBJECT
public:
    static const int kStripLeft = 94;
    static const int kStripTop = 76;
    static const int kStripCount = 8;
    static const char* const kBypassNames[2];

    View_ServiceAutoMixer(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventRefresh() override;
    unsigned int getBookmarkTitle(QString& title) const override;
    bool isBookmarkable() const override { return true; }
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    const QList<Widget_FocusableLabel*>& weightLabels() const { return m_weightLabels; }
    QList<Widget_AutoMixerChBase*> strips() const;
    UIWidgets::PAButton* bypassButton(int group) const;
    // The face image and title colour of a bypass key in a state.
    static const char* bypassFace(int state, bool held);
    static const char* bypassTextColour(int state);

public slots:
    void openKeyboard(TAVRIN::Widget_FocusableLabel* pLabel);
    void paintGroupButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Widget_FocusableLabel*> m_weightLabels;
    UIWidgets::PAButton* m_bypass[2];
};

}  // namespace TAVRIN

#endif
