// Confirmations of one operation on a channel, opened by the selected
// channel's pages, the omni-out setup and the graphic EQ: an input source
// or output patch change, clearing the omni-out patch, the one-knob
// compressor and EQ modes and the L/R link of a stereo pair's graphic EQs.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_CONFIRMSELCHOPERATIONS_H
#define TAVRINGUI_CONFIRMATION_VIEW_CONFIRMSELCHOPERATIONS_H

#include <QVariantList>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Confirmation/View_AbstractConfirmationSelCh.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

namespace TAVRIN {

// Serves three requests with one view; the options decide which, and onDone branches on the mode
// kept from eventOpen.
class View_ConfirmChangePatchSelect : public View_AbstractConfirmationSelCh {
    Q_OBJECT
public:
    // Apart from MODE_NONE, each value is the position of its name in kPatchModes plus one.
    enum ConfirmMode : int { MODE_NONE = 0, MODE_OUTPUT_PATCH = 1, MODE_INPUT_SELECT = 2, MODE_CLEAR_OMNI_OUT = 3 };

    View_ConfirmChangePatchSelect(UIWidgets::ViewInfo& info, QWidget* parent);

    // True when the options name a known mode and contain an address.
    static bool acceptsOptions(const QMap<QString, QVariant>& options);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

protected:
    unsigned int onDone() override;

private:
    unsigned int changeOutputPatch();
    unsigned int changeInputSelect();
    unsigned int clearOmniOutSetting();

    int m_mode;
    // One entry for a patch or input change, any number for the omni-out clearing.
    QVariantList m_addresses;
    // Set only for the output patch and input select modes; clearing does not use it.
    QVariant m_value;
};

class View_ConfirmCompOneKnob : public View_AbstractConfirmationSelCh {
    Q_OBJECT
public:
    View_ConfirmCompOneKnob(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

protected:
    unsigned int onDone() override;

private:
    QString m_address;
};

// Writes a mode given as text, whereas the compressor view writes the fixed number 1.
class View_ConfirmEQOneKnob : public View_AbstractConfirmationSelCh {
    Q_OBJECT
public:
    View_ConfirmEQOneKnob(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

protected:
    unsigned int onDone() override;

private:
    QString m_value;
    QString m_address;
};

// Bound to the channel passed in the options, which need not be the selected one. It watches that
// channel's relation and link while it is open.
class View_ConfirmGEQLinkOn : public View_AbstractConfirmationSelCh {
    Q_OBJECT
public:
    View_ConfirmGEQLinkOn(UIWidgets::ViewInfo& info, QWidget* parent);

    static bool acceptsOptions(const QMap<QString, QVariant>& options);

    // Puts the address of m_channel in place of "#SEL_CH".
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

    const TavrinChInfo& channel() const { return m_channel; }

protected:
    unsigned int onDone() override;

private:
    TavrinChInfo m_channel;
    // Label width for stereo questions; AUX questions use a wider label.
    int m_labelWidth;
    // Declared before m_linkControl, which is initialized with it, so it is constructed first and
    // destroyed last.
    MMSFUNC::FieldCollectionForZQ m_fields;
    TavrinMMSLinkControl m_linkControl;
};

}  // namespace TAVRIN

#endif
