#include <moldo/InspectViewCreaterImpl.h>
#include <moldo/RuleMaster.h>

#include <garnox/ViewHierarchyManager.h>

#include <brume/ManagerAccess.h>

InspectViewCreaterImpl::InspectViewCreaterImpl(IRule* rule) : ViewCreaterImpl(rule) {}

InspectViewCreaterImpl::~InspectViewCreaterImpl() = default;

void InspectViewCreaterImpl::getViewHierarchy() {
    m_pViewHierarchy = brume::activeManager<ViewHierarchyManager>(10).getView(ViewHierarchy::INSPECTION_VIEW);
}

IMaster* InspectViewCreaterImpl::getViewDefMaster() { return getViewDefMasterExtend(); }

IMaster* InspectViewCreaterImpl::getViewDefMasterExtend() {
    return ruleMaster(getIRule(), 116);
}
