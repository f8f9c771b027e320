// Keys that move between screens: a bookmarked screen (optionally with the
// channel selected when it was stored), closing the top pop-up, the help.
#ifndef TAVRINGUI_USERDEFINED_TAVRINUDKEYPAGE_H
#define TAVRINGUI_USERDEFINED_TAVRINUDKEYPAGE_H

#include <QMap>
#include <QVariant>

#include "TavrinGUI/UserDefined/TavrinUDKey.h"

namespace TAVRIN {

class TavrinUDKeyBookmark : public TavrinUDKey {
public:
    // What the tree's "Option" holds, in bytes.
    static constexpr int kOptionBytes = 128;
    TavrinUDKeyBookmark(const UIWidgets::PanelId& id, unsigned int type)
        : TavrinUDKey(id, type), m_withChannel(type == 1)
    {
    }
    unsigned int initialize() override;
    unsigned int press() override;
    unsigned int hold() override;
    unsigned int release() override;
    unsigned int updateLED() override;

    // The options a stored bookmark may reopen a view with: only the keys the
    // view's own bookmark gives; false when the view is not bookmarkable now.
    static bool bookmarkableOptions(TavrinGUISystem& gui, const QString& viewName,
                                    const QMap<QString, QVariant>& stored, QMap<QString, QVariant>& out);

private:
    bool m_withChannel;
    bool m_held = false;
};

class TavrinUDKeyClosePopup : public TavrinUDKey {
public:
    using TavrinUDKey::TavrinUDKey;
    unsigned int initialize() override { return setLED(LED_OFF); }
    unsigned int press() override;
};

class TavrinUDKeyHelp : public TavrinUDKey {
public:
    using TavrinUDKey::TavrinUDKey;
    unsigned int initialize() override { return setLED(LED_OFF); }
    unsigned int release() override;
};

}  // namespace TAVRIN

#endif
