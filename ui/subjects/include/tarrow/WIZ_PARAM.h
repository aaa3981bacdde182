// The record that travels with the wizard's page commands under "WizParameter": the page (its
// number, the sheet index + 1) on which Next was pressed or a jump started, the page to show
// next (0: stay), the sheet and the page window.
#pragma once

#include <cstdint>

class CPropertySheet;
class CPropertyPage;

struct WIZ_PARAM {
    uint32_t currentPage = 0;
    uint32_t nextPage = 0;
    CPropertySheet* sheet = nullptr;
    CPropertyPage* page = nullptr;
};

class CommandParameter;

namespace tarrow {

// The bag's record; FennixException when it has none.
WIZ_PARAM wizParam(CommandParameter* parameter);
// Replaces the bag's record by a copy of it whose next page is `nextPage`.
void setNextPage(CommandParameter* parameter, uint32_t nextPage);
// A new bag of the product's command holding the record.
CommandParameter* wizParameter(unsigned int productID, unsigned int commandID, const WIZ_PARAM& record);

}  // namespace tarrow
