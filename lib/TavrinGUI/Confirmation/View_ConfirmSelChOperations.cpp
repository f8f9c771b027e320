/*
 * Asks for an OK before changing a channel's settings and carries out the change once the user
 * agrees. In each view eventOpen runs the base class first, then moves addresses, values or a
 * channel from the option map into members and builds the question. onDone later works from those
 * members and ends in the base onDone whether or not the change succeeded. Patch, COMP and EQ
 * changes go through confirmation::writeChecked with a WriteOutcome collecting the results, while
 * the GEQ link goes through its own link control. Where a view has acceptsOptions, it shares its
 * option parser with eventOpen, so both judge a request alike.
 */
#include "TavrinGUI/Confirmation/View_ConfirmSelChOperations.h"

#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Confirmation/ConfirmationPrivate.h"
#include "TavrinGUI/Confirmation/ConfirmationWrites.h"
#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

namespace {

// The order must match ConfirmMode, because patchModeOf returns the index plus one:
// "ClearOmniOutSetting" at index 2 gives 3, MODE_CLEAR_OMNI_OUT. A further mode needs its name at
// the matching place and a larger loop bound.
const char* const kPatchModes[] = {"ChangeOutputPatch", "ChangeInputSelect", "ClearOmniOutSetting"};

int patchModeOf(const QMap<QString, QVariant>& options)
{
    const QVariant mode = options.value(QStringLiteral("_ConfirmMode"));
    // A known mode name is not enough: without an address there is nothing to write to, so the
    // request counts as MODE_NONE. Only the presence of the address is tested here, not its
    // content.
    if (!mode.isValid() || !options.contains(QStringLiteral("_MMSAddress"))) {
        return View_ConfirmChangePatchSelect::MODE_NONE;
    }
    const QString text = mode.toString();
    for (int i = 0; i < 3; ++i) {
        if (text == QLatin1String(kPatchModes[i])) {
            return i + 1;
        }
    }
    return View_ConfirmChangePatchSelect::MODE_NONE;
}

// The channel of a link confirmation: a valid AUX or STEREO identity.
bool linkChannelOf(const QMap<QString, QVariant>& options, TavrinChInfo& channel)
{
    // toUInt gives 0 for a missing or non-numeric option, so the flag is what tells such a request
    // from a packed value that really is 0.
    bool converts = false;
    const unsigned int packed = options.value(QStringLiteral("_ChInfoData")).toUInt(&converts);
    if (!converts) {
        return false;
    }
    // The caller's channel is overwritten before it is checked, so it holds the new identity even
    // when the result is false.
    channel = TavrinChInfo(packed);
    return channel.isValid() &&
           (channel.getCategory() == TavrinChInfo::CHCAT_STEREO || channel.getCategory() == TavrinChInfo::CHCAT_AUX);
}

}  // namespace

// ---- patch and input source ----

View_ConfirmChangePatchSelect::View_ConfirmChangePatchSelect(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmationSelCh(info, parent), m_mode(MODE_NONE), m_value(QString())
{
}

bool View_ConfirmChangePatchSelect::acceptsOptions(const QMap<QString, QVariant>& options)
{
    return patchModeOf(options) != MODE_NONE;
}

jerr_t View_ConfirmChangePatchSelect::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmationSelCh::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setType(TYPE_OK_CANCEL);
    // acceptsOptions is static and leaves nothing behind, so the mode is worked out again here and
    // kept for onDone.
    m_mode = patchModeOf(options);
    // If the view is opened again, an old entry would stay in front of the appended one, and
    // changeOutputPatch writes to entry 0.
    m_addresses.clear();
    const QString detail = options.value(QStringLiteral("_Message")).toString();
    switch (m_mode) {
    case MODE_OUTPUT_PATCH:
        m_addresses.append(options.value(QStringLiteral("_MMSAddress")).toString());
        m_value = options.value(QStringLiteral("_SetValue"));
        (void)setTitle(QStringLiteral("Change Output Patch"));
        (void)setMessage(QStringLiteral("Change Output Patch?\n%0").arg(detail));
        break;
    case MODE_INPUT_SELECT:
        m_addresses.append(options.value(QStringLiteral("_MMSAddress")).toString());
        m_value = options.value(QStringLiteral("_SetValue"));
        (void)setTitle(QStringLiteral("Change Input Source"));
        (void)setMessage(QStringLiteral("Change Input Source?\n%0").arg(detail));
        break;
    case MODE_CLEAR_OMNI_OUT:
        // This mode brings a whole list of addresses and no value; the other two wrap a single
        // address into a list of one.
        m_addresses = options.value(QStringLiteral("_MMSAddress")).toList();
        (void)setTitle(QStringLiteral("Clear OMNI OUT Setting?"));
        (void)setMessage(QStringLiteral("Clear OMNI OUT Setting?"));
        break;
    default:
        // Reached for MODE_NONE. Merging kFail into the base result turns the open into a failure.
        return base | kFail;
    }
    return base;
}

