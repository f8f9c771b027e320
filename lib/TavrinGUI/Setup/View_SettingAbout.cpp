/*
 * Shows two tabs, version labels and scrolling licence texts, and switches the debug state after
 * two corners are held together. The chosen tab lives in the model value at kPage: setOpenOption
 * writes it, and refreshes and value changes pass it through getViewKind to showView, which keeps
 * m_current as the one visible tab. The constructor builds the widgets from the row tables and
 * stores the pointers that the other methods test for null. The licence page is painted on demand,
 * skipping text outside the viewport. Corner presses collect in m_pressed, and the hold timer
 * leads to holdDone.
 */
#include "TavrinGUI/Setup/View_SettingAbout.h"

#include "TavrinGUI/TavrinDanteVersionText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QTouchEvent>

#include <cstring>
#include <new>
#include <string>

#include "ModelFramework/TempModelData.h"
#include "TMS/AbstractThread.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setup/LicenseTexts.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinGUI/Setup/SetupLooks.h"
#include "TavrinGUI/Setup/SetupPrivate.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_util.h"

namespace TAVRIN {

namespace aboutpage {

typedef TavrinWidgetFactory F;
typedef View_SettingAbout V;

// The model value at this path holds the tab number. The constructor binds it as value 0 of the
// page, and both tab buttons name the same path.
const char* const kPage = "/ConsoleStatus/GUI:0/View_SettingAbout:0/Tab:0/Page:0";
const char* const kCurrentUser = "/StaticSetup/UserAccount:0/CurrentUserIndex:0";
const char* const kCaption = "#b4b4b4";
const char* const kValue = "#dfdfdf";
const unsigned int kLeft = looks::ALIGN_LEFT;

const UIWidgets::PALabelData kMainCaption = looks::label(false, 13, kCaption, kLeft, "Main");
const UIWidgets::PALabelData kDanteCaption = looks::label(false, 13, kCaption, kLeft, "Dante");
const UIWidgets::PALabelData kValueLabel = looks::label(false, 13, kValue, kLeft, "");
const UIWidgets::PALabelData kBoot = looks::label(false, 12, kCaption, kLeft, "Boot Program");
const UIWidgets::PALabelData kKernel = looks::label(false, 12, kCaption, kLeft, "Kernel Program");
const UIWidgets::PALabelData kMainProgram = looks::label(false, 12, kCaption, kLeft, "Main Program");
const UIWidgets::PALabelData kSheet = looks::label(false, 12, kCaption, kLeft, "MAINCOM Sheet");
const UIWidgets::PALabelData kPic = looks::label(false, 12, kCaption, kLeft, "PIC SubCPU");
const UIWidgets::PALabelData kPnc = looks::label(false, 12, kCaption, kLeft, "PNC SubCPU");
const UIWidgets::PALabelData kPnfd = looks::label(false, 12, kCaption, kLeft, "PNFD");
const UIWidgets::PALabelData kHa = looks::label(false, 12, kCaption, kLeft, "HA");
const UIWidgets::PALabelData kColon = looks::label(false, 12, kCaption, looks::ALIGN_CENTRE, ":");
// Invisible corner buttons: one state without background.
const UIWidgets::PAButtonData kCorner =
    looks::button(UIWidgets::PAButton::Toggle, false, "", looks::state(0, 0, "white", 0, nullptr, nullptr));
const UIWidgets::PAImageStateData kShadeTop = looks::base(2, ":/Setting/About/about_license_top");
const UIWidgets::PAImageStateData kShadeBottom = looks::base(2, ":/Setting/About/about_license_btm");
const UIWidgets::PAScrollAreaData kScroll = {Qt::Vertical, 50, 200};

const UIWidgets::PAButtonData kVersionTab =
    setup::pairFace(UIWidgets::PAButton::Radio, "Version", "bt_tab_l", JVariant(-1), V::KIND_VERSION);
const UIWidgets::PAButtonData kLicenseTab =
    setup::pairFace(UIWidgets::PAButton::Radio, "License", "bt_tab_r", JVariant(-1), V::KIND_LICENSE);

#define ABOUT_LABEL(name, tag, x, y, w, data) F::labelRow(name, tag, {x, y, w, 30}, nullptr, 0, data)
// Tags above TAG_DANTE (108) mark the labels that showVersionView shows only in debug mode, and
// tags 119 to 132 also index kDebugKinds, so a renumbered row needs changes there too. Labels with
// tag 0 are captions that stay visible and keep their title.
const F::WidgetData kVersionRows[] = {
    ABOUT_LABEL(nullptr, 0, 280, 163, 80, &kMainCaption),
    ABOUT_LABEL("about_version_system", V::TAG_SYSTEM, 371, 163, 350, &kValueLabel),
    ABOUT_LABEL(nullptr, 0, 280, 221, 80, &kDanteCaption),
    ABOUT_LABEL("about_version_dante", V::TAG_DANTE, 371, 221, 350, &kValueLabel),
    ABOUT_LABEL("about_version_label_boot", 111, 74, 265, 140, &kBoot),
    ABOUT_LABEL("about_version_label_kernel", 112, 74, 300, 140, &kKernel),
    ABOUT_LABEL("about_version_label_Main", 113, 74, 335, 140, &kMainProgram),
    ABOUT_LABEL("about_version_label_maincon", 114, 74, 370, 140, &kSheet),
    ABOUT_LABEL("about_version_label_pic", 115, 363, 265, 110, &kPic),
    ABOUT_LABEL("about_version_label_pnc", 116, 363, 300, 110, &kPnc),
    ABOUT_LABEL("about_version_label_pnfd", 117, 363, 335, 110, &kPnfd),
    ABOUT_LABEL("about_version_label_ha", 118, 363, 370, 110, &kHa),
    ABOUT_LABEL("about_version_boot", 119, 234, 265, 70, &kValueLabel),
    ABOUT_LABEL("about_version_kernel", 120, 234, 300, 70, &kValueLabel),
    ABOUT_LABEL("about_version_main", 121, 234, 335, 70, &kValueLabel),
    ABOUT_LABEL("about_version_maincon", 122, 234, 370, 70, &kValueLabel),
    ABOUT_LABEL("about_version_pic", 123, 493, 265, 70, &kValueLabel),
    ABOUT_LABEL("about_version_pnc", 124, 493, 300, 70, &kValueLabel),
    ABOUT_LABEL("about_version_pnfd1", 125, 493, 335, 55, &kValueLabel),
    ABOUT_LABEL("about_version_pnfd2", 126, 555, 335, 55, &kValueLabel),
    ABOUT_LABEL("about_version_pnfd3", 127, 617, 335, 55, &kValueLabel),
    ABOUT_LABEL("about_version_pnfd4", 128, 680, 335, 55, &kValueLabel),
    ABOUT_LABEL("about_version_ha1", 129, 493, 370, 55, &kValueLabel),
    ABOUT_LABEL("about_version_ha2", 130, 555, 370, 55, &kValueLabel),
    ABOUT_LABEL("about_version_ha3", 131, 617, 370, 55, &kValueLabel),
    ABOUT_LABEL("about_version_ha4", 132, 680, 370, 55, &kValueLabel),
    ABOUT_LABEL(nullptr, 133, 214, 265, 18, &kColon),
    ABOUT_LABEL(nullptr, 134, 214, 300, 18, &kColon),
    ABOUT_LABEL(nullptr, 135, 214, 335, 18, &kColon),
    ABOUT_LABEL(nullptr, 136, 214, 370, 18, &kColon),
    ABOUT_LABEL(nullptr, 137, 473, 265, 18, &kColon),
    ABOUT_LABEL(nullptr, 138, 473, 300, 18, &kColon),
    ABOUT_LABEL(nullptr, 139, 473, 335, 18, &kColon),
    ABOUT_LABEL(nullptr, 140, 473, 370, 18, &kColon),
    F::buttonRow("modeButtonL", V::TAG_MODE_LEFT, {0, 360, 65, 70}, nullptr, nullptr, C, &kCorner),
    F::buttonRow("modeButtonR", V::TAG_MODE_RIGHT, {735, 360, 65, 70}, nullptr, nullptr, C, &kCorner),
    F::endRow()};
#undef ABOUT_LABEL

// The scroll bar starts at x 760, where the scroll area ends (50 + 710), and shares its top and
// height.
const F::WidgetData kLicenseRows[] = {
    F::row(F::WIDGET_SCROLL_AREA, "about_license_scroll_area", V::TAG_SCROLL_AREA, {50, 128, 710, 290}, nullptr,
           nullptr, C | F::ROW_OPAQUE, &kScroll, nullptr),
    F::baseRow("about_license_shade_top", 0, {0, 127, 800, 12}, 0, &kShadeTop),
    F::baseRow("about_license_shade_btm", 0, {0, 370, 800, 48}, 0, &kShadeBottom),
    F::row(F::WIDGET_SCROLL_BAR, "about_license_scrollbar", V::TAG_SCROLL_BAR, {760, 128, 23, 290}, nullptr,
           nullptr, C, nullptr, nullptr),
    F::endRow()};

// Both bases cover the same rectangle, so one has to be hidden before the other is shown; showView
// does this through m_current.
const F::WidgetData kTabs[] = {
    F::baseRow("VersionBase", V::TAG_VERSION_BASE, {0, 0, 800, 430}, 0, nullptr, kVersionRows),
    F::baseRow("LicenseBase", V::TAG_LICENSE_BASE, {0, 0, 800, 430}, 0, nullptr, kLicenseRows), F::endRow()};

const F::WidgetData kTabButtons[] = {
    F::buttonRow("VersionButton", V::TAG_VERSION_BUTTON, {258, 67, 142, 42}, kPage, nullptr, C, &kVersionTab),
    F::buttonRow("LicenseButton", V::TAG_LICENSE_BUTTON, {400, 67, 142, 42}, kPage, nullptr, C, &kLicenseTab),
    F::endRow()};

// Version kind of each debug value label, by tag from 119.
const int kDebugKinds[] = {1, 2, 0, -1, 18, 12, 8, 9, 10, 11, 14, 15, 16, 17};

QString versionText(unsigned int kind)
{
    // The status of the call is dropped. If it leaves the text empty, showVersionView sees an
    // empty string and keeps the label's present title.
    std::string text;
    (void)TavrinProductInfo::getInstance().versionString(static_cast<VersionKind>(kind), text);
    return QString::fromStdString(text);
}

}  // namespace aboutpage


// Builds both tabs and leaves them hidden; the first showView call decides which one appears. Each
// lookup is checked, so a row that is absent from the tables costs its own function but does not
// stop the page from being built.
View_SettingAbout::View_SettingAbout(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent), m_debug(false), m_pressed(0), m_holdTimer(0)
{
    setObjectName(QStringLiteral("View_SettingAbout"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, aboutpage::kTabs);
    (void)factory.create(this, aboutpage::kTabButtons);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_about"));
    // The tabs react to the release directly through releaseButton, in addition to the model value
    // that modelValueChanged watches. showView can run twice for the same tab without harm.
    for (unsigned int tag : {TAG_VERSION_BUTTON, TAG_LICENSE_BUTTON}) {
        if (auto* button = qobject_cast<UIWidgets::PAButton*>(findChildByTag(tag, 0xFFFFFFFFu))) {
            connect(button, &UIWidgets::PAButton::released, this, &View_SettingAbout::releaseButton);
        }
    }
    m_versionBase = findChildByTag(TAG_VERSION_BASE, 0xFFFFFFFFu);
    if (m_versionBase != nullptr) {
        m_versionBase->hide();
        // The corners are children of the version base, so the hold can only be started while the
        // version tab is shown.
        for (unsigned int tag : {TAG_MODE_LEFT, TAG_MODE_RIGHT}) {
            if (UIWidgets::PAWidget* corner = m_versionBase->findChildByTag(tag, 0xFFFFFFFFu)) {
                connect(corner, &UIWidgets::PAWidget::delegateMouseEvent, this,
                        &View_SettingAbout::versionModeBtnMouseEvent);
                connect(corner, &UIWidgets::PAWidget::delegateTouchEvent, this,
                        &View_SettingAbout::versionModeBtnTouchEvent);
            }
        }
    }
    m_licenseBase = findChildByTag(TAG_LICENSE_BASE, 0xFFFFFFFFu);
    if (m_licenseBase != nullptr) {
        m_scrollArea = qobject_cast<UIWidgets::PAScrollArea*>(m_licenseBase->findChildByTag(TAG_SCROLL_AREA, 0xFFFFFFFFu));
        if (m_scrollArea != nullptr) {
            // The parent scroll area owns this widget. The page keeps a QPointer, which turns null
            // if the widget is destroyed.
            m_licenseContent = new (std::nothrow) UIWidgets::PAWidget(m_scrollArea);
            if (m_licenseContent != nullptr) {
                m_licenseContent->setObjectName(QStringLiteral("about_license_content"));
                // The content is 26890 high inside a 290 high area. The height is fixed and not
                // measured from the texts, so longer texts need a larger kLicenseHeight, or their
                // end is out of reach.
                m_licenseContent->setGeometry(0, 0, m_scrollArea->width(), kLicenseHeight);
                (void)m_scrollArea->setContentWidget(m_licenseContent);
                connect(m_licenseContent.data(), &UIWidgets::PAWidget::delegatePaintEvent, this,
                        &View_SettingAbout::paintLicenseContent);
            }
            m_scrollArea->setEnableMomentum(true);
            m_scrollBar = m_licenseBase->findChildByTag(TAG_SCROLL_BAR, 0xFFFFFFFFu);
            // The cast gives null if the factory made another kind of widget, and the scroll area
            // then stays without a linked bar.
            if (auto* bar = qobject_cast<Widget_ScrollBar*>(m_scrollBar.data())) {
                (void)bar->setBuddy(m_scrollArea);
            }
        }
        m_licenseBase->hide();
    }
    // Binds the tab number as model value 0, the index that getViewKind, setOpenOption and
    // modelValueChanged use.
    setParameterName(QString::fromLatin1(aboutpage::kPage), 0, false);
    for (const char* shade : {"about_license_shade_top", "about_license_shade_btm"}) {
        if (QWidget* widget = findChild<QWidget*>(QString::fromLatin1(shade))) {
            widget->hide();
        }
    }
}

View_SettingAbout::~View_SettingAbout()
{
    if (m_holdTimer != 0) {
        killTimer(m_holdTimer);
    }
}

jerr_t View_SettingAbout::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // The base class opens first and its result is what the caller gets; the tab choice does not
    // alter it.
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    // Starts without any corner held, so a release missed in an earlier showing cannot count
    // towards a new hold.
    m_pressed = 0;
    (void)setOpenOption(options);
    clearFocus();
    return result;
}

// Picks the tab for an opening page from "_TabPage", the key that getBookmarkOptions writes, so a
// bookmark returns to its tab. An absent or non-numeric option gives the version tab. The number
// is not range checked: 5 would be stored as it is, and showView would then show neither tab.
unsigned int View_SettingAbout::setOpenOption(const QMap<QString, QVariant>& options)
{
    unsigned int tab = KIND_VERSION;
    if (options.contains(QStringLiteral("_TabPage"))) {
        bool ok = false;
        const unsigned int asked = options.value(QStringLiteral("_TabPage")).toUInt(&ok);
        if (ok) {
            tab = asked;
        }
    }
    // Only the model is written here; the tab itself changes when a refresh or a value change
    // reads it back.
    if (ModelFramework::IModelData* page = modelData(0)) {
        (void)page->setValue(JVariant(tab), 0);
    }
    return 0;
}

unsigned int View_SettingAbout::getViewKind() const
{
    // Without a model value the answer is 0, which is KIND_VERSION.
    return modelData(0) != nullptr ? modelValueUInt(0) : 0u;
}

jerr_t View_SettingAbout::eventRefresh()
{
    const jerr_t result = View_AbstractSetting::eventRefresh();
    // The flag has to be read before showView, because showVersionView uses it to show or hide the
    // debug rows.
    m_debug = isDebugMode();
    (void)showView(getViewKind());
    return result;
}

unsigned View_SettingAbout::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // Index 0 is the tab number. The new value is read through getViewKind, and the base class
    // still gets the notification afterwards.
    if (index == 0) {
        (void)showView(getViewKind());
    }
    return View_AbstractSetting::modelValueChanged(index, data);
}

