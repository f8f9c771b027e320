// The about page on a running console core: its tabs follow the page
// parameter, the version rows follow the debug state, the Dante line reads
// the slot-setup query, the two-corner hold switches the debug state for
// the administrator only, and the licence page draws Debian's texts.
#include "InfoPagesSupport.h"

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimerEvent>
#include <QTouchDevice>

#include <string>
#include <vector>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinVersionInfo.h"
#include "TavrinGUI/Setup/LicenseTexts.h"
#include "TavrinGUI/Setup/View_SettingAbout.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAScrollArea.h"

using namespace infopages;
using TAVRIN::View_SettingAbout;

namespace {

const char* const kPage = "/ConsoleStatus/GUI:0/View_SettingAbout:0/Tab:0/Page:0";

// The console is shared, so each test starts from a reset one signed in as account 0 and hands it
// back with the debug state off and the page parameter at 0. The gate is a member and is therefore
// held from before SetUp() until after TearDown(), which covers each opening and the closing.
class AboutPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        signIn(0);
    }
    void TearDown() override
    {
        c.close("LayerService");
        if (debugState()) {
            setDebugState(false);
        }
        // A test that stopped at a failed assertion may still be signed in as account 2.
        signIn(0);
        (void)c.set(kPage, JVariant(0u));
        c.reset();
    }
    // The pointer can be null when the page did not open, so tests assert on it before they use
    // it.
    View_SettingAbout* open(const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
    {
        EXPECT_TRUE(openView("View_SettingAbout", options));
        c.settle();
        return viewOf<View_SettingAbout>("View_SettingAbout");
    }
    static UIWidgets::PALabel* label(View_SettingAbout& v, const char* name)
    {
        return v.findChild<UIWidgets::PALabel*>(QString::fromLatin1(name));
    }
    // Looks up the version base first and then the corner inside it, so the page must have been
    // built before this is called.
    static UIWidgets::PAWidget* corner(View_SettingAbout& v, unsigned int tag)
    {
        return v.findChildByTag(View_SettingAbout::TAG_VERSION_BASE, 0xFFFFFFFFu)->findChildByTag(tag, 0xFFFFFFFFu);
    }
    // Calls the page's handler directly, without going through Qt's event delivery. The flag
    // starts as true so that the check proves the handler itself sets it to false.
    static void mouse(View_SettingAbout& v, unsigned int tag, QEvent::Type type)
    {
        QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        bool consumed = true;
        v.versionModeBtnMouseEvent(*corner(v, tag), event, consumed);
        EXPECT_FALSE(consumed);
    }
    // Ends the hold at once by sending a timer event with the running timer's own id, so no test
    // has to wait for the real time. With no hold running the assertion fails and nothing is sent;
    // it leaves only this helper, and the calling test goes on.
    static void fireHold(View_SettingAbout& v)
    {
        ASSERT_NE(0, v.holdTimerId());
        QTimerEvent tick(v.holdTimerId());
        QCoreApplication::sendEvent(&v, &tick);
    }
    Console& c = infoConsole();
    Gate gate;
};

}  // namespace

