/*
 * Shows the progress of a long operation with a slider used as a bar. The constructor adds the
 * slider to the base panel, eventOpen sets it back to the start, and the owner of the operation
 * then calls setProgress with percentages. Nothing here closes the view when 100 is reached.
 */
#include "TavrinGUI/Confirmation/View_ConfirmProgressBar.h"

#include "TavrinGUI/Confirmation/ConfirmationPrivate.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PASlider2.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

// Filled from its minimum, so the foreground image grows from the left as the position rises.
const F::SliderData kBar = {
    UIWidgets::PASlider2Data{Qt::Horizontal, {0u, 2, ":/Common/Confirmation/cfm_progressbar_fg"},
                             {0u, 2, ":/Common/Confirmation/cfm_progressbar_bg"}, 0, 0, 0, false, 1.0f, 0, "white", nullptr,
                             nullptr, 2, nullptr, nullptr, false, "", 0x84, false, UIWidgets::PASlider2::DrawFromMinimum},
    Widget_Slider::FocusType(0), false};
const F::WidgetData kProgressRows[] = {F::sliderRow("ProgressBar", 0, {59, 110, 320, 16}, nullptr, 0, &kBar), F::endRow()};

}  // namespace

View_ConfirmProgressBar::View_ConfirmProgressBar(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent), m_progressBar(nullptr)
{
    if (m_base != nullptr) {
        TavrinWidgetFactory factory;
        (void)factory.create(m_base, kProgressRows);
    }
    m_progressBar = findChild<UIWidgets::PASlider2*>(QStringLiteral("ProgressBar"));
}

jerr_t View_ConfirmProgressBar::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    (void)setType(TYPE_CLOSE);
    (void)setConfirmationLevel(LEVEL_INFO);
    // The default text is used only when the caller gave no "_Message", so as not to replace the
    // caller's own.
    if (!options.value(QStringLiteral("_Message")).isValid()) {
        (void)setMessage(QStringLiteral("Progressing..."));
    }
    if (m_progressBar != nullptr) {
        // A view opened again would otherwise still show where the last operation ended.
        m_progressBar->setPosition(0);
    }
    return base;
}

unsigned int View_ConfirmProgressBar::setProgress(unsigned int progress)
{
    if (m_progressBar == nullptr) {
        return kFail;
    }
    const unsigned int percent = progress > 100 ? 100 : progress;
    // Scales the percentage to the slider's own steps: 50 with a resolution of 320 gives 160.
    // Multiplying before dividing keeps the fraction, and the wider type keeps the product from
    // overflowing at a large resolution.
    m_progressBar->setPosition(static_cast<unsigned int>(
        static_cast<unsigned long long>(percent) * m_progressBar->resolution() / 100));
    return 0;
}

unsigned int View_ConfirmProgressBar::onDone()
{
    return View_AbstractConfirmation::onDone();
}

}  // namespace TAVRIN
