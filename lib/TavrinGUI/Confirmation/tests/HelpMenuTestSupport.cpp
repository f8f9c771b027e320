/*
 * Puts the help views, the context menu and two menu pages on the shared test console and gives
 * tests the folders and closing steps they need. The holders are added on the first helpConsole()
 * call, and closeHelp() goes through that call too. A MenuPage turns a table of rows into menu
 * items, whose choice comes back through itemChosen() and is counted by the item's position. The
 * folder helpers build on each other: copyCommittedHelp() first empties the help folder through
 * freshHelpFolder(), then fills its English subfolder.
 */
#include "HelpMenuTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <string>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Confirmation/ConfirmationViewHolder.h"
#include "TavrinGUI/Confirmation/View_ConfirmNotices.h"
#include "TavrinGUI/Confirmation/View_ContextMenu.h"
#include "TavrinGUI/Confirmation/View_HelpLanguage.h"
#include "TavrinGUI/Confirmation/View_HelpTutorial.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PAButton.h"

namespace helpmenutest {

Console& helpConsole()
{
    Console& c = Console::get();
    static bool registered = false;
    // The console is one object for the whole program, so a second pass would add the same view
    // names to its hub again.
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(new TAVRIN::ViewHolder_HelpLanguage(&c.hub, "LayerHelp", "View_HelpLanguage", false));
        (void)c.hub.addViewHolder(new TAVRIN::ViewHolder_HelpTutorial(&c.hub, "LayerHelp", "View_HelpTutorial", false));
        (void)c.hub.addViewHolder(
            new TAVRIN::ViewHolder_ContextMenu(&c.hub, "LayerContextMenu", "View_ContextMenu", false));
        for (const char* name : {"View_MenuPageA", "View_MenuPageB"}) {
            (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<MenuPage>(&c.hub, "LayerMain", name, true));
        }
        // The real start-up help, as the confirmations' tests register it.
        (void)c.hub.addViewHolder(TAVRIN::confirmationHolder<TAVRIN::View_ConfirmStartupHelp>(
            &c.hub, "LayerConfirmation", "View_ConfrimStartupHelp", false));
    }
    return c;
}

MenuPage::MenuPage(UIWidgets::ViewInfo& info, QWidget* parent) : TAVRIN::TavrinView(info, parent)
{
    setObjectName(info.getViewName());
    // The page fills its layer, so the layer named in the holder must exist before the page is
    // built.
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
}

void MenuPage::setItems(int count)
{
    static const char* const kTitles[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    std::vector<TAVRIN::TavrinContextMenuItemData> rows;
    // The title table bounds the menu: setItems(20) gives 12 items, and zero or less gives none,
    // just the end row.
    for (int i = 0; i < count && i < 12; ++i) {
        rows.push_back({TAVRIN::TavrinContextMenuItemData::KIND_ITEM, kTitles[i], true, true,
                        ":/Common/ContextMenu/icon_copy", SLOT(itemChosen())});
    }
    // The table is handed on as a bare pointer without a length, so this row is what marks its
    // end.
    rows.push_back({TAVRIN::TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr});
    setItems(rows.data());
}

void MenuPage::setItems(const TAVRIN::TavrinContextMenuItemData* rows)
{
    (void)getContextMenu()->deleteItems();
    (void)getContextMenu()->createItems(this, rows);
    // Sized from the items the menu really holds after the rebuild, so earlier counts are dropped
    // and each index found in itemChosen() fits.
    invoked.assign(static_cast<size_t>(getContextMenu()->itemList().size()), 0);
}

void MenuPage::itemChosen()
{
    const QList<TAVRIN::TavrinContextMenuItem*>& items = getContextMenu()->itemList();
    // sender() is set only while a signal calls the slot; a direct call finds no item, gets -1 and
    // counts nothing.
    const int index = items.indexOf(qobject_cast<TAVRIN::TavrinContextMenuItem*>(sender()));
    if (index >= 0) {
        ++invoked[static_cast<size_t>(index)];
    }
}

QString freshHelpFolder()
{
    const QString folder = QString::fromStdString(TAVRIN::TavrinProductInfo::getInstance().helpContentsPath());
    // Takes subfolders along, such as an English folder left by an earlier copy.
    QDir(folder).removeRecursively();
    (void)QDir().mkpath(folder);
    return folder;
}

bool writePage(const QString& path, const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before it is saved.
    image.fill(colour);
    (void)QDir().mkpath(QFileInfo(path).path());
    return image.save(path, "PNG");
}

bool copyCommittedHelp()
{
    const QString to = freshHelpFolder() + QStringLiteral("/English");
    const QString from = QStringLiteral(ZQ_RESOURCES_DIR "/Help/English");
    (void)QDir().mkpath(to);
    const QStringList pages = QDir(from).entryList(QDir::Files);
    // A missing or empty source folder counts as a failure; the loop alone would copy nothing and
    // still report success.
    bool ok = !pages.isEmpty();
    for (const QString& page : pages) {
        // The copy stands before "&& ok" so that one failure does not skip the remaining pages.
        // QFile::copy never overwrites, hence the emptied target.
        ok = QFile::copy(from + "/" + page, to + "/" + page) && ok;
    }
    return ok;
}

void closeHelp()
{
    Console& c = helpConsole();
    // Closing one view can leave another to close, so this repeats; the limit of four rounds turns
    // a view that stays into a failed expectation instead of an endless loop.
    for (int round = 0; round < 4 && !c.current("LayerHelp").isEmpty(); ++round) {
        if (auto* language = c.view<TAVRIN::View_HelpLanguage>("View_HelpLanguage")) {
            language->showHelp(nullptr);
        } else if (auto* viewer = c.view<TAVRIN::View_HelpTutorial>("View_HelpTutorial")) {
            viewer->enableCloseButton();
            viewer->close(viewer->closeButton());
        }
        QCoreApplication::processEvents();
        c.close("LayerConfirmation");
        c.close("LayerHelp");
    }
    EXPECT_TRUE(c.current("LayerHelp").isEmpty());
}

}  // namespace helpmenutest
