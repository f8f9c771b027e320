// The confirmations of the custom fader bank's destructive edits (rolling a
// range of strips out, clearing the bank) and of the fader calibration's
// start and failure.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_CONFIRMFADERBANK_H
#define TAVRINGUI_CONFIRMATION_VIEW_CONFIRMFADERBANK_H

#include "TavrinGUI/Confirmation/View_AbstractConfirmation.h"

namespace TAVRIN {

class View_ConfirmCustomFaderBank : public View_AbstractConfirmation {
    Q_OBJECT
public:
    enum ConfirmMode : int { MODE_ROLL_OUT = 1, MODE_CLEAR_ALL = 2 };

    View_ConfirmCustomFaderBank(UIWidgets::ViewInfo& info, QWidget* parent);

    static bool acceptsOptions(const QMap<QString, QVariant>& options);
    // The source address of a strip of the custom bank of the model in use.
    static QString getModelAddressCustomFaderSource(unsigned int strip);
    // The strips of the custom bank of the model in use.
    static unsigned int stripCount();

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

protected:
    unsigned int onDone() override;

private:
    unsigned int doOverWrite();
    unsigned int doAllClear();
    unsigned int writeStrips(unsigned int first, unsigned int last, unsigned int packed, const char* successId);

    int m_mode;
    unsigned int m_first;
    unsigned int m_last;
    unsigned int m_strips;
};

class View_ConfirmFaderCalibration : public View_AbstractConfirmation {
    Q_OBJECT
public:
    enum ConfirmType : int { CONFIRM_NONE = 0, CONFIRM_CALIB_START = 1, CONFIRM_CALIB_ERROR = 2 };

    View_ConfirmFaderCalibration(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

protected:
    unsigned int onDone() override;
    unsigned int onCancel() override;

private:
    int m_type;
};

}  // namespace TAVRIN

#endif
