// Base of every view that shows the selected channel: keeps a copy of the
// console-wide selected channel in step with its parameter (slot 0), takes
// a channel handed over in the opening options and tidies the screen when
// opened from a bookmark.
#ifndef TAVRINGUI_MAIN_VIEW_ABSTRACTMAIN_H
#define TAVRINGUI_MAIN_VIEW_ABSTRACTMAIN_H

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/TavrinView.h"

namespace TAVRIN {

class TavrinGUISystem;

class View_AbstractMain : public TavrinView {
    Q_OBJECT
public:
    static const char* const kSelectedChAddress;
    static const char* const kModuleAddress;

    View_AbstractMain(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_AbstractMain() override;

    const TavrinChInfo& ChInfo() const { return m_selChInfo; }
    unsigned int updateSelChInfo();

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventOpened() override;
    jerr_t eventClose() override;
    jerr_t eventClosed() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;

    // The GUI hub: the application object's child named "GUISystem".
    static TavrinGUISystem* guiHub();
    // The command of a context-menu notification ("_Copy", "_Paste",
    // "_Cut"); empty for any other notification.
    static QString menuCommandOf(const QMap<QString, QVariant>& options);

protected:
    // "#SEL_CH" in the address becomes the selected channel's address text.
    void replaceSelCh(QString& address) const;
    // Shows changed conditions of the page's menu: in the editor its own
    // menus follow the page while it is the active one; on the console the
    // context menu is refreshed, unless it was just rebuilt.
    unsigned int showMenuConditions(bool rebuilt);
    // The channel menu built anew: 1 copy, 2 paste, 4 default and, for a
    // channel that has sends (told in withSends), 6 copy with sends; the
    // page has the slots menuCopy(), menuPaste(), menuDefault() and
    // menuCopyWithSend().
    unsigned int constructChannelMenu(bool& withSends);
    // Its conditions: paste as the copy buffer allows ("with Sends" for a
    // channel copied with its sends), default as the user's rights allow.
    unsigned int setupChannelMenuCondition();

private:
    TavrinChInfo m_selChInfo;
};

}  // namespace TAVRIN

#endif
