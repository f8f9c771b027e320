// Which kinds of memory a project load takes over, one selector byte per
// item, and whether protected items may be overwritten. It travels between
// threads in a message as "overrides" (integer) and "selectors" (bytes).
#ifndef MMSFUNC_MMSF_LOADITEMSELECTOR_H
#define MMSFUNC_MMSF_LOADITEMSELECTOR_H

namespace TMS {
class AbstractMessage;
}

namespace MMSFUNC {

class LoadItemSelector {
public:
    LoadItemSelector();
    // Allocates `count` selector bytes (content not set).
    explicit LoadItemSelector(unsigned int count);
    explicit LoadItemSelector(const TMS::AbstractMessage& message);
    LoadItemSelector(const LoadItemSelector& other);
    // Copies only into an array of the other's count (made when absent).
    LoadItemSelector& operator=(const LoadItemSelector& other);
    virtual ~LoadItemSelector();

    virtual unsigned int setOverwriteProtectedItems(bool overwrite);
    virtual bool overwritesProtectedItems() const;
    // Without an array 0 and nothing changes; past the count 0x80000000.
    virtual unsigned int setSelector(unsigned int position, bool selected);
    virtual bool isSelected(unsigned int position) const;
    virtual unsigned int toMessage(TMS::AbstractMessage& message) const;
    // 0x80000000, leaving the selector as it was, for a message that does
    // not carry both values or whose bytes do not fit the array.
    virtual unsigned int fromMessage(const TMS::AbstractMessage& message);

    // 0x80000000 when an array exists, `count` is 0 or memory runs out.
    unsigned int allocateSelectors(unsigned int count);
    bool isValid() const { return m_Selectors != nullptr; }
    unsigned int count() const { return m_Count; }

private:
    bool m_Overwrite;
    unsigned char* m_Selectors;
    unsigned int m_Count;
};

} // namespace MMSFUNC

#endif