jerr_t View_SettingAbout::eventClose()
{
    if (m_current != nullptr) {
        m_current->hide();
    }
    m_current = nullptr;
    // A hold must not outlive the page: a timer left running would reach holdDone after the close.
    if (m_holdTimer != 0) {
        killTimer(m_holdTimer);
        m_holdTimer = 0;
    }
    m_pressed = 0;
    return View_AbstractSetting::eventClose();
}

void View_SettingAbout::releaseButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    if (button->tag() == TAG_VERSION_BUTTON) {
        (void)showView(KIND_VERSION);
    } else if (button->tag() == TAG_LICENSE_BUTTON) {
        (void)showView(KIND_LICENSE);
    }
}

// Switches tabs by hiding the current one, forgetting it and showing the one asked for. Clearing
// m_current in between matters for an unknown kind or a missing base: no tab is then recorded as
// shown. The result is 0 in each case.
unsigned int View_SettingAbout::showView(unsigned int kind)
{
    if (m_current != nullptr) {
        m_current->hide();
    }
    m_current = nullptr;
    if (kind == KIND_VERSION) {
        showVersionView();
    } else if (kind == KIND_LICENSE) {
        showLicenseView();
    }
    return 0;
}

void View_SettingAbout::showLicenseView()
{
    if (m_licenseBase == nullptr) {
        return;
    }
    m_current = m_licenseBase;
    m_licenseBase->show();
    // The focus goes to the scroll area while the licence is shown; showVersionView takes it away
    // again.
    if (m_scrollArea != nullptr) {
        m_scrollArea->setFocus();
    }
}