unsigned int View_ConfirmChangePatchSelect::onDone()
{
    switch (m_mode) {
    case MODE_OUTPUT_PATCH:
        (void)changeOutputPatch();
        break;
    case MODE_INPUT_SELECT:
        (void)changeInputSelect();
        break;
    case MODE_CLEAR_OMNI_OUT:
        (void)clearOmniOutSetting();
        break;
    default:
        break;
    }
    // The results of the three operations are not passed on. Each has already handed them to its
    // WriteOutcome, and the base ending follows in every mode.
    return View_AbstractConfirmationSelCh::onDone();
}

unsigned int View_ConfirmChangePatchSelect::changeOutputPatch()
{
    confirmation::WriteOutcome outcome;
    // value(0) yields an invalid QVariant for an empty list, where at(0) would be out of range.
    // The new value is always sent as an unsigned int.
    const unsigned int result =
        confirmation::writeChecked(*this, m_addresses.value(0).toString(), JVariant(static_cast<unsigned int>(m_value.toUInt())));
    (void)outcome.add(result);
    outcome.report(nullptr);
    return result;
}

unsigned int View_ConfirmChangePatchSelect::changeInputSelect()
{
    // Both changes write one number to one address; they differ only in the title and question
    // chosen by eventOpen.
    return changeOutputPatch();
}

unsigned int View_ConfirmChangePatchSelect::clearOmniOutSetting()
{
    // The packed form of "no channel" is the same for every output, so it is built once before the
    // loop.
    const unsigned int none = TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false).toData();
    confirmation::WriteOutcome outcome;
    for (const QVariant& address : m_addresses) {
        // The first failed write ends the loop and nothing is rolled back: with three addresses
        // and a failure at the second, the first stays cleared and the third is not touched.
        if (!outcome.add(confirmation::writeChecked(*this, address.toString(), JVariant(none)))) {
            break;
        }
    }
    outcome.report("WMID_MENU_GENERIC_CLEAR");
    return outcome.succeeded() ? 0u : kFail;
}

// ---- one-knob compressor ----

View_ConfirmCompOneKnob::View_ConfirmCompOneKnob(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmationSelCh(info, parent)
{
}

jerr_t View_ConfirmCompOneKnob::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmationSelCh::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    (void)setTitle(QStringLiteral("COMP"));
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setType(TYPE_OK_CANCEL);
    (void)setMessage(QStringLiteral("Set to 1-knob COMP Mode?"));
    if (options.contains(QStringLiteral("_ModelAdrs"))) {
        m_address = options.value(QStringLiteral("_ModelAdrs")).toString();
    }
    return base;
}

unsigned int View_ConfirmCompOneKnob::onDone()
{
    ModelFramework::TempModelData data;
    // The order matters: the lookup fills data, so its validity can only be tested afterwards.
    // With an empty address or a failed lookup nothing is written and the confirmation just ends.
    if (!m_address.isEmpty() && !failed(modelData(data, m_address)) && data.isValid()) {
        confirmation::WriteOutcome outcome;
        (void)outcome.add(confirmation::writeChecked(&data, JVariant(1)));
        outcome.report(nullptr);
    }
    return View_AbstractConfirmationSelCh::onDone();
}

// ---- one-knob EQ ----

View_ConfirmEQOneKnob::View_ConfirmEQOneKnob(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmationSelCh(info, parent)
{
}

jerr_t View_ConfirmEQOneKnob::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmationSelCh::eventOpen(rect, options);
    (void)setTitle(QStringLiteral("EQ OneKnob"));
    (void)setType(TYPE_OK_CANCEL);
    (void)setConfirmationLevel(LEVEL_WARNING);
    // QMap keys are case-sensitive, and this view reads "_MmsAddress", while the patch view reads
    // "_MMSAddress". A caller has to use the spelling of the view it opens.
    m_address = options.value(QStringLiteral("_MmsAddress")).toString();
    // The same text is shown in the question and written by onDone, so the user confirms exactly
    // what is stored.
    m_value = options.value(QStringLiteral("_Value")).toString();
    (void)setMessage(QStringLiteral("Set to 1-knob %1 Mode?").arg(m_value));
    return base;
}

