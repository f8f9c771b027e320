/*
 * Builds the self-diagnosis view: a title bar, six pages of which one shows at a time, and five
 * pop-ups. The product type is read first because it picks both the layout and the DiagData
 * tables; the widgets are then created, and each page is found by name and its buttons are
 * connected by tag. After that the view mode, test type and category decide which page shows and
 * which of its rows can be used. Opening the view refreshes the version texts and starts its two
 * timers.
 */
#include "TavrinGUI/Diag/View_Diag.h"

#include <new>

#include <QTextBrowser>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Diag/View_DiagLayout.h"
#include "TavrinGUI/Diag/Widget_DiagPopupConfirm.h"
#include "TavrinGUI/Diag/Widget_DiagPopupJudgment.h"
#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/GUIClock.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

const char* const View_Diag::kTransport = "/Diagnostics/Control:0/Transport:0";
// The same address as fadercalib::kProgressAddress; the two must stay equal, as the calibration
// pages and the panel share this parameter.
const char* const View_Diag::kProgress = "/Volatile/FaderCalib:0/Progress:0";
const char* const View_Diag::kCursorCategory = "/ConsoleStatus/GUI:0/View_Diag:0/CurrentCategory:0";
const char* const View_Diag::kCursorCommand = "/ConsoleStatus/GUI:0/View_Diag:0/CurrentCommand:0";

namespace {

// All five pop-ups are given this one rectangle, so showPopup has to raise the wanted one above
// the others.
const QRect kPopupRect(200, 140, 400, 200);

// The status is dropped. The text starts empty, so a query that writes nothing yields an empty
// version.
std::string versionOf(TavrinProductInfo& info, unsigned int kind)
{
    std::string text;
    (void)info.versionString(static_cast<VersionKind>(kind), text);
    return text;
}

}  // namespace