// Refills the version labels each time the tab is shown, then makes the base visible. Every label
// below the base is visited, and its tag decides both whether it is shown and where its text comes
// from.
void View_SettingAbout::showVersionView()
{
    if (m_scrollArea != nullptr) {
        m_scrollArea->clearFocus();
    }
    if (m_versionBase == nullptr) {
        return;
    }
    for (UIWidgets::PALabel* label : m_versionBase->findChildren<UIWidgets::PALabel*>()) {
        const unsigned int tag = label->tag();
        // Captions and colons from tag 111 up are hidden along with their values. Outside debug
        // mode the loop goes on at once, so no debug version is queried.
        if (tag > TAG_DANTE) {
            label->setVisible(m_debug);
            if (!m_debug) {
                continue;
            }
        }
        QString text;
        if (tag == TAG_SYSTEM) {
            text = aboutpage::versionText(0);
        } else if (tag == TAG_DANTE) {
            text = getDanteVersion();
        } else if (tag == 122) {
            // This value comes from a call of its own, so the -1 at its place in kDebugKinds is
            // not used.
            text = QString::fromStdString(TavrinProductInfo::getInstance().sheetVersionString()) +
                   QStringLiteral(" hex");
        } else if (tag == 124) {
            // The kind depends on the product, 13 for PRODUCT_ZQRACK and 12 for others. This
            // branch comes before the table lookup, so the table's 12 for tag 124 is not read.
            const bool rack = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT) ==
                              TavrinProductInfo::PRODUCT_ZQRACK;
            text = aboutpage::versionText(rack ? 13 : 12);
        } else if (tag >= 119 && tag <= 132) {
            // The table starts at tag 119: tag 125 reads entry 6, which is kind 8. The range check
            // above matches its 14 entries.
            text = aboutpage::versionText(static_cast<unsigned int>(aboutpage::kDebugKinds[tag - 119]));
        }
        // Captions and colons match no branch and arrive here empty, so they keep the title from
        // their row.
        if (!text.isEmpty()) {
            label->setTitle(text);
        }
    }
    m_current = m_versionBase;
    m_versionBase->show();
}

