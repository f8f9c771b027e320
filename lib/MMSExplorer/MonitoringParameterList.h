// The explorer's list of watched parameters: one row per watched address,
// fed by drops from the model list, the search window, paste and list
// files; edits, steps, sorting, the hexadecimal display and the slider.
#ifndef MMSEXPLORER_MONITORINGPARAMETERLIST_H
#define MMSEXPLORER_MONITORINGPARAMETERLIST_H

#include <QItemDelegate>
#include <QMap>
#include <QStringList>
#include <QTreeWidget>

#include <functional>

#include "MMSExplorer/ExplorerModelData.h"

class QFile;

namespace UI {

class MonitoringParameterListItem;
class ParameterSlider;

class ItemDelegate : public QItemDelegate {
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
signals:
    void editingFinished();
};

class MonitoringParameterList : public QTreeWidget {
    Q_OBJECT
public:
    static const char* const mp_delimiter;
    static const char* const mp_colon;
    static const QStringList& headTitles();

    MonitoringParameterList(QWidget* parent, ParameterSlider* slider);

    jerr_t addModelCollection(IExplorerModelDataCollection& collection);
    jerr_t addMonitoringParameter(const QString& modelName, const QString& path, unsigned depth);
    QStringList decidNodeAddress(int mode, const QString& modelName, const QString& path,
                                 const unsigned* currentIndices, unsigned depth);
    jerr_t addMonitorItem(const QString& modelName, const QString& address);
    // Adds each address in order and stops at the first failure.
    jerr_t addMonitorItems(const QString& modelName, const QStringList& addresses);
    void refresh();
    jerr_t pasteItem();
    jerr_t changeModelData(QTreeWidgetItem* row);
    jerr_t editCurrentData(QTreeWidgetItem* row);
    jerr_t saveCore(QFile& file);
    // Reads a list file's rows into the list (what open() does after its
    // dialog); false when the file cannot be opened.
    bool readListFile(const QString& fileName);
    QString fileName() const { return m_fileName; }

    // Seams for the file dialogs and the index dialog; the defaults run
    // Qt's dialogs and the address dialog modally.
    std::function<QString(const QString& title)> openFileName;
    std::function<QString(const QString& title)> saveFileName;
    std::function<QStringList(int mode, const QString& path, const unsigned* maxIndices,
                              const unsigned* currentIndices, unsigned depth)>
        decideAddresses;

public slots:
    void open();
    void save();
    void saveAs();
    void toHex(bool isChecked);
    void resetColor();
    void sortAscend();
    void sortDescend();
    void doubleClicked(QTreeWidgetItem* p_item, int column);
    void pressed(QTreeWidgetItem* p_item, int column);
    void modelitemChanged(QTreeWidgetItem* p_current, QTreeWidgetItem* p_previos);
    void currentDataEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A row over the adapter, or null (the adapter given back) with err set.
    MonitoringParameterListItem* makeRow(IExplorerModelData* data, unsigned& err);
    void bindSlider(QTreeWidgetItem* row, bool checkSelection);
    IExplorerModelDataCollection* collection(const QString& name) const;

    QString m_fileName;
    QTreeWidgetItem* m_editItem;
    QMap<QString, IExplorerModelDataCollection*> m_collections;
    ParameterSlider* mp_slider;
    QString m_copiedAddress;
    // While the Delete key takes rows away: the current row moving on does
    // not take the slider's parameter from it.
    bool m_deleting = false;
};

}  // namespace UI

#endif
