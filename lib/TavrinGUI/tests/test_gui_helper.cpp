// The GUI helper's tables: colours, icons, bookmarks, pages, fonts and the
// module views.
#include "HubTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../../TavrinCore/tests/TavrinTestSupport.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "UI/GUIWidget/tests/TextLineProof.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningMessageTableStatic.h"
#include "TavrinGUI/TavrinWarningMessageTable.h"

using TAVRIN::TavrinGUIHelper;
using namespace hubtest;

// The lookup goes by the exact spelling and a type of 0 or 1. "SkyBlue" with type 0 gives #009aff,
// while "skyblue" misses and gets #4f4f4f. A miss is not an error: the result is still 0, and with
// type 1 the empty and the unknown name both end at #7b7b7b.
TEST(GuiHelper, ChannelColoursByExactName)
{
    const struct {
        const char* name;
        unsigned int type;
        const char* color;
    } cases[] = {{"SkyBlue", 1, "#96c5e3"}, {"SkyBlue", 0, "#009aff"}, {"skyblue", 0, "#4f4f4f"},
                 {"", 1, "#7b7b7b"},        {"Yellow", 0, "#ceba00"},  {"Pink", 1, "#eca3c4"},
                 {"Nothing", 1, "#7b7b7b"}};
    for (const auto& c : cases) {
        QColor color;
        EXPECT_EQ(0u, TavrinGUIHelper::getChColor(color, c.name, c.type)) << c.name;
        EXPECT_EQ(QString(c.color), color.name()) << c.name << " " << c.type;
    }
    // Type 2 is refused, and a refused call must leave the caller's colour as it was. Starting
    // from red makes any write show up.
    QColor kept(Qt::red);
    EXPECT_EQ(0x80000000u, TavrinGUIHelper::getChColor(kept, "Blue", 2));
    EXPECT_EQ(QColor(Qt::red), kept);
}

TEST(GuiHelper, ChannelIconsLoadAndRecolour)
{
    (void)app();
    QStringList names;
    // The list is asserted rather than expected, because the loop below walks it: an empty list
    // would let that loop pass without loading a single icon.
    ASSERT_EQ(0u, TavrinGUIHelper::getChIconNames(names));
    ASSERT_EQ(56, names.size());
    // The first and last names pin the order of the list as well as its contents, so adding or
    // moving an icon has to be matched here together with the count.
    EXPECT_EQ(QString("Kick"), names.first());
    EXPECT_EQ(QString("Blank"), names.last());
    EXPECT_EQ(QString(":/Common/ChIcon/ch_icon_large_hihat"), TavrinGUIHelper::chIconPath("Hi-Hat", 2));
    for (const QString& name : names) {
        // Sizes 0, 1 and 2 must exist for each name, which makes 56 times 3, or 168, loads. A
        // missing resource shows up with its name and size run together, such as Kick2.
        for (unsigned int size = 0; size < 3; ++size) {
            QImage image;
            EXPECT_EQ(0u, TavrinGUIHelper::getChIcon(image, name, size)) << name.toStdString() << size;
        }
    }
    QPixmap pixmap;
    // Size 3 lies one past the last size, and "kick" misses because icon names are matched with
    // their case. The call with "Kick" and size 1 shows that the same pixmap can be filled after
    // two refusals.
    EXPECT_EQ(0x80000000u, TavrinGUIHelper::getChIcon(pixmap, "Kick", 3));
    EXPECT_EQ(0x80000000u, TavrinGUIHelper::getChIcon(pixmap, "kick", 0));
    EXPECT_EQ(0u, TavrinGUIHelper::getChIcon(pixmap, "Kick", 1));

    // Recoloured: every pixel takes the colour, the alpha stays.
    QImage mask;
    ASSERT_EQ(0u, TavrinGUIHelper::getChIcon(mask, "Star1", 2));
    // Both images are brought to the same format before they are compared, so that differences in
    // how the icon file and the pixmap store their pixels do not count.
    mask = mask.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(0u, TavrinGUIHelper::getColoredChIcon(pixmap, "Star1", 2, QColor("#e70000")));
    const QImage colored = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // The loops below take their bounds from the mask and use them to read the coloured image, so
    // a size mismatch has to end the test here.
    ASSERT_EQ(mask.size(), colored.size());
    int opaque = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            const QRgb c = colored.pixel(x, y);
            EXPECT_EQ(qAlpha(m), qAlpha(c));
            // The colour is compared only where alpha is 255. A pixmap may hold colours multiplied
            // by alpha, and turning those back rounds, so a half-transparent pixel could be a step
            // off #e70000 without being wrong.
            if (qAlpha(c) == 255) {
                ++opaque;
                EXPECT_EQ(qRgb(0xe7, 0, 0), qRgb(qRed(c), qGreen(c), qBlue(c)));
            }
        }
    }
    // Without this, an icon that had no fully opaque pixel would pass the loop with its colour
    // never compared.
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(0x80000000u, TavrinGUIHelper::getColoredChIcon(pixmap, "None", 0, Qt::red));
}

