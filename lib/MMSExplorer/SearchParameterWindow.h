// Finds nodes of the model list by part of their name; a double click on a
// parameter hit watches it through the address dialog.
#ifndef MMSEXPLORER_SEARCHPARAMETERWINDOW_H
#define MMSEXPLORER_SEARCHPARAMETERWINDOW_H

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace UI {

class ModelParameterList;
class MonitoringParameterList;

struct Ui_SearchParameterWindowDesign {
    QPushButton* SearchButton = nullptr;
    QLabel* label = nullptr;
    QLineEdit* TextBar = nullptr;
    QListWidget* ResultView = nullptr;
    QCheckBox* CaseSensitivity = nullptr;
    void setupUi(QDialog* dialog);
};

class SearchParameterWindow : public QDialog {
    Q_OBJECT
public:
    SearchParameterWindow();
    ~SearchParameterWindow() override;

    void setModelParameterList(ModelParameterList* list) { m_modelList = list; }
    void setMonitoringParameterList(MonitoringParameterList* list) { m_monitoringList = list; }
    Ui_SearchParameterWindowDesign* design() const { return mp_design; }

public slots:
    void searchButtonPressed();
    void itemDoubleClicked(QListWidgetItem* p_targetItem);

private:
    Ui_SearchParameterWindowDesign* mp_design;
    ModelParameterList* m_modelList;
    MonitoringParameterList* m_monitoringList;
};

}  // namespace UI

#endif
