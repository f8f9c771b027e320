/*
 * Supplies the fallback behaviour of a project loader and two process-wide stores, one for the
 * registered loader and one for the unpack patterns. The loader pointer is an atomic claimed once,
 * while the pattern map is guarded by a mutex and passed in and out by copy.
 */
#include "MMSFunc/mmsf_SelectedItemLoader.h"

#include "MMSFunc/mmsf_Internal.h"

#include <atomic>
#include <mutex>

namespace MMSFUNC {

namespace {

std::atomic<SelectedItemLoader*> g_Instance{nullptr};
std::mutex g_LoaderPatternLock;
SelectedItemLoader::PatternMap g_LoaderPatterns;

} // namespace

unsigned int SelectedItemLoader::loadProject(std::string&, FILECACHE::FileAccessor&, FILECACHE::MBDF&,
                                             volatile bool*, FILECACHE::IMBDFObserver*, const LoadItemSelector*,
                                             unsigned int)
{
    return 0;
}

unsigned int SelectedItemLoader::getTemporaryDirectory(std::string&)
{
    // Unlike the other defaults this reports failure, and the path argument stays untouched.
    return 0x80000000u;
}

unsigned int SelectedItemLoader::countLibraries(unsigned int*, unsigned int*, const char*,
                                                FILECACHE::MBDF&) const
{
    return 0;
}

bool SelectedItemLoader::checkForExecutable(FILECACHE::MBDF&, FILECACHE::IMBDFObserver*, const LoadItemSelector*,
                                            volatile bool*)
{
    return true;
}

unsigned int SelectedItemLoader::registerModelDependentInstance(SelectedItemLoader* loader)
{
    SelectedItemLoader* expected = nullptr;
    // The exchange succeeds only while the slot is null, so of two racing callers one wins;
    // registering the same loader twice also fails.
    if (loader == nullptr || !g_Instance.compare_exchange_strong(expected, loader)) {
        return 0x80000001u;
    }
    return 0;
}

SelectedItemLoader* SelectedItemLoader::getInstance()
{
    return g_Instance.load();
}

unsigned int SelectedItemLoader::setUnpackPattern(const PatternMap& patterns)
{
    std::lock_guard<std::mutex> hold(g_LoaderPatternLock);
    g_LoaderPatterns = patterns;
    return 0;
}

SelectedItemLoader::PatternMap SelectedItemLoader::unpackPattern()
{
    // The returned copy is made before the lock is released, so a later setUnpackPattern cannot
    // change it.
    std::lock_guard<std::mutex> hold(g_LoaderPatternLock);
    return g_LoaderPatterns;
}

} // namespace MMSFUNC
