// A storage medium travels between views as a named open argument.
#ifndef TAVRINCORE_STORAGEINFOMETATYPE_H
#define TAVRINCORE_STORAGEINFOMETATYPE_H

#include <QMetaType>

#include "TavrinCore/StorageInfo.h"

Q_DECLARE_METATYPE(TAVRIN::StorageInfo)

#endif
