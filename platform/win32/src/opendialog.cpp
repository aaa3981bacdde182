// The open-file and save-file dialogs (see win32/commdlg.h).
#include <win32/commdlg.h>

#include <win32/combobox.h>
#include <win32/dialog.h>
#include <win32/edit.h>
#include <win32/fileapi.h>
#include <win32/listbox.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/wingdi.h>

#include "window/internal.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct OpenDialog {
    LPOPENFILENAMEA info = nullptr;
    HWND dialog = nullptr;
    bool save = false;
    std::string folder;
    std::string pattern = "*";
    std::string chosen;
    // several files of one folder (OFN_ALLOWMULTISELECT): the folder and the names in order
    std::vector<std::string> names;
    DWORD filterIndex = 1;
    bool multi() const { return !save && (info->Flags & OFN_ALLOWMULTISELECT) != 0; }
};

OpenDialog* dialogOf(HWND d) { return reinterpret_cast<OpenDialog*>(GetWindowLongPtr(d, DWLP_USER)); }

struct Filter {
    std::string description;
    std::string patterns;
};

// The filter pairs, in order.
std::vector<Filter> filtersOf(LPCSTR filter) {
    std::vector<Filter> out;
    for (const char* at = filter; at != nullptr && *at != '\0';) {
        Filter f;
        f.description = at;
        at += f.description.size() + 1;
        f.patterns = at;
        at += f.patterns.size() + 1;
        out.push_back(f);
        if (f.patterns.empty()) break;
    }
    return out;
}

// The first pattern of the filter pair (1 the first); "*" without one.
std::string firstPattern(LPCSTR filter, DWORD index = 1) {
    const std::vector<Filter> filters = filtersOf(filter);
    if (filters.empty()) return "*";
    const size_t at = index >= 1 && index <= filters.size() ? index - 1 : 0;
    std::string first = filters[at].patterns;
    const size_t semicolon = first.find(';');
    if (semicolon != std::string::npos) first.resize(semicolon);
    return first.empty() ? "*" : first;
}

bool isFolder(const std::string& path) {
    const DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool isFile(const std::string& path) {
    const DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

void fillList(OpenDialog& o) {
    HWND list = GetDlgItem(o.dialog, RZ_OFN_LIST);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    SetDlgItemText(o.dialog, RZ_OFN_FOLDER, o.folder.c_str());
    std::vector<std::string> folders;
    std::vector<std::string> files;
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(rz::join(o.folder, "*").c_str(), &data);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = data.cFileName;
            if (name != "." && name != ".." && (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                folders.push_back(name + "/");
        } while (FindNextFileA(search, &data));
        FindClose(search);
    }
    search = FindFirstFileA(rz::join(o.folder, o.pattern).c_str(), &data);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(data.cFileName);
        } while (FindNextFileA(search, &data));
        FindClose(search);
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    if (o.folder != "/") folders.insert(folders.begin(), "../");
    for (const std::string& name : folders) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    for (const std::string& name : files) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void enter(OpenDialog& o, const std::string& folder) {
    o.folder = rz::absolutePath(folder);
    fillList(o);
}

std::string listed(HWND d) {
    HWND list = GetDlgItem(d, RZ_OFN_LIST);
    const LRESULT at = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (at < 0) return std::string();
    char text[MAX_PATH] = {0};
    if (SendMessage(list, LB_GETTEXTLEN, at, 0) >= MAX_PATH) return std::string();
    SendMessage(list, LB_GETTEXT, at, reinterpret_cast<LPARAM>(text));
    return text;
}

// The files chosen in a list that takes several, in list order; folders are left out.
std::vector<std::string> listedFiles(HWND d) {
    HWND list = GetDlgItem(d, RZ_OFN_LIST);
    const LRESULT count = SendMessage(list, LB_GETSELCOUNT, 0, 0);
    std::vector<int> at(count > 0 ? static_cast<size_t>(count) : 0);
    if (!at.empty()) SendMessage(list, LB_GETSELITEMS, at.size(), reinterpret_cast<LPARAM>(at.data()));
    std::vector<std::string> out;
    for (int i : at) {
        char text[MAX_PATH] = {0};
        if (SendMessage(list, LB_GETTEXTLEN, i, 0) >= MAX_PATH) continue;
        SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        const std::string name = text;
        if (!name.empty() && name.back() != '/') out.push_back(name);
    }
    return out;
}

// The names of a name box that holds quoted names; an unquoted text is one name.
std::vector<std::string> typedNames(const std::string& text) {
    if (text.empty() || text[0] != '"')
        return text.empty() ? std::vector<std::string>() : std::vector<std::string>{text};
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = text.find('"', at)) != std::string::npos) {
        const size_t end = text.find('"', at + 1);
        if (end == std::string::npos) break;
        if (end > at + 1) out.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return out;
}

// Several names at once: each one a file of the folder shown; the first missing one is refused.
void acceptSeveral(OpenDialog& o, const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        const std::string path = rz::absolutePath(rz::isAbsolute(name) ? name : rz::join(o.folder, name));
        if (((o.info->Flags & OFN_FILEMUSTEXIST) && !isFile(path)) || isFolder(path) ||
            rz::parentPath(path) != o.folder) {
            MessageBox(o.dialog, (path + "\nファイルが見つかりません。").c_str(), o.info->lpstrTitle,
                       MB_OK | MB_ICONWARNING);
            return;
        }
        paths.push_back(path);
    }
    o.names.clear();
    for (const std::string& path : paths) o.names.push_back(rz::fileName(path));
    o.chosen = o.folder;
    EndDialog(o.dialog, IDOK);
}

