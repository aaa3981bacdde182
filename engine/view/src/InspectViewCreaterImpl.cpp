#include <moldo/InspectViewCreaterImpl.h>

#include <axiomet/AbstractIRule.h>
#include <garnox/ViewHierarchyManager.h>

#include <brume/ManagerAccess.h>

InspectViewCreaterImpl::InspectViewCreaterImpl(IRule* rule) : ViewCreaterImpl(rule) {}

InspectViewCreaterImpl::~InspectViewCreaterImpl() = default;

void InspectViewCreaterImpl::getViewHierarchy() {
    m_pViewHierarchy = brume::activeManager<ViewHierarchyManager>(10).getView(ViewHierarchy::INSPECTION_VIEW);
}

IMaster* InspectViewCreaterImpl::getViewDefMaster() { return getViewDefMasterExtend(); }

IMaster* InspectViewCreaterImpl::getViewDefMasterExtend() {
    auto* rule = dynamic_cast<AbstractIRule*>(getIRule());
    return rule == nullptr ? nullptr : rule->getMaster(116);
}
