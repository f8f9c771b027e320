/*
 * Serves the current meter bytes for a fixed table of addresses, each drawn from one or two
 * categories of the meter pool. The constructor leaves each slot without a category; initialize()
 * then turns the table's kind and point pairs into category numbers and allocates one buffer,
 * large enough for the biggest row. getMeters() copies the pool's bytes into that buffer and hands
 * out a pointer to it, so it fails until the buffer exists. The address lookups need no
 * initialize(), since they read the constant table alone.
 */
#include "TavrinSCP/TavrinSCPMeter.h"

#include <cstring>
#include <new>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinMeterPool.h"

namespace TAVRIN {

namespace {

// Marks an unused kind slot; initialize() maps it to kNoCategory without asking the pool.
const uint32_t kMtNoKind = 11;
const uint32_t kMtUnknownAddress = 0x80000005u;

struct MeterRow {
    const wchar_t* address;
    uint32_t point;
    uint32_t firstKind;
    uint32_t secondKind;
};

// A row's position is its public index and also its index in m_categories, so reordering rows
// renumbers the meters. Only the three Mix rows use two kinds, 5 and 6, and their values follow
// one another in the output.
const MeterRow kMtRows[TavrinSCPMeter::kAddressNum] = {
    {L"MIXER:Current/InCh/PreHPF", 2, 0, kMtNoKind},       {L"MIXER:Current/InCh/PreFader", 23, 0, kMtNoKind},
    {L"MIXER:Current/InCh/PostOn", 25, 0, kMtNoKind},      {L"MIXER:Current/StInCh/PreEQ", 4, 1, kMtNoKind},
    {L"MIXER:Current/StInCh/PreFader", 23, 1, kMtNoKind},  {L"MIXER:Current/StInCh/PostOn", 25, 1, kMtNoKind},
    {L"MIXER:Current/FxRtnCh/PreEQ", 4, 2, kMtNoKind},     {L"MIXER:Current/FxRtnCh/PreFader", 23, 2, kMtNoKind},
    {L"MIXER:Current/FxRtnCh/PostOn", 25, 2, kMtNoKind},   {L"MIXER:Current/Mix/PreEQ", 4, 5, 6},
    {L"MIXER:Current/Mix/PreFader", 23, 5, 6},           {L"MIXER:Current/Mix/PostOn", 25, 5, 6},
    {L"MIXER:Current/Mtrx/PreEQ", 4, 10, kMtNoKind},       {L"MIXER:Current/Mtrx/PreFader", 23, 10, kMtNoKind},
    {L"MIXER:Current/Mtrx/PostOn", 25, 10, kMtNoKind},     {L"MIXER:Current/St/PreEQ", 4, 7, kMtNoKind},
    {L"MIXER:Current/St/PreFader", 23, 7, kMtNoKind},      {L"MIXER:Current/St/PostOn", 25, 7, kMtNoKind},
    {L"MIXER:Current/Mono/PreEQ", 4, 8, kMtNoKind},        {L"MIXER:Current/Mono/PreFader", 23, 8, kMtNoKind},
    {L"MIXER:Current/Mono/PostOn", 25, 8, kMtNoKind},
};

}  // namespace

TavrinSCPMeter::TavrinSCPMeter() : m_pBuffer(nullptr), m_size(0)
{
    for (auto& row : m_categories) {
        row[0] = row[1] = TavrinMeterPool::kNoCategory;
    }
}

TavrinSCPMeter::~TavrinSCPMeter() { delete[] m_pBuffer; }

uint32_t TavrinSCPMeter::categoryCount(uint32_t category)
{
    // These categories are counted by the model's inputs, not by what the pool holds; getMeters()
    // deals with any difference between the two.
    if (category <= 7) {
        // The input count of the model in use, as the channel pages count.
        return TavrinChInfo::getInputAllChNum();
    }
    return TavrinMeterPool::getInstance().getDataNum(category);
}

uint32_t TavrinSCPMeter::rowCount(uint32_t index) const
{
    return categoryCount(m_categories[index][0]) + categoryCount(m_categories[index][1]);
}

uint32_t TavrinSCPMeter::initialize()
{
    for (uint32_t i = 0; i < kAddressNum; ++i) {
        const MeterRow& row = kMtRows[i];
        m_categories[i][0] = row.firstKind != kMtNoKind ? TavrinMeterPool::getCategory(row.firstKind, row.point)
                                                      : static_cast<uint32_t>(TavrinMeterPool::kNoCategory);
        m_categories[i][1] = row.secondKind != kMtNoKind ? TavrinMeterPool::getCategory(row.secondKind, row.point)
                                                       : static_cast<uint32_t>(TavrinMeterPool::kNoCategory);
    }
    // Rows share the buffer, so it takes the largest row size: rows of 40, 20 and 4 values would
    // need 40 bytes.
    uint32_t largest = 0;
    for (uint32_t i = 0; i < kAddressNum; ++i) {
        largest = rowCount(i) > largest ? rowCount(i) : largest;
    }
    if (largest == 0) {
        return 0;
    }
    delete[] m_pBuffer;
    m_pBuffer = new (std::nothrow) uint8_t[largest];
    if (m_pBuffer != nullptr) {
        std::memset(m_pBuffer, 0, largest);
        m_size = largest;
    }
    return 0;
}

uint32_t TavrinSCPMeter::getIndexFromAddress(uint32_t& index, const SCP::ScpString& address) const
{
    for (uint32_t i = 0; i < kAddressNum; ++i) {
        if (address.compare(kMtRows[i].address, JLIB::COMPARE_IGNORE_CASE)) {
            index = i;
            return 0;
        }
    }
    index = kAddressNum;
    return kMtUnknownAddress;
}

uint32_t TavrinSCPMeter::getAddress(SCP::ScpString& address, uint32_t index) const
{
    if (index >= kAddressNum) {
        return kMtUnknownAddress;
    }
    address.clear();
    (void)address.fromWChar(kMtRows[index].address, 0xFFFFFFFFu);
    return 0;
}

// The pointer given out is the shared buffer, so the next call, for whatever index, overwrites the
// values. A caller that needs them longer must copy them.
uint32_t TavrinSCPMeter::getMeters(const uint8_t*& values, uint32_t& count, uint32_t index) const
{
    values = nullptr;
    count = 0;
    if (m_pBuffer == nullptr) {
        return 0x80000000u;
    }
    if (index >= kAddressNum) {
        return kMtUnknownAddress;
    }
    const TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    uint32_t offset = 0;
    for (uint32_t side = 0; side < 2; ++side) {
        const uint32_t category = m_categories[index][side];
        const uint32_t wanted = categoryCount(category);
        const unsigned char* data = pool.getDataList(category);
        // Never past what the pool holds or the buffer takes.
        uint32_t copied = wanted < pool.getDataNum(category) ? wanted : pool.getDataNum(category);
        // Cuts the copy at the end of the buffer: with m_size 40 and offset 36, a copy of 8
        // becomes 4.
        copied = offset + copied <= m_size ? copied : (offset < m_size ? m_size - offset : 0);
        if (data != nullptr && copied != 0) {
            std::memcpy(m_pBuffer + offset, data, copied);
        }
        // Moves on by the announced count, not the copied one, so the second category starts at
        // the same place even when the pool holds fewer values.
        offset += wanted;
    }
    values = m_pBuffer;
    count = offset <= m_size ? offset : m_size;
    return 0;
}

uint32_t TavrinSCPMeter::getAttrib(SCP::ScpMeterAttrib& attrib, uint32_t index) const
{
    if (index < kAddressNum) {
        const TavrinMeterPool& pool = TavrinMeterPool::getInstance();
        METERPOOL::MeterType type = pool.type(m_categories[index][0]);
        // The second category decides the type only when the first has none.
        if (type == METERPOOL::METERTYPE_NONE) {
            type = pool.type(m_categories[index][1]);
        }
        // Other types are not described: the record is cleared and the address reported as
        // unknown.
        if (type == METERPOOL::METERTYPE_LEVEL || type == METERPOOL::METERTYPE_GR) {
            attrib.address = kMtRows[index].address;
            attrib.count = rowCount(index);
            attrib.type = type == METERPOOL::METERTYPE_GR ? SCP::ScpMeterAttrib::TYPE_GR : SCP::ScpMeterAttrib::TYPE_LEVEL;
            return 0;
        }
    }
    (void)attrib.clear();
    return kMtUnknownAddress;
}

}  // namespace TAVRIN