// A bookmark text is the title, a colon, the view name and then one &key=value part for each
// option. The test encodes one such text, decodes a table of good and bad ones, and finally reads
// the encoded text back.
TEST(GuiHelper, BookmarkTextsDecode)
{
    // The option goes in as an unsigned 2 and is written as plain digits, so its type is lost in
    // the text; the last check of this test shows what it comes back as.
    QMap<QString, QVariant> fx{{"_FxKind", 2u}};
    QString text;
    ASSERT_EQ(0u, TavrinGUIHelper::encodeBookmarkInfo(text, "Input 1", "View_SelChFx", fx));
    EXPECT_EQ(QString("Input 1:View_SelChFx&_FxKind=2"), text);
    const struct {
        const char* text;
        unsigned int result;
        const char* title;
        const char* view;
        QMap<QString, QVariant> options;
    } cases[] = {
        {"Input 1:View_SelChFx&_FxKind=2", 0, "Input 1", "View_SelChFx", {{"_FxKind", 2}}},
        {"Mix 1:View_Overview&Mode", 0, "Mix 1", "View_Overview", {}},
        {"T:V&a=007&b=x1&c=&d=1=2", 0, "T", "V", {{"a", 7}, {"b", "x1"}, {"c", ""}}},
        {":V&&a=-3", 0, "", "V", {{"a", -3}}},
        {"A:B:C", 0x80000000u, "", "", {}},
        {"A:", 0x80000000u, "A", "", {}},
        {"A:&&", 0x80000000u, "A", "", {}},
        {"no separator", 0x80000000u, "", "", {}},
    };
    for (const auto& c : cases) {
        QString title, view;
        QMap<QString, QVariant> options;
        EXPECT_EQ(c.result, TavrinGUIHelper::decodeBookmarkInfo(title, view, options, c.text)) << c.text;
        EXPECT_EQ(QString(c.title), title) << c.text;
        EXPECT_EQ(QString(c.view), view) << c.text;
        EXPECT_EQ(c.options, options) << c.text;
    }
    // Integers come back as int, texts as text.
    QString title, view;
    QMap<QString, QVariant> options;
    ASSERT_EQ(0u, TavrinGUIHelper::decodeBookmarkInfo(title, view, options, text));
    // The type needs a check of its own, because QVariant compares numbers by value: an unsigned 2
    // would also have passed the map comparison in the loop.
    EXPECT_EQ(QVariant::Int, options.value("_FxKind").type());
}

// encodeBookmarkInfo refuses what decodeBookmarkInfo could not take apart again, and tells the
// user through the warning manager. That is why a message table has to be loaded before the first
// refusal.
TEST(GuiHelper, BookmarksWithSeparatorsAreRefusedAtCreation)
{
    unsigned int count = 0;
    const WMSG::WarningMessage* rows = TAVRIN::getWarningMessageTable(count);
    WMSG::WarningMessageTableStatic table;
    ASSERT_EQ(0u, table.initialize("JPN", rows, count));
    // The manager is shared by the whole process and is given the address of a local table. It is
    // therefore finalized at the end of the test, while the table still exists.
    ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->initialize(&table));
    // Each of the first six rows puts one separator where it would break the text. Title "A:B"
    // would give "A:B:View_Overview", whose two colons make decoding fail just like "A:B:C" in the
    // test above. The last row has no separator at all but an empty view, which decoding refuses
    // too.
    const struct {
        const char* title;
        const char* view;
        QMap<QString, QVariant> options;
    } refused[] = {
        {"A:B", "View_Overview", {}},
        {"A&B", "View_Overview", {}},
        {"A", "View_Overview", {{"k", "x:y"}}},
        {"A", "View_Overview", {{"k", "x&y"}}},
        {"A", "View_Overview", {{"k", "x=y"}}},
        {"A", "View_Overview", {{"k=1", 1}}},
        {"A", "", {}},
    };
    for (const auto& c : refused) {
        // The preset text proves that a refusal leaves the output alone, so a caller's earlier
        // bookmark text is not half overwritten.
        QString text("unchanged");
        EXPECT_EQ(0x80000000u, TavrinGUIHelper::encodeBookmarkInfo(text, c.title, c.view, c.options)) << c.title;
        EXPECT_EQ(QString("unchanged"), text);
        char id[40] = {0};
        ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->getPriorMessageId(id, sizeof(id)));
        EXPECT_STREQ("WMID_CANNOT_BOOKMARK", id);
    }
    (void)WMSG::WarningManager::getInstance()->finalize();
}

