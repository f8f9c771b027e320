// The page that asks for the help language with a picker and then opens
// the help viewer in start-up mode. It refuses to close until its "Next"
// was pressed.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_HELPLANGUAGE_H
#define TAVRINGUI_CONFIRMATION_VIEW_HELPLANGUAGE_H

#include <QStringList>

#include "TavrinGUI/TavrinView.h"
#include "TavrinGUI/Confirmation/HelpViewHolder.h"

namespace UIWidgets {
class PAButton;
class PALabel;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_Picker;

class View_HelpLanguage : public TavrinView {
    Q_OBJECT
public:
    View_HelpLanguage(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_HelpLanguage() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    bool isClosable() override { return false; }
    bool canClose() const { return m_closable; }

    Widget_Picker* picker() const { return m_picker; }
    const QStringList& languages() const { return m_languages; }

public slots:
    void showHelp(UIWidgets::PAButton* pButton);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Widget_Picker* m_picker;
    UIWidgets::PALabel* m_message;
    QStringList m_languages;
    bool m_closable;
};

class ViewHolder_HelpLanguage : public HelpViewHolder<View_HelpLanguage> {
public:
    using HelpViewHolder<View_HelpLanguage>::HelpViewHolder;
};

}  // namespace TAVRIN

#endif
