/*
 * Runs the diagnostic view that switches between seven maintenance pages. The constructor builds
 * the navigation column from static row tables, creates the pages hidden and binds two model
 * parameters: 1 is the selected page, 2 the fader calibration progress. A change of parameter 1
 * goes through modelValueChanged to showHidePageWidget, which shows the new page and then settles
 * the one being left, known from m_currentPage. A change of parameter 2 locks or frees the page
 * buttons. Opening takes a restore point of the channel colours; closing restores them and sends
 * the fader page the exit progress.
 */
#include "TavrinGUI/Diag/View_Maintenance.h"

#include <new>

#include <QCoreApplication>
#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinFactoryPresetOperator.h"
#include "TavrinGUI/Diag/FaderCalibProgress.h"
#include "TavrinGUI/Diag/MaintenancePrivate.h"
#include "TavrinGUI/Diag/Widget_ChColorCalibration.h"
#include "TavrinGUI/Diag/Widget_FaderCalibration.h"
#include "TavrinGUI/Diag/Widget_InitMemoryPage.h"
#include "TavrinGUI/Diag/Widget_PortTrim.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory MvF;

// The page buttons and the view's parameter 1 share this address, so the lit button and the shown
// page follow one value.
constexpr const char* kMvPage = "/ConsoleStatus/GUI:0/View_Maintenance:0/Tab:0/Page:0";
// Page buttons carry tags 1 to 7, the page number plus one, which makes 8 the first free tag. The
// loops over the column treat a lower tag as a page button.
const unsigned int kMvExitTag = 8;

// Lists two looks for a button: gray for the value -1 and white for its own page number.
#define MV_PAGE_BUTTON(page, caption)                                                                    \
    UIWidgets::PAButtonData                                                                              \
    {                                                                                                    \
        UIWidgets::PAButton::Radio, true, caption, kCentred, 2,                                          \
            {{JVariant(-1), 10, "gray", nullptr, nullptr, 1, "transparent", "transparent"},              \
             {JVariant(page), 10, "white", nullptr, nullptr, 1, "transparent", "transparent"}},          \
            0                                                                                            \
    }
// Indexed by page number, so the order has to follow the Page enum; mvPageRow picks an entry by
// the same number that sets its tag and position.
const UIWidgets::PAButtonData kMvButtons[View_Maintenance::PAGE_NUM] = {
    MV_PAGE_BUTTON(0, "Initialize\nAll Memory"),   MV_PAGE_BUTTON(1, "Initialize\nCurrent Memory"),
    MV_PAGE_BUTTON(2, "Initialize\nHL12-R"),       MV_PAGE_BUTTON(3, "Input Port\nTrim"),
    MV_PAGE_BUTTON(4, "Output Port\nTrim"),        MV_PAGE_BUTTON(5, "Fader\nCalibration"),
    MV_PAGE_BUTTON(6, "Channel Color\nCalibration")};
#undef MV_PAGE_BUTTON
const UIWidgets::PAButtonData kMvExit = {
    UIWidgets::PAButton::Push,
    false,
    "Exit",
    kCentred,
    1,
    {{JVariant(0), 10, "gray", nullptr, nullptr, 1, "transparent", "transparent"}, {}},
    0};

// Places the button of a page: page 5 gets tag 6 and y 300. The height of 59 in a pitch of 60
// leaves a one-pixel gap, and page 6 ends just above "Exit" at y 420.
MvF::WidgetData mvPageRow(unsigned int page)
{
    return MvF::buttonRow(nullptr, page + 1, {0, static_cast<int32_t>(60 * page), 135, 59}, kMvPage, nullptr, C,
                          &kMvButtons[page]);
}
const MvF::WidgetData kMvNavigationRows[] = {
    mvPageRow(0), mvPageRow(1), mvPageRow(2), mvPageRow(3), mvPageRow(4), mvPageRow(5), mvPageRow(6),
    MvF::buttonRow(nullptr, kMvExitTag, {0, 420, 135, 59}, nullptr, nullptr, C, &kMvExit), MvF::endRow()};
const UIWidgets::PAImageStateData kMvNavigationLook = {JVariant(0), 1, "black"};
// navigation() finds the column by the name "Navigation". With another name here the constructor
// would return before it builds a page.
const MvF::WidgetData kMvRows[] = {
    MvF::baseRow("Navigation", 0, {0, 0, 135, 480}, C | MvF::ROW_OPAQUE, &kMvNavigationLook, kMvNavigationRows),
    MvF::endRow()};

}  // namespace

