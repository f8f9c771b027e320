// The help language page and the help viewer on the console, with help
// folders written for each test: pages per model family, the dots, the
// close guard and start-up mode, and pages decoded only when shown and
// only within bounds.
#include "HelpMenuTestSupport.h"

#include <QFile>
#include <cstring>
#include <QFileInfo>
#include <QTest>

#include "TavrinGUI/Confirmation/HelpPageImage.h"
#include "TavrinGUI/Confirmation/View_HelpLanguage.h"
#include "TavrinGUI/Confirmation/View_HelpTutorial.h"
#include "TavrinGUI/Widget_Picker.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "zqtest/TempDir.h"

using namespace helpmenutest;
using TAVRIN::HelpPageImage;
using TAVRIN::View_HelpLanguage;
using TAVRIN::View_HelpTutorial;

namespace {

// The parameter that holds the chosen help language. The tests set it before opening a view and
// read it back after a choice.
const char* const kLanguage = "/StaticSetup/Preference:0/Help:0/Language:0";

// The length is passed without the terminating zero, so an empty string becomes a value of length
// 0.
JVariant text(const char* value)
{
    return JVariant(value, static_cast<unsigned int>(std::strlen(value)));
}

// Drops the folders, so page lists can be compared without knowing where the test's help folder
// lies.
QStringList names(const QStringList& paths)
{
    QStringList out;
    for (const QString& path : paths) {
        out << QFileInfo(path).fileName();
    }
    return out;
}

class HelpViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from a reset console, an empty help folder and English as the stored
        // language. Tests that need another language set it themselves before opening a view.
        c.reset();
        folder = freshHelpFolder();
        ASSERT_EQ(0u, c.set(kLanguage, text("English")));
    }
    void TearDown() override
    {
        closeHelp();
        (void)c.set(kLanguage, text("English"));
        (void)freshHelpFolder();
        c.reset();
    }
    // Writes the pages into a language folder.
    void pages(const QString& language, const QStringList& files)
    {
        // A fatal failure in this helper only leaves the helper, not the test that called it; the
        // test then goes on with the pages written so far.
        for (const QString& file : files) {
            ASSERT_TRUE(writePage(folder + "/" + language + "/" + file));
        }
    }
    // Returns a value, so it can only use EXPECT and not ASSERT. The pointer may be null when the
    // view did not open, which is why callers check it before use.
    View_HelpTutorial* openViewer(const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
    {
        EXPECT_TRUE(c.open("View_HelpTutorial", options));
        return c.view<View_HelpTutorial>("View_HelpTutorial");
    }
    Console& c = helpConsole();
    QString folder;
};

TEST_F(HelpViews, PagesFollowTheModelFamily)
{
    // A file name without a suffix serves every model, while _ZQ and _DOVavu belong to one family
    // each. RackOnly holds nothing but a _DOVavu page, so for the ZQ models the whole language
    // must vanish from the list.
    pages("English", {"001.png", "002_ZQ.png", "002_DOVavu.png", "003.png"});
    pages("RackOnly", {"001_DOVavu.png"});
    const struct {
        unsigned int model;
        QStringList pages;
        QStringList languages;
    } cases[] = {
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, {"001.png", "002_ZQ.png", "003.png"}, {"English"}},
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQ4, {"001.png", "002_ZQ.png", "003.png"}, {"English"}},
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK, {"001.png", "002_DOVavu.png", "003.png"}, {"English", "RackOnly"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.model);
        // The model lives for one pass of the loop and has to be in place before the views open,
        // as the pages and languages are expected to follow it. The help folder stays the same for
        // all three.
        viewtest::Model model(k.model);
        View_HelpTutorial* viewer = openViewer();
        ASSERT_NE(nullptr, viewer);
        EXPECT_EQ(k.pages, names(viewer->pageFiles()));
        // Both views live on LayerHelp, so the viewer has to leave it before the language page can
        // be opened.
        c.close("LayerHelp");
        ASSERT_TRUE(c.open("View_HelpLanguage"));
        View_HelpLanguage* language = c.view<View_HelpLanguage>("View_HelpLanguage");
        ASSERT_NE(nullptr, language);
        EXPECT_EQ(k.languages, language->languages());
        closeHelp();
    }
}

