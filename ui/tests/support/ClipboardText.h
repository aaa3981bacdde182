// Puts a CP932 text on the clipboard (CF_TEXT), as another program's copy would.
#pragma once

#include <win32/clipboard.h>

#include <cstring>

namespace tarrow_test {

inline void putClipboardText(const char* text) {
    OpenClipboard(nullptr);
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

}  // namespace tarrow_test
