#include "CPropertyPageBase.h"

#include <atomic>

namespace {

// Pages live on the user-interface thread; the flag is atomic all the same.
std::atomic<bool> s_modified{false};

}  // namespace

IMPLEMENT_DYNAMIC(CPropertyPageBase, CPropertyPage)

CPropertyPageBase::CPropertyPageBase() = default;

CPropertyPageBase::CPropertyPageBase(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {}

CPropertyPageBase::~CPropertyPageBase() = default;

void CPropertyPageBase::setModified(bool modified) {
    SetModified(modified ? TRUE : FALSE);
    s_modified = modified;
}

bool CPropertyPageBase::isModuleModified() { return s_modified; }

void CPropertyPageBase::setModuleModified(bool modified) { s_modified = modified; }

void CPropertyPageBase::OnOK() {
    s_modified = false;
    CPropertyPage::OnOK();
}