TEST_F(HelpViews, DotsStandCentredAndFollowTheNearestPage)
{
    pages("English", {"001.png", "002.png", "003.png"});
    View_HelpTutorial* viewer = openViewer();
    ASSERT_NE(nullptr, viewer);
    ASSERT_EQ(3u, viewer->pageDots().size());
    // The dots are 13 wide and stand 25 apart, so three of them reach from 368 to 431, with their
    // middle at 399.5.
    const int lefts[] = {368, 393, 418};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QRect(lefts[i], 430, 13, 15), viewer->pageDots()[size_t(i)]->geometry()) << i;
    }
    // Three pages of 750 side by side make 2250.
    EXPECT_EQ(QSize(2250, 448), viewer->scrollArea()->contentWidget()->size());
    // A page is 750 wide, so the change from page 1 to page 2 lies at 1125. A shift of 1120 still
    // counts as page 1 and 1130 already as page 2, while 360 is short of the first change at 375
    // and stays on page 0.
    const struct {
        int shift;
        int page;
    } swipes[] = {{0, 0}, {1120, 1}, {1130, 2}, {360, 0}};
    for (const auto& s : swipes) {
        viewer->scrollArea()->setOffsetValue(s.shift);
        EXPECT_EQ(s.page, viewer->currentPage()) << s.shift;
        for (int i = 0; i < 3; ++i) {
            // State 1 marks the dot of the current page, and all others must be back at 0, so a
            // dot left lit from the swipe before fails here.
            EXPECT_EQ(i == s.page ? 1 : 0, viewer->pageDots()[size_t(i)]->currentState()) << s.shift << " dot " << i;
        }
    }
    // Every opening starts again at the first page.
    c.close("LayerHelp");
    viewer = openViewer();
    ASSERT_NE(nullptr, viewer);
    EXPECT_EQ(0, viewer->currentPage());
    EXPECT_EQ(0, viewer->scrollArea()->offsetValue());
}

TEST_F(HelpViews, PagesAreDecodedOnlyWhenShown)
{
    pages("English", {"001.png", "002.png", "003.png", "004.png", "005.png", "006.png"});
    View_HelpTutorial* viewer = openViewer();
    ASSERT_NE(nullptr, viewer);
    // Starts at 1 because the first page may be read at the opening or at the first painting; the
    // test leaves that open.
    for (int i = 1; i < 6; ++i) {
        EXPECT_FALSE(viewer->isPageLoaded(i)) << "page " << i << " read at the opening";
    }
    (void)c.window->getRootWidget()->grab();
    // Grabbing the root widget paints the screen, and by then the visible page must have been
    // read, while the pages out of sight stay unread.
    EXPECT_TRUE(viewer->isPageLoaded(0));
    for (int i = 1; i < 6; ++i) {
        EXPECT_FALSE(viewer->isPageLoaded(i)) << i;
    }
    // A shift of 3000 brings index 4 to the front, skipping the pages between. The grab that
    // follows paints it.
    viewer->scrollArea()->setOffsetValue(4 * 750);
    (void)c.window->getRootWidget()->grab();
    EXPECT_TRUE(viewer->isPageLoaded(4));
    // Pages more than one page away are let go.
    EXPECT_FALSE(viewer->isPageLoaded(0));
    // Indices 0 and 1 lie four and three pages away from index 4. Its direct neighbours 3 and 5
    // are not checked, as they may be kept or not.
    EXPECT_FALSE(viewer->isPageLoaded(1));
}