TEST(GuiHelper, ModuleTypesAndViews)
{
    // View_SelChFx stands for four modules, told apart by _FxKind: 0 gives 9, 1 gives 10, 2 gives
    // 11 and 3 gives 8. The mapping is not in ascending order, so it cannot be replaced by adding
    // an offset. Without the option, or with 4, the result is 0x7FFFFFFF, the same as for an
    // unknown view.
    const struct {
        const char* view;
        QMap<QString, QVariant> options;
        unsigned int type;
    } cases[] = {
        {"View_SelChFx", {{"_FxKind", 2}}, 11}, {"View_SelChFx", {{"_FxKind", 0}}, 9},
        {"View_SelChFx", {{"_FxKind", 3}}, 8},  {"View_SelChFx", {{"_FxKind", 1}}, 10},
        {"View_SelChFx", {}, 0x7FFFFFFF},       {"View_SelChFx", {{"_FxKind", 4}}, 0x7FFFFFFF},
        {"View_SelChEmpty", {}, 0x7FFFFFFF},    {"View_SelChEQ", {}, 3},
        {"View_ChView", {}, 17},                {"View_Unknown", {}, 0x7FFFFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type, TavrinGUIHelper::getModuleType(c.view, c.options)) << c.view;
    }
    // Round trip from type to view and back. For 8 to 11 the view name alone is not enough, since
    // the table above tells them apart by _FxKind, so getViewName has to fill in the options as
    // well.
    for (unsigned int type : {8u, 9u, 10u, 11u, 0u, 13u, 14u, 18u}) {
        QString view;
        QMap<QString, QVariant> options;
        ASSERT_EQ(0u, TavrinGUIHelper::getViewName(view, options, type));
        EXPECT_EQ(type, TavrinGUIHelper::getModuleType(view, options)) << type;
    }
    QString view("kept");
    QMap<QString, QVariant> options;
    // Type 20 has no view to give, yet the call returns 0 and leaves the name as it was. A caller
    // who needs to know whether a view was found has to look at the name, not at the result.
    EXPECT_EQ(0u, TavrinGUIHelper::getViewName(view, options, 20));
    EXPECT_EQ(QString("kept"), view);

    typedef TAVRIN::TavrinChInfo Ch;
    const Ch input(Ch::CHCAT_INPUT, 0, false);
    EXPECT_TRUE(TavrinGUIHelper::hasModule(input, 3));
    for (unsigned int type : {5u, 13u, 14u, 19u, 20u, 21u, 0x7FFFFFFFu}) {
        EXPECT_FALSE(TavrinGUIHelper::hasModule(input, type)) << type;
    }
}

