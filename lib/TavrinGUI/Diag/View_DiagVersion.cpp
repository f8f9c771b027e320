// The start page's version lines and the painting the self-diagnosis view
// does itself.
#include "TavrinGUI/Diag/View_Diag.h"

#include <cstdio>

#include <QPainter>
#include <QStringList>

#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Diag/DiagVersionText.h"
#include "TavrinGUI/TavrinDanteVersionText.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "ossupport/Network/NetworkInterface.h"

namespace TAVRIN {

namespace {

// In these tables the position is the selection index and the value is the button's tag. A change
// in length has to be repeated in getSelButtonNum(), which holds the counts separately.
const unsigned int kConsoleStartOrder[11] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 8};
const unsigned int kRackStartOrder[7] = {1, 2, 5, 6, 7, 11, 8};
// After the first six entries, category boxes from tag 51 alternate with buttons from tag 21, so
// box 51 + i sits at index 6 + 2 * i: box 53 is at index 10.
const unsigned int kMainOrder[36] = {2,  3,  5,  4,  7,  6,  51, 21, 52, 22, 53, 23, 54, 24, 55, 25, 56, 26,
                                     57, 27, 58, 28, 59, 29, 60, 30, 61, 31, 62, 32, 63, 33, 64, 34, 65, 35};
const unsigned int kSubOrder[12] = {2, 1, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
const unsigned int kMeasureOrder[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const unsigned int kFaderIQCOrder[12] = {1, 5, 6, 7, 8, 9, 10, 11, 12, 2, 3, 4};
const unsigned int kFaderCalibOrder[3] = {1, 2, 3};

// Empty parts keep their separators, so "a", "", "b", "" gives "a", two spaces, "b" and one
// trailing space.
QString joined(const std::string (&parts)[4])
{
    QStringList texts;
    for (const std::string& part : parts) {
        texts << QString::fromStdString(part);
    }
    return texts.join(QLatin1Char(' '));
}

}  // namespace

QString diagversion::danteText(const ISlotSetupUiInfo_HL12R* info)
{
    return danteVersionLine(info);
}

// Compares the first three bytes of mac with a comma-separated list of hexadecimal prefixes
// written with colons. Spaces around a prefix are allowed, and one without exactly three parts is
// ignored. An empty list matches nothing. The caller must supply at least three bytes.
bool diagversion::isMakerMac(const unsigned char* mac, const std::string& prefixes)
{
    for (const QString& prefix : QString::fromStdString(prefixes).split(QLatin1Char(','), QString::SkipEmptyParts)) {
        const QStringList bytes = prefix.trimmed().split(QLatin1Char(':'));
        if (bytes.size() != 3) {
            continue;
        }
        bool same = true;
        for (int i = 0; i < 3 && same; ++i) {
            bool ok = false;
            const unsigned int value = bytes[i].toUInt(&ok, 16);
            // A part that is not hexadecimal counts as a mismatch; "1F" is read as 31 and compared
            // with the byte at the same position.
            same = ok && value <= 0xFF && value == mac[i];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

QString View_Diag::getDanteVersion() const
{
    return diagversion::danteText(getSlotSetupUiInterface());
}

// Shows the dashes both when the address cannot be read and when its prefix is not in the list, so
// the two cases look the same on the page.
QString diagversion::macText(const std::string& interfaceName, const std::string& prefixes)
{
    unsigned char mac[6] = {};
    if (OSSUPPORT::GetMacAddress(interfaceName.c_str(), mac, 6) != 0 || !isMakerMac(mac, prefixes)) {
        return QStringLiteral("--:--:--:--:--:--");
    }
    char text[30];
    // Six two-digit bytes and five colons make 17 characters plus the terminator, which fits the
    // 30-byte buffer.
    std::snprintf(text, sizeof(text), "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return QLatin1String(text);
}

// Only the address is shown; the DHCP flag, mask and gateway are there because the call fills them
// too. Its return code is ignored, so the text is whatever the address object then holds.
QString diagversion::ipText(const std::string& interfaceName)
{
    bool dhcp = false;
    OSSUPPORT::IPv4Address address;
    OSSUPPORT::IPv4Address mask;
    OSSUPPORT::IPv4Address gateway;
    (void)OSSUPPORT::GetIPSettings(interfaceName.c_str(), dhcp, address, mask, gateway, false);
    return QString::fromStdString(address.get());
}

QString View_Diag::getMACAddress()
{
    TavrinProductInfo& info = TavrinProductInfo::getInstance();
    return diagversion::macText(info.etherPort(), info.makerMacPrefixes());
}

QString View_Diag::getIPAddress()
{
    return diagversion::ipText(TavrinProductInfo::getInstance().etherPort());
}

// Differs from updateVersionLabelRack() only in the version kind compared for the PNC line: 12
// here, 13 there.
unsigned int View_Diag::updateVersionLabel()
{
    return refreshVersionLines(12);
}

unsigned int View_Diag::updateVersionLabelRack()
{
    return refreshVersionLines(13);
}

// Calls getProductInfo() before reading m_productInfo, then builds all texts and colours, and
// finally hands them to the labels by tag. MAC, IP and Dante details are fetched even if their
// labels do not exist.
unsigned int View_Diag::refreshVersionLines(unsigned int pncKind)
{
    (void)getProductInfo();
    TavrinProductInfo& info = TavrinProductInfo::getInstance();
    auto kind = [&info](unsigned int k) { return info.version(static_cast<VersionKind>(k)); };
    bool pnfdMatches = true;
    for (unsigned int k = 8; k <= 11; ++k) {
        // A version of 0 is left out of the comparison. With kinds 8 to 11 at 0, 5, 5, 0 and kind
        // 21 at 5 the line stays white; a single 4 among them turns it red.
        pnfdMatches = pnfdMatches && (kind(k) == 0 || kind(k) == kind(21));
    }
    // Pairs a label's tag with its content, so the loop below finds labels by tag and the order of
    // the table has no effect on where a text appears.
    struct Line {
        unsigned int tag;
        QString text;
        int colour;  // -1 keep, 0 white, 1 red
    };
    const Line lines[] = {
        {12, QString::fromStdString(m_productInfo.bootVersion), -1},
        {13, QString::fromStdString(m_productInfo.kernelVersion), -1},
        {14, QString::fromStdString(m_productInfo.mainVersion), -1},
        {15, QString::fromStdString(m_productInfo.sheetVersion) + QStringLiteral(" hex"), -1},
        {16, QString::fromStdString(m_productInfo.picVersion), kind(18) == kind(22) ? 0 : 1},
        {17, QString::fromStdString(m_productInfo.pncVersion), kind(pncKind) == kind(21) ? 0 : 1},
        {18, joined(m_productInfo.pnfdVersion), pnfdMatches ? 0 : 1},
        {19, joined(m_productInfo.haVersion), -1},
        {20, getMACAddress(), -1},
        {21, getIPAddress(), -1},
        {23, QString::fromStdString(info.productName(TavrinProductInfo::GET_STORED)), -1},
        {22, getDanteVersion(), -1},
    };
    unsigned int result = 0;
    for (const Line& line : lines) {
        UIWidgets::PALabel* label = childOf<UIWidgets::PALabel>(m_pBaseStart, line.tag);
        if (label == nullptr) {
            // A missing label makes the whole call return an error, but the remaining lines are
            // still updated.
            result = 0x80000000u;
            continue;
        }
        if (line.colour >= 0) {
            // Both colours are set explicitly, so a line that was red turns white again once the
            // versions agree.
            label->setTitleColor(line.colour == 0 ? QColor(Qt::white) : QColor(Qt::red));
        }
        label->setTitle(line.text);
        label->update();
    }
    return result;
}

// The counts are indexed by ViewMode and equal the lengths of the order tables. The start page has
// 7 buttons when isDOVavu() holds for the product type and 11 otherwise.
unsigned int View_Diag::getSelButtonNum(ViewMode mode) const
{
    static const unsigned int kCounts[6] = {11, 36, 12, 11, 12, 3};
    if (isInvalidViewMode(mode)) {
        return 0;
    }
    return mode == VIEW_MODE_START && DiagData::isDOVavu(m_productInfo.productType) ? 7 : kCounts[mode];
}

UIWidgets::PAButton* View_Diag::getSelButton(unsigned int index, ViewMode mode) const
{
    if (isInvalidViewMode(mode) || index >= getSelButtonNum(mode)) {
        return nullptr;
    }
    // The entries must follow the ViewMode order, as in kCounts. The index was checked against the
    // count for the same mode and product type, which keeps the access below inside the chosen
    // table.
    const unsigned int* orders[6] = {DiagData::isDOVavu(m_productInfo.productType) ? kRackStartOrder
                                                                                   : kConsoleStartOrder,
                                     kMainOrder, kSubOrder, kMeasureOrder, kFaderIQCOrder, kFaderCalibOrder};
    return childOf<UIWidgets::PAButton>(page(mode), orders[mode][index]);
}

void View_Diag::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

// Draws on the page rather than on the button, and only if the given base is the page of the
// current mode, so other pages show no frame.
void View_Diag::paintSelectionFrame(UIWidgets::PAWidget& base)
{
    if (isInvalidViewMode(m_viewMode) || &base != page(m_viewMode)) {
        return;
    }
    UIWidgets::PAButton* selected = getSelButton(m_selButton[m_viewMode], m_viewMode);
    if (selected == nullptr) {
        return;
    }
    QPainter painter(&base);
    painter.setPen(QPen(Qt::magenta, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // geometry() is relative to the button's parent, so the frame lands correctly only when the
    // button is a direct child of the page. A button at 10, 20 sized 40 by 16 gets a rectangle at
    // 9, 19 sized 42 by 18.
    const QRect r = selected->geometry();
    painter.drawRect(QRect(r.x() - 1, r.y() - 1, r.width() + 2, r.height() + 2));
}

void View_Diag::paintAllBase(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (qobject_cast<UIWidgets::PABase*>(&widget) == nullptr) {
        returnConsumed = false;
        return;
    }
    {
        // The inner block ends this painter before paintSelectionFrame() opens its own on the same
        // widget, since Qt allows one active painter per paint device.
        QPainter painter(&widget);
        painter.fillRect(widget.rect(), Qt::black);
    }
    paintSelectionFrame(widget);
}

// Paints the stop or play button from the transport value in its model data. Without a button,
// without data or with another tag, it sets returnConsumed to false and paints nothing; otherwise
// the caller's value stands.
void View_Diag::paintTransportButton(UIWidgets::PAWidget& widget, bool& returnConsumed, unsigned int stopTag,
                                     unsigned int playTag)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    ModelFramework::IModelData* data = button != nullptr ? button->modelData(0) : nullptr;
    if (data == nullptr) {
        returnConsumed = false;
        return;
    }
    const unsigned int transport = data->value(false, nullptr, nullptr).toUInt32();
    QString text;
    bool lit = false;
    if (button->tag() == stopTag) {
        text = QStringLiteral("STOP\nUDK[D]");
        lit = transport == 0;
    } else if (button->tag() == playTag) {
        // Value 1 offers PAUSE and value 2 offers PLAY again, with the button lit in both cases.
        // Value 0 lights the stop button instead.
        text = transport == 1 ? QStringLiteral("PAUSE\nUDK[E]") : QStringLiteral("PLAY\nUDK[E]");
        lit = transport == 1 || transport == 2;
    } else {
        returnConsumed = false;
        return;
    }
    QPainter painter(button);
    painter.fillRect(button->rect(), lit ? QColor(Qt::white) : QColor(Qt::darkGray));
    (void)UIWidgets::DrawHelper::drawText(painter, button->rect(), text, 8, lit ? QColor(Qt::black) : QColor(Qt::white),
                                          0x84, -1, nullptr);
}

void View_Diag::paintBaseMainButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    // The stop tag comes before the play tag in the argument list; swapping them would exchange
    // the texts and the lit states.
    paintTransportButton(widget, returnConsumed, 7, 6);
}

void View_Diag::paintBaseSubButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    paintTransportButton(widget, returnConsumed, 2, 1);
}

void View_Diag::paintBaseSubItemButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    DiagData::DiagCategory category = DiagData::DIAG_CATEGORY_VERSION;
    if (button == nullptr || getModelCurrentCategory(category) != 0 || DiagData::getDiagSubCmdData(category) == nullptr) {
        returnConsumed = false;
        return;
    }
    // Tags count up from 21, so tag 23 is row 2. The index is unsigned, so a tag below 21 wraps to
    // a very large number and fails the row check, leaving the button without text.
    const unsigned int index = button->tag() - 21;
    const DiagData::DiagSubCommand* rows = DiagData::getDiagSubCmdData(category);
    const QString text = index < DiagData::getDiagSubCmdNum(category) && rows[index].title != nullptr
                             ? QString::fromLatin1(rows[index].title)
                             : QString();
    QPainter painter(button);
    painter.fillRect(button->rect(), Qt::darkGray);
    (void)UIWidgets::DrawHelper::drawText(painter, button->rect(), text, 8, Qt::white, 0x84, -1, nullptr);
}

}  // namespace TAVRIN
