/*
 * Finds and calls the handler of a command by walking the message maps from the object's own class
 * towards its bases. OnCmdMsg splits the code into message and notification code, and the first
 * matching entry either runs or, when pHandlerInfo is given, is only reported.
 */
#include <mfc/cmdtarget.h>
#include <mfc/cmdui.h>

#include <atomic>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
    // Holding just the end marker, this map matches nothing, and its null base pointer ends the
    // walk in OnCmdMsg.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

namespace {
const AFX_MSGMAP_ENTRY* findEntry(const AFX_MSGMAP_ENTRY* e, UINT nMsg, UINT nCode, UINT nID) {
    for (; e->nSig != AfxSig_end; ++e) {
        if (e->nMessage == nMsg && e->nCode == nCode && nID >= e->nID && nID <= e->nLastID) return e;
    }
    return nullptr;
}
}  // namespace

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // A command code carries the message in its high word (WM_NOTIFY), WM_COMMAND when zero.
    UINT nMsg = 0;
    UINT code = static_cast<UINT>(nCode);
    // The update code is compared whole and must not be split. Any other code is: 0x004E0005 gives
    // message 0x4E and code 5.
    if (code != CN_UPDATE_COMMAND_UI) {
        nMsg = code >> 16;
        code &= 0xFFFF;
    }
    if (nMsg == 0) nMsg = RZ_WM_COMMAND;

    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        const AFX_MSGMAP_ENTRY* e = findEntry(map->lpEntries, nMsg, code, nID);
        if (!e) continue;
        if (pHandlerInfo) {
            // only asked whether a handler exists
            pHandlerInfo->pTarget = this;
            pHandlerInfo->pEntry = e;
            return TRUE;
        }
        RzAfxCall call{nMsg, code, nID, 0, 0, pExtra, 0};
        // The handler's answer is final here: even FALSE does not lead on to the base class's
        // maps.
        return e->pfn(this, call);
    }
    return FALSE;
}

namespace {
std::atomic<int> g_waitCursor{0};
}

// Headless: no cursor to show; only the nesting is kept.
void CCmdTarget::BeginWaitCursor() {
    ++g_waitCursor;
}
void CCmdTarget::EndWaitCursor() {
    if (g_waitCursor > 0) --g_waitCursor;
}
void CCmdTarget::RestoreWaitCursor() {}

BOOL rz::afx::cmdui_call(CCmdUI* ui, void (*call)(CCmdTarget*, CCmdUI*), CCmdTarget* t) {
    // Cleared before the call, so routing stops unless the handler sets it again.
    ui->m_bContinueRouting = FALSE;
    call(t, ui);
    return ui->m_bContinueRouting ? FALSE : TRUE;
}
