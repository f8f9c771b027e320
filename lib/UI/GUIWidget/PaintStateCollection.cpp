/*
 * Stores paint states by name in one shared map; adding under a known name replaces the entry, and
 * an unknown name yields a default.
 */
#include "UI/GUIWidget/PaintStateCollection.h"

namespace UIWidgets {

PaintStateCollection* PaintStateCollection::getInstance()
{
    static PaintStateCollection instance;
    return &instance;
}

unsigned PaintStateCollection::addState(const QString& name, unsigned fontId, const char* textColor,
                                        PaintStateInfo::ImageType type, const char* background)
{
    if (name.isEmpty()) {
        return 0x80000000u;
    }
    // background is kept as a pointer, so its string must outlive the entry.
    m_States[name] = PaintStateInfo(fontId, textColor, nullptr, nullptr, type, background, nullptr);
    return 0;
}

const PaintStateInfo& PaintStateCollection::getState(const QString& name) const
{
    auto found = m_States.find(name);
    return found == m_States.end() ? m_Default : found.value();
}

} // namespace UIWidgets
