/*
 * Reads the installed source if there is one, otherwise the OS counter; the atomic pointer lets
 * one thread swap the source while another reads it.
 */
#include "UI/GUIWidget/GUIClock.h"

#include <atomic>

#include "oswrap/oswrap.h"

namespace UIWidgets {

namespace {
std::atomic<GUIClock::Source> g_Source{nullptr};
}

unsigned GUIClock::now()
{
    const Source source = g_Source.load();
    if (source) {
        return source();
    }
    unsigned count = 0;
    (void)oswrap_Get1msCount(&count);
    return count;
}

void GUIClock::setSource(Source source)
{
    g_Source.store(source);
}

} // namespace UIWidgets
