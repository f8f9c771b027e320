// Fuzzes the data accessor and the filter modifier on exported data: value
// reads and writes by text and fast address, ranges, node facts, tag walks,
// whole-block byte-order flips and filter merges.
//
// Input byte 0 selects the mode:
//   even: the rest is the image itself;
//   odd:  the rest is a list of (offset low, offset high, byte) patches
//         applied to a valid export (byte 1 even) or dump (byte 1 odd) of a
//         small field, in host or foreign byte order (byte 1 bit 1).
// Checks, beside memory safety: read operations leave the image unchanged;
// a refused byte-order flip leaves the image as it was; on an unpatched
// image two flips give it back (patched tags may describe overlapping
// values, whose swaps need not undo each other).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "MMS/Core/DataAccessor.h"
#include "MMS/Core/Field.h"
#include "MMS/Core/FilterDataModifier.h"
#include "MMS/Core/Parameter.h"
#include "jlib/JVariant.h"

namespace {

unsigned int addPrm(MMS::IField& field, const char* root, std::vector<unsigned int> parent, const char* name,
                    unsigned int array, unsigned int type, JVariant* max = nullptr)
{
    unsigned int index = 0;
    return field.addPrmFast(&index, root, parent.data(), static_cast<unsigned int>(parent.size()), name, array, type,
                            nullptr, max, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
}

class Harness {
public:
    Harness() : m_Field(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
        JVariant textSize(6u);
        unsigned int index = 0;
        m_Field.startBuild();
        m_Field.createRoot("Mix", "Top", 4, 8, 64);
        addPrm(m_Field, "Mix", {}, "A", 2, MMS::MMS_TYPE_UINT8);
        addPrm(m_Field, "Mix", {}, "B", 3, MMS::MMS_TYPE_BIT);
        addPrm(m_Field, "Mix", {}, "C", 1, MMS::MMS_TYPE_INT16);
        addPrm(m_Field, "Mix", {}, "S", 1, MMS::MMS_TYPE_STRING, &textSize);
        unsigned int top[] = {0};
        m_Field.addCollectionFast(&index, "Mix", top, 0, "K", 3);
        addPrm(m_Field, "Mix", {4}, "F", 1, MMS::MMS_TYPE_FLOAT);
        addPrm(m_Field, "Mix", {4}, "G", 2, MMS::MMS_TYPE_BIT);
        m_Field.createRoot("Set", "Setup", 2, 2, 0);
        addPrm(m_Field, "Set", {}, "W", 2, MMS::MMS_TYPE_UINT32);
        m_Field.finishBuild(0);
    }

    std::vector<unsigned char> image(bool dump, unsigned char byteOrder)
    {
        unsigned int size = 0;
        std::vector<unsigned char> out;
        unsigned int written = 0;
        if (dump) {
            m_Field.getDumpSizeFast(&size);
            out.resize(size);
            m_Field.getDumpFast(out.data(), &written, size, 0, byteOrder, 0);
        } else {
            m_Field.getExportDataSizeFast(&size, "Mix", nullptr, 0, 1);
            out.resize(size);
            m_Field.exportDataFast(out.data(), &written, size, "Mix", nullptr, nullptr, 0, 1, 0, byteOrder, 0, 0,
                                   nullptr);
        }
        out.resize(written);
        return out;
    }

    void run(const uint8_t* data, size_t size)
    {
        if (size < 2) return;
        std::vector<unsigned char> img;
        const bool pristine = (data[0] & 1) != 0 && size < 5;
        if ((data[0] & 1) == 0) {
            img.assign(data + 2, data + size);
        } else {
            img = image((data[1] & 1) != 0, (data[1] & 2) != 0 ? 2 : 0);
            for (size_t i = 2; i + 2 < size && !img.empty(); i += 3) {
                size_t at = (static_cast<size_t>(data[i + 1]) << 8 | data[i]) % img.size();
                img[at] = data[i + 2];
            }
        }
        if (img.empty()) return;
        unsigned int length = static_cast<unsigned int>(img.size());
        const char* root = (data[1] & 4) != 0 ? "Set" : nullptr;

        // Reads: the image stays as it is.
        const std::vector<unsigned char> before = img;
        const char* addresses[] = {"A", "/Top/B", "C", "S", "K/F", "K/G", "K", "", "/", "K//G/x", "W"};
        unsigned int channels[] = {data[1] & 3u, 1, 0};
        JVariant value;
        for (const char* address : addresses) {
            unsigned int len = static_cast<unsigned int>(std::strlen(address));
            (void)MMS::DataAccessor::getPrm(&value, img.data(), length, root, address, len, channels, 2);
            (void)MMS::DataAccessor::getPrm(&value, img.data(), length, root, address, len, nullptr, 0);
            unsigned int type = 0, arraySize = 0;
            unsigned char kind = 0;
            (void)MMS::DataAccessor::getPrmType(&type, img.data(), length, root, address, len);
            (void)MMS::DataAccessor::getNodeCategory(&kind, img.data(), length, root, address, len);
            (void)MMS::DataAccessor::getNodeArraySize(&arraySize, img.data(), length, root, address, len);
        }
        unsigned int nodes[] = {static_cast<unsigned int>(data[1] >> 4), data[1] & 3u, 0};
        for (unsigned int depth = 0; depth <= 3; ++depth)
            (void)MMS::DataAccessor::getPrmFast(&value, img.data(), length, root, nodes, channels, depth);
        JVariantArray array(JVariant::TYPE_UINT32, 4, 8);
        unsigned int start[] = {0, 0}, end[] = {2, 1};
        (void)MMS::DataAccessor::getPrmArray(&array, img.data(), length, root, "K/G", 3, start, end, 2);
        unsigned int collections = 0, parameters = 0;
        (void)MMS::DataAccessor::countNodeTags(&collections, &parameters, img.data(), length);
        (void)MMS::DataAccessor::containsBitParameter(img.data(), length);
        const unsigned char* area = nullptr;
        MMS::T_COLLECTION_TAG rootTag;
        (void)MMS::DataAccessor::getPrmArea(&area, &rootTag, img.data(), length, root);
        if (img != before) abort();

        // Byte order.
        std::vector<unsigned char> flipped = img;
        if (MMS::ExportDataAnalyzer::convertEndian(flipped.data(), length) == 0) {
            unsigned int back = MMS::ExportDataAnalyzer::convertEndian(flipped.data(), length);
            if (pristine && (back != 0 || flipped != img)) abort();
        } else if (flipped != img) {
            abort();
        }

        // Writes and filter edits on the image.
        static const MMS::CATEGORY_SETTYPE kinds[] = {MMS::SETTYPE_TYPED, MMS::SETTYPE_FILL, MMS::SETTYPE_FLAG};
        MMS::CATEGORY_SETTYPE kind = kinds[data[1] % 3];
        JVariant text("abc", 10);
        (void)MMS::DataAccessor::setPrm(JVariant(0x1234), img.data(), length, root, "K/F", 3, channels, 2, kind);
        (void)MMS::DataAccessor::setPrm(text, img.data(), length, root, "S", 1, nullptr, 0, kind);
        (void)MMS::DataAccessor::setPrmFast(JVariant(1), img.data(), length, root, nodes, channels, 2, kind);
        (void)MMS::DataAccessor::setPrmArray(array, img.data(), length, root, "K/G", 3, start, end, 2, true, kind);
        (void)MMS::FilterDataModifier::allSet(img.data(), length, root);
        (void)MMS::FilterDataModifier::set(img.data(), length, "K", 1, channels, 1, root);
        std::vector<unsigned char> other = image(false, 0);
        (void)MMS::FilterDataModifier::orFilters(img.data(), length, other.data(),
                                                 static_cast<unsigned int>(other.size()));
        (void)MMS::FilterDataModifier::addFilters(other.data(), static_cast<unsigned int>(other.size()), img.data(),
                                                  length);
    }

private:
    MMS::Field m_Field;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    harness.run(data, size);
    return 0;
}
