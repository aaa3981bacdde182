// The folder browser (see win32/shlobj.h): a modal dialog built in code around a tree view whose
// folder nodes are filled when first expanded.
#include <win32/dialog.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/shlobj.h>
#include <win32/text.h>
#include <win32/treeview.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"
#include "window/internal.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <vector>

struct _ITEMIDLIST {
    char path[1];  // NUL-terminated CP932; empty for a folder without a path
};

namespace {

const char kGroupLabel[] = "コンピューター";
const char kNewFolder[] = "新しいフォルダー";

class ShellMalloc final : public IMalloc {
public:
    void* Alloc(size_t size) override { return std::malloc(size ? size : 1); }
    void Free(void* block) override { std::free(block); }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

ShellMalloc& shellMalloc() {
    static auto* m = new ShellMalloc;
    return *m;
}

LPITEMIDLIST makeList(const std::string& path) {
    void* block = shellMalloc().Alloc(path.size() + 1);
    if (!block) return nullptr;
    std::memcpy(block, path.c_str(), path.size() + 1);
    return static_cast<LPITEMIDLIST>(block);
}

// Copies at most size - 1 bytes, never half a double-byte character.
void copyCut(const std::string& text, LPSTR out, size_t size) {
    if (!out || size == 0) return;
    size_t n = 0;
    while (n < text.size()) {
        size_t step = rz::isLeadByte(static_cast<unsigned char>(text[n])) && n + 1 < text.size() ? 2 : 1;
        if (n + step > size - 1) break;
        n += step;
    }
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return stat(rz::toUtf8(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string trimmed(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

struct Browser {
    BROWSEINFOA* info = nullptr;
    HWND dialog = nullptr;
    HWND tree = nullptr;
    std::vector<std::string> paths;  // item data n > 0 is paths[n - 1]; 0 is the group of roots
    std::set<HTREEITEM> filled;
    bool initialized = false;
    std::string chosen;
    std::string chosenName;
    bool hasPath = false;
};

Browser* browserOf(HWND dialog) {
    return reinterpret_cast<Browser*>(GetWindowLongPtr(dialog, DWLP_USER));
}

LPARAM dataOf(HWND tree, HTREEITEM item) {
    TVITEMA v{};
    v.mask = TVIF_PARAM | TVIF_HANDLE;
    v.hItem = item;
    SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&v));
    return v.lParam;
}

// The item's path; false for the group of roots.
bool pathOf(Browser& b, HTREEITEM item, std::string& path) {
    LPARAM data = item ? dataOf(b.tree, item) : 0;
    if (data <= 0 || static_cast<size_t>(data) > b.paths.size()) return false;
    path = b.paths[static_cast<size_t>(data) - 1];
    return true;
}

std::string labelOf(HWND tree, HTREEITEM item) {
    char text[MAX_PATH] = {};
    TVITEMA v{};
    v.mask = TVIF_TEXT | TVIF_HANDLE;
    v.hItem = item;
    v.pszText = text;
    v.cchTextMax = sizeof text;
    SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&v));
    return text;
}

HTREEITEM insert(Browser& b, HTREEITEM parent, const std::string& label, const std::string* path) {
    TVINSERTSTRUCTA ins{};
    ins.hParent = parent;
    ins.hInsertAfter = TVI_LAST;
    ins.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    ins.item.pszText = const_cast<LPSTR>(label.c_str());
    ins.item.cChildren = 1;  // known once the folder is opened
    if (path) {
        b.paths.push_back(*path);
        ins.item.lParam = static_cast<LPARAM>(b.paths.size());
    }
    return reinterpret_cast<HTREEITEM>(SendMessage(b.tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&ins)));
}

HTREEITEM childOf(HWND tree, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
}
HTREEITEM nextOf(HWND tree, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)));
}

// The folders inside a folder node, once; hidden folders are left out.
void fill(Browser& b, HTREEITEM item) {
    std::string path;
    if (b.filled.count(item) || !pathOf(b, item, path)) return;
    b.filled.insert(item);
    std::vector<rz::FolderEntry> entries;
    int count = 0;
    if (rz::listFolder(path, entries)) {
        for (const rz::FolderEntry& e : entries) {
            if (!e.folder || e.special || e.lossyName || e.name.empty() || e.name[0] == '.') continue;
            std::string child = rz::join(path, e.name);
            insert(b, item, e.name, &child);
            ++count;
        }
    }
    TVITEMA v{};
    v.mask = TVIF_CHILDREN | TVIF_HANDLE;
    v.hItem = item;
    v.cChildren = count > 0 ? 1 : 0;
    SendMessage(b.tree, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&v));
}

