// Recall filters: an image in the layout of the export data of a field's
// first root in which a parameter's data are all ones (kept by a recall) or
// all zeros (recalled); a bit parameter uses its one bit.
#ifndef MMSFUNC_MMSF_ABSTRACTFILTER_H
#define MMSFUNC_MMSF_ABSTRACTFILTER_H

namespace MMSFUNC {

class FieldCollection;
class MMSAddress;

class AbstractFilter {
public:
    AbstractFilter();
    // Starts empty, then copies the source's image and used mark.
    AbstractFilter(const AbstractFilter& other);
    AbstractFilter& operator=(const AbstractFilter& other);
    virtual ~AbstractFilter();

    // Sizes the image for the field's first root and fills it all ones
    // (setAll) or all zeros; once only.
    virtual unsigned int initialize(FieldCollection* collection, unsigned int fieldIndex, bool setAll);
    virtual unsigned int setAll();
    virtual unsigned int clearAll();
    // Marks the node (a collection with everything under it) as kept; an
    // any-channel level covers every channel of that level.
    virtual unsigned int set(const MMSAddress& address);
    virtual unsigned int clear(const MMSAddress& address);
    // Keeps a parameter when either filter keeps it.
    virtual unsigned int merge(const AbstractFilter& other);
    virtual unsigned int copy(const AbstractFilter& other);
    // Takes a stored image as this filter's image (a filter block of a
    // file). Fails, changing nothing, for null data, a size of 0, data that
    // are no export image, or an image of another size than the one held.
    virtual unsigned int import(const void* data, unsigned int size);
    virtual const unsigned char* filter() const;
    virtual unsigned int filterSize() const;
    virtual unsigned int refresh();
    virtual bool isUsed() const;

    unsigned int setFlag(unsigned int level, const MMSAddress& address, bool on);

private:
    unsigned int copyImage(const AbstractFilter& other);
    void releaseImage();

    unsigned char* m_Filter;
    unsigned int m_FilterSize;
    bool m_IsUsed;
    // The image is as clearAll left it: clearing it again changes nothing
    // (a scene clears its filters at every refresh and every read).
    bool m_Cleared;
};

// The filter that keeps nothing; one shared instance. Its operations do
// nothing and succeed, except import, which cannot keep what it is given.
class NullFilter : public AbstractFilter {
public:
    static NullFilter& getInstance();

    NullFilter();
    NullFilter(const NullFilter& other);
    NullFilter& operator=(const NullFilter& other);
    ~NullFilter() override;

    unsigned int initialize(FieldCollection* collection, unsigned int fieldIndex, bool setAll) override;
    unsigned int setAll() override;
    unsigned int clearAll() override;
    unsigned int set(const MMSAddress& address) override;
    unsigned int clear(const MMSAddress& address) override;
    unsigned int merge(const AbstractFilter& other) override;
    unsigned int copy(const AbstractFilter& other) override;
    unsigned int import(const void* data, unsigned int size) override;
    const unsigned char* filter() const override;
    unsigned int filterSize() const override;
    unsigned int refresh() override;
};

} // namespace MMSFUNC

#endif
