// Base of the selected-channel module pages: placed right of the navigation
// column, which it opens or notifies; remembers the last module per channel
// category, and gives way to the page of another module when the selected
// channel has none of its own.
#ifndef TAVRINGUI_MAIN_VIEW_ABSTRACTSELCH_H
#define TAVRINGUI_MAIN_VIEW_ABSTRACTSELCH_H

#include "TavrinGUI/Main/View_AbstractMain.h"

namespace TAVRIN {

class View_AbstractSelCh : public View_AbstractMain {
    Q_OBJECT
public:
    static constexpr int kWidth = 696;
    static constexpr int kLeft = 104;

    View_AbstractSelCh(UIWidgets::ViewInfo& info, QWidget* parent);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;

    unsigned int setCurrentModuleType(unsigned int type);
    unsigned int getCurrentModuleType() const;
    unsigned int openAlternateView(const TavrinChInfo& channel);

protected:
    // The copy-buffer commands of a module page on its channel, with the
    // user messages that name the module (word): copy; paste and compare
    // only of a buffer of the page's copy type that fits the channel. True
    // when the command was done.
    bool copyModule(unsigned int copyType, const JVariant& word);
    bool pasteModule(unsigned int copyType, const JVariant& word);
    bool compareModule(unsigned int copyType, const JVariant& word);
    // Asks whether the page's module of the channel goes back to its defaults.
    unsigned int openReturnDefault(unsigned int copyType);
};

}  // namespace TAVRIN

#endif