// Builds a small resources folder on disk, points the product information at it and switches the
// model, to show which help and opening pages each model gets. The choice is made by file name
// alone, so the page files hold just an "x".
TEST(GuiHelper, HelpAndOpeningPagesOfTheModel)
{
    tavrintest::TempDir work;
    const std::string resources = work / "Resources";
    const std::string data = resources + "/data";
    // Parents stand before their children in this list, because mkdir makes one level at a time.
    for (const std::string& d : {resources, data, data + "/Help", data + "/Help/en", data + "/Help/de",
                                 data + "/Opening"}) {
        ASSERT_EQ(0, mkdir(d.c_str(), 0755)) << d;
    }
    for (const char* f : {"/Help/en/001.png", "/Help/en/002_ZQ.png", "/Help/en/003_DOVavu.png",
                          "/Help/en/notes.txt", "/Opening/01.png", "/Opening/02_ZQ6.png", "/Opening/03_ZQ8.png",
                          "/Opening/04_DOVAVU.png", "/Opening/5.png"}) {
        tavrintest::writeFile(data + f, "x");
    }
    // SystemDataPath is relative. The pages lie in Resources/data, so they are found only when the
    // path is taken from the resources folder and not from the working directory.
    tavrintest::writeFile(resources + "/SystemSetting.ini",
                          "[ProductInfo]\nApplicationType = EDITOR\n[Setting]\nSystemDataPath = data\n");
    // The folder is set and the shared instance closed before initialize(), so that the settings
    // come from the file written above even if an earlier test left the instance open.
    TAVRIN::TavrinProductInfo::setResourcesFolder(resources);
    TAVRIN::TavrinProductInfo& product = TAVRIN::TavrinProductInfo::getInstance();
    (void)product.finalize();
    ASSERT_EQ(0u, product.initialize());
    const QString help = QString::fromStdString(data) + "/Help/en/";
    const QString opening = QString::fromStdString(data) + "/Opening/";
    auto names = [](const QStringList& paths) {
        QStringList out;
        for (const QString& p : paths) {
            out << QFileInfo(p).fileName();
        }
        return out;
    };
    // Help pages without a model tag go to both models, and tagged ones to the matching model:
    // 002_ZQ.png only to the first. Opening pages are stricter: the first model gets the plain
    // 01.png and its own 02_ZQ6.png but not 03_ZQ8.png, while the second gets its tagged page and
    // no plain one. notes.txt and 5.png turn up for neither.
    const struct {
        TAVRIN::TavrinProductInfo::ProductType type;
        QStringList help;
        QStringList opening;
    } cases[] = {
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQ6, {"001.png", "002_ZQ.png"}, {"01.png", "02_ZQ6.png"}},
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK, {"001.png", "003_DOVavu.png"}, {"04_DOVAVU.png"}},
    };
    for (const auto& c : cases) {
        (void)product.setProductType(c.type, false);
        QStringList languages;
        ASSERT_EQ(0u, TavrinGUIHelper::getHelpLanguages(languages));
        // Help/de exists but holds no pages, so it is not offered as a language.
        EXPECT_EQ(QStringList{"en"}, languages);
        QStringList pages;
        ASSERT_EQ(0u, TavrinGUIHelper::getHelpContents(pages, "en"));
        EXPECT_EQ(c.help, names(pages));
        // The opening pages are added behind what the list already holds, so the comparison starts
        // at index 1.
        QStringList splash{"kept"};
        ASSERT_EQ(0u, TavrinGUIHelper::getOpeningSplashContents(splash));
        EXPECT_EQ(QStringList{"kept"} + c.opening, QStringList{"kept"} + names(splash.mid(1)));
    }
    QStringList pages{"old"};
    // Unlike the opening pages, the help pages replace the list: even when the language folder is
    // missing and the call fails, the old entry is gone.
    EXPECT_EQ(0x80000000u, TavrinGUIHelper::getHelpContents(pages, "fr"));
    EXPECT_TRUE(pages.isEmpty());
    (void)product.finalize();
    // The resources folder is set for the whole process, so it must not go on pointing into a
    // temporary folder after this test.
    TAVRIN::TavrinProductInfo::setResourcesFolder("");
}

TEST(GuiHelper, FontsAreRegisteredAndHandedOutAsCopies)
{
    (void)app();
    ASSERT_EQ(0u, TavrinGUIHelper::installFontStyles());
    const struct {
        unsigned int id;
        int pixelSize;
        bool bold;
    } cases[] = {{0, 10, false}, {3, 12, true}, {14, 24, true}, {15, 36, false}};
    for (const auto& c : cases) {
        // The style fonts are looked up by id and measured in pixels, whereas MPlusFont below
        // takes a size in points; the two numbers are not interchangeable.
        const QFont font = UIWidgets::StyleCollection::getInstance().getFont(c.id);
        EXPECT_EQ(c.pixelSize, font.pixelSize()) << c.id;
    }
    // Two sizes are held at once, so asking for 20 points must not resize the 12-point font handed
    // out before.
    QFont first = TavrinGUIHelper::MPlusFont(12);
    const QFont second = TavrinGUIHelper::MPlusFont(20);
    EXPECT_EQ(12, first.pointSize());
    EXPECT_EQ(20, second.pointSize());
    first.setPointSize(30);  // changes the caller's copy only
    EXPECT_EQ(20, TavrinGUIHelper::MPlusFont(20).pointSize());
}

