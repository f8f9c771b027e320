// The console's expressions by parameter kind number (0..44), as the SCP
// server and the recorder host convert values: the input-list layer's
// kinds 0..43 with the same objects, and kind 44.
#ifndef EXPRESSION_TAVRINEXPRESSIONCOLLECTION_H
#define EXPRESSION_TAVRINEXPRESSIONCOLLECTION_H

#include "Expression/IExpressionCollection.h"

namespace TAVRIN {

// Filled once on first use, safe when two threads ask first together.
Expression::IExpressionCollection& getExpressionCollection();

}  // namespace TAVRIN

#endif
