/*
 * Shows where a channel's signal comes from, as an icon with a port text beneath. On each paint,
 * paintBody runs the icon step and then the text step, and both work out their answer from the
 * channel's category, its id and the bound source number. No result is kept in the widget, so
 * nothing here has to be refreshed when the channel changes. Categories other than input and
 * stereo input get neither icon nor text.
 */
#include "TavrinGUI/Main/Widget_ModuleThumbInputPatch.h"

#include <QPainter>
#include <QPixmap>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/View_SelChInput.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

// Sources from 2 upwards all count as slots; 0 and 1 mean different things for inputs and stereo
// inputs.
const unsigned int kSlot = 2;

bool isInput(int category)
{
    return category == TavrinChInfo::CHCAT_INPUT || category == TavrinChInfo::CHCAT_INPUT_EXT;
}

// A port index as the panel numbers it; no port, no text.
QString portNumber(int port)
{
    // Port 0 reads "1"; a negative port gives an empty text.
    return port >= 0 ? QString::number(port + 1) : QString();
}

QString side(int id)
{
    return (id % 2) != 0 ? QStringLiteral("R") : QStringLiteral("L");
}

}  // namespace

// The order must match the ICON_ values, because iconIndex() returns an index into this table.
const char* const Widget_ModuleThumbInputPatch::kIcons[5] = {":/ChView/ChView_icon_input", ":/ChView/ChView_icon_host",
                                                             ":/ChView/ChView_icon_RTA", ":/ChView/ChView_icon_USBiPad",
                                                             ":/ChView/ChView_icon_slot"};

Widget_ModuleThumbInputPatch::Widget_ModuleThumbInputPatch(QWidget* parent) : Widget_AbstractModuleThumb(parent, 0)
{
    setObjectName(QStringLiteral("Input"));
    resize(97, 80);
    setParameterName(QStringLiteral("#SEL_CH/Patch:0/Select:0"), INDEX_PATCH, true);
    UIWidgets::StyleCollection& styles = UIWidgets::StyleCollection::getInstance();
    for (const char* icon : kIcons) {
        (void)styles.addImage(QString::fromLatin1(icon), true);
    }
}

unsigned int Widget_ModuleThumbInputPatch::getCurSelPatch() const
{
    // Without model data the source counts as 0, so an unbound thumb looks like one set to the
    // first source.
    return modelData(INDEX_PATCH) != nullptr ? modelValueUInt(INDEX_PATCH) : 0;
}

int Widget_ModuleThumbInputPatch::iconIndex() const
{
    const int category = ChInfo().getCategory();
    const unsigned int source = getCurSelPatch();
    if (isInput(category)) {
        return source == 0 ? ICON_INPUT : source == 1 ? ICON_HOST : ICON_SLOT;
    }
    if (category == TavrinChInfo::CHCAT_ST_IN) {
        if (source == 0) {
            return ICON_RTA;
        }
        // Source 1 depends on the id: stereo inputs 0 and 1 get the USB/iPad icon, 2 and above the
        // host icon. portText() splits at the same id and must stay in step.
        return source >= kSlot ? ICON_SLOT : ChInfo().getId() > 1 ? ICON_HOST : ICON_USB_IPAD;
    }
    return -1;
}

QString Widget_ModuleThumbInputPatch::portText() const
{
    const int category = ChInfo().getCategory();
    const int id = ChInfo().getId();
    const unsigned int source = getCurSelPatch();
    // Slots must be sorted out first, as the branches below take any source other than 0 for USB
    // or playback.
    if (source >= kSlot && (isInput(category) || category == TavrinChInfo::CHCAT_ST_IN)) {
        return portNumber(View_SelChInput::getSlotPortId(category, id));
    }
    if (isInput(category)) {
        return portNumber(source == 0 ? View_SelChInput::getInputPortId(category, id)
                                      : View_SelChInput::getUSBPortId(category, id));
    }
    if (category != TavrinChInfo::CHCAT_ST_IN || id < 0) {
        return QString();
    }
    if (source == 0) {
        if (TavrinProductInfo::getInstance().productType() == TavrinProductInfo::PRODUCT_ZQRACK) {
            return QStringLiteral("ST IN ") + side(id);
        }
        // Two ids make one stereo input: id 0 gives "1L", id 3 gives "2R".
        return QString::number(id / 2 + 1) + side(id);
    }
    return id > 1 ? portNumber(View_SelChInput::getUSBPortId(category, id)) : QStringLiteral("Playback ") + side(id);
}

unsigned int Widget_ModuleThumbInputPatch::drawSelectPatchIcon(QPainter& painter) const
{
    const int icon = iconIndex();
    if (icon < 0) {
        // paintBody ignores this result, so the text step still runs without an icon.
        return kFail;
    }
    QPixmap buffer;
    const QPixmap& image = UIWidgets::StyleCollection::getInstance().getImage(buffer, QString::fromLatin1(kIcons[icon]));
    if (!image.isNull()) {
        const QRect viewport = painter.viewport();
        // Centred across, flush with the top: in a viewport 97 wide the centre is 48, so an image
        // 41 wide, with its centre at 20, starts at 28.
        painter.drawPixmap(viewport.center().x() - image.rect().center().x(), viewport.top(), image);
    }
    return 0;
}

unsigned int Widget_ModuleThumbInputPatch::drawPortNumber(QPainter& painter) const
{
    const QRect viewport = painter.viewport();
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, viewport.top() + 59, viewport.width(), 20), portText(), 10,
                                          Qt::white, Qt::AlignCenter, -1, nullptr);
    return 0;
}

unsigned int Widget_ModuleThumbInputPatch::paintBody(QPainter& painter) const
{
    painter.save();
    (void)drawSelectPatchIcon(painter);
    (void)drawPortNumber(painter);
    painter.restore();
    return 0;
}

}  // namespace TAVRIN