TEST_F(AboutPage, EachOpeningStartsOnTheVersionTabUnlessTheOptionSaysOtherwise)
{
    View_SettingAbout* v = open(QMap<QString, QVariant>{{"_TabPage", 1}});
    ASSERT_NE(nullptr, v);
    QWidget* version = v->findChild<QWidget*>("VersionBase");
    QWidget* licence = v->findChild<QWidget*>("LicenseBase");
    EXPECT_EQ(licence, v->shownTab());
    EXPECT_TRUE(licence->isVisible());
    QString title;
    EXPECT_EQ(0u, v->getBookmarkTitle(title));
    EXPECT_EQ(QString("LICENCE"), title);
    EXPECT_EQ(QString("License"), v->findChild<UIWidgets::PAButton*>("LicenseButton")->title());
    QMap<QString, QVariant> bookmark;
    (void)v->getBookmarkOptions(bookmark);
    EXPECT_EQ(1, bookmark.value("_TabPage").toInt());
    c.close("LayerService");
    // Closing the layer ends the shown tab but keeps the view object, so the old pointer can still
    // be asked.
    EXPECT_EQ(nullptr, v->shownTab());

    // The parameter was 1 during the last opening. Without the option it goes back to 0, so an
    // earlier visit does not decide the tab.
    v = open();
    EXPECT_EQ(version, v->shownTab());
    EXPECT_TRUE(version->isVisible());
    EXPECT_FALSE(licence->isVisible());
    EXPECT_EQ(0u, c.get(kPage).toUInt32());

    // The tab buttons and any writer of the page parameter switch the tab;
    // a page without a tab hides both.
    tap(v->findChild<UIWidgets::PAButton*>("LicenseButton"));
    c.settle();
    EXPECT_EQ(1u, c.get(kPage).toUInt32());
    EXPECT_EQ(licence, v->shownTab());
    ASSERT_EQ(0u, c.set(kPage, JVariant(2u)));
    c.settle();
    EXPECT_EQ(nullptr, v->shownTab());
    EXPECT_FALSE(version->isVisible());
    EXPECT_FALSE(licence->isVisible());
    // With no tab shown the title is left as the caller passed it, which a marker text makes
    // visible.
    title = "kept";
    (void)v->getBookmarkTitle(title);
    EXPECT_EQ(QString("kept"), title);
}

TEST_F(AboutPage, TheDebugRowsShowOnlyInDebugModeWithTheStoredVersions)
{
    TAVRIN::TavrinProductInfo& info = TAVRIN::TavrinProductInfo::getInstance();
    // Kinds 12 and 13 get different versions because the same row shows kind 12 on the ZQ8 and
    // kind 13 on the rack. Equal strings could not tell the two apart, hence the check below.
    ASSERT_EQ(0u, info.setVersion(TAVRIN::VersionKind(12), TAVRIN::TavrinVersionItem{1, 1, 2, 0, 'a'}));
    ASSERT_EQ(0u, info.setVersion(TAVRIN::VersionKind(13), TAVRIN::TavrinVersionItem{1, 1, 3, 0, 'a'}));
    std::string panel, rackPanel;
    (void)info.versionString(12, panel);
    (void)info.versionString(13, rackPanel);
    ASSERT_NE(panel, rackPanel);
    struct Case {
        unsigned int model;
        std::string pnc;
    } cases[] = {{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, panel}, {TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK, rackPanel}};
    for (const Case& k : cases) {
        viewtest::Model model(k.model);
        // A hidden row's text is not read: a mark set before stays.
        if (auto* about = viewOf<View_SettingAbout>("View_SettingAbout")) {
            label(*about, "about_version_pnc")->setTitle("unread");
        }
        View_SettingAbout* v = open();
        ASSERT_NE(nullptr, v);
        std::string main;
        (void)info.versionString(0, main);
        EXPECT_EQ(QString::fromStdString(main), label(*v, "about_version_system")->title());
        EXPECT_EQ(QString("No Card Inserted"), label(*v, "about_version_dante")->title());
        // Counts the visible labels whose tag lies above the Dante row; these are the debug rows,
        // and none may show yet.
        int shownDebug = 0;
        for (UIWidgets::PALabel* l : v->findChildren<UIWidgets::PALabel*>()) {
            if (l->tag() > View_SettingAbout::TAG_DANTE && l->isVisible()) {
                ++shownDebug;
            }
        }
        EXPECT_EQ(0, shownDebug) << k.model;
        // Only the second pass can rely on the mark, since the view left by the first pass is
        // there to carry it. The loop variable is a reference, so comparing addresses identifies
        // the pass.
        if (&k == &cases[1]) {
            EXPECT_EQ(QString("unread"), label(*v, "about_version_pnc")->title());
        }

        // Switched while the page is open: the rows must follow the change without a new opening.
        // It reaches the view with a delay, so the flag is waited for before the rows are read.
        setDebugState(true);
        EXPECT_TRUE(waitFor([&] { return v->debugFlag(); }));
        EXPECT_TRUE(label(*v, "about_version_label_boot")->isVisible());
        EXPECT_TRUE(label(*v, "about_version_ha4")->isVisible());
        EXPECT_EQ(QString::fromStdString(k.pnc), label(*v, "about_version_pnc")->title()) << k.model;
        EXPECT_EQ(QString("------"), label(*v, "about_version_pnfd3")->title());
        EXPECT_TRUE(label(*v, "about_version_maincon")->title().endsWith(" hex"));
        // Also needed for the next pass, which expects a page opened without debug rows.
        setDebugState(false);
        EXPECT_TRUE(waitFor([&] { return !v->debugFlag(); }));
        EXPECT_FALSE(label(*v, "about_version_label_boot")->isVisible());
        c.close("LayerService");
    }
}

