/*
 * Paints a channel's stereo, mono, DCA and mute assignments as small images and digits, with an
 * optional row for recall safe and mute safe. A fixed table pairs parameter indices with address
 * texts that contain channel marks. setChInfo() assigns these texts again for each channel,
 * evaluateParameterAddress() replaces the marks, and paintBody() reads the results by index
 * through modelValueBool(). The table keeps its marks, so the same texts serve the next channel.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbAssign.h"

#include <QHash>
#include <QPainter>

#include <vector>

#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

// The index is the parameter number, not the position in the table: 8 is followed by 11, and 17
// stands before 16. Code that walks the table must therefore pass row.index on, never the loop
// counter.
struct ParameterRow {
    unsigned int index;
    const char* address;
};

const ParameterRow kParameters[] = {
    {1, "#SEL_CH/DCAGroup:0/Assign:0"},
    {2, "#SEL_CH/DCAGroup:1/Assign:0"},
    {3, "#SEL_CH/DCAGroup:2/Assign:0"},
    {4, "#SEL_CH/DCAGroup:3/Assign:0"},
    {5, "#SEL_CH/DCAGroup:4/Assign:0"},
    {6, "#SEL_CH/DCAGroup:5/Assign:0"},
    {7, "#SEL_CH/DCAGroup:6/Assign:0"},
    {8, "#SEL_CH/DCAGroup:7/Assign:0"},
    {11, "#SEL_CH/MuteGroup:0/Assign:0"},
    {12, "#SEL_CH/MuteGroup:1/Assign:0"},
    {13, "#SEL_CH/MuteGroup:2/Assign:0"},
    {14, "#SEL_CH/MuteGroup:3/Assign:0"},
    {15, "/Setup/MuteSafe:0/#TARGET_CH/On:0"},
    {17, "/Setup/RecallSafe:0/ZQ:0/#TARGET_CH/Target:0"},
    {16, "/Setup/RecallSafe:0/ZQ:0/#TARGET_CH/SafeOn:0"},
    {18, "#SEL_CH/ToStereo:0/Assign:0"},
    {19, "#SEL_CH/ToMono:0/On:0"},
};

const unsigned int kDigitFont = 2;

// Relies on the order of the category constants: whatever lies between CHCAT_INPUT and
// CHCAT_FX_RTN counts as input side.
bool isInputSide(int category)
{
    return category >= TavrinChInfo::CHCAT_INPUT && category <= TavrinChInfo::CHCAT_FX_RTN;
}

void drawDigit(QPainter& painter, const QRect& rect, int digit, bool lit, const char* litColour)
{
    (void)UIWidgets::DrawHelper::drawText(painter, rect, QStringLiteral("%1").arg(digit), kDigitFont,
                                          QColor(QString::fromLatin1(lit ? litColour : "#484848")),
                                          Qt::Alignment(kCentred), -1, nullptr);
}

// The rows' addresses as texts, made once for all thumbnails: each binds
// them when made and again for its channel.
const QString* assignAddressTexts()
{
    // Built on the first call and not changed afterwards, so the returned pointer stays valid. The
    // texts keep the order of kParameters, and position i means the same row in both.
    static const std::vector<QString> texts = [] {
        std::vector<QString> made;
        for (const ParameterRow& row : kParameters) {
            made.push_back(QString::fromLatin1(row.address));
        }
        return made;
    }();
    return texts.data();
}

}  // namespace

Widget_ModuleThumbAssign::Widget_ModuleThumbAssign(QWidget* parent, bool withSafe)
    : Widget_AbstractModuleThumb(parent, 0), m_withSafe(withSafe)
{
    setObjectName(QStringLiteral("Assign"));
    // The safe row adds 20 pixels of height; its images are drawn from y 51.
    resize(97, withSafe ? 73 : 53);
    (void)setEnableCache(true);
    (void)setOpenViewName(QStringLiteral("View_SelChAssign"));
    const QString* texts = assignAddressTexts();
    for (size_t i = 0; i < sizeof(kParameters) / sizeof(kParameters[0]); ++i) {
        setParameterName(texts[i], kParameters[i].index, true);
    }
}

QString Widget_ModuleThumbAssign::targetNode(const TavrinChInfo& chInfo)
{
    // Spelled once per channel and console model (the extension channels'
    // numbers follow the model's input count).
    thread_local QHash<quint64, QString> spelled;
    return TavrinGUIHelper::spelledOnce(spelled, chInfo, &Widget_ModuleThumbAssign::spellTargetNode);
}

// Extension inputs continue the numbering of the normal ones: with 64 normal inputs, extension
// channel 2 becomes "InputChannel:66". Other categories give an empty text, which
// evaluateParameterAddress() takes as having no target.
QString Widget_ModuleThumbAssign::spellTargetNode(const TavrinChInfo& chInfo)
{
    const int id = chInfo.getId();
    switch (chInfo.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
        return QStringLiteral("InputChannel:%1").arg(id);
    case TavrinChInfo::CHCAT_INPUT_EXT:
        return QStringLiteral("InputChannel:%1").arg(id + TavrinChInfo::getInputChNum(false));
    case TavrinChInfo::CHCAT_ST_IN:
        return QStringLiteral("StInChannel:%1").arg(id);
    case TavrinChInfo::CHCAT_FX_RTN:
        return QStringLiteral("FxRtnChannel:%1").arg(id);
    default:
        return QString();
    }
}

// Returns false once the marks are replaced for a valid channel, and true while the channel is
// invalid or has no target node. The empty texts that setChInfo() assigns to other channel kinds
// contain no '#' and pass through unchanged.
bool Widget_ModuleThumbAssign::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    const TavrinChInfo& chInfo = ChInfo();
    // Both marks start with "#": an address without one is left as it is.
    if (!address.contains(QLatin1Char('#'))) {
        return !chInfo.isValid();
    }
    // Made before its channel is known: its rows bind nothing until
    // setChInfo, instead of a text with marks that the tree refuses.
    if (!chInfo.isValid()) {
        address.clear();
        return true;
    }
    (void)TavrinGUIHelper::replaceChannelMark(address, QLatin1String("#SEL_CH"), chInfo);
    // Only the mute safe and recall safe rows carry this mark; they lie under /Setup and name the
    // channel as a node inside the path.
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#TARGET_CH"))) {
        const QString node = targetNode(chInfo);
        if (node.isEmpty()) {
            return true;
        }
        (void)TavrinGUIHelper::replaceMark(address, QLatin1String("#TARGET_CH"), node);
    }
    return false;
}

unsigned int Widget_ModuleThumbAssign::setChInfo(const TavrinChInfo& chInfo)
{
    // The base class goes first because the rows assigned below are resolved against ChInfo(),
    // which must already be the new channel.
    const unsigned int result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    // Buses and DCAs have none of these rows: they bind nothing.
    const bool inputSide = isInputSide(chInfo.getCategory());
    const QString* texts = assignAddressTexts();
    const QString none = QStringLiteral("");
    for (size_t i = 0; i < sizeof(kParameters) / sizeof(kParameters[0]); ++i) {
        setParameterName(inputSide ? texts[i] : none, kParameters[i].index, false);
    }
    // The rows were just resolved for the channel; the widgets inside
    // follow it too.
    refreshChildAddresses(true);
    return result;
}

// Digits 1 and 2 show the channel's category: 1 for the range from CHCAT_INPUT to CHCAT_ST_IN, 2
// for CHCAT_FX_RTN. Digits 3 to 6 show the four mute group parameters, so digit 3 reads
// INDEX_MUTE_FIRST + 0 and digit 6 reads INDEX_MUTE_FIRST + 3. Other digits stay dark, and the
// range test comes first so that the subtraction cannot go negative.
bool Widget_ModuleThumbAssign::isMuteDigitLit(int digit) const
{
    const int category = ChInfo().getCategory();
    if (digit == 1) {
        return category >= TavrinChInfo::CHCAT_INPUT && category <= TavrinChInfo::CHCAT_ST_IN;
    }
    if (digit == 2) {
        return category == TavrinChInfo::CHCAT_FX_RTN;
    }
    return digit >= 3 && digit <= 6 && modelValueBool(INDEX_MUTE_FIRST + static_cast<unsigned int>(digit - 3));
}

// The partial flag counts only while safe is on; with safe off the off image is chosen whatever
// the target parameter says.
QString Widget_ModuleThumbAssign::recallSafeImageFor(bool safeOn, bool partial)
{
    if (!safeOn) {
        return QStringLiteral(":/ModuleThumb/Assign/assign_recallsafe_off");
    }
    return partial ? QStringLiteral(":/ModuleThumb/Assign/assign_recallsafe_on")
                   : QStringLiteral(":/ModuleThumb/Assign/assign_recallsafe_all_on");
}

QString Widget_ModuleThumbAssign::recallSafeImage() const
{
    return recallSafeImageFor(modelValueBool(INDEX_RECALL_SAFE), modelValueBool(INDEX_RECALL_TARGET));
}

unsigned int Widget_ModuleThumbAssign::paintBody(QPainter& painter) const
{
    // Other channel kinds have no parameters bound for these rows, so the rows are left out rather
    // than drawn as off.
    if (isInputSide(ChInfo().getCategory())) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(6, 5),
                                               modelValueBool(INDEX_STEREO)
                                                   ? QStringLiteral(":/ModuleThumb/Assign/assign_st_on")
                                                   : QStringLiteral(":/ModuleThumb/Assign/assign_st_off"));
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(49, 5),
                                               modelValueBool(INDEX_MONO)
                                                   ? QStringLiteral(":/ModuleThumb/Assign/assign_sub_on")
                                                   : QStringLiteral(":/ModuleThumb/Assign/assign_sub_off"));
        // DCA digits start at 1 and mute digits at j = 0, yet both formulas give the same columns:
        // k = 1 and j = 0 both start at x 12, and k = 8 starts at x 75.
        for (int k = 1; k <= 8; ++k) {
            drawDigit(painter, QRect(9 * k + 3, 22, 8, 15), k, modelValueBool(INDEX_DCA_FIRST + k - 1), "white");
        }
        for (int j = 0; j < 6; ++j) {
            drawDigit(painter, QRect(9 * j + 12, 35, 8, 15), j + 1, isMuteDigitLit(j + 1), "#c04e30");
        }
    }
    // This row depends on the constructor's flag alone and is drawn for any channel category.
    if (m_withSafe) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(6, 51), recallSafeImage());
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(49, 51),
                                               modelValueBool(INDEX_MUTE_SAFE)
                                                   ? QStringLiteral(":/ModuleThumb/Assign/assign_mutesafe_on")
                                                   : QStringLiteral(":/ModuleThumb/Assign/assign_mutesafe_off"));
    }
    return 0;
}

}  // namespace TAVRIN
