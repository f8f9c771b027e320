/*
 * Provides maintenance pages with a single INITIALIZE button that opens a confirmation view
 * instead of initialising anything directly. The base page builds the button, paints the
 * background and passes its kind string to the confirmation view, which is how the pages are told
 * apart. The slot page adds conditions of its own: the card decides the background and the
 * button's visibility, and a slot control thread must exist before the confirmation opens.
 */
#include "TavrinGUI/Diag/Widget_InitMemoryPage.h"

#include <QPainter>

#include "TMS/AbstractThread.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TMS/ThreadRepository.h"
#include "TavrinGUI/Diag/MaintenancePrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory ImF;

const UIWidgets::PAButtonData kImButton =
    maintenance::pushButton("INITIALIZE", 3, ":/Diag/mtc_bt_initmem", ":/Diag/mtc_bt_initmem_handled");
const ImF::WidgetData kImRows[] = {
    ImF::buttonRow("InitializeButton", 0, {245, 280, 162, 46}, nullptr, nullptr, C, &kImButton), ImF::endRow()};

}  // namespace

Widget_InitMemoryPage::Widget_InitMemoryPage(QWidget* parent, const char* objectName, const char* kind)
    : UIWidgets::PAWidget(parent), m_kind(kind)
{
    setObjectName(QString::fromLatin1(objectName));
    setGeometry(135, 0, 665, 480);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kImRows);
    m_button = findChild<UIWidgets::PAButton*>(QStringLiteral("InitializeButton"));
    if (m_button == nullptr) {
        J_DBGBRK();
        return;
    }
    connect(m_button.data(), &UIWidgets::PAButton::released, this, &Widget_InitMemoryPage::releaseButton);
}

Widget_InitMemoryPage::~Widget_InitMemoryPage() {}

unsigned Widget_InitMemoryPage::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    return UIWidgets::PAWidget::modelValueChanged(index, data);
}

void Widget_InitMemoryPage::releaseButton(UIWidgets::PAButton* button)
{
    // mayInitialize comes last on purpose of order: the slot page's version shows a warning when
    // it refuses, so it should run only for a real press with a GUI system present.
    if (button == nullptr || maintenance::findGUISystem() == nullptr || !mayInitialize()) {
        return;
    }
    QMap<QString, QVariant> args;
    args.insert(QStringLiteral("_InitMemoryType"), QString::fromLatin1(m_kind));
    (void)maintenance::openViewPosted("View_ConfirmInitializeMemory", args);
}

void Widget_InitMemoryPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(background()));
}

Widget_InitAllMemory::Widget_InitAllMemory(QWidget* parent)
    : Widget_InitMemoryPage(parent, "Widget_InitAllMemory", "AllMemory")
{
}

Widget_InitCurrentMemory::Widget_InitCurrentMemory(QWidget* parent)
    : Widget_InitMemoryPage(parent, "Widget_InitCurrentMemory", "CurrentMemory")
{
}

Widget_InitSlot::Widget_InitSlot(QWidget* parent) : Widget_InitMemoryPage(parent, "Widget_InitSlot", "Slot") {}

bool Widget_InitSlot::isCardPresent()
{
    const ISlotSetupUiInfo_HL12R* query = getSlotSetupUiInterface();
    if (query == nullptr) {
        return false;
    }
    JVariant state;
    if ((query->GetSlotSetupData(SLOT_TARGET_CONSOLE, SLOT_DATA_CARD_TYPE, state) & 0x7FFFFFFFu) != 0) {
        return false;
    }
    // Only card type 1 counts as present. An invalid value is treated like no card, as are a
    // missing interface and a failed query.
    return state.isValid() && state.toUInt32() == 1u;
}

bool Widget_InitSlot::hasSlotControl()
{
    TMS::AbstractThread* thread = TMS::getThreadByName("SlotControl");
    // Finding an entry under the name is not enough, since the entry itself can be a null thread.
    return thread != nullptr && !thread->isNull();
}

const char* Widget_InitSlot::background() const
{
    return isCardPresent() ? ":/Diag/mtc_initallHL12R_bg" : ":/Diag/mtc_initallHL12R_bg_nocard";
}

// A refusal is both logged and shown to the operator, so a press on the button is never silently
// ignored for lack of the thread. The check runs at each press, not once when the page is built.
bool Widget_InitSlot::mayInitialize() const
{
    if (hasSlotControl()) {
        return true;
    }
    J_DEVICELOG("[W] Widget_InitSlot - no slot control thread, the card is not initialised\n");
    (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    return false;
}

void Widget_InitSlot::showEvent(QShowEvent* event)
{
    Widget_InitMemoryPage::showEvent(event);
    // Visibility is settled each time the page is shown, so the button is hidden when no card is
    // found at that moment.
    if (UIWidgets::PAButton* button = initializeButton()) {
        button->setVisible(isCardPresent());
    }
}

}  // namespace TAVRIN
