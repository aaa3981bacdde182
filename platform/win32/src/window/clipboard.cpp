// Global memory blocks and the clipboard (see clipboard.h).
#include <win32/clipboard.h>
#include <win32/text.h>
#include <win32/thread.h>
#include <win32/wingdi.h>

#include "gdi/objects.h"
#include "window/internal.h"
#include <win32/display_backend.h>

#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace {

struct Block {
    std::vector<char> bytes;
};

std::mutex g_blocksMu;
std::set<Block*> g_blocks;

Block* liveBlock(HGLOBAL h) {
    std::lock_guard<std::mutex> lock(g_blocksMu);
    auto* b = static_cast<Block*>(h);
    return g_blocks.count(b) ? b : nullptr;
}

struct Clipboard {
    std::mutex mu;
    HWND openBy = nullptr;
    DWORD openThread = 0;
    bool opened = false;
    HWND owner = nullptr;
    std::map<UINT, HANDLE> data;
    bool changed = false;  // set since it was opened: goes to the desktop when it closes
};

Clipboard& clipboard() {
    static Clipboard* c = new Clipboard;
    return *c;
}

void freeData(UINT format, HANDLE h) {
    if (format == CF_BITMAP)
        DeleteObject(static_cast<HGDIOBJ>(h));
    else
        GlobalFree(h);
}

bool openHere() {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> lock(c.mu);
    return c.opened && c.openThread == GetCurrentThreadId();
}

rz::display::Backend* desktop() {
    return rz::win::onGuiThread() ? rz::win::backend() : nullptr;
}

HGLOBAL textBlock(const std::string& text) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(h), text.c_str(), text.size() + 1);
    GlobalUnlock(h);
    return h;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, size_t size) {
    auto* b = new Block;
    b->bytes.assign(size ? size : 1, '\0');
    std::lock_guard<std::mutex> lock(g_blocksMu);
    g_blocks.insert(b);
    return b;
}

LPVOID GlobalLock(HGLOBAL block) {
    Block* b = liveBlock(block);
    return b ? b->bytes.data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL block) {
    return liveBlock(block) ? TRUE : FALSE;
}

size_t GlobalSize(HGLOBAL block) {
    Block* b = liveBlock(block);
    return b ? b->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    {
        std::lock_guard<std::mutex> lock(g_blocksMu);
        if (!g_blocks.erase(static_cast<Block*>(block))) return block;
    }
    delete static_cast<Block*>(block);
    return nullptr;
}

BOOL OpenClipboard(HWND owner) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> lock(c.mu);
    if (c.opened && c.openThread != GetCurrentThreadId()) return FALSE;
    c.opened = true;
    c.openBy = owner;
    c.openThread = GetCurrentThreadId();
    c.changed = false;
    return TRUE;
}

BOOL CloseClipboard() {
    std::string text;
    HBITMAP bitmap = nullptr;
    bool push = false;
    {
        Clipboard& c = clipboard();
        std::lock_guard<std::mutex> lock(c.mu);
        if (!c.opened || c.openThread != GetCurrentThreadId()) return FALSE;
        c.opened = false;
        push = c.changed;
        c.changed = false;
        auto t = c.data.find(CF_TEXT);
        if (t != c.data.end()) {
            if (auto* p = static_cast<const char*>(GlobalLock(t->second))) text.assign(p, strnlen(p, GlobalSize(t->second)));
        }
        auto b = c.data.find(CF_BITMAP);
        if (b != c.data.end()) bitmap = static_cast<HBITMAP>(b->second);
    }
    if (push) {
        if (rz::display::Backend* d = desktop()) {
            if (bitmap) {
                cairo_surface_t* image = rz::gdi::bitmapImage(bitmap);
                if (image) {
                    d->clipboardSetImage(image);
                    cairo_surface_destroy(image);
                }
            } else {
                d->clipboardSetText(rz::toUtf8(text));
            }
        }
    }
    return TRUE;
}

BOOL EmptyClipboard() {
    std::map<UINT, HANDLE> old;
    {
        Clipboard& c = clipboard();
        std::lock_guard<std::mutex> lock(c.mu);
        if (!c.opened || c.openThread != GetCurrentThreadId()) return FALSE;
        old.swap(c.data);
        c.owner = c.openBy;
        c.changed = true;
    }
    for (auto& [format, h] : old) freeData(format, h);
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    if (format != CF_TEXT && format != CF_BITMAP) return nullptr;
    if (!openHere() || !data) return nullptr;
    HANDLE old = nullptr;
    {
        Clipboard& c = clipboard();
        std::lock_guard<std::mutex> lock(c.mu);
        auto it = c.data.find(format);
        if (it != c.data.end()) old = it->second;
        c.data[format] = data;
        c.changed = true;
    }
    if (old && old != data) freeData(format, old);
    return data;
}

HANDLE GetClipboardData(UINT format) {
    if (!openHere()) return nullptr;
    if (rz::display::Backend* d = desktop()) {
        // on screen the desktop's clipboard is the one: its content replaces what is kept here
        HANDLE fresh = nullptr;
        if (format == CF_TEXT) {
            std::string utf8;
            if (d->clipboardText(utf8)) fresh = textBlock(rz::fromUtf8(utf8));
        } else if (format == CF_BITMAP) {
            if (cairo_surface_t* image = d->clipboardImage()) {
                fresh = rz::gdi::bitmapFromImage(image);
                cairo_surface_destroy(image);
            }
        }
        if (!fresh) return nullptr;
        HANDLE old = nullptr;
        {
            Clipboard& c = clipboard();
            std::lock_guard<std::mutex> lock(c.mu);
            auto it = c.data.find(format);
            if (it != c.data.end()) old = it->second;
            c.data[format] = fresh;
        }
        if (old) freeData(format, old);
        return fresh;
    }
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> lock(c.mu);
    auto it = c.data.find(format);
    return it == c.data.end() ? nullptr : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    if (rz::display::Backend* d = desktop()) return d->clipboardHas(format) ? TRUE : FALSE;
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> lock(c.mu);
    return c.data.count(format) ? TRUE : FALSE;
}

HWND GetClipboardOwner() {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> lock(c.mu);
    return c.owner;
}
