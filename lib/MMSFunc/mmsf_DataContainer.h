// Read-only view of stored parameter data per field index, handed to the
// data converter.
#ifndef MMSFUNC_MMSF_DATACONTAINER_H
#define MMSFUNC_MMSF_DATACONTAINER_H

namespace MMS {
class IField;
}

namespace MMSFUNC {

class IDataContainer {
public:
    virtual ~IDataContainer() {}
    virtual const void* data(unsigned int fieldIndex) const = 0;
    virtual unsigned int dataSize(unsigned int fieldIndex) const = 0;
    virtual MMS::IField* field(unsigned int fieldIndex) const = 0;
};

// One buffer (not copied, not freed) that answers for one field index only.
class DataContainer : public IDataContainer {
public:
    DataContainer(unsigned int fieldIndex, void* data, unsigned int size);
    ~DataContainer() override;

    const void* data(unsigned int fieldIndex) const override;
    unsigned int dataSize(unsigned int fieldIndex) const override;
    MMS::IField* field(unsigned int fieldIndex) const override;

private:
    unsigned int m_FieldIndex;
    void* m_Data;
    unsigned int m_DataSize;
};

} // namespace MMSFUNC

#endif