// Saving: the default extension added, the folder there, an existing file only after a Yes.
void saveAs(OpenDialog& o, std::string path) {
    const std::string name = rz::fileName(path);
    // an extension given with its period (".XML", as the class library passes it) gets no second
    std::string extension = o.info->lpstrDefExt != nullptr ? o.info->lpstrDefExt : "";
    while (!extension.empty() && extension[0] == '.') extension.erase(0, 1);
    if (name.find('.') == std::string::npos && !extension.empty()) path += "." + extension;
    if (!isFolder(rz::parentPath(path))) {
        MessageBox(o.dialog, (path + "\nパスが存在しません。").c_str(), o.info->lpstrTitle, MB_OK | MB_ICONWARNING);
        return;
    }
    if (isFolder(path)) return;
    if ((o.info->Flags & OFN_OVERWRITEPROMPT) && isFile(path) &&
        MessageBox(o.dialog, (rz::fileName(path) + " は既に存在します。\n上書きしますか?").c_str(),
                   o.info->lpstrTitle != nullptr ? o.info->lpstrTitle : "名前を付けて保存",
                   MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    o.chosen = path;
    EndDialog(o.dialog, IDOK);
}

// OK: a folder is entered; a file is taken when it may be.
void accept(OpenDialog& o) {
    char typed[MAX_PATH * 2] = {0};
    GetDlgItemText(o.dialog, RZ_OFN_NAME, typed, sizeof typed);
    std::string name = typed;
    if (o.multi()) {
        const std::vector<std::string> names = name.empty() ? listedFiles(o.dialog) : typedNames(name);
        if (names.size() > 1) {
            acceptSeveral(o, names);
            return;
        }
        if (names.size() == 1) name = names.front();
    }
    if (name.empty()) {
        name = listed(o.dialog);
        if (name == "../") {
            const std::string up = rz::parentPath(o.folder);
            enter(o, up.empty() ? std::string("/") : up);
            return;
        }
        if (!name.empty() && name.back() == '/') {
            enter(o, rz::join(o.folder, name.substr(0, name.size() - 1)));
            return;
        }
    }
    if (name.empty()) return;
    const std::string path = rz::absolutePath(rz::isAbsolute(name) ? name : rz::join(o.folder, name));
    if (isFolder(path)) {
        SetDlgItemText(o.dialog, RZ_OFN_NAME, "");
        enter(o, path);
        return;
    }
    const DWORD flags = o.info->Flags;
    if (o.save) {
        saveAs(o, path);
        return;
    }
    if ((flags & OFN_PATHMUSTEXIST) && !isFolder(rz::parentPath(path))) {
        MessageBox(o.dialog, (path + "\nパスが存在しません。").c_str(), o.info->lpstrTitle, MB_OK | MB_ICONWARNING);
        return;
    }
    if ((flags & OFN_FILEMUSTEXIST) && !isFile(path)) {
        MessageBox(o.dialog, (path + "\nファイルが見つかりません。").c_str(), o.info->lpstrTitle,
                   MB_OK | MB_ICONWARNING);
        return;
    }
    o.chosen = path;
    EndDialog(o.dialog, IDOK);
}

HWND control(HWND dialog, LPCSTR cls, LPCSTR text, DWORD style, int x, int y, int cx, int cy, int id, HFONT font) {
    HWND h = CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, dialog,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return h;
}

// The width a static label of the text takes in the font (its mnemonic mark not drawn).
int labelWidth(HWND dialog, HFONT font, const char* text) {
    std::string shown;
    for (const char* p = text; *p; ++p) {
        if (*p == '&' && p[1] != '&') continue;
        shown += *p;
    }
    HDC dc = GetDC(dialog);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SIZE size{};
    GetTextExtentPoint32(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    if (old) SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    return static_cast<int>(size.cx) + 4;
}

// The child template's procedure: the caller's hook, when there is one, hears every message.
INT_PTR childProc(HWND c, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtr(c, DWLP_USER, lParam);
    auto* info = reinterpret_cast<LPOPENFILENAMEA>(GetWindowLongPtr(c, DWLP_USER));
    if (info == nullptr || !(info->Flags & OFN_ENABLEHOOK) || info->lpfnHook == nullptr)
        return message == WM_INITDIALOG ? TRUE : FALSE;
    auto hook = reinterpret_cast<LPOFNHOOKPROC>(info->lpfnHook);
    return static_cast<INT_PTR>(hook(c, message, wParam, lParam));
}

// The caller's child template, below the dialog's own controls at `top`; the part of it above
// its stc32 control is the room of those controls and is left out. Its size; none without one.
SIZE addChild(OpenDialog& o, int top) {
    SIZE size{0, 0};
    LPOPENFILENAMEA info = o.info;
    if (!(info->Flags & OFN_ENABLETEMPLATE) || info->lpTemplateName == nullptr) return size;
    HWND child = CreateDialogParam(info->hInstance, info->lpTemplateName, o.dialog, &childProc,
                                   reinterpret_cast<LPARAM>(info));
    if (child == nullptr) return size;
    SetWindowLongPtr(child, GWLP_ID, RZ_OFN_CHILD);
    RECT client{};
    GetClientRect(child, &client);
    int skipped = 0;
    HWND frame = GetDlgItem(child, RZ_OFN_STC32);
    if (frame != nullptr) {
        RECT r{};
        GetWindowRect(frame, &r);
        MapWindowPoints(nullptr, child, reinterpret_cast<LPPOINT>(&r), 2);
        skipped = std::clamp(static_cast<int>(r.bottom), 0, static_cast<int>(client.bottom));
        ShowWindow(frame, SW_HIDE);
    }
    for (HWND c = GetWindow(child, GW_CHILD); c != nullptr && skipped > 0; c = GetWindow(c, GW_HWNDNEXT)) {
        if (c == frame) continue;
        RECT r{};
        GetWindowRect(c, &r);
        MapWindowPoints(nullptr, child, reinterpret_cast<LPPOINT>(&r), 2);
        MoveWindow(c, r.left, r.top - skipped, r.right - r.left, r.bottom - r.top, FALSE);
    }
    size.cx = client.right;
    size.cy = client.bottom - skipped;
    MoveWindow(child, 0, top, size.cx, size.cy, FALSE);
    ShowWindow(child, SW_SHOW);
    return size;
}

void build(OpenDialog& o) {
    HWND d = o.dialog;
    HFONT font = reinterpret_cast<HFONT>(SendMessage(d, WM_GETFONT, 0, 0));
    const int margin = 12;
    int width = 420, height = 360;
    control(d, "Static", "", SS_LEFT | SS_NOPREFIX, margin, margin, width - 2 * margin, 18, RZ_OFN_FOLDER, font);
    // the save dialog's filter box takes room from the list
    const int listHeight = o.save ? 206 : 236, nameY = 36 + listHeight + 10;
    control(d, "ListBox", "", WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | (o.multi() ? LBS_EXTENDEDSEL : 0u),
            margin, 36, width - 2 * margin, listHeight, RZ_OFN_LIST, font);
    // the labels' column is as wide as its longest label in the dialog's font
    const char* const nameLabel = "ファイル名(&N):";
    const char* const typeLabel = "ファイルの種類(&T):";
    const int label = std::max({90, labelWidth(d, font, nameLabel), o.save ? labelWidth(d, font, typeLabel) : 0});
    control(d, "Static", nameLabel, SS_LEFT, margin, nameY + 2, label, 20, -1, font);
    control(d, "Edit", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, margin + label + 4, nameY,
            width - 2 * margin - label - 4, 22, RZ_OFN_NAME, font);
    if (o.save) {
        control(d, "Static", typeLabel, SS_LEFT, margin, nameY + 32, label, 20, -1, font);
        HWND filters = control(d, "ComboBox", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, margin + label + 4,
                               nameY + 30, width - 2 * margin - label - 4, 120, RZ_OFN_FILTER, font);
        for (const Filter& f : filtersOf(o.info->lpstrFilter))
            SendMessage(filters, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.description.c_str()));
        SendMessage(filters, CB_SETCURSEL, o.filterIndex - 1, 0);
    }
    const int y = height - margin - 24;
    control(d, "Button", o.save ? "保存(&S)" : "開く(&O)", WS_TABSTOP | BS_DEFPUSHBUTTON, width - margin - 2 * 80 - 8,
            y, 80, 24, IDOK, font);
    control(d, "Button", "キャンセル", WS_TABSTOP, width - margin - 80, y, 80, 24, IDCANCEL, font);
    SendMessage(d, DM_SETDEFID, IDOK, 0);
    const SIZE child = addChild(o, height);
    width = std::max(width, static_cast<int>(child.cx));
    height += child.cy;
    rz::win::centreOverOwner(d, width, height);
}

INT_PTR openProc(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
    OpenDialog* o = dialogOf(d);
    switch (message) {
    case WM_INITDIALOG: {
        o = reinterpret_cast<OpenDialog*>(lParam);
        SetWindowLongPtr(d, DWLP_USER, lParam);
        o->dialog = d;
        build(*o);
        std::string start = o->info->lpstrFile != nullptr ? o->info->lpstrFile : "";
        std::string folder;
        if (!start.empty() && isFolder(start)) {
            folder = start;
        } else if (!start.empty()) {
            folder = rz::parentPath(start);
            SetDlgItemText(d, RZ_OFN_NAME, rz::fileName(start).c_str());
        }
        if (folder.empty() || !isFolder(folder)) {
            folder = o->info->lpstrInitialDir != nullptr && isFolder(o->info->lpstrInitialDir)
                         ? o->info->lpstrInitialDir
                         : rz::absolutePath(".");
        }
        enter(*o, folder);
        SetFocus(GetDlgItem(d, RZ_OFN_NAME));
        return FALSE;
    }
    case WM_COMMAND:
        if (!o) return FALSE;
        if (LOWORD(wParam) == IDOK) {
            accept(*o);
        } else if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(d, IDCANCEL);
        } else if (LOWORD(wParam) == RZ_OFN_LIST && HIWORD(wParam) == LBN_DBLCLK) {
            SetDlgItemText(d, RZ_OFN_NAME, "");
            accept(*o);
        } else if (LOWORD(wParam) == RZ_OFN_FILTER && HIWORD(wParam) == CBN_SELCHANGE) {
            const LRESULT at = SendDlgItemMessage(d, RZ_OFN_FILTER, CB_GETCURSEL, 0, 0);
            if (at >= 0) {
                o->filterIndex = static_cast<DWORD>(at) + 1;
                o->pattern = firstPattern(o->info->lpstrFilter, o->filterIndex);
                fillList(*o);
            }
        } else if (LOWORD(wParam) == RZ_OFN_LIST && HIWORD(wParam) == LBN_SELCHANGE && o->multi()) {
            const std::vector<std::string> names = listedFiles(d);
            std::string text;
            if (names.size() == 1) text = names.front();
            for (size_t i = 0; names.size() > 1 && i < names.size(); ++i)
                text += (i > 0 ? " \"" : "\"") + names[i] + "\"";
            SetDlgItemText(d, RZ_OFN_NAME, text.c_str());
        } else if (LOWORD(wParam) == RZ_OFN_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
            const std::string name = listed(d);
            if (!name.empty() && name.back() != '/') SetDlgItemText(d, RZ_OFN_NAME, name.c_str());
        }
        return TRUE;
    default: return FALSE;
    }
}

}  // namespace

