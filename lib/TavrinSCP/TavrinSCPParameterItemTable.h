// The console's SCP parameter vocabulary: which SCP addresses exist, in
// which order, and which tree parameter each one reads and writes.
#ifndef TAVRINSCP_TAVRINSCPPARAMETERITEMTABLE_H
#define TAVRINSCP_TAVRINSCPPARAMETERITEMTABLE_H

#include "SCPMMS/scpmms_ScpParameter.h"

namespace TAVRIN {

const SCPMMS::ParameterItem* getTavrinScpParameterItemTable();
uint32_t getTavrinScpParameterItemTableSize();
const SCPMMS::ParameterItemException* getTavrinScpParameterItemExceptionTable();
uint32_t getTavrinScpParameterItemExceptionTableSize();

}  // namespace TAVRIN

#endif  // TAVRINSCP_TAVRINSCPPARAMETERITEMTABLE_H