View_Diag::View_Diag(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent),
      m_diagState(STATE_IDLE),
      m_faderCalibState(FADER_CALIB_IDLE),
      m_faderIQCState(FADER_IQC_IDLE),
      m_isAutoSequence(false),
      m_sequenceTimerId(0),
      m_versionTimerId(0),
      m_viewMode(VIEW_MODE_START),
      m_diagType(DiagData::DIAG_TYPE_TOTAL),
      m_playMode(PLAY_MODE_ALL),
      m_transportRequest(0),
      m_categoryIndex(0),
      m_subCommandIndex(0),
      m_pTitleBar(nullptr),
      m_pBaseStart(nullptr),
      m_pBaseMain(nullptr),
      m_pBaseSub(nullptr),
      m_pBaseMeasure(nullptr),
      m_pBaseFaderIQC(nullptr),
      m_pBaseFaderCalib(nullptr),
      m_pPopupNotice(nullptr),
      m_pPopupOperation(nullptr),
      m_pPopupJudgment(nullptr),
      m_pPopupMeasure(nullptr),
      m_pPopupConfirm(nullptr),
      m_pDiagLog(nullptr),
      m_commandTime(0),
      m_categoryEndTime(0),
      m_isDiagLogChanged(true),
      m_selButton(),
      m_runningCommandId(-1),
      m_confirmWaiting(false),
      m_confirmTime(0),
      m_panelWaiting(false),
      m_panelTime(0)
{
    setObjectName(QStringLiteral("View_Diag"));
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    (void)getProductInfo();
    const bool rack = DiagData::isDOVavu(m_productInfo.productType);
    // The layout must be created before the constructBase methods run, since they only look up
    // widgets that already exist.
    TavrinWidgetFactory factory;
    (void)factory.create(this, diaglayout::table(rack));
    (void)setViewModeAndDiagTypeCategory(VIEW_MODE_START, DiagData::DIAG_TYPE_TOTAL, DiagData::DIAG_CATEGORY_VERSION);
    (void)setInitCurrentCategory(DiagData::DIAG_CATEGORY_VERSION);
    (void)constructBaseTitleBar();
    (void)(rack ? constructBaseStartRack() : constructBaseStart());
    (void)constructBaseMain();
    (void)constructBaseSub();
    (void)constructBaseMeasure();
    (void)constructBaseFaderIQC();
    (void)constructBaseFaderCalib();
    // The four names take the indices 0 to 3, and refreshAddress follows the last of them so that
    // one call covers them all.
    setParameterName(QStringLiteral("/Diagnostics/Command/Result"), 0, false);
    setParameterName(QLatin1String(kTransport), 1, false);
    setParameterName(QLatin1String(kProgress), 2, false);
    setParameterName(QStringLiteral("/Calibration/FaderCalib/Fader/Selected"), 3, false);
    refreshAddress(true);

    // Each pop-up is made only if the one before it was, so the single test of m_pPopupConfirm
    // below stands for all five. A new pop-up has to join this chain for that test to keep its
    // meaning.
    m_pPopupOperation = new (std::nothrow) Widget_DiagPopupMessage(*this, kPopupRect);
    m_pPopupJudgment = m_pPopupOperation != nullptr ? new (std::nothrow) Widget_DiagPopupJudgment(*this, kPopupRect)
                                                    : nullptr;
    m_pPopupMeasure = m_pPopupJudgment != nullptr ? new (std::nothrow) Widget_DiagPopupMessage(*this, kPopupRect)
                                                  : nullptr;
    m_pPopupNotice = m_pPopupMeasure != nullptr ? new (std::nothrow) Widget_DiagPopupMessage(*this, kPopupRect)
                                                : nullptr;
    m_pPopupConfirm = m_pPopupNotice != nullptr ? new (std::nothrow) Widget_DiagPopupConfirm(*this, kPopupRect)
                                                : nullptr;
    // On a failed allocation the constructor ends here: the pop-up signals stay unconnected and
    // the progress set-up at the end does not run.
    if (m_pPopupConfirm == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    for (QWidget* popup : std::initializer_list<QWidget*>{m_pPopupOperation, m_pPopupJudgment, m_pPopupMeasure,
                                                          m_pPopupNotice, m_pPopupConfirm}) {
        popup->hide();
    }
    // The operation and measurement pop-ups share slotPopupMessage, while m_pPopupNotice gets no
    // connection here.
    connect(m_pPopupOperation, &Widget_DiagPopupMessage::signalPopupType, this, &View_Diag::slotPopupMessage);
    connect(m_pPopupJudgment, &Widget_DiagPopupJudgment::signalPopupResult, this,
            &View_Diag::slotPopupJudgmentResult);
    connect(m_pPopupMeasure, &Widget_DiagPopupMessage::signalPopupType, this, &View_Diag::slotPopupMessage);
    connect(m_pPopupConfirm, &Widget_DiagPopupConfirm::signalPopupConfirm, this, &View_Diag::slotPopupConfirm);
    (void)initFaderIQCProgress();
    (void)initFaderCalibProgress();
    (void)initSelButton();
}

View_Diag::~View_Diag() {}

// Unsigned subtraction stays right when the clock wraps: since 0xFFFFFFF0 and now 0x10 give 0x20,
// that is 32. It holds as long as the real gap fits in an unsigned int.
unsigned int View_Diag::elapsed(unsigned int since) const
{
    return UIWidgets::GUIClock::now() - since;
}

// Besides filling m_productInfo, this hands the product type to DiagData for the whole process, so
// it has to run before the layout is chosen or a DiagData table is read.
unsigned int View_Diag::getProductInfo()
{
    TavrinProductInfo& info = TavrinProductInfo::getInstance();
    m_productInfo.productType = info.productType(TavrinProductInfo::GET_CURRENT);
    m_productInfo.productName = info.productName(TavrinProductInfo::GET_CURRENT);
    (void)DiagData::setDiagProductType(m_productInfo.productType);
    m_productInfo.bootVersion = versionOf(info, 1);
    m_productInfo.kernelVersion = versionOf(info, 2);
    m_productInfo.mainVersion = versionOf(info, 0);
    m_productInfo.sheetVersion = info.sheetVersionString();
    m_productInfo.picVersion = versionOf(info, 18);
    m_productInfo.pncVersion = versionOf(info, DiagData::isDOVavu(m_productInfo.productType) ? 13 : 12);
    // Kinds 8 to 11 fill pnfdVersion and 14 to 17 fill haVersion; i = 2 reads kinds 10 and 16.
    for (unsigned int i = 0; i < 4; ++i) {
        m_productInfo.pnfdVersion[i] = versionOf(info, 8 + i);
        m_productInfo.haVersion[i] = versionOf(info, 14 + i);
    }
    m_productInfo.faderIqcVersion = versionOf(info, 19);
    return 0;
}

// Searches the whole view below this widget, so page names must be unique in the layout. Call it
// once per page: a second call would connect paintAllBase again and paint the page twice.
UIWidgets::PAWidget* View_Diag::findPage(const char* name)
{
    UIWidgets::PAWidget* page = findChild<UIWidgets::PAWidget*>(QString::fromLatin1(name));
    if (page == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return nullptr;
    }
    connect(page, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_Diag::paintAllBase);
    return page;
}

// Null for an unknown mode and for a page that was not built; childOf accepts that null.
UIWidgets::PAWidget* View_Diag::page(ViewMode mode) const
{
    switch (mode) {
    case VIEW_MODE_START:
        return m_pBaseStart;
    case VIEW_MODE_MAIN:
        return m_pBaseMain;
    case VIEW_MODE_SUB:
        return m_pBaseSub;
    case VIEW_MODE_MEASURE:
        return m_pBaseMeasure;
    case VIEW_MODE_FADER_IQC:
        return m_pBaseFaderIQC;
    case VIEW_MODE_FADER_CALIB:
        return m_pBaseFaderCalib;
    default:
        return nullptr;
    }
}

// Answers null for a missing page, an unknown tag or a widget of another class, so callers test
// the pointer instead of checking the page first.
template <class T>
T* View_Diag::childOf(UIWidgets::PAWidget* page, unsigned int tag) const
{
    return page != nullptr ? qobject_cast<T*>(page->findChildByTag(tag, 0xFFFFFFFFu)) : nullptr;
}
// The template body lives in this source, so other sources can link only against the types
// instantiated here. Using childOf with a further widget class from elsewhere needs another line.
template UIWidgets::PAButton* View_Diag::childOf<UIWidgets::PAButton>(UIWidgets::PAWidget*, unsigned int) const;
template UIWidgets::PALabel* View_Diag::childOf<UIWidgets::PALabel>(UIWidgets::PAWidget*, unsigned int) const;
template UIWidgets::PAWidget* View_Diag::childOf<UIWidgets::PAWidget>(UIWidgets::PAWidget*, unsigned int) const;

unsigned int View_Diag::constructBaseTitleBar()
{
    m_pTitleBar = findPage("TitleBar");
    if (m_pTitleBar == nullptr) {
        return 0x80000000u;
    }
    // A layout without this button is accepted. setVisibleTitleBarWidget keeps the same tag 4
    // visible on the measurement and fader pages.
    if (UIWidgets::PAButton* close = childOf<UIWidgets::PAButton>(m_pTitleBar, 4)) {
        connect(close, &UIWidgets::PAButton::released, this, &View_Diag::pressToolBarButton);
    }
    return 0;
}

// Dereferences m_pBaseStart without a test; both callers return early when the page was not found.
void View_Diag::connectStartPage(void (View_Diag::*slot)(UIWidgets::PAButton*))
{
    for (UIWidgets::PAButton* button : m_pBaseStart->findChildren<UIWidgets::PAButton*>(QString(),
                                                                                      Qt::FindDirectChildrenOnly)) {
        if (button->tag() >= 1 && button->tag() <= 11) {
            connect(button, &UIWidgets::PAButton::released, this, slot);
        }
    }
}

unsigned int View_Diag::constructBaseStart()
{
    m_pBaseStart = findPage("Start");
    if (m_pBaseStart == nullptr) {
        return 0x80000000u;
    }
    connectStartPage(&View_Diag::pressBaseStartButton);
    return 0;
}

// The page is called "Start" in both layouts; only the slot its buttons reach differs from
// constructBaseStart.
unsigned int View_Diag::constructBaseStartRack()
{
    m_pBaseStart = findPage("Start");
    if (m_pBaseStart == nullptr) {
        return 0x80000000u;
    }
    connectStartPage(&View_Diag::pressBaseStartButtonRack);
    return 0;
}

unsigned int View_Diag::constructBaseMain()
{
    m_pBaseMain = findPage("Main");
    if (m_pBaseMain == nullptr) {
        return 0x80000000u;
    }
    for (UIWidgets::PAButton* button : m_pBaseMain->findChildren<UIWidgets::PAButton*>(QString(),
                                                                                      Qt::FindDirectChildrenOnly)) {
        const unsigned int tag = button->tag();
        // Row buttons are tagged 21 plus their slot, so slot 5 has tag 26; 2 to 7 are the page's
        // other buttons.
        if ((tag >= 2 && tag <= 7) || (tag >= 21 && tag <= 35)) {
            connect(button, &UIWidgets::PAButton::released, this, &View_Diag::pressBaseMainButton);
        }
        // These two buttons also go through a paint slot of their own, in addition to the press
        // slot connected above.
        if (tag == 6 || tag == 7) {
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_Diag::paintBaseMainButton);
        }
    }
    return 0;
}

