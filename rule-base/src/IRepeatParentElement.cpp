/*
 * Neutral answers for the repeated-parent role: action() declines with false, while both forms of
 * checkEndDialog() accept with true. The output arguments are left as the caller set them.
 */
#include <axiomet/IRepeatParentElement.h>

IRepeatParentElement::IRepeatParentElement(IRule* rule) : IRuleOperator(rule) {}

IRepeatParentElement::IRepeatParentElement(const IRepeatParentElement& other) = default;

IRepeatParentElement& IRepeatParentElement::operator=(const IRepeatParentElement& other) = default;

IRepeatParentElement::~IRepeatParentElement() = default;

bool IRepeatParentElement::action(IRoroz*, std::string&, int) { return false; }

// True comes back with the text, list and number untouched, so callers must initialise them
// beforehand.
bool IRepeatParentElement::checkEndDialog(IRoroz*, std::string&, std::vector<std::string>&, long&, std::string&) {
    return true;
}

bool IRepeatParentElement::checkEndDialog(IRoroz*, std::string&, long, long, std::vector<std::string>&,
                                          std::vector<std::string>&, long&, std::string&) {
    return true;
}