// A PNG file that holds only its header, naming a picture of that size.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    // PNG stores its numbers with the highest byte first, so 40000 (0x9C40) is written as 00 00 9C
    // 40.
    auto be32 = [](QByteArray& out, quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.append(char((v >> shift) & 0xFF));
        }
    };
    // The checksum PNG asks for after each chunk, worked out bit by bit. The term 0u - (crc & 1u)
    // is all ones when the lowest bit is set and zero otherwise, so the polynomial is mixed in
    // only for a set bit.
    auto crc32 = [](const QByteArray& bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (char ch : bytes) {
            crc ^= quint8(ch);
            for (int k = 0; k < 8; ++k) {
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        return ~crc;
    };
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr("IHDR");
    be32(ihdr, width);
    be32(ihdr, height);
    // The length has to be given, since the text contains zero bytes and would otherwise end after
    // the second byte.
    ihdr.append("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    // The length counts only the data: 4 for the width, 4 for the height and 5 for the rest make
    // 13. The checksum, in contrast, covers the chunk name as well, which is why ihdr starts with
    // it.
    be32(png, 13);
    png += ihdr;
    be32(png, crc32(ihdr));
    const QByteArray iend("IEND");
    be32(png, 0);
    png += iend;
    be32(png, crc32(iend));
    return png;
}

TEST(HelpPageImage, DecodesOnlyFilesWithinTheBounds)
{
    zqtest::TempDir dir;
    const QString base = QString::fromStdString(dir.path());
    // Also fails on a short write. The file is closed when the lambda returns, so the loader later
    // sees all the bytes.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(base + "/" + name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(writePage(base + "/page.png"));
    ASSERT_TRUE(writePage(base + "/small.png", QSize(300, 200)));
    // These two are one pixel over the 750 by 448 limit, each in one direction only, so both sides
    // of the check are tried.
    ASSERT_TRUE(writePage(base + "/wide.png", QSize(751, 448)));
    ASSERT_TRUE(writePage(base + "/tall.png", QSize(750, 449)));
    QFile page(base + "/page.png");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray pageBytes = page.readAll();
    // A sound page with more than the cap of trailing bytes.
    ASSERT_TRUE(write("padded.png", pageBytes + QByteArray(int(HelpPageImage::MAX_FILE_BYTES), '\0')));
    // Only 45 bytes on disk, yet it announces 1.6 billion pixels, about 6.4 GB at four bytes each.
    // The file size alone gives no hint of that.
    ASSERT_TRUE(write("huge.png", pngHeaderOnly(40000, 40000)));
    ASSERT_TRUE(write("garbage.png", QByteArray(4096, 'x')));
    // Begins like a good page but stops halfway, and is expected to give no image rather than the
    // part that could be read.
    ASSERT_TRUE(write("cut.png", pageBytes.left(pageBytes.size() / 2)));
    QImage jpeg(750, 448, QImage::Format_RGB32);
    jpeg.fill(Qt::red);
    // The size is allowed and the name ends in .png, but the content is JPEG, so the refusal has
    // to come from the content and not from the name.
    ASSERT_TRUE(jpeg.save(base + "/photo.png", "JPEG"));
    // A folder that bears a page's name. The last case, missing.png, is never written at all.
    ASSERT_TRUE(QDir().mkpath(base + "/folder.png"));
    const struct {
        const char* file;
        QSize size;  // invalid: refused
    } cases[] = {{"page.png", QSize(750, 448)}, {"small.png", QSize(300, 200)}, {"wide.png", QSize()},
                 {"tall.png", QSize()},         {"padded.png", QSize()},        {"huge.png", QSize()},
                 {"garbage.png", QSize()},      {"cut.png", QSize()},           {"photo.png", QSize()},
                 {"folder.png", QSize()},       {"missing.png", QSize()}};
    for (const auto& k : cases) {
        const QImage image = HelpPageImage::load(base + "/" + k.file);
        // A default QSize is invalid, and a null image is mapped to the same value, so a refused
        // file compares equal to an expected refusal.
        EXPECT_EQ(k.size.isValid() ? k.size : QSize(), image.isNull() ? QSize() : image.size()) << k.file;
    }
}

TEST_F(HelpViews, AnUnreadablePageStaysBlankWithItsDot)
{
    pages("English", {"001.png", "003.png"});
    // Twice the allowed size both ways, so the decoder refuses it although the file itself is a
    // proper picture.
    ASSERT_TRUE(writePage(folder + "/English/002.png", QSize(1500, 896)));
    View_HelpTutorial* viewer = openViewer();
    ASSERT_NE(nullptr, viewer);
    ASSERT_EQ(3, viewer->pageCount());
    EXPECT_EQ(3u, viewer->pageDots().size());
    viewer->scrollArea()->setOffsetValue(750);
    const QImage shot = c.window->getRootWidget()->grab().toImage();
    // Loaded here means that the page has been dealt with, not that there is a picture: it holds
    // for the refused page too.
    EXPECT_TRUE(viewer->isPageLoaded(1));
    // The page area shows the backdrop, not the refused picture's colour.
    EXPECT_NE(QColor(Qt::darkCyan).rgb(), shot.pixel(400, 200));
    viewer->scrollArea()->setOffsetValue(1500);
    const QImage next = c.window->getRootWidget()->grab().toImage();
    // The same pixel on the next, sound page does show the colour of the written pages. Without
    // this, the check above would also pass if no page were drawn at all.
    EXPECT_EQ(QColor(Qt::darkCyan).rgb(), next.pixel(400, 200));
}

TEST_F(HelpViews, CloseButtonActsOncePerHalfSecond)
{
    pages("English", {"001.png"});
    // In start-up mode the close button asks for a confirmation view instead of closing the
    // viewer, so the clicks can be counted as requests.
    View_HelpTutorial* viewer = openViewer({{"_Mode", "AtStartup"}});
    ASSERT_NE(nullptr, viewer);
    // Opening the viewer left requests of its own, so the list is emptied before the clicks.
    c.hub.requests.clear();
    QTest::mouseClick(viewer->closeButton(), Qt::LeftButton);
    QTest::mouseClick(viewer->closeButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    int asked = 0;
    for (const viewtest::Request& request : c.hub.requests) {
        asked += request.view == "View_ConfrimStartupHelp" ? 1 : 0;
    }
    EXPECT_EQ(1, asked);
    EXPECT_EQ(QString("View_ConfrimStartupHelp"), c.current("LayerConfirmation"));
    // The viewer stays underneath until the start-up help closes it.
    EXPECT_EQ(QString("View_HelpTutorial"), c.current("LayerHelp"));
    // The first click makes the button unclickable for a while, which is what swallowed the second
    // one. It has to come back by itself.
    EXPECT_TRUE(viewtest::waitFor([&] { return viewer->closeButton()->clickable(); }));
}

TEST_F(HelpViews, StartupModeHoldsAgainstCloseRequestsUntilClosePressed)
{
    pages("English", {"001.png"});
    ASSERT_NE(nullptr, openViewer());
    c.close("LayerHelp");
    EXPECT_TRUE(c.current("LayerHelp").isEmpty()) << "a normal opening closes on any request";

    View_HelpTutorial* viewer = openViewer({{"_Mode", "AtStartup"}});
    ASSERT_NE(nullptr, viewer);
    // Neither closing the layer nor closing the top view may remove a viewer in start-up mode.
    c.close("LayerHelp");
    c.hub.closeCurrentTopView();
    QCoreApplication::processEvents();
    EXPECT_EQ(QString("View_HelpTutorial"), c.current("LayerHelp"));
    // Pressing close is what lifts the hold. The same layer request that was refused before now
    // goes through.
    viewer->close(viewer->closeButton());
    QCoreApplication::processEvents();
    c.close("LayerHelp");
    EXPECT_TRUE(c.current("LayerHelp").isEmpty());
}

TEST_F(HelpViews, StoredLanguageFallsBackToEnglish)
{
    pages("English", {"001.png", "002.png"});
    pages("Deutsch", {"001.png"});
    // Francais has no folder and the empty string names none. The lower-case "english" does not
    // match by name either and also ends at English. The folders hold one and two pages, so the
    // count already tells which one was taken.
    const struct {
        const char* stored;
        const char* shown;
        int pages;
    } cases[] = {{"Deutsch", "Deutsch", 1}, {"Francais", "English", 2}, {"", "English", 2}, {"english", "English", 2}};
    for (const auto& k : cases) {
        ASSERT_EQ(0u, c.set(kLanguage, text(k.stored)));
        View_HelpTutorial* viewer = openViewer();
        ASSERT_NE(nullptr, viewer);
        // Fatal, because first() below must not be called on an empty list.
        ASSERT_EQ(k.pages, viewer->pageCount()) << k.stored;
        EXPECT_TRUE(viewer->pageFiles().first().contains(QString("/") + k.shown + "/")) << k.stored;
        c.close("LayerHelp");
    }
}

TEST_F(HelpViews, NoHelpDataIsToldOnce)
{
    // English missing, only another language: the viewer falls back to
    // English and finds nothing.
    pages("Deutsch", {"001.png"});
    ASSERT_EQ(0u, c.set(kLanguage, text("Francais")));
    c.warnings.clear();
    View_HelpTutorial* viewer = openViewer();
    ASSERT_NE(nullptr, viewer);
    EXPECT_EQ(0, viewer->pageCount());
    EXPECT_TRUE(viewer->pageDots().empty());
    // Compares the whole list, so a second warning or a different one fails as well.
    EXPECT_EQ(QStringList{"WMID_HELP_FILENOTFOUND"}, c.warnings.ids);
    c.close("LayerHelp");

    (void)freshHelpFolder();
    ASSERT_TRUE(c.open("View_HelpLanguage"));
    View_HelpLanguage* language = c.view<View_HelpLanguage>("View_HelpLanguage");
    ASSERT_NE(nullptr, language);
    // With no language to offer, the page still opens but hides its picker and shows a message in
    // its place.
    EXPECT_FALSE(language->picker()->isVisible());
    UIWidgets::PALabel* message = language->findChild<UIWidgets::PALabel*>("Message");
    ASSERT_NE(nullptr, message);
    EXPECT_EQ(QString("No Help Language Data."), message->title());
}

TEST_F(HelpViews, LanguagePageStoresTheChoiceAndOpensTheViewerAtStartup)
{
    pages("Deutsch", {"001.png"});
    pages("English", {"001.png"});
    ASSERT_EQ(0u, c.set(kLanguage, text("English")));
    ASSERT_TRUE(c.open("View_HelpLanguage"));
    View_HelpLanguage* language = c.view<View_HelpLanguage>("View_HelpLanguage");
    ASSERT_NE(nullptr, language);
    EXPECT_TRUE(language->picker()->isVisible());
    // The picker lists Deutsch at index 0 and English at 1, so the stored language is selected
    // when the page opens.
    EXPECT_EQ(1, language->picker()->getSelected());
    // Nothing replaces the page on its layer before "Next".
    EXPECT_FALSE(c.open("View_HelpTutorial"));
    c.close("LayerHelp");
    EXPECT_EQ(QString("View_HelpLanguage"), c.current("LayerHelp"));

    // Selecting alone does not open anything; the choice is taken up when the button below is
    // pressed.
    ASSERT_EQ(0u, language->picker()->setSelected(0, false));
    UIWidgets::PAButton* next = language->findChild<UIWidgets::PAButton*>("ShowHelp");
    ASSERT_NE(nullptr, next);
    c.hub.requests.clear();
    QTest::mouseClick(next, Qt::LeftButton);
    // The viewer is opened by a posted request, so it takes the layer some time after the click
    // and has to be waited for.
    ASSERT_TRUE(viewtest::waitFor([&] { return c.current("LayerHelp") == "View_HelpTutorial"; }));
    const JVariant stored = c.get(kLanguage);
    EXPECT_STREQ("Deutsch", stored.toString());
    const viewtest::Request* opened = c.hub.lastRequest("View_HelpTutorial");
    ASSERT_NE(nullptr, opened);
    EXPECT_TRUE(opened->posted);
    EXPECT_EQ(QString("AtStartup"), opened->options.value("_Mode").toString());
    View_HelpTutorial* viewer = c.view<View_HelpTutorial>("View_HelpTutorial");
    ASSERT_NE(nullptr, viewer);
    // A viewer reached this way is in start-up mode, so it holds against close requests until its
    // own button is pressed.
    EXPECT_FALSE(viewer->canClose());
}

}  // namespace
