// The column of bank buttons left of the strip area: INPUT, GROUP, OUTPUT
// and CUSTOM, all bound to the selected-bank parameter. INPUT lights for
// both input banks and always brings back the first.
#ifndef APP_EDITOR_VIEW_EDITORFADERBANK_H
#define APP_EDITOR_VIEW_EDITORFADERBANK_H

#include "View_EditorPanel.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class View_EditorFaderBank : public View_EditorPanel {
    Q_OBJECT
public:
    // A shortcut's first key code and the bank it selects.
    struct Shortcut {
        int key;
        unsigned int bank;
    };
    static const Shortcut kShortcuts[4];
    static const char* const kSelectedBankAddress;

    View_EditorFaderBank(UIWidgets::ViewInfo& info, QWidget* parent);

    // The bank of a key code; false for an unlisted key.
    static bool bankOfKey(int key, unsigned int& bank);

public slots:
    void releaseInputButton(UIWidgets::PAButton* button);
    void onShortcutControls();
};

} // namespace TAVRIN

#endif