TEST(GuiHelper, PageTextsLookAsDrawTextDrawsThem)
{
    // The pages draw their titles and values through the drawing helper in
    // the style fonts, which keeps the layouts of plain lines: every style
    // font and placing must come out as QPainter::drawText has it, on every
    // surface a page is painted on.
    (void)app();
    ASSERT_EQ(0u, TavrinGUIHelper::installFontStyles());
    QList<QFont> fonts;
    for (unsigned id = 0; id <= 15; ++id) {
        fonts << UIWidgets::StyleCollection::getInstance().getFont(id);
    }
    QList<int> flags;
    for (int horizontal : {0, int(Qt::AlignLeft), int(Qt::AlignHCenter), int(Qt::AlignRight)}) {
        // Four horizontal and four vertical choices make 16 placings. Zero stands for no alignment
        // bits at all, which Qt draws at the left and top.
        for (int vertical : {0, int(Qt::AlignTop), int(Qt::AlignVCenter), int(Qt::AlignBottom)}) {
            flags << (horizontal | vertical);
        }
    }
    // Besides ordinary labels there are single letters, a leading space and a line break, where a
    // kept one-line layout could most easily part from what drawText does.
    const QStringList texts = {"CH 1", "ST IN 1L", "-inf", "+10.0 dB", "100%", "Q 0.70", "1.00 kHz", "D", "W",
                               "Auto Mixer", "two\nlines", " pad", "..."};
    // The small rectangles make texts overflow on purpose: style font 15 is 36 pixels high and the
    // last rectangle only 12. Most of them also start away from the origin, so a layout placed
    // without the rectangle's offset would show.
    const QList<QRect> rects = {QRect(0, 0, 160, 56), QRect(8, 23, 84, 15), QRect(41, 21, 97, 24), QRect(9, 5, 40, 14),
                                QRect(2, 3, 30, 12)};
    const QColor colour("#dfdfdf");
    for (const guitest::LineSurface& surface : guitest::lineSurfaces()) {
        int cases = 0;
        (void)guitest::expectLinesAsDrawText(
            surface, fonts, texts, flags, rects, QPen(colour, 1),
            [&](QPainter& painter, const QRect& rect, int alignment, const QString& text, int font) {
                (void)UIWidgets::DrawHelper::drawText(painter, rect, text, unsigned(font), colour, unsigned(alignment),
                                                      -1, nullptr);
                return guitest::LineDrawn::EitherWay;
            },
            cases);
    }
}

TEST(GuiHelper, MarksAreFoundWhereverTheyStand)
{
    // Two rows test the end of the address: "/Mixing/#SEL_C" stops one letter short of the mark
    // and must not match, while in "#SEL_FX/#SEL_CH" the mark runs up to the last character and
    // must.
    const struct {
        const char* address;
        const char* mark;
        bool found;
    } cases[] = {
        {"#SEL_CH/Fader:0/On:0", "#SEL_CH", true},
        {"/FX/#SEL_FX/Bypass:0", "#SEL_FX", true},
        {"#SEL_CH/#SEL_TOFX/Pre:0", "#SEL_TOFX", true},
        {"/Mixing/DCA:1/Fader:0/Level:0", "#SEL_CH", false},
        {"#FX_CH/Label:0/Color:0", "#SEL_CH", false},
        // A longer mark with the same start is another mark.
        {"#SEL_CH/Fader:0", "#SEL_CHX", false},
        {"/Mixing/#SEL_C", "#SEL_CH", false},
        {"#SEL_FX/#SEL_CH", "#SEL_CH", true},
        {"", "#SEL_CH", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.found, TavrinGUIHelper::hasMark(QString::fromLatin1(c.address), QLatin1String(c.mark)))
            << c.address << " " << c.mark;
    }
}

