/*
 * Keeps one process-wide factory pointer in an atomic, so registering a factory and making a link
 * control may overlap between threads.
 */
#include "FaderBank/faderbank_ILinkControl.h"

#include <atomic>

namespace FaderBank {

namespace {
std::atomic<LinkControlFactory> g_Factory{nullptr};
}

void setLinkControlFactory(LinkControlFactory factory)
{
    g_Factory.store(factory);
}

ILinkControl* createLinkControl()
{
    const LinkControlFactory factory = g_Factory.load();
    return factory != nullptr ? factory() : nullptr;
}

} // namespace FaderBank