TEST_F(AboutPage, TheDanteLineReadsTheCardInTheConsolesSlot)
{
    View_SettingAbout* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(QString("No Card Inserted"), v->getDanteVersion());
    struct Case {
        std::vector<std::pair<ESlotSetupDataDataIndex, uint32_t>> items;
        const char* text;
    } cases[] = {
        {{}, "No Card Inserted"},
        {{{SLOT_DATA_CARD_TYPE, 0}}, "No Card Inserted"},
        {{{SLOT_DATA_CARD_TYPE, 2}}, "No Card Inserted"},
        {{{SLOT_DATA_CARD_TYPE, 1}}, "0.0.0.0   0.0.0.0   0.0.0"},
        {{{SLOT_DATA_CARD_TYPE, 1}, {SLOT_DATA_BK2_SOFT_VERSION, 0x04030201u}, {SLOT_DATA_BK2_FIRM_VERSION, 0x0A000B0Cu},
          {SLOT_DATA_BK2_JOLVAR_VERSION, 0xFF070605u}},
         "1.2.3.4   12.11.0.10   5.6.7"},
    };
    for (const Case& k : cases) {
        // A new card for each case starts from the initial record, so no value carries over from
        // the case before.
        ConsoleCard card;
        for (const auto& item : k.items) {
            card.set(item.first, item.second);
        }
        EXPECT_EQ(QString(k.text), v->getDanteVersion());
    }
    // The card gone again: the model's own first state.
    EXPECT_EQ(QString("No Card Inserted"), v->getDanteVersion());
}

// The pressed mask holds 1 for the left corner and 2 for the right. The hold timer runs only while
// both are set: releasing the right one takes the mask from 3 to 1 and stops the timer, and
// pressing it again starts a new hold.
TEST_F(AboutPage, HoldingBothCornersTogglesTheDebugStateOncePerHold)
{
    View_SettingAbout* v = open();
    ASSERT_NE(nullptr, v);
    const unsigned int L = View_SettingAbout::TAG_MODE_LEFT, R = View_SettingAbout::TAG_MODE_RIGHT;
    // One corner after the other never starts the hold.
    mouse(*v, L, QEvent::MouseButtonPress);
    mouse(*v, L, QEvent::MouseButtonRelease);
    mouse(*v, R, QEvent::MouseButtonPress);
    EXPECT_EQ(0, v->holdTimerId());
    mouse(*v, L, QEvent::MouseButtonPress);
    EXPECT_NE(0, v->holdTimerId());
    // Letting go of either stops it.
    mouse(*v, R, QEvent::MouseButtonRelease);
    EXPECT_EQ(0, v->holdTimerId());
    EXPECT_EQ(1u, v->pressedMask());
    mouse(*v, R, QEvent::MouseButtonPress);
    fireHold(*v);
    // The hub's value and the page's own copy are waited for separately, as the page follows the
    // hub.
    EXPECT_TRUE(waitFor([] { return debugState(); }));
    EXPECT_TRUE(waitFor([&] { return v->debugFlag(); }));
    EXPECT_TRUE(c.warnings.ids.contains("WMID_CAPTURE_ENABLED"));
    // Still held: a new toggle needs a new press of each corner.
    mouse(*v, L, QEvent::MouseButtonPress);
    EXPECT_EQ(0, v->holdTimerId());
    mouse(*v, R, QEvent::MouseButtonRelease);
    mouse(*v, L, QEvent::MouseButtonRelease);
    mouse(*v, L, QEvent::MouseButtonPress);
    mouse(*v, R, QEvent::MouseButtonPress);
    fireHold(*v);
    EXPECT_TRUE(waitFor([] { return !debugState(); }));
}

