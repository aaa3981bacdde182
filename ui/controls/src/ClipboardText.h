// The clipboard's CP932 text (CF_TEXT), copied out; empty when there is none or it is busy.
#pragma once

#include <win32/clipboard.h>
#include <win32/window.h>

#include <string>

inline std::string clipboardText(HWND owner) {
    std::string text;
    if (::OpenClipboard(owner)) {
        if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
            if (const auto* p = static_cast<const char*>(::GlobalLock(data))) text = p;
            ::GlobalUnlock(data);
        }
        ::CloseClipboard();
    }
    return text;
}
