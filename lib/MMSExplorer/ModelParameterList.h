// The explorer's left pane: one row per model with its node tree below,
// a check box and a choice of data file; store writes, recall loads the
// chosen file of every checked model.
#ifndef MMSEXPLORER_MODELPARAMETERLIST_H
#define MMSEXPLORER_MODELPARAMETERLIST_H

#include <QMap>
#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <string>

#include "MMSExplorer/ExplorerModelData.h"

namespace UI {

class ModelParameterList : public QTreeWidget {
    Q_OBJECT
public:
    static const QStringList& HEADER_TITLES();
    static const char* const MODELPARAM_FILE_EXTENSION;

    explicit ModelParameterList(QWidget* parent);
    ~ModelParameterList() override;

    jerr_t setModel(IExplorerModelDataCollection& model);
    QStringList store();
    QStringList recall();

    // A data-file label is one file-name component: not empty, no "/" or
    // "\\", not "." or "..", no control characters.
    static bool validLabel(const QString& label);

    // Seams for the questions the list asks; the defaults ask the user.
    std::function<bool(const QString& fileName)> confirmReplace;
    std::function<bool(const QString& prompt, QString& label)> askLabel;
    std::function<void(const QString& why)> refuse;

public slots:
    void fileAssignChanged(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static jerr_t makeModelList(QTreeWidgetItem& item, const std::string& path, IExplorerModelDataCollection& model);
    jerr_t updateFiles(QTreeWidgetItem& item);
    QString store(QTreeWidgetItem& item);
    QString recall(QTreeWidgetItem& item);
    QString dataFile(QTreeWidgetItem& item, bool writing, IExplorerModelDataCollection*& model);

    QMap<QTreeWidgetItem*, IExplorerModelDataCollection*> m_itemModels;
};

}  // namespace UI

#endif