TEST_F(AboutPage, TwoFingersOnTheCornersStartTheHold)
{
    View_SettingAbout* v = open();
    ASSERT_NE(nullptr, v);
    // Static, so that repeated runs of the test in one program share a single registered touch
    // device.
    static QTouchDevice* device = QTest::createTouchDevice();
    QWidget* window = v->window();
    const QPoint left = corner(*v, View_SettingAbout::TAG_MODE_LEFT)->mapTo(window, QPoint(30, 30));
    const QPoint right = corner(*v, View_SettingAbout::TAG_MODE_RIGHT)->mapTo(window, QPoint(30, 30));
    // The temporary sequence sends its touch points when it is destroyed at the end of the
    // statement, so both presses arrive in one event. The positions are relative to the window,
    // which is why the corners were mapped to it.
    QTest::touchEvent(window, device).press(0, left, window).press(1, right, window);
    QCoreApplication::processEvents();
    EXPECT_EQ(3u, v->pressedMask());
    EXPECT_NE(0, v->holdTimerId());
    // The left finger is reported as stationary so that it stays part of the event while the right
    // one lifts.
    QTest::touchEvent(window, device).stationary(0).release(1, right, window);
    QCoreApplication::processEvents();
    EXPECT_EQ(0, v->holdTimerId());
    QTest::touchEvent(window, device).release(0, left, window);
    QCoreApplication::processEvents();
    EXPECT_EQ(0u, v->pressedMask());
}

TEST_F(AboutPage, OnlyTheAdministratorSwitchesTheDebugState)
{
    View_SettingAbout* v = open();
    ASSERT_NE(nullptr, v);
    // The account changes while the page is open. Both presses still start the hold for a plain
    // user, as fireHold() requires a running timer; the refusal comes only when the hold ends.
    signIn(2);
    mouse(*v, View_SettingAbout::TAG_MODE_LEFT, QEvent::MouseButtonPress);
    mouse(*v, View_SettingAbout::TAG_MODE_RIGHT, QEvent::MouseButtonPress);
    fireHold(*v);
    // No change is expected, so there is nothing to wait for; settling gives a wrong toggle the
    // time to show up.
    c.settle();
    EXPECT_FALSE(debugState());
    EXPECT_FALSE(c.warnings.ids.contains("WMID_CAPTURE_ENABLED"));

    // A refused hold does not block the next one: the same page switches the state once account 0
    // is back.
    signIn(0);
    mouse(*v, View_SettingAbout::TAG_MODE_LEFT, QEvent::MouseButtonPress);
    mouse(*v, View_SettingAbout::TAG_MODE_RIGHT, QEvent::MouseButtonPress);
    fireHold(*v);
    EXPECT_TRUE(waitFor([] { return debugState(); }));
}

