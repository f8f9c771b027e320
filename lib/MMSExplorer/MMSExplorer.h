// A developer's window over the GUI's parameter models: the model list on
// the left, the watched parameters on the right, list and data files,
// search, hexadecimal display, sorting, a snapshot stepper and a slider.
#ifndef MMSEXPLORER_MMSEXPLORER_H
#define MMSEXPLORER_MMSEXPLORER_H

#include <QMainWindow>
#include <QMap>
#include <QString>

#include <functional>

#include "MMSExplorer/ExplorerModelData.h"

class QAction;
class QLabel;
class QSplitter;
class QTreeWidgetItem;

namespace ModelFramework {
class ModelCore;
}

namespace UI {

class ExplorerModelDataCollection;
class IExplorerSnapshotController;
class ModelParameterList;
class MonitoringParameterList;
class ParameterSlider;

class MMSExplorer : public QMainWindow {
    Q_OBJECT
public:
    static const char* const mp_delimiter;

    explicit MMSExplorer(unsigned int* result);
    ~MMSExplorer() override;

    jerr_t addModel(ModelFramework::ModelCore* core);
    jerr_t setSnapshotController(IExplorerSnapshotController* controller);

    ModelParameterList* modelList() const { return mp_modelParameterlist; }
    MonitoringParameterList* monitoringList() const { return mp_monitoringParameterlist; }
    ParameterSlider* slider() const { return mp_paramslider; }
    QLabel* snapshotLabel() const { return mp_snapshotLabel; }
    QString currentSnapshotId() const { return m_currentSnapshotId; }
    // The data file boxes' messages; the default shows an information box.
    std::function<void(const QString& title, const QString& text)> inform;

public slots:
    jerr_t refresh();
    void modelListItemPressed(QTreeWidgetItem* p_item, int column);
    void modelitemDoubleClicked(QTreeWidgetItem* p_item, int column);
    void changeEditMode(bool isPreview);
    void saveData();
    void loadData();
    void searchParameter();
    void paramsliderChanged(int value);
    void openSnapshotlist();
    void store();
    void recall();
    void incbuttonPressed();
    void decbuttonPressed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    jerr_t registerMonitorModel(QTreeWidgetItem* item);
    void selectSnapshot(unsigned index);
    void reportFiles(const QStringList& files, const QString& title, const QString& none);

    QSplitter* mp_splitter;
    ModelParameterList* mp_modelParameterlist;
    MonitoringParameterList* mp_monitoringParameterlist;
    ParameterSlider* mp_paramslider;
    QAction* mp_snapshotListAction;
    QAction* mp_snapshotStoreAction;
    QAction* mp_snapshotRecallAction;
    IExplorerSnapshotController* mp_snapshot;
    QLabel* mp_snapshotLabel;
    QString m_currentSnapshotId;
    QMap<QString, ExplorerModelDataCollection*> m_modelCollections;
    // Every collection made, also those a later model of the same name
    // replaced in the map: the lists may still refer to them.
    QList<ExplorerModelDataCollection*> m_ownedCollections;
};

// The path of a model-list item: model name, node path and depth.
void nodePathOf(QTreeWidgetItem* item, QString& model, QString& path, unsigned& depth);

}  // namespace UI

#endif
