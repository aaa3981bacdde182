// The one binding of the outside CAD checker: loads its libraries from the checker folder, opens
// it (protocol 2, 3 or 4 by the settings file's Version), hands it a list of drawings, switches
// its current settings key and releases everything again, the started program and the result
// folder included. A failed binding shows as `status` -1, never as an exception, except that a
// missing work-area manager throws BrumeException.
#pragma once

#include <mfc/collections.h>
#include <mfc/cstring.h>
#include <win32/ownedmodule.h>
#include <win32/process.h>
#include <win32/types.h>

class WorkAreaManager;

class CZamberBaseCmd {
public:
    CZamberBaseCmd();
    virtual ~CZamberBaseCmd();
    CZamberBaseCmd(const CZamberBaseCmd&) = delete;
    CZamberBaseCmd& operator=(const CZamberBaseCmd&) = delete;

    // Appends an entry: the name, an empty text, then the items in order.
    void AddInList(CString& name, CStringArray& items);
    // Runs ordinal 906 over every entry; false when unbound, without the ordinal, or when the
    // checker raised an exception. The process's current folder is never changed.
    bool Checks();
    void SetCheckData();
    // The checker's folder offers settings of check items of its own (ZamberFunc ordinal 907);
    // without them SetCheckData does nothing, and a button for it is greyed. Binds nothing.
    static bool HasCheckDataSetting();
    bool SetCurCheckData(CString& key);
    bool GetCurCheckData(CString& key);
    bool SelectLayerTemplate();
    bool Convert();
    void SetRedSetting(CStringArray* setting);

    // The application folder's "Brastel" folder joined with the file name.
    CString getModulePath(const CString& fileName);
    // The library's own folder first, then the standard search.
    HMODULE LoadLibraryA(const CString& path);

    rz::OwnedModule m_hZamber;
    rz::OwnedModule m_hZamberV;
    rz::OwnedModule m_hZamberFunc;
    rz::OwnedModule m_hPellick;
    PROCESS_INFORMATION processInfo;
    BOOL m_bLayerTemplate;
    DWORD checkerHandle;
    CString resultFolder;
    CStringArray m_templateArray;
    DWORD m_templateWord;
    int status;
    CPtrList checkList;  // owned CStringArray*
    CStringArray* m_pRedSetting;
    WorkAreaManager* m_pWorkArea;
    bool version3;
    bool version4;

private:
    void* ordinal(HMODULE module, int number) const;
    bool programRunning() const;
};