TEST(LicenseTexts, SevenTextsFromDebiansCopiesWithTheirMarkers)
{
    int count = 0;
    // The list ends with a null pointer, which stops the count.
    for (const char* const* text = TAVRIN::kLicenseTexts; *text != nullptr; ++text, ++count) {
        const QString whole = QString::fromUtf8(*text);
        EXPECT_TRUE(whole.startsWith("##* ")) << count;
        EXPECT_TRUE(whole.endsWith("\n##--\n\n")) << count;
        for (const QString& line : whole.split('\n')) {
            EXPECT_LE(line.size(), 86) << count << ": " << line.toStdString();
        }
    }
    // Asserted, not just expected, because the checks below index the list directly up to entry 6.
    ASSERT_EQ(7, count);
    EXPECT_TRUE(QString(TAVRIN::kLicenseTexts[2]).contains("not shipped with this build"));
    // The GPL and LGPL texts are Debian's installed copies, line by line.
    struct Copy {
        int index;
        const char* path;
    } copies[] = {{0, "/usr/share/common-licenses/GPL-2"}, {1, "/usr/share/common-licenses/LGPL-2.1"},
                  {4, "/usr/share/common-licenses/BSD"}};
    for (const Copy& copy : copies) {
        QFile file(copy.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << copy.path;
        const QString text = QString::fromUtf8(TAVRIN::kLicenseTexts[copy.index]);
        int from = 0;
        // Each search starts behind the previous match, so the lines must occur in the same order
        // as in the installed file. Trimming and skipping blank lines leaves indentation and
        // spacing out of the comparison.
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty()) {
                continue;
            }
            const int at = text.indexOf(line, from);
            ASSERT_GE(at, 0) << copy.path << ": " << line.toStdString();
            from = at + line.size();
        }
    }
    EXPECT_TRUE(QString(TAVRIN::kLicenseTexts[6]).contains("Jean-loup Gailly"));
    EXPECT_TRUE(QString(TAVRIN::kLicenseTexts[5]).contains("libpng"));
}

// Drawing text with a painter needs a running Qt application, so that comes first. The start at x
// 50 and the width of 660 together fill the 710 pixel wide image.
TEST(LicenseTexts, LinesAreMeasuredByTheirMarkersAndStopBelowTheViewport)
{
    viewtest::app();
    QImage image(710, 300, QImage::Format_ARGB32);
    QPainter painter(&image);
    QRect used;
    const char text[] = "##* Heading\nline one\nline two\n##--\n\n";
    EXPECT_EQ(0u, View_SettingAbout::drawLicense(painter, 0, 300, text, QPoint(50, 10), 660, used));
    // 26 heading + 16 + 16 + 26 separator + 16 empty line.
    EXPECT_EQ(10, used.top());
    // The heights add up to 100; a QRect's bottom is its top plus height minus 1, here 109.
    EXPECT_EQ(10 + 26 + 16 + 16 + 26 + 16 - 1, used.bottom());
    EXPECT_EQ(1u, View_SettingAbout::drawLicense(painter, 0, 40, text, QPoint(50, 10), 660, used));
    // A null text is reported through an error value and not drawn.
    EXPECT_EQ(0x80000000u, View_SettingAbout::drawLicense(painter, 0, 300, nullptr, QPoint(50, 10), 660, used));
}

TEST_F(AboutPage, TheLicencePageScrollsOverItsWholeHeight)
{
    View_SettingAbout* v = open(QMap<QString, QVariant>{{"_TabPage", 1}});
    ASSERT_NE(nullptr, v);
    UIWidgets::PAScrollArea* area = v->licenseScrollArea();
    ASSERT_NE(nullptr, area);
    ASSERT_NE(nullptr, v->licenseContent());
    EXPECT_EQ(View_SettingAbout::kLicenseHeight, v->licenseContent()->height());
    // The top, a place in the middle and the last possible offset, where the end of the content
    // meets the end of the viewport. Grabbing the area makes the page paint at each of them.
    for (int offset : {0, 5000, View_SettingAbout::kLicenseHeight - area->height()}) {
        area->setOffsetValue(offset);
        EXPECT_EQ(-offset, v->licenseContent()->y());
        const QImage shot = area->grab().toImage();
        EXPECT_FALSE(shot.isNull());
    }
    area->setOffsetValue(0);
    EXPECT_FALSE(viewtest::saveScreen("about_license").isEmpty());
}
