// The version dialog: numbered lines (a title, the product name, the version block of the file
// it was made for, a fixed text, a value read from the registry when the dialog opens) and the
// guideline entries, a list that belongs to the class and stays for the whole run.
#pragma once

#include <mfc/cstring.h>
#include <mfc/dialog.h>
#include <win32/registry.h>

#include <list>
#include <utility>

class CVersionView : public CDialog {
public:
    enum VERTYPE {
        VT_TITLE = 0,
        VT_PRODUCT = 1,
        VT_FILEDESCRIPTION = 2,
        VT_FILEVERSION = 3,
        VT_COPYRIGHT = 4,
        VT_COMMENTS = 5,
        VT_MAKER = 6,
        VT_PATH = 7,
        VT_VERSION = 8,
        VT_COUNT = 9
    };
    // Shows the file's path on line 7 when flags hold VF_SHOWPATH.
    enum { VF_SHOWPATH = 0x01, VF_VERSIONBLOCK = 0x80 };

    // `path`: the file whose version block the dialog shows (with VF_VERSIONBLOCK).
    CVersionView(const CString& path, UINT flags, CWnd* pParentWnd = nullptr);
    ~CVersionView() override;

    void setValue(VERTYPE line, const CString& text);
    // The line's text is the string value `name` of the key, read when the dialog opens; empty
    // when it cannot be read.
    void setValue(VERTYPE line, HKEY root, const CString& subKey, const CString& name);
    // Appends one guideline entry to the list of the class.
    static void setSpecData(const CString& label, const CString& date);

    // A line's text as the dialog shows it.
    CString getValue(VERTYPE line) const;

    INT_PTR DoModal() override;

    // The guideline entries (label, date), kept between showings.
    static std::list<std::pair<CString, CString>> m_specList;

    // Control ids of the template: line n is kLineBase + n; the entries' list.
    enum { kLineBase = 1000, kSpecList = 1100 };

protected:
    BOOL OnInitDialog() override;

private:
    struct Line {
        CString text;
        bool fromRegistry = false;
        HKEY root = nullptr;
        CString subKey;
        CString name;
    };
    void readVersionBlock();

    CString m_path;
    UINT m_flags;
    Line m_lines[VT_COUNT];
};
