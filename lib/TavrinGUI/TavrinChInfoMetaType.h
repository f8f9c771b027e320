// A channel identity travels in view options and view memory as a QVariant.
#ifndef TAVRINGUI_TAVRINCHINFOMETATYPE_H
#define TAVRINGUI_TAVRINCHINFOMETATYPE_H

#include <QMetaType>

#include "TavrinCore/TavrinChInfo.h"

Q_DECLARE_METATYPE(TAVRIN::TavrinChInfo)

#endif