unsigned int View_SettingAbout::getBookmarkTitle(QString& title) const
{
    const unsigned int kind = getViewKind();
    if (kind == KIND_VERSION) {
        title = QStringLiteral("VERSION");
    } else if (kind == KIND_LICENSE) {
        title = QStringLiteral("LICENCE");
    }
    return 0;
}

unsigned int View_SettingAbout::getBookmarkOptions(QMap<QString, QVariant>& options) const
{
    // Stored under the key that setOpenOption reads, so opening with these options selects the
    // same tab.
    options.insert(QStringLiteral("_TabPage"), static_cast<int>(getViewKind()));
    return 0;
}

// Reads "DebugState" from the GUIBridge thread. A missing or null thread and a failed read all
// count as debug off.
bool View_SettingAbout::isDebugMode() const
{
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    if (bridge == nullptr || bridge->isNull()) {
        return false;
    }
    JVariant value;
    return bridge->getSysParam(value, "DebugState", 0) == 0 && value.toUInt32() != 0;
}

// Writes 1 or 0 to the parameter that isDebugMode reads, then flushes it. Without a usable thread
// nothing is written and the result is kFail, which holdDone adds to its log line.
unsigned int View_SettingAbout::setDebugMode(bool on)
{
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    if (bridge == nullptr || bridge->isNull()) {
        return kFail;
    }
    (void)bridge->setSysParam("DebugState", 0, JVariant(static_cast<uint32_t>(on ? 1 : 0)));
    (void)bridge->flushSysParam();
    return 0;
}

