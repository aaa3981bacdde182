#include "EditGuidance.h"

IMPLEMENT_DYNAMIC(EditGuidance, CEdit)

BEGIN_MESSAGE_MAP(EditGuidance, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
    ON_MESSAGE(WM_KEYDOWN, &EditGuidance::OnKey)
    ON_MESSAGE(WM_KEYUP, &EditGuidance::OnKey)
END_MESSAGE_MAP()

EditGuidance::EditGuidance() = default;

EditGuidance::~EditGuidance() = default;

HBRUSH EditGuidance::CtlColor(CDC*, UINT) {
    return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

LRESULT EditGuidance::OnKey(WPARAM, LPARAM) {
    return 0;
}
