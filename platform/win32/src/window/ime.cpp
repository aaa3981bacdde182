// The input method of a thread's windows (see imm.h): typed compositions become the messages of
// a composition, and its result characters.
#include <win32/imm.h>
#include <win32/input.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/text.h>
#include <win32/thread.h>

#include "window/internal.h"
#include <win32/display_backend.h>

#include <cstring>

namespace rz::win {

namespace {

// The CP932 form of typed text: characters without one are left out, with a beep.
std::string typedText(const std::string& utf8) {
    std::u16string wide;
    if (!rz::utf8ToUtf16(utf8, wide)) {
        MessageBeep(0);
        return std::string();
    }
    std::string out;
    bool refused = false;
    for (size_t i = 0; i < wide.size(); ++i) {
        size_t n = (wide[i] >= 0xD800 && wide[i] < 0xDC00 && i + 1 < wide.size()) ? 2 : 1;
        std::string bytes;
        if (rz::utf16ToCp932(wide.substr(i, n), bytes))
            out += bytes;
        else
            refused = true;
        i += n - 1;
    }
    if (refused) MessageBeep(0);
    return out;
}

// The first (or last) character of CP932 text as WM_IME_CHAR gives it: lead byte high.
WPARAM characterCode(const std::string& text, bool last) {
    if (text.empty()) return 0;
    size_t at = 0, start = 0;
    while (at < text.size()) {
        start = at;
        at += rz::isLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
        if (!last) break;
    }
    unsigned char a = static_cast<unsigned char>(text[start]);
    if (at - start == 2) return (static_cast<WPARAM>(a) << 8) | static_cast<unsigned char>(text[start + 1]);
    return a;
}

void made(ThreadQueue& q, HWND h, UINT message, WPARAM wParam, LPARAM lParam, DWORD time) {
    q.made.push_back(MSG{h, message, wParam, lParam, time, {0, 0}});
}

// Nothing (left) to compose: a composition under way ends empty.
void cancelComposition(ThreadQueue& q, HWND target, DWORD time) {
    if (!q.composing) return;
    q.composition.clear();
    made(q, target, WM_IME_COMPOSITION, 0, 0, time);
    made(q, target, WM_IME_ENDCOMPOSITION, 0, 0, time);
    q.composing = false;
}

}  // namespace

void imeInput(ThreadQueue& q, const InputEvent& e) {
    if (!q.imeOpen) return;
    HWND target = q.focus && IsWindow(q.focus) ? q.focus : (q.active && IsWindow(q.active) ? q.active : nullptr);
    if (!target) return;
    std::string text = typedText(e.text);
    if (e.kind == InputEvent::Preedit) {
        if (text.empty()) {
            cancelComposition(q, target, e.time);
            return;
        }
        if (!q.composing) made(q, target, WM_IME_STARTCOMPOSITION, 0, 0, e.time);
        q.composing = true;
        q.composition = text;
        made(q, target, WM_IME_COMPOSITION, characterCode(text, true), GCS_COMPSTR | GCS_COMPREADSTR | GCS_CURSORPOS,
             e.time);
        return;
    }
    if (text.empty()) {
        cancelComposition(q, target, e.time);
        return;
    }
    if (!q.composing) made(q, target, WM_IME_STARTCOMPOSITION, 0, 0, e.time);
    q.composition.clear();
    q.result = text;
    made(q, target, WM_IME_COMPOSITION, characterCode(text, false), GCS_RESULTSTR | GCS_RESULTREADSTR, e.time);
    made(q, target, WM_IME_ENDCOMPOSITION, 0, 0, e.time);
    q.composing = false;
}

void imeResultCharacters(HWND h) {
    const std::string& text = myQueue().result;
    for (size_t i = 0; i < text.size();) {
        unsigned char a = static_cast<unsigned char>(text[i]);
        if (rz::isLeadByte(a) && i + 1 < text.size()) {
            PostMessage(h, WM_IME_CHAR, (static_cast<WPARAM>(a) << 8) | static_cast<unsigned char>(text[i + 1]), 1);
            i += 2;
        } else {
            PostMessage(h, WM_IME_CHAR, a, 1);
            i += 1;
        }
    }
}

}  // namespace rz::win

using namespace rz::win;

HIMC ImmGetContext(HWND hWnd) {
    if (!IsWindow(hWnd)) return nullptr;
    return reinterpret_cast<HIMC>(static_cast<uintptr_t>(GetWindowThreadProcessId(hWnd, nullptr)));
}

BOOL ImmReleaseContext(HWND, HIMC) {
    return TRUE;
}

LONG ImmGetCompositionString(HIMC context, DWORD index, LPVOID buffer, DWORD size) {
    if (!context || reinterpret_cast<uintptr_t>(context) != GetCurrentThreadId()) return -1;
    ThreadQueue& q = myQueue();
    const std::string* text = nullptr;
    switch (index) {
    case GCS_COMPSTR:
    case GCS_COMPREADSTR: text = &q.composition; break;
    case GCS_RESULTSTR:
    case GCS_RESULTREADSTR: text = &q.result; break;
    case GCS_CURSORPOS: return static_cast<LONG>(q.composition.size());
    default: return -1;
    }
    if (!buffer || size == 0) return static_cast<LONG>(text->size());
    size_t n = std::min<size_t>(size, text->size());
    std::memcpy(buffer, text->data(), n);
    return static_cast<LONG>(n);
}

BOOL ImmSetOpenStatus(HIMC context, BOOL open) {
    if (!context || reinterpret_cast<uintptr_t>(context) != GetCurrentThreadId()) return FALSE;
    ThreadQueue& q = myQueue();
    bool changed = q.imeOpen != (open != FALSE);
    q.imeOpen = open != FALSE;
    if (rz::display::Backend* b = backend()) {
        if (onGuiThread()) b->imeSetOpen(q.imeOpen);
    }
    if (changed && q.focus && IsWindow(q.focus)) PostMessage(q.focus, WM_IME_NOTIFY, IMN_SETOPENSTATUS, 0);
    return TRUE;
}

BOOL ImmGetOpenStatus(HIMC context) {
    if (!context || reinterpret_cast<uintptr_t>(context) != GetCurrentThreadId()) return FALSE;
    return myQueue().imeOpen ? TRUE : FALSE;
}

BOOL ImmSetCompositionWindow(HIMC context, LPCOMPOSITIONFORM form) {
    if (!context || !form || reinterpret_cast<uintptr_t>(context) != GetCurrentThreadId()) return FALSE;
    ThreadQueue& q = myQueue();
    HWND focus = q.focus && IsWindow(q.focus) ? q.focus : nullptr;
    rz::display::Backend* b = backend();
    if (!focus || !b || !onGuiThread()) return TRUE;
    POINT p = form->ptCurrentPos;
    ClientToScreen(focus, &p);
    HWND top = GetAncestor(focus, GA_ROOT);
    RECT tr{};
    GetWindowRect(top, &tr);
    b->imeCursor(top, RECT{p.x - tr.left, p.y - tr.top, p.x - tr.left + 1, p.y - tr.top + 16});
    return TRUE;
}