unsigned int View_ConfirmEQOneKnob::onDone()
{
    ModelFramework::TempModelData data;
    if (!m_address.isEmpty() && !failed(modelData(data, m_address)) && data.isValid()) {
        // The whole text: a cut inside a UTF-8 sequence would store a broken name.
        const QByteArray text = m_value.toUtf8();
        // The length passed below is the byte count without the terminating zero. It can exceed
        // the number of characters, since a non-ASCII character takes two or more bytes in UTF-8.
        confirmation::WriteOutcome outcome;
        (void)outcome.add(
            confirmation::writeChecked(&data, JVariant(text.constData(), static_cast<unsigned int>(text.size()))));
        outcome.report(nullptr);
    }
    return View_AbstractConfirmationSelCh::onDone();
}

// ---- graphic-EQ link ----

View_ConfirmGEQLinkOn::View_ConfirmGEQLinkOn(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmationSelCh(info, parent), m_labelWidth(320)
{
    // Taken before eventOpen can widen the label for an AUX pair, so that a later stereo question
    // gets the original width back. The 320 from the initializer list applies only without a
    // label.
    if (m_messageLabel != nullptr) {
        m_labelWidth = m_messageLabel->width();
    }
    // The numbers 1 and 2 are the indices that modelValueChanged tests, so they have to be changed
    // together.
    setParameterName(QStringLiteral("#SEL_CH/Signal:0/Relation:0"), 1, true);
    setParameterName(QStringLiteral("#SEL_CH/GEQ:0/LRLink:0"), 2, true);
    (void)m_linkControl.initialize(m_fields);
}

bool View_ConfirmGEQLinkOn::acceptsOptions(const QMap<QString, QVariant>& options)
{
    TavrinChInfo channel;
    return linkChannelOf(options, channel);
}

bool View_ConfirmGEQLinkOn::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    // Only the placeholder is exchanged: "#SEL_CH/GEQ:0/LRLink:0" keeps "/GEQ:0/LRLink:0" and gets
    // the address of m_channel in front. Addresses without the placeholder stay as they are.
    if (address.contains(QLatin1String("#SEL_CH"))) {
        address.replace(QLatin1String("#SEL_CH"),
                        QString::fromStdString(m_channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    }
    (void)widget;
    return false;
}

unsigned View_ConfirmGEQLinkOn::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // Follows its own channel, not the selection.
    (void)View_AbstractConfirmation::modelValueChanged(index, data);
    // These are the two names registered in the constructor. A value arriving for either one asks
    // for the layer to be closed, as the question may no longer fit the pair.
    if (index == 1 || index == 2) {
        (void)closeLayerPosted();
    }
    return UIWidgets::RES_NONE;
}

jerr_t View_ConfirmGEQLinkOn::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmationSelCh::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    (void)setTitle(QStringLiteral("GEQ"));
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setType(TYPE_OK_CANCEL);
    // Read into the member because evaluateParameterAddress and onDone both need the channel after
    // this call.
    if (!linkChannelOf(options, m_channel)) {
        return kFail;
    }
    QString message = QStringLiteral("Link GEQ Parameters?\nParameters are copied ");
    // Ids count from 0, so an odd id is the right side of a pair: id 5 is AUX6.
    const bool fromRight = (m_channel.getId() & 1) != 0;
    if (m_channel.getCategory() == TavrinChInfo::CHCAT_STEREO) {
        if (m_messageLabel != nullptr) {
            m_messageLabel->setFixedWidth(m_labelWidth);
        }
        message += fromRight ? QStringLiteral("L  <-  R") : QStringLiteral("L  ->  R");
    } else {
        // One line: the pair's names do not wrap.
        if (m_messageLabel != nullptr) {
            // Stretches the label from its left edge to the right edge of the view.
            m_messageLabel->setFixedWidth(width() - m_messageLabel->x());
        }
        // Both ids of a pair give the same number, as 4 | 1 and 5 | 1 are both 5. Id 4 therefore
        // reads "AUX5  ->  AUX6" and id 5 reads "AUX5  <-  AUX6".
        const int odd = m_channel.getId() | 1;
        message += QStringLiteral("AUX%0").arg(odd);
        message += fromRight ? QStringLiteral("  <-  ") : QStringLiteral("  ->  ");
        message += QStringLiteral("AUX%0").arg(odd + 1);
    }
    (void)setMessage(message);
    return base;
}

unsigned int View_ConfirmGEQLinkOn::onDone()
{
    // m_channel is the side that the question named as the source of the copy.
    const unsigned int result = m_linkControl.makeLRLink(m_channel, TavrinMMSLinkControl::MODULE_TYPE_GEQ);
    // A refused right was told by the link control itself.
    if (failed(result) && result != TavrinMMSLinkControl::kPermissionDenied) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    return View_AbstractConfirmationSelCh::onDone();
}

}  // namespace TAVRIN
