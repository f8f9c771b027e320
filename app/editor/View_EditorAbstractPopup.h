// Base of the editor's modal pop-ups: covers the editor area with a
// translucent veil, swallows stray clicks and keeps the rest of the editor
// disabled while open.
#ifndef APP_EDITOR_VIEW_EDITORABSTRACTPOPUP_H
#define APP_EDITOR_VIEW_EDITORABSTRACTPOPUP_H

#include "UI/GUISystem/View.h"

namespace TAVRIN {

class TavrinClientGUI;

class View_EditorAbstractPopup : public UIWidgets::View {
    Q_OBJECT
public:
    View_EditorAbstractPopup(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_EditorAbstractPopup() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;

    bool veil() const { return m_Veil; }
    // The editor's GUI root, null when there is none.
    static TavrinClientGUI* guiRoot();

signals:
    void canceled();

protected:
    // Tells the status view that the coming drop of the link is wanted, so
    // that it does not reopen the connect pop-up.
    void postWantedDrop();
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_Veil;
    // What the editor's enable state was when this pop-up took it, so that
    // closing gives back exactly that (something else may have disabled it).
    bool m_Holding;
    bool m_SavedEnable;
    bool m_SavedMenus;
};

} // namespace TAVRIN

#endif
