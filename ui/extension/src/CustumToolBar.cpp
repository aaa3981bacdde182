#include <tarrow/CustumToolBar.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/ResourceManager.h>

#include <brume/ManagerAccess.h>
#include <fennix/ICommand.h>
#include <garnox/RorozNumbers.h>

#include <mfc/gdi.h>
#include <win32/dialog.h>
#include <win32/path.h>
#include <win32/tooltip.h>
#include <win32/window.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
const size_t kTipBuffer = 256;

// The second line of the command's string; empty without one or without the resource manager.
std::string tipOf(unsigned int command) {
    std::string text;
    try {
        text = brume::activeManager<ResourceManager>(MANAGER_RESOURCE).getStringResource(command);
    } catch (const std::exception&) {
        return std::string();
    }
    size_t feed = text.find('\n');
    if (feed == std::string::npos) return std::string();
    text = text.substr(feed + 1);
    return text.substr(0, text.find('\n'));
}

// A copy in a buffer from malloc, cut before the character that would not fit.
char* tipBuffer(const std::string& text) {
    auto* buffer = static_cast<char*>(std::malloc(kTipBuffer));
    if (!buffer) return nullptr;
    size_t end = 0;
    while (end < text.size()) {
        size_t next = end + (rz::isLeadByte(static_cast<unsigned char>(text[end])) && end + 1 < text.size() ? 2 : 1);
        if (next > kTipBuffer - 1) break;
        end = next;
    }
    std::memcpy(buffer, text.data(), end);
    buffer[end] = '\0';
    return buffer;
}

}  // namespace

IMPLEMENT_DYNAMIC(CustumToolBar, CToolBar)

CustumToolBar::CustumToolBar() {
    createGudanceCommand();
}

CustumToolBar::~CustumToolBar() {
    delete m_pGuidanceCommand;
}

void CustumToolBar::createGudanceCommand() {
    m_pGuidanceCommand = tarrow::createGuidanceCommand(brume::activeProductID());
}

BOOL CustumToolBar::SetStatusText(INT_PTR hit) {
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (hit == -1 || ((m_nStateFlags & statusSet) && state->m_nLastStatus == hit)) return CToolBar::SetStatusText(hit);
    state->m_pLastStatus = this;
    std::string text;
    if (m_pGuidanceCommand != nullptr && showGuidance(static_cast<unsigned int>(hit), text)) {
        // an unchanged text is published again: another window may have shown its own since
        tarrow::putGuidanceText(m_pGuidanceCommand, text);
        tarrow::runGuidance(m_pGuidanceCommand);
    }
    m_nStateFlags |= statusSet;
    ResetTimer(ID_TIMER_CHECK, 200);
    return TRUE;
}

bool CustumToolBar::showGuidance(unsigned int commandId, std::string& text) {
    return tarrow::guidanceText(std::to_string(commandId), std::string(), text);
}

bool CustumToolBar::getGuidanceMsg(unsigned int target, unsigned int condition, std::string& text) {
    return tarrow::guidanceText(std::to_string(target), std::to_string(condition), text);
}

INT_PTR CustumToolBar::OnToolHitTest(CPoint point, TOOLINFO* info) const {
    INT_PTR hit = CWnd::OnToolHitTest(point, info);
    if (hit != -1) return hit;
    const int count = static_cast<int>(::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        RECT rect{};
        ::SendMessage(m_hWnd, TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect));
        ++rect.right;
        ++rect.bottom;
        TBBUTTON button{};
        if (!::PtInRect(&rect, point) || !::SendMessage(m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button)) ||
            (button.fsStyle & TBSTYLE_SEP)) {
            continue;
        }
        if (button.idCommand == 0) return -1;
        if (info) {
            info->cbSize = sizeof(TOOLINFO);
            info->hwnd = m_hWnd;
            info->uId = static_cast<UINT_PTR>(button.idCommand);
            info->rect = rect;
            info->lpszText = tipBuffer(tipOf(static_cast<unsigned int>(button.idCommand)));
        }
        return button.idCommand;
    }
    return -1;
}

IMPLEMENT_DYNAMIC(XmlPreviewToolBar, CustumToolBar)

XmlPreviewToolBar::XmlPreviewToolBar() = default;
XmlPreviewToolBar::~XmlPreviewToolBar() = default;

bool XmlPreviewToolBar::getCheck() const {
    return m_checkBox.GetSafeHwnd() != nullptr &&
           const_cast<CWnd&>(m_checkBox).SendMessage(BM_GETCHECK, 0, 0) != BST_UNCHECKED;
}

void XmlPreviewToolBar::setCheck(bool checked) {
    if (m_checkBox.GetSafeHwnd() != nullptr) m_checkBox.SendMessage(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