QString View_SettingAbout::getDanteVersion() const
{
    return danteVersionLine(::getSlotSetupUiInterface());
}

// Tracks the two corners as bits, left 1 and right 2, and runs the hold timer only while both are
// set. Left then right gives 1, then 3, which starts the timer; letting go of the left gives 3 &
// ~1 = 2 and stops it. Any other widget has bit 0 and sets nothing.
void View_SettingAbout::pressCorner(const UIWidgets::PAWidget& widget, bool down)
{
    uint8_t bit = 0;
    if (widget.tag() == TAG_MODE_LEFT) {
        bit = 1;
    } else if (widget.tag() == TAG_MODE_RIGHT) {
        bit = 2;
    }
    if (down) {
        m_pressed = static_cast<uint8_t>(m_pressed | bit);
        // A repeated press while the timer runs must not start a second one, since m_holdTimer can
        // remember only one id to kill.
        if (m_pressed == 3 && m_holdTimer == 0) {
            m_holdTimer = startTimer(kHoldMs, Qt::CoarseTimer);
        }
        return;
    }
    m_pressed = static_cast<uint8_t>(m_pressed & ~bit);
    // Either corner ends the hold, so the next one starts again from the full 2000 ms.
    if (m_holdTimer != 0) {
        killTimer(m_holdTimer);
        m_holdTimer = 0;
    }
}

