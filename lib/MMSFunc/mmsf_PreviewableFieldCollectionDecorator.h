// Wraps a field collection and switches between its live fields and private
// copies of its scene fields, so that code working through a collection can
// show or edit what a scene would do without touching the live tree. In
// preview mode fields that are not scene data answer null. The field
// descriptions are left to a derived class.
#ifndef MMSFUNC_MMSF_PREVIEWABLEFIELDCOLLECTIONDECORATOR_H
#define MMSFUNC_MMSF_PREVIEWABLEFIELDCOLLECTIONDECORATOR_H

#include <vector>

#include "MMSFunc/mmsf_FieldCollection.h"

namespace MMSFUNC {

class PreviewableFieldCollectionDecorator : public FieldCollection {
public:
    explicit PreviewableFieldCollectionDecorator(FieldCollection* collection);
    // New copies of the other's wrapped collection, and its mode.
    PreviewableFieldCollectionDecorator(const PreviewableFieldCollectionDecorator& other);
    PreviewableFieldCollectionDecorator& operator=(const PreviewableFieldCollectionDecorator& other);
    ~PreviewableFieldCollectionDecorator() override;

    MMS::IField* field(unsigned int index) const override;

    // Copies every scene field; 0x80000000 (soft assertion, cleared) when a
    // copy cannot be made.
    unsigned int initialize(FieldCollection* collection);
    unsigned int clear();
    unsigned int preview(bool on);
    bool isPreviewMode() const { return m_Preview; }
    FieldCollection* collection() const { return m_Collection; }

private:
    void copyFrom(const PreviewableFieldCollectionDecorator& other);

    FieldCollection* m_Collection;
    bool m_Preview;
    std::vector<MMS::IField*> m_PreviewFields;
};

} // namespace MMSFUNC

#endif