View_Maintenance::View_Maintenance(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent), m_productType(TavrinProductInfo::PRODUCT_ZQ8), m_currentPage(0)
{
    setObjectName(QStringLiteral("View_Maintenance"));
    setFixedSize(getGUISystem().viewLayer(viewInfo().getLayerName()).rect().size());
    m_productType = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT);
    setParameterName(QString::fromLatin1(kMvPage), 1, true);
    setParameterName(QString::fromLatin1(fadercalib::kProgressAddress), 2, true);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kMvRows);
    UIWidgets::PAWidget* nav = navigation();
    // Returning here leaves the page pointers null, which is why the later methods test them
    // before use.
    if (nav == nullptr) {
        J_DBGBRK();
        return;
    }
    connect(nav, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_Maintenance::paintNavigation);
    const bool rack = m_productType == TavrinProductInfo::PRODUCT_ZQRACK;
    for (QObject* child : nav->children()) {
        UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(child);
        // Skips children that are not buttons of this column; the valid tags run from 1 to 8.
        if (button == nullptr || button->tag() < 1 || button->tag() > kMvExitTag) {
            continue;
        }
        // The rack has no motor faders and no channel colour LEDs.
        if (rack && (button->tag() == 6 || button->tag() == 7)) {
            button->hide();
            continue;
        }
        // The page buttons are connected too, but releaseButton acts on "Exit" alone. Page changes
        // arrive through parameter 1 instead.
        connect(button, &UIWidgets::PAButton::released, this, &View_Maintenance::releaseButton);
    }
    // Pairs a page's object name with a function that creates it and stores it in its own member,
    // so that one loop can name and hide pages of different classes.
    struct PageMaker {
        const char* name;
        UIWidgets::PAWidget* (*make)(View_Maintenance& view, TavrinProductInfo::ProductType type);
    };
    // Listed in Page order. The pages are built for the rack as well, where only the buttons of
    // two of them are hidden.
    static const PageMaker kMakers[PAGE_NUM] = {
        {"InitAllMemory",
         [](View_Maintenance& v, TavrinProductInfo::ProductType) -> UIWidgets::PAWidget* {
             return v.m_initAllMemory = new (std::nothrow) Widget_InitAllMemory(&v);
         }},
        {"InitCurrentMemory",
         [](View_Maintenance& v, TavrinProductInfo::ProductType) -> UIWidgets::PAWidget* {
             return v.m_initCurrentMemory = new (std::nothrow) Widget_InitCurrentMemory(&v);
         }},
        {"InitSlot",
         [](View_Maintenance& v, TavrinProductInfo::ProductType) -> UIWidgets::PAWidget* {
             return v.m_initSlot = new (std::nothrow) Widget_InitSlot(&v);
         }},
        {"InputPortTrim",
         [](View_Maintenance& v, TavrinProductInfo::ProductType t) -> UIWidgets::PAWidget* {
             return v.m_inputPortTrim = new (std::nothrow) Widget_PortTrim(&v, t, QStringLiteral("Input"));
         }},
        {"OutputPortTrim",
         [](View_Maintenance& v, TavrinProductInfo::ProductType t) -> UIWidgets::PAWidget* {
             return v.m_outputPortTrim = new (std::nothrow) Widget_PortTrim(&v, t, QStringLiteral("Output"));
         }},
        {"FaderCalibration",
         [](View_Maintenance& v, TavrinProductInfo::ProductType t) -> UIWidgets::PAWidget* {
             return v.m_faderCalibration = new (std::nothrow) Widget_FaderCalibration(&v, t);
         }},
        {"ChColorCalibration",
         [](View_Maintenance& v, TavrinProductInfo::ProductType t) -> UIWidgets::PAWidget* {
             return v.m_chColorCalibration = new (std::nothrow) Widget_ChColorCalibration(&v, t);
         }}};
    for (const PageMaker& maker : kMakers) {
        UIWidgets::PAWidget* page = maker.make(*this, m_productType);
        // The first failed allocation ends the loop, so this page and the ones after it stay null
        // while the earlier ones remain usable.
        if (page == nullptr) {
            J_DBGBRK();
            return;
        }
        page->setObjectName(QString::fromLatin1(maker.name));
        page->hide();
    }
}

View_Maintenance::~View_Maintenance() {}