unsigned int View_Diag::constructBaseSub()
{
    m_pBaseSub = findPage("Sub");
    if (m_pBaseSub == nullptr) {
        return 0x80000000u;
    }
    for (unsigned int tag : {1u, 2u}) {
        if (UIWidgets::PAButton* button = childOf<UIWidgets::PAButton>(m_pBaseSub, tag)) {
            connect(button, &UIWidgets::PAButton::released, this, &View_Diag::pressBaseSubButton);
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_Diag::paintBaseSubButton);
        }
    }
    // The Sub page is the Qt parent and deletes the browser with itself, so the view must not
    // delete it.
    m_pDiagLog = new (std::nothrow) QTextBrowser(m_pBaseSub);
    if (m_pDiagLog == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    m_pDiagLog->setGeometry(5, 70, 460, 360);
    m_pDiagLog->setText(QStringLiteral("Diag Log..."));
    // Keeps the log from taking the key focus that eventOpen gives to the view.
    m_pDiagLog->setFocusPolicy(Qt::NoFocus);
    return 0;
}

unsigned int View_Diag::constructBaseMeasure()
{
    m_pBaseMeasure = findPage("Measure");
    if (m_pBaseMeasure == nullptr) {
        return 0x80000000u;
    }
    for (UIWidgets::PAButton* button : m_pBaseMeasure->findChildren<UIWidgets::PAButton*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        // Tags 1 to 11 match DiagData::kMeasureCommands; a further measurement command needs this
        // range widened as well.
        if (button->tag() >= 1 && button->tag() <= 11) {
            connect(button, &UIWidgets::PAButton::released, this, &View_Diag::pressBaseMeasureButton);
        }
    }
    if (UIWidgets::PAButton* stin = childOf<UIWidgets::PAButton>(m_pBaseMeasure, 5)) {
        stin->setTitle(DiagData::isDOVavu(m_productInfo.productType) ? QStringLiteral("ST IN")
                                                                      : QStringLiteral("ST IN 1-2"));
    }
    return 0;
}