void refill(Browser& b, HTREEITEM item) {
    for (HTREEITEM c = childOf(b.tree, item); c;) {
        HTREEITEM next = nextOf(b.tree, c);
        SendMessage(b.tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(c));
        c = next;
    }
    b.filled.erase(item);
    fill(b, item);
}

void select(Browser& b, HTREEITEM item) {
    SendMessage(b.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    SendMessage(b.tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
}

// Opens the tree down to `target` from the root that holds it best, selecting the deepest
// folder reached; false when no root holds it.
bool selectPath(Browser& b, const std::string& target) {
    std::string want = trimmed(target);
    if (!rz::isAbsolute(want)) return false;
    HTREEITEM group = reinterpret_cast<HTREEITEM>(SendMessage(b.tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    HTREEITEM best = nullptr;
    std::string bestPath;
    for (HTREEITEM r = childOf(b.tree, group); r; r = nextOf(b.tree, r)) {
        std::string root;
        if (!pathOf(b, r, root)) continue;
        bool holds = want == root || (want.compare(0, root.size(), root) == 0 &&
                                      (root == "/" || want[root.size()] == '/'));
        if (holds && root.size() >= bestPath.size()) {
            best = r;
            bestPath = root;
        }
    }
    if (!best) return false;
    HTREEITEM at = best;
    std::string rest = want.substr(bestPath.size());
    size_t pos = 0;
    while (pos < rest.size()) {
        while (pos < rest.size() && rest[pos] == '/') ++pos;
        size_t end = rest.find('/', pos);
        std::string name = rest.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? rest.size() : end;
        if (name.empty()) break;
        fill(b, at);
        HTREEITEM found = nullptr, folded = nullptr;
        for (HTREEITEM c = childOf(b.tree, at); c; c = nextOf(b.tree, c)) {
            std::string label = labelOf(b.tree, c);
            if (label == name) found = c;
            if (!folded && _mbsicmp(label, name) == 0) folded = c;
        }
        if (!found) found = folded;
        if (!found) break;
        SendMessage(b.tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(at));
        at = found;
    }
    select(b, at);
    return true;
}

void selectionChanged(Browser& b, HTREEITEM item) {
    std::string path;
    bool has = pathOf(b, item, path);
    if (b.info->ulFlags & BIF_RETURNONLYFSDIRS) EnableWindow(GetDlgItem(b.dialog, IDOK), has);
    EnableWindow(GetDlgItem(b.dialog, RZ_BFF_NEWFOLDER), has);
    if (!b.initialized || !b.info->lpfn) return;
    LPITEMIDLIST list = makeList(has ? path : std::string());
    b.info->lpfn(b.dialog, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(list), b.info->lParam);
    CoTaskMemFree(list);
}

void newFolder(Browser& b) {
    HTREEITEM at = reinterpret_cast<HTREEITEM>(SendMessage(b.tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    std::string parent;
    if (!pathOf(b, at, parent)) return;
    std::string name = kNewFolder, made;
    for (int n = 2; n < 1000; ++n) {
        std::string candidate = rz::join(parent, name);
        if (GetFileAttributes(candidate.c_str()) == INVALID_FILE_ATTRIBUTES) {
            if (CreateDirectory(candidate.c_str(), nullptr)) made = candidate;
            break;
        }
        name = std::string(kNewFolder) + " (" + std::to_string(n) + ")";
    }
    if (made.empty()) {
        MessageBeep(MB_ICONWARNING);
        return;
    }
    refill(b, at);
    selectPath(b, made);
    // the new folder is named at once, as a person expects to
    HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessage(b.tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    SendMessage(b.tree, TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(item));
}

// Folders inside the roots may be renamed; the roots and their group may not.
bool renamable(Browser& b, HTREEITEM item) {
    std::string path, parent;
    HTREEITEM up = item ? reinterpret_cast<HTREEITEM>(SendMessage(b.tree, TVM_GETNEXTITEM, TVGN_PARENT,
                                                                  reinterpret_cast<LPARAM>(item)))
                        : nullptr;
    return pathOf(b, item, path) && pathOf(b, up, parent);
}

// Renames the item's folder within its parent; false (with a beep) when the name is no plain
// folder name, is taken, or the rename fails, and the label then stays as it was.
bool renameFolder(Browser& b, HTREEITEM item, const std::string& name) {
    std::string from;
    if (!pathOf(b, item, from)) return false;
    if (name == rz::fileName(from)) return true;
    const std::string to = rz::join(rz::parentPath(from), name);
    if (!rz::isPlainFileName(name) || GetFileAttributes(to.c_str()) != INVALID_FILE_ATTRIBUTES ||
        !MoveFile(from.c_str(), to.c_str())) {
        MessageBeep(MB_ICONWARNING);
        return false;
    }
    b.paths[static_cast<size_t>(dataOf(b.tree, item)) - 1] = to;
    if (b.filled.count(item)) refill(b, item);  // the folders inside have new paths
    selectionChanged(b, item);
    return true;
}

HWND control(HWND dialog, LPCSTR cls, LPCSTR text, DWORD style, int x, int y, int cx, int cy, int id, HFONT font) {
    HWND h = CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, dialog,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return h;
}

void build(Browser& b) {
    HWND d = b.dialog;
    HFONT font = reinterpret_cast<HFONT>(SendMessage(d, WM_GETFONT, 0, 0));
    const int height = 360, margin = 12, button = 80, gap = 8;
    // the new-folder button fits its text, and the dialog the three buttons in a row
    const char newFolderText[] = "新しいフォルダーの作成(&M)";
    const int create = std::max(136, rz::controls::textWidth(d, font, "新しいフォルダーの作成(M)") + 2 * gap);
    const int width = std::max(320, margin + create + gap + 2 * button + gap + margin);
    control(d, "Static", b.info->lpszTitle ? b.info->lpszTitle : "", SS_LEFT | SS_NOPREFIX, margin, margin,
            width - 2 * margin, 30, RZ_BFF_TITLE, font);
    b.tree = control(d, WC_TREEVIEW, "",
                     WS_BORDER | WS_TABSTOP | WS_VSCROLL | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                         TVS_SHOWSELALWAYS | TVS_EDITLABELS,
                     margin, 48, width - 2 * margin, 256, RZ_BFF_TREE, font);
    int y = height - margin - 24;
    HWND creator = control(d, "Button", newFolderText, WS_TABSTOP, margin, y, create, 24, RZ_BFF_NEWFOLDER, font);
    // the old style has no such button; the new one has it unless asked not to
    if ((b.info->ulFlags & BIF_NONEWFOLDERBUTTON) || !(b.info->ulFlags & BIF_NEWDIALOGSTYLE))
        ShowWindow(creator, SW_HIDE);
    control(d, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, width - margin - 2 * button - gap, y, button, 24, IDOK,
            font);
    control(d, "Button", "キャンセル", WS_TABSTOP, width - margin - button, y, button, 24, IDCANCEL, font);
    SendMessage(d, DM_SETDEFID, IDOK, 0);

    rz::win::centreOverOwner(d, width, height);

    HTREEITEM group = insert(b, TVI_ROOT, kGroupLabel, nullptr);
    std::string fileSystem = "/";
    insert(b, group, "ファイル システム (/)", &fileSystem);
    std::string home;
    if (rz::specialFolder(CSIDL_PROFILE, home) && isFolder(home)) insert(b, group, rz::fileName(home), &home);
    for (const std::string& root : rz::shell::mediumRoots()) insert(b, group, root, &root);
    SendMessage(b.tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(group));
    select(b, group);
}

INT_PTR browserProc(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
    Browser* b = browserOf(d);
    switch (message) {
    case WM_INITDIALOG: {
        b = reinterpret_cast<Browser*>(lParam);
        SetWindowLongPtr(d, DWLP_USER, lParam);
        b->dialog = d;
        build(*b);
        SetFocus(b->tree);
        b->initialized = true;
        if (b->info->lpfn) b->info->lpfn(d, BFFM_INITIALIZED, 0, b->info->lParam);
        // the callback hears the selection it starts with
        if (IsWindow(d)) {
            HTREEITEM at = reinterpret_cast<HTREEITEM>(SendMessage(b->tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
            selectionChanged(*b, at);
        }
        return FALSE;
    }
    case WM_NOTIFY: {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        if (!b || !hdr || hdr->hwndFrom != b->tree) return FALSE;
        auto* nm = reinterpret_cast<NMTREEVIEWA*>(lParam);
        if (hdr->code == TVN_ITEMEXPANDING && (nm->action & TVE_EXPAND)) fill(*b, nm->itemNew.hItem);
        if (hdr->code == TVN_SELCHANGED) selectionChanged(*b, nm->itemNew.hItem);
        if (hdr->code == TVN_BEGINLABELEDIT || hdr->code == TVN_ENDLABELEDIT) {
            auto* info = reinterpret_cast<NMTVDISPINFOA*>(lParam);
            LRESULT answer = hdr->code == TVN_BEGINLABELEDIT
                                 ? !renamable(*b, info->item.hItem)
                                 : info->item.pszText && renameFolder(*b, info->item.hItem, info->item.pszText);
            SetWindowLongPtr(d, DWLP_MSGRESULT, answer);
            return TRUE;
        }
        return FALSE;
    }
    case WM_COMMAND:
        if (!b) return FALSE;
        if (LOWORD(wParam) == IDOK) {
            SendMessage(b->tree, TVM_ENDEDITLABELNOW, FALSE, 0);  // a name being typed is taken first
            HTREEITEM at = reinterpret_cast<HTREEITEM>(SendMessage(b->tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
            if (!at || !IsWindowEnabled(GetDlgItem(d, IDOK))) return TRUE;
            b->hasPath = pathOf(*b, at, b->chosen);
            b->chosenName = labelOf(b->tree, at);
            EndDialog(d, IDOK);
        } else if (LOWORD(wParam) == IDCANCEL) {
            SendMessage(b->tree, TVM_ENDEDITLABELNOW, TRUE, 0);
            EndDialog(d, IDCANCEL);
        } else if (LOWORD(wParam) == RZ_BFF_NEWFOLDER && HIWORD(wParam) == BN_CLICKED) {
            newFolder(*b);
        }
        return TRUE;
    case BFFM_SETSELECTIONA:
        if (!b) return FALSE;
        if (wParam)
            selectPath(*b, lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
        else if (lParam)
            selectPath(*b, reinterpret_cast<LPCITEMIDLIST>(lParam)->path);
        return TRUE;
    case BFFM_ENABLEOK:
        EnableWindow(GetDlgItem(d, IDOK), lParam != 0);
        return TRUE;
    case BFFM_SETOKTEXT:
        if (lParam) SetDlgItemText(d, IDOK, reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case BFFM_SETSTATUSTEXTA:
        return TRUE;  // no status line
    case BFFM_SETEXPANDED:
        if (b && wParam && lParam) {
            selectPath(*b, reinterpret_cast<LPCSTR>(lParam));
            HTREEITEM at = reinterpret_cast<HTREEITEM>(SendMessage(b->tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
            SendMessage(b->tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(at));
        }
        return TRUE;
    default: return FALSE;
    }
}

}  // namespace

LPITEMIDLIST SHBrowseForFolderA(LPBROWSEINFOA info) {
    if (!info) return nullptr;
    Browser b;
    b.info = info;
    std::vector<WORD> tmpl = rz::win::emptyDialogTemplate("フォルダーの参照");
    INT_PTR answer = DialogBoxIndirectParam(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()), info->hwndOwner,
                                            &browserProc, reinterpret_cast<LPARAM>(&b));
    if (answer != IDOK) return nullptr;
    if (info->pszDisplayName) copyCut(b.chosenName, info->pszDisplayName, MAX_PATH);
    return makeList(b.hasPath ? b.chosen : std::string());
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path) {
    if (!path) return FALSE;
    path[0] = '\0';
    if (!list) return FALSE;
    size_t length = std::strlen(list->path);
    if (length == 0 || length >= MAX_PATH) return FALSE;
    std::memcpy(path, list->path, length + 1);
    return TRUE;
}

HRESULT SHGetMalloc(LPMALLOC* out) {
    if (!out) return E_FAIL;
    *out = &shellMalloc();
    return S_OK;
}

void CoTaskMemFree(void* block) {
    shellMalloc().Free(block);
}

std::vector<std::string> rz::shell::mediumRoots() {
    std::vector<std::string> roots;
    if (const char* set = std::getenv("ROROZ_MEDIA_ROOTS")) {
        std::string list = set;
        size_t pos = 0;
        while (pos <= list.size()) {
            size_t end = list.find(':', pos);
            std::string one = list.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            if (!one.empty() && one[0] == '/') roots.push_back(trimmed(rz::fromUtf8(one)));
            if (end == std::string::npos) break;
            pos = end + 1;
        }
        return roots;
    }
    const char* user = std::getenv("USER");
    std::vector<std::string> candidates;
    if (user && *user && !std::strchr(user, '/')) {
        candidates.push_back(std::string("/media/") + user);
        candidates.push_back(std::string("/run/media/") + user);
    }
    candidates.push_back("/mnt");
    for (const std::string& c : candidates) {
        std::string path = rz::fromUtf8(c);
        if (isFolder(path)) roots.push_back(path);
    }
    return roots;
}
