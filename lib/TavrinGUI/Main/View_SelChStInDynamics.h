// The ducker and leveller pages: each a curve, sliders with their values in
// dB painted by the page, an on key and meters drawn in plain colours.
// "#SEL_STINCH" in their addresses stands for the one stereo input each page
// works on, whichever channel is selected: stereo input 2 for the ducker,
// stereo input 0 for the leveller.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHSTINDYNAMICS_H
#define TAVRINGUI_MAIN_VIEW_SELCHSTINDYNAMICS_H

#include "TavrinGUI/Common/UtilKeyIn.h"
#include "TavrinGUI/Main/View_AbstractSelCh.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_CompCurve;
class Widget_GateCurve;

class View_SelChStInDynamics : public View_AbstractSelCh {
    Q_OBJECT
public:
    View_SelChStInDynamics(UIWidgets::ViewInfo& info, QWidget* parent);

    // The page's stereo input in place of "#SEL_STINCH"; while the page has
    // none the placeholder stays and the address binds nothing.
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned int ShowOrHideWidgetsOfAll(bool show);
    // A value label's text: the bound value in whole dB, or "-oodB" at and
    // below the closed range when `closed` is set.
    static QString dBText(const UIWidgets::PAWidget& label, unsigned int slot, bool closed);

public slots:
    void paintLabel(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    // A plain black face: nothing of the page shown before stays visible.
    void paintEvent(QPaintEvent* event) override;
    // Which parameter slot a value label of the tag shows, 0 for none.
    virtual unsigned int labelSlot(unsigned int tag) const = 0;
    // The address of the stereo input the page works on, empty for none.
    virtual QString stereoInputPath() const = 0;
    virtual bool closedRange(unsigned int) const { return false; }
};

class View_SelChDucker : public View_SelChStInDynamics {
    Q_OBJECT
public:
    View_SelChDucker(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    const TavrinChInfo& channel() const { return m_channel; }
    Widget_GateCurve* curve() const { return m_curve; }
    UIWidgets::PAButton* sourceButton() const { return m_sourceButton; }
    // The key-in source as the button shows it.
    QString sourceText() const;

public slots:
    void paintButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressButton(UIWidgets::PAButton* button);

protected:
    unsigned int labelSlot(unsigned int tag) const override { return tag == 2 ? 1 : (tag == 3 ? 2 : 0); }
    bool closedRange(unsigned int tag) const override { return tag == 3; }
    QString stereoInputPath() const override;

private:
    // From the first opening on: stereo input 2.
    void takeChannel();

    Widget_GateCurve* m_curve;
    UIWidgets::PAButton* m_sourceButton;
    TavrinChInfo m_channel;
    UtilKeyIn m_keyIn;
};

class View_SelChLeveler : public View_SelChStInDynamics {
    Q_OBJECT
public:
    View_SelChLeveler(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventRefresh() override;
    Widget_CompCurve* curve() const { return m_curve; }

protected:
    unsigned int labelSlot(unsigned int tag) const override { return tag == 10 ? 1 : (tag == 11 ? 2 : 0); }
    QString stereoInputPath() const override;

private:
    Widget_CompCurve* m_curve;
};

}  // namespace TAVRIN

#endif
