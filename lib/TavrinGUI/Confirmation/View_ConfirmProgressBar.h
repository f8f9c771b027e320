// A confirmation that shows the progress of a long operation on a bar
// instead of asking a question: an information icon, a message, the bar
// and a Close button.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_CONFIRMPROGRESSBAR_H
#define TAVRINGUI_CONFIRMATION_VIEW_CONFIRMPROGRESSBAR_H

#include "TavrinGUI/Confirmation/View_AbstractConfirmation.h"

namespace UIWidgets {
class PASlider2;
}

namespace TAVRIN {

class View_ConfirmProgressBar : public View_AbstractConfirmation {
    Q_OBJECT
public:
    View_ConfirmProgressBar(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    // Percent, clamped to 100; 0x80000000 without a bar.
    unsigned int setProgress(unsigned int progress);
    UIWidgets::PASlider2* progressBar() const { return m_progressBar; }

protected:
    unsigned int onDone() override;

    UIWidgets::PASlider2* m_progressBar;
};

}  // namespace TAVRIN

#endif
