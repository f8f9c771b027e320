// Hash of up to 16 bytes kept with a scene, a library item and the project,
// compared before a recall. Matching is lenient: a missing, empty or
// all-zero hash on either side matches every hash.
#ifndef MMSFUNC_MMSF_DATAHASH_H
#define MMSFUNC_MMSF_DATAHASH_H

namespace MMSFUNC {

class DataHash {
public:
    enum : unsigned int { CAPACITY = 16 };

    DataHash();
    DataHash(const DataHash& other);
    DataHash& operator=(const DataHash& other);
    virtual ~DataHash();

    unsigned int clear();
    // 0x80000000 for null data, a size of 0 or above 16; the hash is then unchanged.
    unsigned int initialize(const unsigned char* data, unsigned int size);

    bool isValid() const { return m_BlockSize != 0; }
    const unsigned char* block() const { return m_Block; }
    unsigned int blockSize() const { return m_BlockSize; }
    unsigned int capacity() const { return CAPACITY; }

    bool isMatch(const unsigned char* data, unsigned int size) const;
    bool isMatch(const DataHash& other) const;

    bool operator==(const DataHash& other) const { return isMatch(other); }
    bool operator!=(const DataHash& other) const { return !isMatch(other); }

private:
    unsigned char m_Block[CAPACITY];
    unsigned int m_BlockSize;
};

} // namespace MMSFUNC

#endif
