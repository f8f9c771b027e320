// The explorer's slider over one integer parameter: follows its value and
// range; only a move by the user goes to the explorer, which writes it.
#ifndef MMSEXPLORER_PARAMETERSLIDER_H
#define MMSEXPLORER_PARAMETERSLIDER_H

#include <QSlider>

#include "MMSExplorer/ExplorerModelData.h"

namespace UI {

class MMSExplorer;

class ParameterSlider : public QSlider, public IExplorerModelDataObserver {
    Q_OBJECT
public:
    explicit ParameterSlider(MMSExplorer* explorer);
    ParameterSlider(Qt::Orientation orientation, MMSExplorer* explorer);
    ~ParameterSlider() override;

    // Null unbinds. A parameter whose range does not fit the slider's int
    // range is refused and leaves the slider unbound.
    jerr_t changeModelData(IExplorerModelData* data);
    jerr_t update();
    IExplorerModelData* getModelData() const { return m_modelData; }
    jerr_t dataChanged(const IExplorerModelData& data, unsigned flags) override;

private:
    void connectExplorer();
    void disconnectExplorer();
    void showValue(const JVariant& value);

    MMSExplorer* m_explorer;
    IExplorerModelData* m_modelData;
};

}  // namespace UI

#endif
