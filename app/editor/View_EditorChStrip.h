// The strip area under the console screen: the strips of the selected bank
// before its master section; on the group bank the eight DCAs in a unit of
// their own at the right edge.
#ifndef APP_EDITOR_VIEW_EDITORCHSTRIP_H
#define APP_EDITOR_VIEW_EDITORCHSTRIP_H

#include "View_EditorAbstractChStrip.h"

namespace TAVRIN {

class View_EditorChStrip : public View_EditorAbstractChStrip {
    Q_OBJECT
public:
    static const int kDCAUnitWidth = 416;

    View_EditorChStrip(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    uint32_t setChStrips() override;
    Widget_EditorChStripUnit& dcaUnit() { return m_dcaUnit; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Widget_EditorChStripUnit m_dcaUnit;
};

} // namespace TAVRIN

#endif
