/*
 * Carries out the keys that deal with pages: bookmarking and reopening one, closing the top view
 * and opening the help view. A bookmark key decides between its two actions through m_held:
 * press() clears it, hold() stores the current page in Option and sets it, and release() opens the
 * stored page only if it is still clear. Before opening, release() checks the bookmark, the view,
 * its options and the channel in turn, and each refusal shows a warning.
 */
#include "TavrinGUI/UserDefined/TavrinUDKeyPage.h"

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinView.h"
#include "UI/GUISystem/ViewHolder.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

const char* const kSelectedChannel = "/ConsoleSetup/Common:0/SelectedCH:0";
const char* const kModule = "/ConsoleStatus/GUI:0/Module:0";
const unsigned int kNoModule = 0x7FFFFFFFu;

}  // namespace

unsigned int TavrinUDKeyBookmark::initialize()
{
    return updateLED();
}

unsigned int TavrinUDKeyBookmark::updateLED()
{
    QString title;
    QString view;
    QMap<QString, QVariant> options;
    // Lit when Option holds a bookmark that decodes, which does not yet mean that its page can be
    // opened.
    return setLED(TavrinGUIHelper::decodeBookmarkInfo(title, view, options, optionText()) == 0 ? LED_ON : LED_OFF);
}

unsigned int TavrinUDKeyBookmark::press()
{
    m_held = false;
    return 0;
}

unsigned int TavrinUDKeyBookmark::hold()
{
    TavrinGUISystem* gui = guiSystem();
    QString bookmark;
    if (gui == nullptr || ModelFramework::isERR(gui->makeBookmark(bookmark, QString(), QMap<QString, QVariant>()))) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_BOOKMARK");
    } else if (bookmark.toUtf8().size() > kOptionBytes) {
        // A bookmark the tree cannot hold whole would reopen the wrong page.
        (void)WMSG::requestWarningMessage("WMID_CANNOT_BOOKMARK");
    } else {
        // The channel goes into Parameter2 as decimal text, the form channelOfParam2() reads back.
        // The own-write tag matters: without it the manager would queue a rebuild, and the key
        // replacing this one would not know of the hold when the release comes.
        if (m_withChannel) {
            const TavrinChInfo channel(readValue(QLatin1String(kSelectedChannel)).toUInt32());
            if (channel.isValid()) {
                const QByteArray text = QByteArray::number(channel.toData());
                (void)writeValue(mmsParam2(), JVariant(text.constData(), static_cast<unsigned int>(text.size())),
                                 kOwnWriteTag);
            }
        }
        const QByteArray text = bookmark.toUtf8();
        if (writeValue(mmsOption(), JVariant(text.constData(), static_cast<unsigned int>(text.size()))) != 0) {
            (void)WMSG::requestWarningMessage("WMID_CANNOT_BOOKMARK");
        } else {
            (void)WMSG::requestWarningMessage("WMID_BOOKMARKED");
        }
    }
    // Set even when storing failed, so that letting go after a warning does not open the older
    // bookmark.
    m_held = true;
    (void)updateLED();
    return 0;
}

bool TavrinUDKeyBookmark::bookmarkableOptions(TavrinGUISystem& gui, const QString& viewName,
                                              const QMap<QString, QVariant>& stored, QMap<QString, QVariant>& out)
{
    UIWidgets::ViewHolder* holder = gui.viewHolder(viewName);
    TavrinView* view = holder != nullptr ? qobject_cast<TavrinView*>(holder->view()) : nullptr;
    if (view == nullptr || !view->isBookmarkable()) {
        return false;
    }
    // The option names the view itself gives for a bookmark are the only ones accepted.
    QMap<QString, QVariant> own;
    (void)view->getBookmarkOptions(own);
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        // One foreign name refuses the whole bookmark. The output may be partly filled by then, so
        // it counts only when the result is true.
        if (!own.contains(it.key())) {
            return false;
        }
        out.insert(it.key(), it.value());
    }
    return true;
}

unsigned int TavrinUDKeyBookmark::release()
{
    if (m_held) {
        return 0;
    }
    const QString text = optionText();
    if (text.isEmpty()) {
        (void)WMSG::requestWarningMessage("WMID_NOT_BOOKMARKED");
        return kFail;
    }
    QString title;
    QString viewName;
    QMap<QString, QVariant> stored;
    if (TavrinGUIHelper::decodeBookmarkInfo(title, viewName, stored, text) != 0) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_OPEN_PAGE");
        return kFail;
    }
    TavrinGUISystem* gui = guiSystem();
    if (gui == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return kFail;
    }
    // A stored bookmark may come from a project file or the console link:
    // it reopens only a bookmarkable view, with what that view's bookmark gives.
    QMap<QString, QVariant> options;
    if (!bookmarkableOptions(*gui, viewName, stored, options)) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_OPEN_PAGE");
        return kFail;
    }
    // Added after the name check, which covers the stored options alone, and before canOpen(), so
    // the view can see why it is being opened.
    options.insert(QStringLiteral("_Reason"), QStringLiteral("Bookmark"));
    UIWidgets::ViewHolder* holder = gui->viewHolder(viewName);
    if (holder == nullptr || !holder->canOpen(options)) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_OPEN_PAGE");
        return kFail;
    }
    const unsigned int module = TavrinGUIHelper::getModuleType(viewName, options);
    // Pages that show a module, and these two views by name, depend on a channel; other pages skip
    // the channel checks.
    if (module != kNoModule || viewName == QLatin1String("View_Overview") ||
        viewName == QLatin1String("View_SelChView")) {
        TavrinChInfo channel;
        // A key made with a channel reopens the page for the one in Parameter2; otherwise the
        // channel selected at this moment counts.
        if (m_withChannel) {
            channel = channelOfParam2();
            options.insert(QStringLiteral("_SelectedChannel"), channel.toData());
        } else {
            channel = TavrinChInfo(readValue(QLatin1String(kSelectedChannel)).toUInt32());
        }
        if (!channel.isValidForProduct()) {
            (void)WMSG::requestWarningMessage("WMID_CANNOT_OPEN_PAGE");
            return kFail;
        }
        // The module is written only after every check has passed, so a refused bookmark leaves
        // the console's module setting as it was.
        if (module != kNoModule) {
            if (!TavrinGUIHelper::hasModule(channel, module)) {
                (void)WMSG::requestWarningMessage("WMID_CANNOT_OPEN_PAGE");
                return kFail;
            }
            (void)writeValue(QLatin1String(kModule), JVariant(module));
        }
    }
    (void)gui->sendOpenViewEvent(viewName, options, true);
    return 0;
}

unsigned int TavrinUDKeyClosePopup::press()
{
    (void)setLED(LED_ONE_SHOT);
    // The LED has been set already, so it responds even when there is nothing to close.
    TavrinGUISystem* gui = guiSystem();
    if (gui == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    } else if (ModelFramework::isERR(gui->closeCurrentTopView())) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_CLOSE_POPUP");
    }
    return 0;
}

unsigned int TavrinUDKeyHelp::release()
{
    // Without a GUI system this does nothing and, unlike the close key, gives no warning.
    if (TavrinGUISystem* gui = guiSystem()) {
        (void)gui->sendOpenViewEvent(QStringLiteral("View_HelpTutorial"), QMap<QString, QVariant>(), true);
    }
    return 0;
}

}  // namespace TAVRIN
