// The process-wide registry of named paint states.
#ifndef UI_GUIWIDGET_PAINTSTATECOLLECTION_H
#define UI_GUIWIDGET_PAINTSTATECOLLECTION_H

#include <QMap>
#include <QString>

#include "UI/GUIWidget/PaintStateInfo.h"

namespace UIWidgets {

class PaintStateCollection {
public:
    static PaintStateCollection* getInstance();

    unsigned addState(const QString& name, unsigned fontId, const char* textColor, PaintStateInfo::ImageType type,
                      const char* background);
    // The reference points into the collection, so clear() ends it and adding the same name again
    // changes what it shows.
    const PaintStateInfo& getState(const QString& name) const;
    // Forgets every named state.
    void clear() { m_States.clear(); }

private:
    PaintStateCollection() {}
    QMap<QString, PaintStateInfo> m_States;
    // Returned for unknown names. Its type is Image with no background name, so drawImage paints a
    // placeholder.
    PaintStateInfo m_Default;
};

} // namespace UIWidgets

#endif
