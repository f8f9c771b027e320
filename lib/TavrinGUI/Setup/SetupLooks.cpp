#include "TavrinGUI/Setup/SetupLooks.h"

#include <QByteArray>
#include <QList>

#include "TavrinGUI/Main/MainLooks.h"

namespace TAVRIN {
namespace setup {

UIWidgets::PAButtonData pairFace(unsigned int type, const char* title, const char* stem, const JVariant& off,
                                 unsigned int on)
{
    // The records keep pointers to the names: they live as long as the program.
    static QList<QByteArray> names;
    const QByteArray s = QByteArray(":/Common/Button/") + stem;
    names << s + "_off" << s + "_off_handled" << s + "_on" << s + "_on_handled";
    const int n = names.size();
    UIWidgets::PAButtonData data =
        looks::button(type, true, title, looks::state(0, 13, "#dadada", 3, names[n - 4].constData(), names[n - 3].constData()),
                      looks::state(on, 13, "#181818", 3, names[n - 2].constData(), names[n - 1].constData()));
    data.states[0].value = off;
    return data;
}

}  // namespace setup
}  // namespace TAVRIN
