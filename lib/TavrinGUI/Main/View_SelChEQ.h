// The parametric EQ page of the selected channel: EQ, HPF/LPF and one-knob
// switches, the band readouts that also choose what the knob edits, the
// one-knob depth, and the response graph with its draggable band handles.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHEQ_H
#define TAVRINGUI_MAIN_VIEW_SELCHEQ_H

#include "TavrinGUI/Main/View_AbstractSelCh.h"

class QPaintEvent;

namespace UIWidgets {
class HUIButtonEvent;
class PAButton;
}

namespace TAVRIN {

class EqGraphEditor;

class View_SelChEQ : public View_AbstractSelCh {
    Q_OBJECT
public:
    enum : unsigned {
        PRM_ONE_KNOB_DEPTH = 10,
        PRM_KNOB_ASSIGN = 29,
        PRM_RELATION = 30,
        PRM_BAND_SELECT = 31,
        PRM_USER = 32,
        PRM_RTA_OFFSET = 33
    };

    View_SelChEQ(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SelChEQ() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    bool hasContextMenu() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;

    EqGraphEditor* graphEditor() const { return m_Editor; }
    unsigned int refreshContents();
    unsigned int updateReadouts();
    unsigned int updateModeBase();
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;
    unsigned int updateMenuStatus();

public slots:
    void menuCopy();
    void menuPaste();
    void menuCompare();
    void menuDefault();
    void menuFlat();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EqGraphEditor* m_Editor;
};

}  // namespace TAVRIN

#endif
