/*
 * Shows where an output bus goes. Two passive child buttons show the stereo and SUB routes of a
 * stereo AUX, and the text of OMNI outputs is found by scanning the patch source of each output.
 * setChInfo hands over the channel, shows or hides the buttons and resolves the addresses again,
 * which brings evaluateParameterAddress into play. Painting then reads the patch through
 * m_omniSourceAddress and the recall-safe state through the widget's own slots.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbOutput.h"

#include <QPainter>

#include <new>

#include "TavrinGUI/Common/Widget_ModuleThumbAssign.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {


}  // namespace

Widget_ModuleThumbOutput::Widget_ModuleThumbOutput(QWidget* parent, bool withRecallSafe)
    : Widget_AbstractModuleThumb(parent, 0), m_buttonSt(nullptr), m_buttonSub(nullptr), m_withRecallSafe(withRecallSafe)
{
    setObjectName(QStringLiteral("Output"));
    resize(97, 62);
    m_buttonSt = makeButton("BUTTON_ST", QRect(6, 5, 40, 16), "#SEL_CH/ToStereo:0/Assign:0",
                            ":/ModuleThumb/Assign/assign_st_off", ":/ModuleThumb/Assign/assign_st_on");
    m_buttonSub = makeButton("BUTTON_SUB", QRect(49, 5, 40, 16), "#SEL_CH/ToMono:0/On:0",
                             ":/ModuleThumb/Assign/assign_sub_off", ":/ModuleThumb/Assign/assign_sub_on");
    (void)m_omniSourceAddress.setAddress(&m_fieldCollection, MMSFUNC::FieldCollectionForZQ::FIELD_PROCESSING,
                                         "Processing", "BuiltIn/OutputPort/Patch/Source");
    // These three slots name whole arrays without a channel index. Their values are not read when
    // painting: omniText goes through m_omniSourceAddress, and the buttons have parameters of
    // their own.
    setParameterName(QStringLiteral("/Processing/BuiltIn/OutputPort/Patch/Source"), INDEX_OMNI, true);
    setParameterName(QStringLiteral("/Mixing/StMix/ToStereo/Assign"), INDEX_ST, true);
    setParameterName(QStringLiteral("/Mixing/StMix/ToMono/On"), INDEX_SUB, true);
    // paintBody reads these two slots only under the same flag, so the two conditions must stay in
    // step.
    if (withRecallSafe) {
        setParameterName(QStringLiteral("#SEL_RECALL_SAFE/SafeOn:0"), INDEX_SAFE_ON, true);
        setParameterName(QStringLiteral("#SEL_RECALL_SAFE/Target:0"), INDEX_SAFE_TARGET, true);
    }
    (void)setOpenViewName(QStringLiteral("View_SelChOutput"));
}

// Makes a toggle that only displays: model value 0 shows the off image and 1 the on image. It
// stays hidden until setChInfo meets a stereo AUX. Returns null when memory runs out, which
// setChInfo checks for.
UIWidgets::PAButton* Widget_ModuleThumbOutput::makeButton(const char* name, const QRect& rect, const char* address,
                                                          const char* off, const char* on)
{
    UIWidgets::PAButton* button =
        new (std::nothrow) UIWidgets::PAButton(this, UIWidgets::PAButton::Toggle, QString(), 0);
    if (button == nullptr) {
        return nullptr;
    }
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setClickable(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setOpaquePaint(false);
    // Mouse events pass through to the thumbnail underneath, so a press on the button area still
    // reaches it.
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    (void)button->addState(JVariant(0u), 0, "white", off, off, UIWidgets::PaintStateInfo::Image, nullptr, nullptr);
    (void)button->addState(JVariant(1u), 0, "white", on, on, UIWidgets::PaintStateInfo::Image, nullptr, nullptr);
    button->setUseModel(true);
    button->setParameterName(QString::fromLatin1(address), 0, true);
    button->hide();
    return button;
}

// Maps a bus to its recall-safe node, for example matrix 1 to "/Setup/RecallSafe:0/ZQ:0/Matrix:1".
// An empty string means that the category has none; paintBody then leaves out the indicator.
QString Widget_ModuleThumbOutput::recallSafeNode(const TavrinChInfo& chInfo)
{
    const int id = chInfo.getId();
    switch (chInfo.getCategory()) {
    case TavrinChInfo::CHCAT_AUX:
        return QStringLiteral("/Setup/RecallSafe:0/ZQ:0/Mix:%1").arg(id);
    case TavrinChInfo::CHCAT_AUX_EXT:
        return QStringLiteral("/Setup/RecallSafe:0/ZQ:0/StMix:%1").arg(id);
    case TavrinChInfo::CHCAT_SUB:
        return QStringLiteral("/Setup/RecallSafe:0/ZQ:0/Mono:%1").arg(id);
    case TavrinChInfo::CHCAT_STEREO:
        return QStringLiteral("/Setup/RecallSafe:0/ZQ:0/Stereo:%1").arg(id);
    case TavrinChInfo::CHCAT_MATRIX:
        return QStringLiteral("/Setup/RecallSafe:0/ZQ:0/Matrix:%1").arg(id);
    default:
        return QString();
    }
}

// Does all the replacing itself, without the base class version. It returns true with the address
// untouched for an invalid channel and with it cleared for a route button on another bus, and
// false once the marks have been replaced.
bool Widget_ModuleThumbOutput::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const TavrinChInfo& chInfo = ChInfo();
    if (!chInfo.isValid()) {
        return true;
    }
    // Only a stereo AUX has these routes; on other buses the hidden keys
    // bind nothing.
    const bool route = &widget == m_buttonSt || &widget == m_buttonSub;
    if (route && chInfo.getCategory() != TavrinChInfo::CHCAT_AUX_EXT) {
        address.clear();
        return true;
    }
    (void)TavrinGUIHelper::replaceChannelMark(address, QLatin1String("#SEL_CH"), chInfo);
    const QString node = recallSafeNode(chInfo);
    // Without a node the placeholder stays in the address; replacing it with an empty string would
    // leave a bare "/SafeOn:0".
    if (!node.isEmpty()) {
        address.replace(QLatin1String("#SEL_RECALL_SAFE"), node);
    }
    return false;
}

unsigned int Widget_ModuleThumbOutput::setChInfo(const TavrinChInfo& chInfo)
{
    unsigned int result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    const bool stereoAux = chInfo.getCategory() == TavrinChInfo::CHCAT_AUX_EXT;
    UIWidgets::PAButton* buttons[] = {m_buttonSt, m_buttonSub};
    for (UIWidgets::PAButton* button : buttons) {
        // A button that could not be made is reported as kFail, but the other one and the
        // addresses are still brought up to date.
        if (button == nullptr) {
            result |= kFail;
            continue;
        }
        button->setVisible(stereoAux);
    }
    // What an address resolves to depends on the category, so this has to follow the base call
    // that takes over the channel.
    result |= refreshAddress(true);
    return result;
}

// Moves m_omniSourceAddress from output to output, which is why that member is mutable. If outputs
// 1, 5 and 10 carry this bus, the text is "OMNI 1.5 +".
QString Widget_ModuleThumbOutput::omniText() const
{
    QStringList outputs;
    bool more = false;
    const unsigned int own = ChInfo().toData();
    // An invalid channel skips the scan and gives the bare "OMNI " label.
    for (unsigned int i = 0; i < kOmniOutputs && ChInfo().isValid(); ++i) {
        // A model with fewer outputs ends the list: the address would
        // still name the last output that exists.
        if (m_omniSourceAddress.setCh(1, i) != 0) {
            break;
        }
        JVariant value;
        // The source is passed through TavrinChInfo so that both sides are compared in the form
        // toData produces. An output that cannot be read is skipped and does not end the scan.
        if (m_omniSourceAddress.getValue(value) != 0 || TavrinChInfo(value.toUInt32()).toData() != own) {
            continue;
        }
        // A third match is not listed; it only adds the plus sign and ends the scan.
        if (outputs.size() == 2) {
            more = true;
            break;
        }
        outputs.append(QString::number(i + 1));
    }
    QString text = QStringLiteral("OMNI ");
    if (!outputs.isEmpty()) {
        text += outputs.join(QLatin1Char('.'));
        if (more) {
            text += QStringLiteral(" +");
        }
    }
    return text;
}

unsigned int Widget_ModuleThumbOutput::paintBody(QPainter& painter) const
{
    const QString text = omniText();
    // The bare label "OMNI " has 5 characters, so a longer text names at least one output. Change
    // this number together with the label in omniText.
    const bool patched = text.size() > 5;
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(8, 23, painter.viewport().width() - 16, 15), text, 2,
                                          patched ? QColor(Qt::white) : QColor(QStringLiteral("#626262")),
                                          Qt::AlignLeft, -1, nullptr);
    if (m_withRecallSafe && !recallSafeNode(ChInfo()).isEmpty()) {
        (void)UIWidgets::DrawHelper::drawImage(
            painter, QPoint(6, 42),
            Widget_ModuleThumbAssign::recallSafeImageFor(modelValueBool(INDEX_SAFE_ON),
                                                         modelValueBool(INDEX_SAFE_TARGET)));
    }
    return 0;
}

}  // namespace TAVRIN
