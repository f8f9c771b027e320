// The previewable collection: live fields in normal mode, private copies of
// the scene fields in preview mode, and copies of the decorator.
#include "MMSFuncTestSupport.h"
#include "MMSFunc/mmsf_PreviewableFieldCollectionDecorator.h"

namespace {

// Descriptions forwarded to the wrapped collection.
class Previewable : public MMSFUNC::PreviewableFieldCollectionDecorator {
public:
    using PreviewableFieldCollectionDecorator::PreviewableFieldCollectionDecorator;
    const MMSFUNC::FieldInfo* fieldInfo(unsigned int index) const override
    {
        return collection() != nullptr ? collection()->fieldInfo(index) : &m_NullInfo;
    }
    unsigned int fieldNum() const override { return collection() != nullptr ? collection()->fieldNum() : 0; }
    unsigned int releaseAll() override { return 0; }
};

// Fields 0 and 1 are scene data, field 2 is not.
class SceneCollection : public mmsftest::TestCollection {
public:
    SceneCollection()
    {
        add(mmsftest::makeField(mmsftest::mixDescriptor(), "Mixing"), "Mixing", "Mixing", 1);
        add(mmsftest::makeField(mmsftest::setupDescriptor(), "Processing"), "Processing", "Process", 1);
        add(mmsftest::makeField(mmsftest::setupDescriptor(), "Setup"), "Setup", "Setup", 1);
        for (unsigned int i = 0; i < 3; ++i) {
            m_Rows[i] = *mmsftest::TestCollection::fieldInfo(i);
            m_Rows[i].sceneData = i < 2 ? 1 : 0;
        }
    }
    const MMSFUNC::FieldInfo* fieldInfo(unsigned int index) const override
    {
        return index < 3 ? &m_Rows[index] : &m_NullInfo;
    }

private:
    MMSFUNC::FieldInfo m_Rows[3];
};

TEST(PreviewableCollection, SwitchesBetweenLiveFieldsAndCopies)
{
    SceneCollection live;
    Previewable preview(&live);
    ASSERT_EQ(preview.collection(), &live);
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(preview.field(i), live.field(i));
    }
    EXPECT_EQ(preview.field(3), nullptr);

    ASSERT_EQ(preview.preview(true), 0u);
    ASSERT_NE(preview.field(0), nullptr);
    EXPECT_NE(preview.field(0), live.field(0));
    EXPECT_NE(preview.field(1), nullptr);
    EXPECT_EQ(preview.field(2), nullptr);

    // A write to the copy leaves the live field alone.
    ASSERT_FALSE(mmsftest::failed(mmsftest::set(preview.field(0), "Master/Level", JVariant(3))));
    EXPECT_EQ(mmsftest::getInt(preview.field(0), "Master/Level"), 3);
    EXPECT_EQ(mmsftest::getInt(live.field(0), "Master/Level"), -5);

    Previewable copy(preview);
    EXPECT_TRUE(copy.isPreviewMode());
    ASSERT_NE(copy.field(0), nullptr);
    EXPECT_NE(copy.field(0), preview.field(0));

    ASSERT_EQ(preview.clear(), 0u);
    EXPECT_EQ(preview.field(0), nullptr);
    EXPECT_FALSE(preview.isPreviewMode());
    Previewable empty(nullptr);
    Previewable target(&live);
    target = empty;  // nothing to copy: unchanged
    EXPECT_EQ(target.collection(), &live);
}

}  // namespace