TEST(GuiHelper, MarksAreReplacedAsQStringReplaceDoes)
{
    // Every occurrence, left to right, the replacement not searched again;
    // a mark is matched by its letters, whatever follows them.
    const struct {
        // Repeated marks are all replaced, giving "C/x/C/y/C", and "#SEL_CHX/Fader:0" becomes
        // "/AX/Fader:0". In "##SEL_CH#" the match begins at the second #, so the search has to
        // start afresh after the first one fails; putting the mark in for itself would loop
        // forever if the new text were searched again.
        const char* address;
        const char* mark;
        const char* text;
    } cases[] = {
        {"#SEL_CH/Fader:0/On:0", "#SEL_CH", "/Mixing/InputChannel:5"},
        {"/FX/#SEL_FX/Bypass:0", "#SEL_FX", "FX:2"},
        {"#SEL_CH/#SEL_TOFX/Pre:0", "#SEL_TOFX", "ToFX:1"},
        {"#SEL_CH/x/#SEL_CH/y/#SEL_CH", "#SEL_CH", "C"},
        {"#SEL_CHX/Fader:0", "#SEL_CH", "/A"},
        {"##SEL_CH#", "#SEL_CH", "#SEL_CH"},
        {"#SEL_CH", "#SEL_CH", ""},
        {"/Mixing/#SEL_C", "#SEL_CH", "/A"},
        {"/Mixing/DCA:1/Fader:0", "#SEL_CH", "/A"},
        {"", "#SEL_CH", "/A"},
    };
    for (const auto& c : cases) {
        QString expected = QString::fromLatin1(c.address);
        // Whether the mark was there is noted before replacing, as it may be gone afterwards. The
        // result reports a replacement even when the text comes out the same, as with "##SEL_CH#".
        const bool had = expected.contains(QLatin1String(c.mark));
        expected.replace(QLatin1String(c.mark), QString::fromLatin1(c.text));
        QString address = QString::fromLatin1(c.address);
        EXPECT_EQ(had, TavrinGUIHelper::replaceMark(address, QLatin1String(c.mark), QString::fromLatin1(c.text)))
            << c.address;
        EXPECT_EQ(expected, address) << c.address;
    }
}

TEST(GuiHelper, ChannelAddressesFollowTheConsoleModel)
{
    using TAVRIN::TavrinChInfo;
    using TAVRIN::TavrinProductInfo;
    TavrinProductInfo& product = TavrinProductInfo::getInstance();
    // The model is shared by the whole process, so the current one is kept here and put back at
    // the end.
    const auto before = product.productType(TavrinProductInfo::GET_CURRENT);
    // Spells the address from the channel itself each time, which gives a reference that no stored
    // address can influence.
    const auto fresh = [](const TavrinChInfo& channel) {
        return QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
    };
    const TavrinChInfo input(TavrinChInfo::CHCAT_INPUT, 5, false);
    const TavrinChInfo channels[] = {input, TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, 2, false),
                                     TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 3, false),
                                     TavrinChInfo(TavrinChInfo::CHCAT_STEREO, 1, false),
                                     TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false)};
    // Asked again after each change of model, the spelling is the model's.
    for (const auto type : {TavrinProductInfo::PRODUCT_ZQ8, TavrinProductInfo::PRODUCT_ZQ4,
                            TavrinProductInfo::PRODUCT_ZQRACK, TavrinProductInfo::PRODUCT_ZQ8}) {
        (void)product.setProductType(type, false);
        // The channel class has a reset of its own that must follow each change of model, before
        // either spelling is asked for.
        TavrinChInfo::resetProductType();
        for (const TavrinChInfo& channel : channels) {
            EXPECT_EQ(fresh(channel), TavrinGUIHelper::channelAddress(channel))
                << type << " " << channel.getCategory() << ":" << channel.getId();
        }
    }
    // The expected texts are built after the loop, under the same model that the replacements
    // below run in. Only the mark that is named gives way to the channel's address: a #SEL_TOFX
    // behind it stays, and #FX_CH is left alone when #SEL_CH is asked for.
    const struct {
        const char* address;
        const char* mark;
        bool replaced;
        QString result;
    } cases[] = {
        {"#SEL_CH/Fader:0/On:0", "#SEL_CH", true, fresh(input) + "/Fader:0/On:0"},
        {"#FX_CH/Label:0", "#FX_CH", true, fresh(input) + "/Label:0"},
        {"#SEL_CH/#SEL_TOFX/Pre:0", "#SEL_CH", true, fresh(input) + "/#SEL_TOFX/Pre:0"},
        {"/Mixing/DCA:1/Fader:0", "#SEL_CH", false, "/Mixing/DCA:1/Fader:0"},
        {"#FX_CH/Label:0", "#SEL_CH", false, "#FX_CH/Label:0"},
    };
    for (const auto& c : cases) {
        QString address = QString::fromLatin1(c.address);
        EXPECT_EQ(c.replaced, TavrinGUIHelper::replaceChannelMark(address, QLatin1String(c.mark), input)) << c.address;
        EXPECT_EQ(c.result, address) << c.address;
    }
    (void)product.setProductType(before, false);
    // Follows the return to the earlier model, so that later tests spell their addresses by it.
    TavrinChInfo::resetProductType();
}
