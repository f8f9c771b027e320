/*
 * Offers a wrapped collection's fields either live or as private copies, chosen by the preview
 * flag. initialize makes the copies and owns them until clear deletes them; the wrapped collection
 * itself is only pointed to and has to outlive its use here. field reads the flag on each call, so
 * a pointer fetched earlier does not follow a later switch.
 */
#include "MMSFunc/mmsf_PreviewableFieldCollectionDecorator.h"

#include <new>

#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

PreviewableFieldCollectionDecorator::PreviewableFieldCollectionDecorator(FieldCollection* collection)
    : m_Collection(nullptr), m_Preview(false)
{
    (void)initialize(collection);
}

PreviewableFieldCollectionDecorator::PreviewableFieldCollectionDecorator(
    const PreviewableFieldCollectionDecorator& other)
    : FieldCollection(), m_Collection(nullptr), m_Preview(false)
{
    copyFrom(other);
}

PreviewableFieldCollectionDecorator& PreviewableFieldCollectionDecorator::operator=(
    const PreviewableFieldCollectionDecorator& other)
{
    if (this != &other) {
        copyFrom(other);
    }
    return *this;
}

PreviewableFieldCollectionDecorator::~PreviewableFieldCollectionDecorator()
{
    (void)clear();
}

// The copies are made afresh from the live fields, so edits in the other object's preview fields
// are not carried over.
void PreviewableFieldCollectionDecorator::copyFrom(const PreviewableFieldCollectionDecorator& other)
{
    if (other.m_Collection == nullptr) {
        J_DBGBRK();
        return;
    }
    (void)initialize(other.m_Collection);
    // initialize switches preview off, so the mode can only be taken over after it.
    m_Preview = other.m_Preview;
}

unsigned int PreviewableFieldCollectionDecorator::initialize(FieldCollection* collection)
{
    (void)clear();
    if (collection == nullptr) {
        return 0x80000000u;
    }
    const unsigned int count = collection->fieldNum();
    // One slot per field keeps both modes on the same index; slots of fields that are not scene
    // data stay null.
    m_PreviewFields.assign(count, nullptr);
    for (unsigned int index = 0; index < count; ++index) {
        const FieldInfo* info = collection->fieldInfo(index);
        if (info == nullptr || info->sceneData != 1) {
            continue;
        }
        MMS::IField* live = collection->field(index);
        MMS::IField* copy = live != nullptr ? FieldFactory(live).createInstance("Root", nullptr, false) : nullptr;
        if (copy == nullptr) {
            J_DBGBRK();
            (void)clear();
            return 0x80000000u;
        }
        m_PreviewFields[index] = copy;
    }
    // Set only once the copies are complete, so a failed initialize leaves no collection and field
    // answers null.
    m_Collection = collection;
    m_Preview = false;
    return 0;
}

unsigned int PreviewableFieldCollectionDecorator::clear()
{
    for (MMS::IField*& copy : m_PreviewFields) {
        delete copy;
        copy = nullptr;
    }
    m_PreviewFields.clear();
    m_Collection = nullptr;
    m_Preview = false;
    return 0;
}

unsigned int PreviewableFieldCollectionDecorator::preview(bool on)
{
    m_Preview = on;
    return 0;
}

MMS::IField* PreviewableFieldCollectionDecorator::field(unsigned int index) const
{
    if (m_Collection == nullptr || index >= m_Collection->fieldNum()) {
        return nullptr;
    }
    if (m_Preview) {
        return index < m_PreviewFields.size() ? m_PreviewFields[index] : nullptr;
    }
    return m_Collection->field(index);
}

} // namespace MMSFUNC
