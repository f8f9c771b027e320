// A channel identity travels whole in the QVariant arguments of views and
// notifications ("_ChInfo"); a value that holds none reads as the invalid
// identity.
#ifndef TAVRINCORE_TAVRINCHINFOMETATYPE_H
#define TAVRINCORE_TAVRINCHINFOMETATYPE_H

#include <QMetaType>
#include <QVariant>

#include "TavrinCore/TavrinChInfo.h"

Q_DECLARE_METATYPE(TAVRIN::TavrinChInfo)

#endif