UIWidgets::PAWidget* View_Maintenance::navigation() const
{
    return findChild<UIWidgets::PAWidget*>(QStringLiteral("Navigation"));
}

// Gives null for a number outside the enum as well as for a page that is not there, so callers
// need a single test.
UIWidgets::PAWidget* View_Maintenance::pageWidget(unsigned int page) const
{
    switch (page) {
    case PAGE_INIT_ALL_MEMORY:
        return m_initAllMemory;
    case PAGE_INIT_CURRENT_MEMORY:
        return m_initCurrentMemory;
    case PAGE_INIT_SLOT:
        return m_initSlot;
    case PAGE_INPUT_PORT_TRIM:
        return m_inputPortTrim;
    case PAGE_OUTPUT_PORT_TRIM:
        return m_outputPortTrim;
    case PAGE_FADER_CALIBRATION:
        return m_faderCalibration;
    case PAGE_CH_COLOR_CALIBRATION:
        return m_chColorCalibration;
    default:
        return nullptr;
    }
}

// Shows one page and hides the rest. With opening set it stops after taking the colour restore
// point, since no page is being left; otherwise it also runs the leaving step of m_currentPage. A
// page number of 7 or more returns kFail and changes nothing.
unsigned int View_Maintenance::showHidePageWidget(unsigned int page, bool opening)
{
    if (page >= PAGE_NUM) {
        return kFail;
    }
    for (unsigned int other = 0; other < PAGE_NUM; ++other) {
        UIWidgets::PAWidget* widget = pageWidget(other);
        if (widget != nullptr && other != page) {
            widget->hide();
        }
    }
    // These two pages are shown through their own methods because they have to prepare state
    // first: the fader page its progress, the colour page its restore point.
    if (page == PAGE_FADER_CALIBRATION) {
        if (m_faderCalibration != nullptr) {
            (void)m_faderCalibration->showAndSetProgress(true);
        }
    } else if (page == PAGE_CH_COLOR_CALIBRATION) {
        if (m_chColorCalibration != nullptr) {
            (void)m_chColorCalibration->showAndBackupData(true);
        }
    } else if (UIWidgets::PAWidget* widget = pageWidget(page)) {
        widget->show();
    }
    if (opening) {
        // Taken whichever page the view opens on, because eventClose calls restoreData even if the
        // colour page was never visited.
        if (m_chColorCalibration != nullptr) {
            (void)m_chColorCalibration->backupAllChColorCalibData();
        }
        return 0;
    }
    // The leaving step depends on the old page. Going from page 3 to page 4 stores the system
    // memories under "InputPortTrim"; going from page 6 to page 0 puts back colours that were not
    // applied.
    if (m_currentPage != page) {
        switch (m_currentPage) {
        case PAGE_INPUT_PORT_TRIM:
            (void)TavrinFactoryPresetOperator::backupSystemMemories("InputPortTrim");
            break;
        case PAGE_OUTPUT_PORT_TRIM:
            (void)TavrinFactoryPresetOperator::backupSystemMemories("OutputPortTrim");
            break;
        case PAGE_FADER_CALIBRATION:
            if (m_faderCalibration != nullptr) {
                (void)m_faderCalibration->setFaderCalibProgress(fadercalib::PROGRESS_EXIT);
            }
            break;
        case PAGE_CH_COLOR_CALIBRATION:
            if (m_chColorCalibration != nullptr) {
                (void)m_chColorCalibration->restoreData();
            }
            break;
        default:
            if (m_currentPage >= PAGE_NUM) {
                return kFail;
            }
            break;
        }
    }
    // Set last, because the switch above still needs the number of the page being left.
    m_currentPage = page;
    return 0;
}

// Sets m_currentPage from the model before the first showHidePageWidget call, as that call does
// not record the page when opening. Without model data for parameter 1 the view opens with its
// pages hidden or as they were.
jerr_t View_Maintenance::eventOpen(const QRect& rect, const QMap<QString, QVariant>& args)
{
    const jerr_t result = UIWidgets::View::eventOpen(rect, args);
    setGeometry(rect);
    if (modelData(1) == nullptr) {
        return result;
    }
    m_currentPage = modelValueUInt(1);
    (void)showHidePageWidget(m_currentPage, true);
    return result;
}

// The indices are those given to setParameterName in the constructor: 1 selects the page, 2 drives
// the navigation lock. The base class sees the change first and its result is returned.
unsigned View_Maintenance::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = UIWidgets::View::modelValueChanged(index, data);
    if (index == 1) {
        (void)showHidePageWidget(data.value(false, nullptr, nullptr).toUInt32(), false);
    } else if (index == 2) {
        (void)setDisableNavigationButton(data.value(false, nullptr, nullptr).toUInt32());
    }
    return result;
}