unsigned int View_Diag::initSelButton()
{
    for (unsigned int& entry : m_selButton) {
        entry = 0;
    }
    return 0;
}

// All three values are checked before any is stored, so a refused call leaves mode and type alone.
// If only setModelCurrentCategory fails, the new mode and type are already in place although an
// error is returned.
unsigned int View_Diag::setViewModeAndDiagTypeCategory(ViewMode mode, DiagData::DiagType type,
                                                       DiagData::DiagCategory category)
{
    if (isInvalidViewMode(mode) || DiagData::isInvalidDiagType(type) || DiagData::isInvalidDiagCategory(category)) {
        return 0x80000000u;
    }
    m_viewMode = mode;
    m_diagType = type;
    return setModelCurrentCategory(category);
}

unsigned int View_Diag::setInitCurrentCategory(DiagData::DiagCategory category)
{
    (void)initCountCategoryAndSubCommand();
    return setCurrentCategory(category);
}

// All three arguments must be valid even though the type matters only for the Main page and the
// category only for the Sub page. An invalid one gives an empty title.
std::string View_Diag::getViewTitle(ViewMode mode, DiagData::DiagType type, DiagData::DiagCategory category)
{
    if (isInvalidViewMode(mode) || DiagData::isInvalidDiagType(type) || DiagData::isInvalidDiagCategory(category)) {
        return std::string();
    }
    switch (mode) {
    case VIEW_MODE_START:
        return "ZQ Self Diagnosis";
    case VIEW_MODE_MAIN:
        return DiagData::getDiagMainTitle(type);
    case VIEW_MODE_SUB: {
        const char* title = DiagData::getDiagCategoryTitle(category);
        // A std::string must not be built from a null pointer, hence the empty text when the
        // category has no title.
        return title != nullptr ? title : "";
    }
    case VIEW_MODE_MEASURE:
        return "MEASUREMENT SETTINGS";
    case VIEW_MODE_FADER_IQC:
        return "FADER IQC";
    default:
        return "FADER CALIBRATION";
    }
}

