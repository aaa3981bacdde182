// Message boxes and modal loops (part of window.h, which includes it).
#pragma once

#include <win32/window.h>

#include <functional>
#include <string>

// Message boxes.
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_CANCELTRYCONTINUE 0x00000006u
#define MB_ICONHAND 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONMASK 0x000000F0u
#define MB_DEFMASK 0x00000F00u
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9
#define IDTRYAGAIN 10
#define IDCONTINUE 11

// Message boxes. A script set by a test gives the answer, and the box and its answer go to the
// debug sink. Without one: on screen the box is a dialog of ours (a modal loop); headless the
// default button answers at once, and the caption, text and answer are also written once to
// standard error.
int MessageBox(HWND hWnd, LPCSTR text, LPCSTR caption, UINT type);
BOOL MessageBeep(UINT type);

namespace rz {
struct MessageBoxCall {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};
// The answer that the default button gives for a box type (MB_DEFBUTTONn of its buttons).
int defaultMessageBoxAnswer(UINT type);
// A test's script: gets every box and answers it; an empty function restores the default answers.
void setMessageBoxScript(std::function<int(const MessageBoxCall&)> script);


// Modal loops: a dialog's, a menu's, a message box's. On screen the loop pumps until it ends.
// Headless a loop runs only while a test's hook is set: the hook hears the loop start and each
// time it goes idle, and drives it (posts input, ends the dialog); without a hook a dialog ends
// at once with IDCANCEL and a menu with no choice.
enum class ModalKind { Dialog, Menu, MessageBox };
enum class ModalPhase { Started, Idle, Ended };
struct ModalEvent {
    ModalKind kind;
    ModalPhase phase;
    HWND window;  // the dialog, the menu's pop-up, the message box
};
void setModalHook(std::function<void(const ModalEvent&)> hook);
bool modalHookSet();
// Pumps this thread's messages until `ended` answers true, WM_QUIT comes (it is posted again
// for the outer loop) or `window` is destroyed. `filter` may take a message before it is
// translated and dispatched (a dialog's IsDialogMessage). False when the loop cannot run
// (headless without a hook).
bool runModalLoop(ModalKind kind, HWND window, const std::function<bool()>& ended,
                  const std::function<bool(MSG&)>& filter = nullptr);
}  // namespace rz
