// A list item handle travels between views as a named open argument.
#ifndef TAVRINGUI_SCENE_LISTITEMHANDLEMETATYPE_H
#define TAVRINGUI_SCENE_LISTITEMHANDLEMETATYPE_H

#include <QMetaType>

#include "MMSFunc/mmsf_ListItemHandle.h"

Q_DECLARE_METATYPE(MMSFUNC::ListItemHandle)

#endif