// Called on each change of parameter 2, so the lock is lifted as soon as isRunning no longer holds
// for the new progress.
unsigned int View_Maintenance::setDisableNavigationButton(unsigned int progress)
{
    UIWidgets::PAWidget* nav = navigation();
    if (nav == nullptr) {
        return kFail;
    }
    // "Exit" stays: a calibration the panel never finishes must not keep the
    // operator in the view (closing leaves the calibration).
    const bool locked = fadercalib::isRunning(progress);
    for (QObject* child : nav->children()) {
        UIWidgets::PAWidget* widget = qobject_cast<UIWidgets::PAWidget*>(child);
        if (widget != nullptr && widget->tag() >= 1 && widget->tag() < kMvExitTag) {
            widget->setEnabled(!locked);
        } else if (widget != nullptr && widget->tag() == kMvExitTag) {
            widget->setEnabled(true);
        }
    }
    return 0;
}

// Turns the "BackupFaderCalib" notification into the applied progress on parameter 2, but only
// while the fader page is selected; on another page the event goes no further than the base class.
jerr_t View_Maintenance::eventNotification(const QMap<QString, QVariant>& args)
{
    const jerr_t result = UIWidgets::View::eventNotification(args);
    if (modelData(1) == nullptr) {
        return result;
    }
    if (modelValueUInt(1) == PAGE_FADER_CALIBRATION &&
        args.value(QStringLiteral("_View_Event")).toString() == QLatin1String("BackupFaderCalib")) {
        JVariant applied;
        applied.setUInt32(fadercalib::PROGRESS_APPLIED);
        (void)setModelValue(applied, 2);
    }
    return result;
}

// Passes an encoder event of category 12 on to the page that uses the knobs. The return value is
// true in every case, even when no page took the event.
bool View_Maintenance::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr || event->panelId().category() != 12) {
        return true;
    }
    for (UIWidgets::PAWidget* page : {static_cast<UIWidgets::PAWidget*>(m_inputPortTrim.data()),
                                      static_cast<UIWidgets::PAWidget*>(m_outputPortTrim.data()),
                                      static_cast<UIWidgets::PAWidget*>(m_chColorCalibration.data())}) {
        // showHidePageWidget keeps at most one page showing, so the search can stop at the first
        // visible one.
        if (page != nullptr && page->isVisible()) {
            (void)QCoreApplication::sendEvent(page, event);
            break;
        }
    }
    return true;
}

// Closes the layer on "Exit" and ignores the page buttons, which are connected to the same slot.
void View_Maintenance::releaseButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr || pButton->tag() != kMvExitTag) {
        return;
    }
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerDiag"), QString(), true);
}

// Draws the column's background first and the focus picture over it, so the highlight comes from
// the model value and not from a button's state.
void View_Maintenance::paintNavigation(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::black);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Diag/mtc_nv_bg"));
    if (modelData(1) == nullptr) {
        return;
    }
    const unsigned int page = modelValueUInt(1);
    // Value 7 is one past the last page and stands at the "Exit" row, drawn at 421 and not at 60 *
    // 7 = 420. Page 2 is drawn at 120, and a larger value gets no highlight.
    if (page <= 7) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, page == 7 ? 421 : static_cast<int>(60 * page)),
                                              QStringLiteral(":/Diag/mtc_nv_focus"));
    }
}

// Ends whatever is still open, whichever page is showing. If the colour restore point was already
// used up on leaving that page, restoreData writes no colour back and only sets the panel mode.
jerr_t View_Maintenance::eventClose()
{
    const jerr_t result = UIWidgets::View::eventClose();
    if (m_chColorCalibration != nullptr) {
        (void)m_chColorCalibration->restoreData();
    }
    if (m_faderCalibration != nullptr) {
        (void)m_faderCalibration->setFaderCalibProgress(fadercalib::PROGRESS_EXIT);
    }
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    // The run mode is put back to 0 and flushed only if the thread was found and is not a null
    // object.
    if (bridge != nullptr && !bridge->isNull()) {
        (void)bridge->setSysParam("RunMode", 0, JVariant(0u));
        (void)bridge->flushSysParam();
    }
    return result;
}

}  // namespace TAVRIN
