#include "MMSExplorer/ParameterSlider.h"

#include <QSignalBlocker>

#include <limits>

#include "MMSExplorer/MMSExplorer.h"

namespace UI {

namespace {

// The value as a slider position; false when it is no integer or lies
// outside the int range.
bool position(const JVariant& value, int& out)
{
    if (value.getType() == JVariant::TYPE_INT32) {
        out = value.toInt32();
        return true;
    }
    if (value.getType() == JVariant::TYPE_UINT32 &&
        value.toUInt32() <= static_cast<unsigned int>(std::numeric_limits<int>::max())) {
        out = static_cast<int>(value.toUInt32());
        return true;
    }
    return false;
}

}  // namespace

ParameterSlider::ParameterSlider(MMSExplorer* explorer) : ParameterSlider(Qt::Vertical, explorer) {}

ParameterSlider::ParameterSlider(Qt::Orientation orientation, MMSExplorer* explorer)
    : QSlider(orientation, explorer), m_explorer(explorer), m_modelData(nullptr)
{
    setEnabled(false);
    connectExplorer();
}

ParameterSlider::~ParameterSlider()
{
    disconnectExplorer();
    (void)leaveModelData(m_modelData, this);
}

void ParameterSlider::connectExplorer()
{
    if (m_explorer != nullptr) {
        connect(this, &QSlider::valueChanged, m_explorer, &MMSExplorer::paramsliderChanged, Qt::UniqueConnection);
    }
}

void ParameterSlider::disconnectExplorer()
{
    if (m_explorer != nullptr) {
        disconnect(this, &QSlider::valueChanged, m_explorer, &MMSExplorer::paramsliderChanged);
    }
}

jerr_t ParameterSlider::changeModelData(IExplorerModelData* data)
{
    if (data != nullptr && data == m_modelData) {
        return 0;
    }
    const bool wasBound = m_modelData != nullptr;
    jerr_t result = leaveModelData(m_modelData, this);
    if (failed(result)) {
        return result;
    }
    if (wasBound) {
        setEnabled(false);
    }
    if (data == nullptr) {
        return result;
    }
    int low = 0;
    int high = 0;
    if (!position(data->minimumValue(nullptr), low) || !position(data->maximumValue(nullptr), high)) {
        return kExplorerFailed;  // a range an int slider cannot show is not bound
    }
    result = data->registerObserver(this);
    if (failed(result)) {
        return result;
    }
    m_modelData = data;
    result = update();
    if (!failed(result)) {
        setEnabled(true);
    }
    return result;
}

void ParameterSlider::showValue(const JVariant& value)
{
    int at = 0;
    if (position(value, at)) {
        // Following the parameter writes nothing back.
        const QSignalBlocker quiet(this);
        setValue(at);
    }
}

jerr_t ParameterSlider::update()
{
    if (m_modelData == nullptr) {
        return 0;
    }
    int high = 0;
    int low = 0;
    (void)position(m_modelData->maximumValue(nullptr), high);
    (void)position(m_modelData->minimumValue(nullptr), low);
    {
        const QSignalBlocker quiet(this);
        setRange(low, high);
    }
    unsigned err = 0;
    const JVariant value = m_modelData->value(&err);
    showValue(value);
    return err;
}

jerr_t ParameterSlider::dataChanged(const IExplorerModelData& data, unsigned flags)
{
    if (&data != m_modelData) {
        return kExplorerFailed;
    }
    if (flags == 1) {
        showValue(m_modelData->value(nullptr));
    }
    return 0;
}

}  // namespace UI