// The child tagged 1 is the title and shows in each mode. The Start page hides the other children,
// Main and Sub show them, and the remaining modes leave only tag 4.
unsigned int View_Diag::setVisibleTitleBarWidget(ViewMode mode, DiagData::DiagType type,
                                                 DiagData::DiagCategory category)
{
    if (isInvalidViewMode(mode) || DiagData::isInvalidDiagType(type) || DiagData::isInvalidDiagCategory(category) ||
        m_pTitleBar == nullptr) {
        return 0x80000000u;
    }
    for (UIWidgets::PAWidget* child : m_pTitleBar->findChildren<UIWidgets::PAWidget*>(QString(),
                                                                                     Qt::FindDirectChildrenOnly)) {
        if (child->tag() == 1) {
            child->show();
            if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(child)) {
                label->setTitle(QString::fromStdString(getViewTitle(mode, type, category)));
                label->update();
            }
        } else if (mode == VIEW_MODE_START) {
            child->hide();
        } else if (mode == VIEW_MODE_MAIN || mode == VIEW_MODE_SUB) {
            child->show();
        } else {
            child->setVisible(child->tag() == 4);
        }
    }
    return 0;
}

unsigned int View_Diag::setVisibleBaseWidget(ViewMode mode, DiagData::DiagType type, DiagData::DiagCategory category)
{
    // The order must follow the numeric values of ViewMode, because the loop below shows the page
    // whose index equals the mode.
    UIWidgets::PAWidget* pages[6] = {m_pBaseStart, m_pBaseMain, m_pBaseSub, m_pBaseMeasure, m_pBaseFaderIQC,
                                     m_pBaseFaderCalib};
    if (isInvalidViewMode(mode) || DiagData::isInvalidDiagType(type) || DiagData::isInvalidDiagCategory(category) ||
        m_pTitleBar == nullptr) {
        return 0x80000000u;
    }
    // Checking the six pages before touching any leaves the display as it was when one is missing.
    for (UIWidgets::PAWidget* page : pages) {
        if (page == nullptr) {
            return 0x80000000u;
        }
    }
    m_pTitleBar->show();
    if (mode == VIEW_MODE_START) {
        (void)setClickableBaseStart(true, 1000);
    }
    for (unsigned int i = 0; i < 6; ++i) {
        pages[i]->setVisible(i == mode);
    }
    if (mode == VIEW_MODE_MAIN) {
        (void)setBaseMainWidget(type);
    } else if (mode == VIEW_MODE_SUB) {
        (void)setBaseSubWidget(category);
    }
    return 0;
}

unsigned int View_Diag::setBaseMainWidget(DiagData::DiagType type)
{
    if (DiagData::isInvalidDiagType(type) || m_pBaseMain == nullptr) {
        return 0x80000000u;
    }
    for (int32_t i = 0; i < 16; ++i) {
        const DiagData::DiagMainItem* item = DiagData::getDiagMainItemData(type, i);
        if (item == nullptr) {
            continue;
        }
        // A row is three widgets with tags 51, 21 and 81 plus the slot: slot 3 has 54, 24 and 84.
        // They are enabled or disabled together.
        for (unsigned int tag : {51u + i, 21u + i, 81u + i}) {
            if (UIWidgets::PAWidget* widget = childOf<UIWidgets::PAWidget>(m_pBaseMain, tag)) {
                widget->setEnabled(item->available != 0);
            }
        }
    }
    return 0;
}

