// The steps of the reading wizard's Next that both editions' sheet controllers take.
#pragma once

#include <tarrow/WIZ_PARAM.h>

#include <memory>

class CMediaReadSheet;
class CPropertyPage;
class ICommand;

namespace tarrow {

// Next asked of the pages for the active page; null, after the message, when it cannot run.
std::unique_ptr<ICommand> askPagesForNext(unsigned int product, CMediaReadSheet* sheet, CPropertyPage* page,
                                          int activeIndex);
// The chosen page told it is active, with the "GeneralUint" that a page added to Next.
void announceActivation(unsigned int product, ICommand& next, const WIZ_PARAM& chosen);

}  // namespace tarrow
