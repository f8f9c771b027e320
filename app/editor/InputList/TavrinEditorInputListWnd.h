// The input list window: the Input, Output and DCA tabs, the tool bar with
// copy, paste, default and the confirmation switch, and the questions the
// tables ask. It lets go of every table when the parameter tree goes.
#ifndef APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTWND_H
#define APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTWND_H

#include <QMainWindow>
#include <QMessageBox>

#include "InputList/PeelParameterFacade.h"
#include "InputList/TavrinEditorInputListTableView.h"

class QTabWidget;
class QToolBar;

namespace TAVRIN {

class TavrinEditorInputListPage;

class TavrinEditorInputListDialog : public QMessageBox {
    Q_OBJECT
public:
    explicit TavrinEditorInputListDialog(QWidget* parent);
};

class TavrinEditorInputListWnd : public QMainWindow, public PEEL::IStopListener {
    Q_OBJECT
public:
    explicit TavrinEditorInputListWnd(QWidget* parent = nullptr);
    ~TavrinEditorInputListWnd() override;

    unsigned int restoreWindowSetting();
    unsigned int initToolBar();
    unsigned int initTabPage();
    unsigned int initActions();
    void onParameterLayerStopping() override;

    const InputList::Actions& actions() const { return m_actions; }
    TavrinEditorInputListPage* page(int index) const;
    QTabWidget* tabWidget() const { return m_tabWidget; }

signals:
    void windowClosed();

public slots:
    void updateView();
    void updateToolBarIconState(int index);
    void setToolBarIconState(TAVRIN::InputList::ToolBarActionState state);
    void updatePageSize(int index);
    void showConfirmation(bool& checked, const QString& message);
    void setCopyAction();
    void setPasteAction();
    void setDefaultAction();
    void setChSelected();
    void setStLink(bool checked);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TavrinEditorInputListPage* currentPage() const;
    // Takes the pages from the tabs and lets the window go; later leaves
    // them to the window's deletion.
    void releasePages(bool later);

    TavrinEditorInputListPage* m_inputPage;
    TavrinEditorInputListPage* m_outputPage;
    TavrinEditorInputListPage* m_dcaPage;
    QTabWidget* m_tabWidget;
    QToolBar* m_toolBar;
    QWidget* m_spacer;
    InputList::Actions m_actions;
    // The question open now, if any.
    TavrinEditorInputListDialog* m_question;
    bool m_layerStopped;
};

} // namespace TAVRIN

#endif
