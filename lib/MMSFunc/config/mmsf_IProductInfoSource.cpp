/*
 * Forwards the type, name and version queries to one registered source and gives fixed answers
 * while there is none.
 */
#include "MMSFunc/config/mmsf_IProductInfoSource.h"

#include <atomic>

namespace MMSFUNC {

namespace {
std::atomic<IProductInfoSource*> g_Source{nullptr};
} // namespace

// The source is not owned and must outlive its registration.
void setProductInfoSource(IProductInfoSource* source)
{
    g_Source.store(source);
}

const char* productSeriesName()
{
    return "ZQ";
}

unsigned int productType()
{
    // Loaded once, so the null test and the call use the same pointer.
    IProductInfoSource* source = g_Source.load();
    return source != nullptr ? source->productType() : 0;
}

std::string productName()
{
    IProductInfoSource* source = g_Source.load();
    return source != nullptr ? source->productName() : std::string("---");
}

unsigned int productVersion()
{
    IProductInfoSource* source = g_Source.load();
    return source != nullptr ? source->version() : 0;
}

} // namespace MMSFUNC