unsigned int View_Diag::setBaseSubWidget(DiagData::DiagCategory category)
{
    // The test type comes from m_diagType, not from an argument, so setViewModeAndDiagTypeCategory
    // has to store it before the Sub page is shown.
    const DiagData::DiagSubItem* items = DiagData::getDiagSubItemData(category, m_diagType);
    if (DiagData::isInvalidDiagCategory(category) || m_pBaseSub == nullptr || items == nullptr) {
        return 0x80000000u;
    }
    const unsigned int rows = DiagData::getDiagSubCmdNum(category);
    for (unsigned int i = 0; i < 10; ++i) {
        // The index is tested first, so items is never read past the category's number of
        // sub-commands. Rows from there up to the tenth are hidden.
        bool visible = i < rows && items[i].available != 0;
        if (visible) {
            // A row the type offers is still hidden when it has no command or when its command
            // does not apply to this product.
            const int32_t id = DiagData::getDiagSubCmdDataCommandId(category, i);
            visible = id != DiagData::kNoCommand &&
                      !isProductTypeInvalidCommand(m_productInfo.productType, static_cast<unsigned int>(id));
        }
        for (unsigned int tag : {51u + i, 21u + i, 81u + i}) {
            if (UIWidgets::PAWidget* widget = childOf<UIWidgets::PAWidget>(m_pBaseSub, tag)) {
                widget->setVisible(visible);
            }
        }
    }
    return 0;
}

unsigned int View_Diag::setBaseSubItemTitle(ViewMode mode, DiagData::DiagCategory category)
{
    if (mode != VIEW_MODE_SUB || DiagData::isInvalidDiagCategory(category) || m_pBaseSub == nullptr) {
        return 0x80000000u;
    }
    const DiagData::DiagSubCommand* rows = DiagData::getDiagSubCmdData(category);
    if (rows == nullptr) {
        return 0x80000000u;
    }
    // All ten titles are emptied first, or a shorter category would keep titles of the one before.
    // With four sub-commands, tags 21 to 24 are filled again and 25 to 30 stay empty.
    for (unsigned int tag = 21; tag <= 30; ++tag) {
        if (UIWidgets::PAButton* button = childOf<UIWidgets::PAButton>(m_pBaseSub, tag)) {
            button->setTitle(QString());
        }
    }
    const unsigned int count = DiagData::getDiagSubCmdNum(category);
    for (unsigned int i = 0; i < count && rows[i].title != nullptr; ++i) {
        if (UIWidgets::PAButton* button = childOf<UIWidgets::PAButton>(m_pBaseSub, 21 + i)) {
            button->setTitle(QString::fromLatin1(rows[i].title));
            button->update();
        }
    }
    return 0;
}

// The base class's result is returned at the end, but the steps in between run whatever it is.
jerr_t View_Diag::eventOpen(const QRect& rect, const QMap<QString, QVariant>& args)
{
    const jerr_t result = UIWidgets::View::eventOpen(rect, args);
    // The constructor fixed the size to that of the layer, so a rect of another size only moves
    // the view.
    setGeometry(rect);
    setFocus();
    (void)(DiagData::isDOVavu(m_productInfo.productType) ? updateVersionLabelRack() : updateVersionLabel());
    // With this argument the view opens straight on the fader IQC page; otherwise the mode is left
    // as it was. The 211 written to the progress parameter has no row in the fader calibration
    // table, and fadercalib::isRunning is false for it. m_panelTime records when the wait began,
    // for use with elapsed.
    if (args.value(QStringLiteral("_ViewMode")) == QVariant(QStringLiteral("FaderIQC"))) {
        (void)setViewModeAndDiagTypeCategory(VIEW_MODE_FADER_IQC, DiagData::DIAG_TYPE_TOTAL,
                                             DiagData::DIAG_CATEGORY_VERSION);
        (void)setModelValue(211, QLatin1String(kProgress));
        m_panelWaiting = true;
        m_panelTime = UIWidgets::GUIClock::now();
    }
    // Id 0 means no timer, so opening the view again while one runs does not start a second.
    // startTimer also returns 0 on failure, in which case the next opening tries again. The
    // intervals are in milliseconds.
    if (m_sequenceTimerId == 0) {
        m_sequenceTimerId = startTimer(300);
    }
    if (m_versionTimerId == 0) {
        m_versionTimerId = startTimer(1000);
    }
    return result;
}

void View_Diag::refresh()
{
    (void)refreshView();
}

// Without focus the pop-up only comes to the front and the key focus stays where it was. A null
// pop-up is ignored.
void View_Diag::showPopup(QWidget* popup, bool focus)
{
    if (popup == nullptr) {
        return;
    }
    popup->show();
    popup->raise();
    if (focus) {
        popup->setFocus();
    }
}

}  // namespace TAVRIN
