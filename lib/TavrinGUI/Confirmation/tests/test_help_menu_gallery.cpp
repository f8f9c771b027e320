// The help views and the context menu opened for each console model on a
// course that has their layers, with the committed help pages: no
// unresolved address, no image that is not compiled in, no soft assertion,
// and a picture of the screen.
#include "HelpMenuTestSupport.h"

#include "TavrinGUI/Confirmation/View_ContextMenu.h"
#include "TavrinGUI/Confirmation/View_HelpTutorial.h"
#include "UI/GUISystem/ViewHolder.h"

using namespace helpmenutest;

namespace {

// A menu that shows every face an item can have.
const TAVRIN::TavrinContextMenuItemData kGalleryMenu[] = {
    {TAVRIN::TavrinContextMenuItemData::KIND_ITEM, "COPY", true, true, ":/Common/ContextMenu/icon_copy", nullptr},
    {TAVRIN::TavrinContextMenuItemData::KIND_ITEM, "PASTE", false, true, ":/Common/ContextMenu/icon_paste", nullptr},
    {TAVRIN::TavrinContextMenuItemData::KIND_ITEM, "DEFAULT\nSETTING", true, true,
     ":/Common/ContextMenu/icon_default", nullptr},
    {TAVRIN::TavrinContextMenuItemData::KIND_ITEM_REDUCED, "ALL INPUT\n1-32", true, true,
     ":/Common/ContextMenu/icon_allinput_1-32", nullptr},
    {TAVRIN::TavrinContextMenuItemData::KIND_ITEM, "CLEAR", true, false, ":/Common/ContextMenu/icon_clear", nullptr},
    {TAVRIN::TavrinContextMenuItemData::KIND_ITEM, "CUT", true, true, ":/Common/ContextMenu/icon_cut", nullptr},
    {TAVRIN::TavrinContextMenuItemData::KIND_ITEM, "COMPARE", true, true, ":/Common/ContextMenu/icon_compare",
     nullptr},
    {TAVRIN::TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

// One step of the gallery. The layer is where the view must be current once it is open. A null
// mode means that no "_Mode" option is passed at all. The picture name ends the saved file's name
// and labels the failures of that row.
struct GalleryRow {
    const char* view;
    const char* layer;
    const char* mode;
    const char* picture;
};
// View_HelpTutorial stands here twice because its options differ: once opened normally and once
// with "_Mode" set to "AtStartup".
const GalleryRow kRows[] = {{"View_HelpLanguage", "LayerHelp", nullptr, "help_language"},
                            {"View_HelpTutorial", "LayerHelp", nullptr, "help_tutorial"},
                            {"View_HelpTutorial", "LayerHelp", "AtStartup", "help_tutorial_startup"},
                            {"View_ContextMenu", "LayerContextMenu", nullptr, "context_menu"}};

class HelpMenuGallery : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        // The model is chosen before the console is reset and the views open, so both run under
        // that model. TearDown goes the other way round and drops the model last.
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(copyCommittedHelp());
    }
    void TearDown() override
    {
        closeHelp();
        c.close("LayerContextMenu");
        c.close("LayerMain");
        (void)freshHelpFolder();
        c.reset();
        model.reset();
    }
    Console& c = helpConsole();
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(HelpMenuGallery, HelpAndMenuOpenCleanly)
{
    // Only the rack model gets the other family's second page; all other models expect the ZQ one.
    const bool rack = GetParam().type == TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK;
    for (const GalleryRow& row : kRows) {
        c.reset();
        QMap<QString, QVariant> options;
        if (row.mode != nullptr) {
            options.insert("_Mode", row.mode);
        }
        // The context menu takes its items from the view named in "_CurrentView", so a page has to
        // be open and filled with the gallery items before the menu is opened.
        if (std::string(row.view) == "View_ContextMenu") {
            ASSERT_TRUE(c.open("View_MenuPageA"));
            c.view<MenuPage>("View_MenuPageA")->setItems(kGalleryMenu);
            QCoreApplication::processEvents();
            options.insert("_CurrentView", "View_MenuPageA");
        }
        ASSERT_TRUE(c.open(row.view, options)) << row.picture;
        c.settle();
        EXPECT_EQ(QString(row.view), c.current(row.layer)) << row.picture;
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(row.view);
        ASSERT_NE(nullptr, holder);
        ASSERT_NE(nullptr, holder->view());
        // The cast gives null for the language page and the context menu, so the page checks run
        // only for the two tutorial rows. Index 1 is the page that differs by family.
        if (auto* viewer = qobject_cast<TAVRIN::View_HelpTutorial*>(holder->view())) {
            ASSERT_EQ(3, viewer->pageCount());
            EXPECT_TRUE(viewer->pageFiles().at(1).endsWith(rack ? "/002_DOVavu.png" : "/002_ZQ.png"));
        }
        const QStringList unresolved = viewtest::unresolvedAddresses(*holder->view());
        EXPECT_TRUE(unresolved.isEmpty()) << row.picture << ":\n" << unresolved.join("\n").toStdString();
        QStringList images = viewtest::missingImages(*holder->view());
        // These backdrops are loaded directly, whichever view the row opened. A path that is not
        // compiled in gives a null image and joins the missing ones.
        for (const char* image : {":/Help/hlp_bg", ":/Common/Picker/picker_bg", ":/Common/ContextMenu/ctxt_bg"}) {
            if (QImage(image).isNull()) {
                images << image;
            }
        }
        // The loop stops at the first null icon path, which is the KIND_END entry. An item without
        // an icon in the middle of the table would hide the ones after it. Each path is tried
        // twice, for example icon_copy and icon_copy_handled.
        for (const TAVRIN::TavrinContextMenuItemData* item = kGalleryMenu; item->iconPath != nullptr; ++item) {
            for (const QString& icon : {QString(item->iconPath), QString(item->iconPath) + "_handled"}) {
                if (QImage(icon).isNull()) {
                    images << icon;
                }
            }
        }
        EXPECT_TRUE(images.isEmpty()) << row.picture << ":\n" << images.join("\n").toStdString();
        const QStringList asserts = viewtest::softAssertions();
        EXPECT_TRUE(asserts.isEmpty()) << row.picture << ":\n" << asserts.join("\n").toStdString();
        // Model and row both go into the name, so the pictures of different models and rows do not
        // overwrite each other.
        const QString saved = viewtest::saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, row.picture));
        EXPECT_FALSE(saved.isEmpty()) << row.picture;
        closeHelp();
        c.close("LayerContextMenu");
    }
}

// Each entry of kModels becomes a test of its own that walks through all rows, so a model added
// there is covered without a change here.
INSTANTIATE_TEST_SUITE_P(Models, HelpMenuGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);