void View_SettingAbout::versionModeBtnMouseEvent(UIWidgets::PAWidget& widget, QMouseEvent& event,
                                                 bool& returnConsumed)
{
    returnConsumed = false;
    // Other mouse events, such as moves, leave the pressed corners as they are.
    if (event.type() == QEvent::MouseButtonPress) {
        pressCorner(widget, true);
    } else if (event.type() == QEvent::MouseButtonRelease) {
        pressCorner(widget, false);
    }
}

// Two fingers on the two corners arrive as touches: Qt makes a mouse press
// of one touch point only.
void View_SettingAbout::versionModeBtnTouchEvent(UIWidgets::PAWidget& widget, QTouchEvent& event,
                                                 bool& returnConsumed)
{
    returnConsumed = true;
    // Qt sends the later events of a touch only to a widget that accepted its begin; without this
    // the release would not arrive and the corner would stay marked as held.
    event.accept();
    if (event.type() == QEvent::TouchBegin) {
        // A cancelled touch counts as a release as well, so an interrupted gesture does not leave
        // its bit set.
        pressCorner(widget, true);
    } else if (event.type() == QEvent::TouchEnd || event.type() == QEvent::TouchCancel) {
        pressCorner(widget, false);
    }
}

void View_SettingAbout::timerEvent(QTimerEvent* event)
{
    // Timers other than the hold go to the base class. The test for 0 keeps the "no timer" value
    // from matching.
    if (event->timerId() != m_holdTimer || m_holdTimer == 0) {
        View_AbstractSetting::timerEvent(event);
        return;
    }
    // Qt timers repeat until killed, so this makes the hold fire once. With m_pressed cleared too,
    // both corners must be pressed again before another hold can start.
    killTimer(m_holdTimer);
    m_holdTimer = 0;
    m_pressed = 0;
    holdDone();
}

void View_SettingAbout::holdDone()
{
    ModelFramework::TempModelData user;
    // Starts as a number that is not the administrator's 0, so an account that cannot be read is
    // refused like any other user.
    unsigned int account = 0xFFFFFFFFu;
    if (modelData(user, QString::fromLatin1(aboutpage::kCurrentUser)) == 0 && user.isValid()) {
        account = user.value(false, nullptr, nullptr).toUInt32();
    }
    if (account != kAdministrator) {
        J_DEVICELOG("[W] View_SettingAbout::holdDone - debug state kept, account %u is not the administrator\n",
                    account);
        return;
    }
    // Switches relative to the flag from the last refresh; eventRefresh reads the stored state
    // back into m_debug.
    const bool on = !m_debug;
    const unsigned int result = setDebugMode(on);
    J_DEVICELOG("[i] View_SettingAbout::holdDone - debug state %s by account %u%s\n", on ? "on" : "off", account,
                setup::failed(result) ? " failed" : "");
}

