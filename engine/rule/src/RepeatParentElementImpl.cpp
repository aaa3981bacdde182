#include <moldo/RepeatParentElementImpl.h>

RepeatParentElementImpl::RepeatParentElementImpl(IRule* rule) : IRepeatParentElement(rule) {}

RepeatParentElementImpl::RepeatParentElementImpl(const RepeatParentElementImpl& other) = default;

RepeatParentElementImpl& RepeatParentElementImpl::operator=(const RepeatParentElementImpl& other) = default;

RepeatParentElementImpl::~RepeatParentElementImpl() = default;

bool RepeatParentElementImpl::action(IRoroz*, std::string&, int) { return false; }

bool RepeatParentElementImpl::checkEndDialog(IRoroz*, std::string&, std::vector<std::string>&, long&, std::string&) {
    return true;
}

bool RepeatParentElementImpl::checkEndDialog(IRoroz*, std::string&, long, long, std::vector<std::string>&,
                                             std::vector<std::string>&, long&, std::string&) {
    return true;
}
