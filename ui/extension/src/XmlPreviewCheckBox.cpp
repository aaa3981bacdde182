// The XML preview bar's inspected-mark check box, in place of its button 40039.
#include <tarrow/CustumToolBar.h>

#include <mfc/gdi.h>
#include <win32/dialog.h>
#include <win32/window.h>

namespace {
const UINT kCheckBoxID = 40039;
const int kCheckBoxWidth = 100;
}  // namespace

bool XmlPreviewToolBar::createCheckBox(const char* text, CFont* font) {
    const int index = CommandToIndex(kCheckBoxID);
    // A bar without the button, or one whose check box already exists, is left unchanged.
    if (index < 0 || m_checkBox.GetSafeHwnd() != nullptr) return false;
    // The button becomes a separator of the box's width; this comes before GetItemRect so that the
    // rectangle reflects the new layout.
    SetButtonInfo(index, kCheckBoxID, TBBS_SEPARATOR, kCheckBoxWidth);
    RECT rect{};
    GetItemRect(index, &rect);
    rect.right = rect.left + kCheckBoxWidth;
    // BS_CHECKBOX does not toggle itself on a click; the mark has to be set by code.
    if (!m_checkBox.CreateEx(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | BS_CHECKBOX, rect, this, kCheckBoxID)) {
        return false;
    }
    if (font != nullptr && font->GetSafeHandle() != nullptr) {
        // The control does not own the font, which must outlive it.
        m_checkBox.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font->GetSafeHandle()), TRUE);
    }
    return true;
}
