// One watched parameter in the monitoring list: address, value, limits,
// default, state and type, kept up to date through the parameter's
// explorer adapter; edits, steps and the hexadecimal display.
#ifndef MMSEXPLORER_MONITORINGPARAMETERLISTITEM_H
#define MMSEXPLORER_MONITORINGPARAMETERLISTITEM_H

#include <QString>
#include <QTreeWidgetItem>

#include "MMSExplorer/ExplorerModelData.h"

class QTreeWidget;

namespace UI {

class MonitoringParameterListItem : public QTreeWidgetItem, public IExplorerModelDataObserver {
public:
    enum Column { kAddress = 0, kCurrent, kMax, kMin, kDefault, kState, kType, kTypeCode };

    MonitoringParameterListItem(IExplorerModelData* data, QTreeWidget* list, unsigned* err);
    ~MonitoringParameterListItem() override;

    void update();
    // What a reload can change: the value and the state. Cells whose value
    // did not change are left as they are.
    void refreshValue();
    IExplorerModelData* getModelData() const { return m_modelData; }
    jerr_t dataChanged(const IExplorerModelData& data, unsigned flags) override;
    jerr_t currentDataChange();
    jerr_t currentDataInc();
    jerr_t currentDataDec();
    void toggleHex(bool hex);
    void resetColor();
    jerr_t changeModelData(IExplorerModelData* data);

    static QString ValuttoString(const JVariant& value);
    // Strict: a text that is not wholly a number of the type's range (or a
    // string of at most 1023 bytes) gives an invalid value.
    static JVariant StringtoValue(const QString& text, unsigned typeCode);
    // The hexadecimal mode's reading: C-style hexadecimal, octal or
    // decimal; a hexadecimal text of the type's width stands for its two's
    // complement in signed types. Invalid when out of range or no integer.
    static JVariant StringtoValueC(const QString& text, unsigned typeCode);
    static QString TypeNotoString(unsigned typeCode);
    static bool isDisplayHex() { return m_isDisplayHex; }

private:
    void showCurrent();
    jerr_t step(int direction);

    IExplorerModelData* m_modelData;
    JVariant m_shownValue;
    unsigned m_shownState = 0;
    bool m_shownHex = false;
    static bool m_isDisplayHex;
};

}  // namespace UI

#endif