// Paints the part of the long content that shows through the scroll area. The content widget moves
// up as the user scrolls, so its y is zero or negative, and -y is the first visible row in its own
// coordinates.
void View_SettingAbout::paintLicenseContent(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    returnConsumed = true;
    if (m_scrollArea == nullptr) {
        return;
    }
    const int offset = -widget.y();
    const int height = m_scrollArea->height();
    QPainter painter(&widget);
    const QString background = QStringLiteral(":/Setting/About/about_license_bg");
    const int tile = UIWidgets::DrawHelper::imageSize(background).height();
    // A height of 0 would divide by zero below, and the loop would never advance.
    if (tile > 0) {
        // Starts at the tile boundary at or above the view, so the pattern stays fixed to the text
        // while scrolling. With offset 250, tile 100 and height 290 the tiles start at 200, 300,
        // 400 and 500.
        for (int y = offset - (offset % tile); y < offset + height; y += tile) {
            (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, y), background);
        }
    }
    QPoint at(50, 10);
    // The list ends with a null pointer. Each text starts below the one before it, so texts above
    // the view are still walked to find the positions of the later ones.
    for (const char* const* text = kLicenseTexts; *text != nullptr; ++text) {
        QRect used;
        // 1 means that the rest lies below the viewport, so the remaining texts need no work.
        if (drawLicense(painter, widget.y(), height, *text, at, widget.width() - 50, used) == 1) {
            break;
        }
        at.setY(used.bottom() + 1);
    }
}

// Lays out one text line by line in content coordinates and reports the covered area in `used`.
// `top` is the content's offset in the viewport, so top + y is a position in the view. Lines above
// the view are measured but not drawn, since they push the later ones down.
unsigned int View_SettingAbout::drawLicense(QPainter& painter, int top, int viewportHeight, const char* text,
                                            QPoint at, int width, QRect& used)
{
    if (text == nullptr) {
        return kFail;
    }
    QRect line(at, QSize(width, 16));
    // With height 0 the bottom lies one above `at`, so an empty text makes the caller continue at
    // the same y.
    used = QRect(at, QSize(width, 0));
    const char* next = text;
    while (*next != '\0') {
        char* end = nullptr;
        const uint32_t found = jlib_strnchr(next, '\n', 256, &end);
        // 0x80000004 is let through along with 0, and the null check on `end` decides what
        // follows; other codes end this text.
        if (found != 0 && found != 0x80000004u) {
            return found;
        }
        // Without a line end the whole remaining text becomes the last line.
        const int length = end != nullptr ? static_cast<int>(end - next) : static_cast<int>(std::strlen(next));
        const QByteArray bytes(next, length);
        unsigned int font = 2;
        // Each line starts again at the normal height, because a heading or rule before it may
        // have set 26.
        line.setHeight(16);
        // A line starting with "##--" becomes a horizontal rule and its text is not shown. At top
        // 100 the rule is drawn at y 113, ending 100 short of the line's right edge.
        if (bytes.startsWith("##--")) {
            line.setHeight(26);
            painter.setPen(QColor(QStringLiteral("#484848")));
            const int middle = line.top() + line.height() / 2;
            painter.drawLine(line.left(), middle, line.right() - 100, middle);
        } else {
            QByteArray shown = bytes;
            // The "##* " mark makes a heading: its four characters are dropped, and font 13 and
            // height 26 replace font 2 and height 16.
            if (bytes.startsWith("##* ")) {
                shown = bytes.mid(4);
                font = 13;
                line.setHeight(26);
            }
            // Draws a line that is even partly visible. With top -1000, a line from 990 to 1005
            // ends at 5 in the view and is drawn; one ending at 999 is skipped.
            if (top + line.bottom() >= 0 && top + line.top() < viewportHeight) {
                (void)UIWidgets::DrawHelper::drawText(painter, line, QString::fromUtf8(shown), font,
                                                      QColor(QStringLiteral("#bebebe")), looks::ALIGN_LEFT, -1,
                                                      nullptr);
            }
        }
        // `used` must grow before the line moves on, so that it ends at the last line handled and
        // not at the next one.
        used.setBottom(line.bottom());
        line.translate(0, line.height());
        if (top + line.top() > viewportHeight) {
            return 1;
        }
        if (end == nullptr) {
            break;
        }
        // Steps over the line end. A text that ends with one stops here at its terminator and adds
        // no empty line.
        next = end + 1;
    }
    return 0;
}

}  // namespace TAVRIN
