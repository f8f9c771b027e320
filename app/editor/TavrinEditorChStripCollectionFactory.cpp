/*
 * Names the five bank classes and leaves the building to getCollection(); the order of the
 * template arguments follows the kinds 0 to 4.
 */
#include "TavrinEditorChStripCollectionFactory.h"

#include "TavrinEditorFaderBankCustom.h"
#include "TavrinEditorFaderBankGroup.h"
#include "TavrinEditorFaderBankInput.h"
#include "TavrinEditorFaderBankOutput.h"

namespace TAVRIN {

TavrinChStripCollection* TavrinEditorChStripCollectionFactory::create()
{
    return getCollection<TavrinEditorFaderBankInput, TavrinEditorFaderBankSecondInput, TavrinEditorFaderBankOutput,
                         TavrinEditorFaderBankGroup, TavrinEditorFaderBankCustom>();
}

} // namespace TAVRIN
