/*
 * Resolves a bank number to its scene or library list. Each lookup loads one process-wide pointer
 * and calls the installed function for that kind of list if there is one, else the facade, so a
 * table may override just one of the two.
 */
#include "TavrinGUI/Scene/ItemCacheSources.h"

#include <atomic>

#include "TavrinCore/TavrinLibraryListFacade.h"
#include "TavrinCore/TavrinSceneListFacade.h"

namespace TAVRIN {
namespace itemcache {

namespace {
// Keeps the caller's pointer, not a copy, so the table must outlive its use here.
std::atomic<const ListSources*> g_sources{nullptr};
}

MMSFUNC::ISceneList* sceneListOf(unsigned int bank)
{
    const unsigned int category = bank == 0 ? 0u : 1u;
    const ListSources* sources = g_sources.load();
    if (sources != nullptr && sources->sceneList != nullptr) {
        return sources->sceneList(category);
    }
    return TavrinSceneListFacade().sceneList(static_cast<TavrinSceneListFacade::SceneListCategory>(category));
}

MMSFUNC::ILibraryList* libraryListOf(unsigned int bank)
{
    const unsigned int category = bank == 0 ? 0u : 1u;
    const ListSources* sources = g_sources.load();
    if (sources != nullptr && sources->libraryList != nullptr) {
        return sources->libraryList(category);
    }
    return TavrinLibraryListFacade::libraryList(category);
}

void setListSources(const ListSources* sources)
{
    g_sources.store(sources);
}

}  // namespace itemcache
}  // namespace TAVRIN