namespace {
BOOL runFileDialog(LPOPENFILENAMEA info, bool save) {
    if (info == nullptr || info->lpstrFile == nullptr || info->nMaxFile == 0) return FALSE;
    OpenDialog o;
    o.info = info;
    o.save = save;
    const size_t filters = filtersOf(info->lpstrFilter).size();
    o.filterIndex = info->nFilterIndex >= 1 && info->nFilterIndex <= filters ? info->nFilterIndex : 1;
    o.pattern = firstPattern(info->lpstrFilter, o.filterIndex);
    const char* title = info->lpstrTitle != nullptr ? info->lpstrTitle : save ? "名前を付けて保存" : "開く";
    std::vector<WORD> tmpl = rz::win::emptyDialogTemplate(title);
    const INT_PTR answer = DialogBoxIndirectParam(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()),
                                                  info->hwndOwner, &openProc, reinterpret_cast<LPARAM>(&o));
    if (answer != IDOK) return FALSE;
    if (!o.names.empty()) {
        std::string several = o.chosen;
        several.push_back('\0');
        for (const std::string& name : o.names) {
            several += name;
            several.push_back('\0');
        }
        several.push_back('\0');
        if (several.size() > info->nMaxFile) return FALSE;
        std::memcpy(info->lpstrFile, several.data(), several.size());
        info->nFileOffset = static_cast<WORD>(o.chosen.size() + 1);
        info->nFileExtension = 0;
        if (filters > 0) info->nFilterIndex = o.filterIndex;
        return TRUE;
    }
    if (o.chosen.size() + 1 > info->nMaxFile) return FALSE;
    std::memcpy(info->lpstrFile, o.chosen.c_str(), o.chosen.size() + 1);
    const size_t slash = o.chosen.find_last_of('/');
    info->nFileOffset = static_cast<WORD>(slash == std::string::npos ? 0 : slash + 1);
    const size_t dot = o.chosen.find_last_of('.');
    info->nFileExtension = static_cast<WORD>(dot == std::string::npos || dot < info->nFileOffset ? 0 : dot + 1);
    if (filters > 0) info->nFilterIndex = o.filterIndex;
    return TRUE;
}
}  // namespace

BOOL GetOpenFileNameA(LPOPENFILENAMEA info) { return runFileDialog(info, false); }
BOOL GetSaveFileNameA(LPOPENFILENAMEA info) { return runFileDialog(info, true); }
