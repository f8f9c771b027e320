// Combines several scene filters into one: the first filter itself while
// it is alone, else a merged copy kept for reuse.
#ifndef MMSFUNC_MMSF_FILTERBUILDER_H
#define MMSFUNC_MMSF_FILTERBUILDER_H

namespace MMSFUNC {

class AbstractFilter;

class FilterBuilder {
public:
    FilterBuilder();
    virtual ~FilterBuilder();

    unsigned int resetFilter();
    // A null filter is ignored; 0x80000000 when the merge cannot be made.
    unsigned int addFilter(const AbstractFilter* filter);
    // Null with nothing added.
    const AbstractFilter* getFilter() const;

    FilterBuilder(const FilterBuilder&) = delete;
    FilterBuilder& operator=(const FilterBuilder&) = delete;

private:
    const AbstractFilter* m_First;
    AbstractFilter* m_Merged;
    int m_Count;
};

} // namespace MMSFUNC

#endif
