/*
 * The neutral form of a role that offers choices for a selection list: it hands back none.
 */
#include <axiomet/IComboSelectDataCreater.h>

IComboSelectDataCreater::IComboSelectDataCreater(IRule* rule) : IRuleOperator(rule) {}

IComboSelectDataCreater::IComboSelectDataCreater(const IComboSelectDataCreater& other) = default;

IComboSelectDataCreater& IComboSelectDataCreater::operator=(const IComboSelectDataCreater& other) = default;

IComboSelectDataCreater::~IComboSelectDataCreater() = default;

unsigned int IComboSelectDataCreater::getSelectList(IRoroz*, const std::string&, std::list<SelectListItem>& choices) {
    // Whatever the caller left in the list goes, so the list agrees with the returned 0.
    choices.clear();
    return 0;
}
