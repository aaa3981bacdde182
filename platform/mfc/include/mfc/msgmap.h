// Message maps: a static table per class, walked from the class to its bases. Each entry names
// the message (or WM_COMMAND / WM_NOTIFY with a code and an id range) and a small thunk that
// calls the member handler with its own signature, so no member-pointer casts are needed.
//
//   BEGIN_MESSAGE_MAP(CMyFrame, CFrameWnd)
//       ON_WM_CREATE()
//       ON_COMMAND(ID_FILE_OPEN, &CMyFrame::OnFileOpen)
//       ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, &CMyFrame::OnUpdateFileOpen)
//       ON_MESSAGE(WM_USER, &CMyFrame::OnRequest)
//   END_MESSAGE_MAP()
#pragma once

#include <win32/types.h>

class CCmdTarget;
class CCmdUI;
struct NMHDR;
struct tagCREATESTRUCTA;

#ifndef PASCAL
#define PASCAL
#endif
#define afx_msg

// Command notification codes of OnCmdMsg.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

// What OnCmdMsg fills when asked only whether a handler exists (pHandlerInfo not null).
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const void* pEntry;
};

// WM_NOTIFY travels to OnCmdMsg as this record in pExtra.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Everything a thunk may need from the call that found its entry.
struct RzAfxCall {
    UINT nMessage;  // window message, or WM_COMMAND / WM_NOTIFY for commands
    UINT nCode;     // command or notification code
    UINT nID;       // command or control id
    WPARAM wParam;
    LPARAM lParam;
    void* pExtra;     // CCmdUI* for updates, AFX_NOTIFY* for notifications
    LRESULT lResult;  // a window message's result
};

// Calls the handler; FALSE means "not handled, go on routing".
typedef BOOL (*RzAfxThunk)(CCmdTarget* target, RzAfxCall& call);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    UINT_PTR nSig;
    RzAfxThunk pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Entry kinds (nSig): only the end marker and the notification kinds are told apart by the walker.
enum RzAfxSig : UINT_PTR { AfxSig_end = 0, AfxSig_msg, AfxSig_cmd, AfxSig_cmdui, AfxSig_notify };

namespace rz::afx {

template <class>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using type = C;
};

template <auto F>
inline auto* self(CCmdTarget* t) {
    return static_cast<typename MemberOf<decltype(F)>::type*>(t);
}

// Command handlers.
template <auto F>
BOOL cmd_v(CCmdTarget* t, RzAfxCall&) {
    (self<F>(t)->*F)();
    return TRUE;
}
template <auto F>
BOOL cmd_range(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(c.nID);
    return TRUE;
}
template <auto F>
BOOL cmd_ex(CCmdTarget* t, RzAfxCall& c) {
    return (self<F>(t)->*F)(c.nID) ? TRUE : FALSE;
}
BOOL cmdui_call(CCmdUI* ui, void (*call)(CCmdTarget*, CCmdUI*), CCmdTarget* t);
template <auto F>
BOOL cmd_ui(CCmdTarget* t, RzAfxCall& c) {
    return cmdui_call(
        static_cast<CCmdUI*>(c.pExtra), [](CCmdTarget* tt, CCmdUI* ui) { (self<F>(tt)->*F)(ui); }, t);
}
template <auto F>
BOOL notify(CCmdTarget* t, RzAfxCall& c) {
    auto* n = static_cast<AFX_NOTIFY*>(c.pExtra);
    (self<F>(t)->*F)(n->pNMHDR, n->pResult);
    return TRUE;
}
template <auto F>
BOOL notify_range(CCmdTarget* t, RzAfxCall& c) {
    auto* n = static_cast<AFX_NOTIFY*>(c.pExtra);
    (self<F>(t)->*F)(c.nID, n->pNMHDR, n->pResult);
    return TRUE;
}

// Window-message handlers.
template <auto F>
BOOL msg_lwl(CCmdTarget* t, RzAfxCall& c) {
    c.lResult = (self<F>(t)->*F)(c.wParam, c.lParam);
    return TRUE;
}
template <auto F>
BOOL msg_v(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)();
    return TRUE;
}
template <auto F>
BOOL msg_create(CCmdTarget* t, RzAfxCall& c) {
    c.lResult = (self<F>(t)->*F)(reinterpret_cast<tagCREATESTRUCTA*>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL msg_size(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(static_cast<UINT>(c.wParam), static_cast<int>(static_cast<short>(c.lParam & 0xFFFF)),
                     static_cast<int>(static_cast<short>((c.lParam >> 16) & 0xFFFF)));
    return TRUE;
}
template <auto F>
BOOL msg_show(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL msg_timer(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(static_cast<UINT_PTR>(c.wParam));
    return TRUE;
}

}  // namespace rz::afx

#define DECLARE_MESSAGE_MAP()                              \
protected:                                                 \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();   \
    virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                             \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }      \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() {                               \
        using ThisClass [[maybe_unused]] = theClass;                                       \
        typedef baseClass TheBaseClass;                                                    \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                  \
    {0, 0, 0, 0, AfxSig_end, nullptr}                                                      \
    }                                                                                      \
    ;                                                                                      \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                    \
    }

#define RZ_WM_COMMAND 0x0111u
#define RZ_WM_NOTIFY 0x004Eu

#define ON_COMMAND(id, memberFxn) \
    {RZ_WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSig_cmd, &::rz::afx::cmd_v<memberFxn>},
#define ON_COMMAND_EX(id, memberFxn) \
    {RZ_WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSig_cmd, &::rz::afx::cmd_ex<memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {RZ_WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), AfxSig_cmd, &::rz::afx::cmd_range<memberFxn>},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    {RZ_WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), AfxSig_cmd, &::rz::afx::cmd_ex<memberFxn>},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    {RZ_WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), AfxSig_cmdui, &::rz::afx::cmd_ui<memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                   \
    {RZ_WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast), AfxSig_cmdui, \
     &::rz::afx::cmd_ui<memberFxn>},
// A control's notification by WM_COMMAND (BN_CLICKED and the like).
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    {RZ_WM_COMMAND, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_cmd, &::rz::afx::cmd_v<memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    {RZ_WM_NOTIFY, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_notify, &::rz::afx::notify<memberFxn>},
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                               \
    {RZ_WM_NOTIFY, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(idLast), AfxSig_notify, \
     &::rz::afx::notify_range<memberFxn>},
#define ON_MESSAGE(message, memberFxn) \
    {(UINT)(message), 0, 0, 0, AfxSig_msg, &::rz::afx::msg_lwl<memberFxn>},

#define ON_WM_CREATE() {0x0001u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_create<&ThisClass::OnCreate>},
#define ON_WM_DESTROY() {0x0002u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_v<&ThisClass::OnDestroy>},
#define ON_WM_SIZE() {0x0005u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_size<&ThisClass::OnSize>},
#define ON_WM_CLOSE() {0x0010u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_v<&ThisClass::OnClose>},
#define ON_WM_SHOWWINDOW() {0x0018u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_show<&ThisClass::OnShowWindow>},
#define ON_WM_TIMER() {0x0113u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_timer<&ThisClass::OnTimer>},
