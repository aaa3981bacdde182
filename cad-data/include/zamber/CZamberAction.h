// The base of the action files that tell the outside CAD checker, or its red-pen markup program,
// what to do. Each action has a folder of its own, "~Zamber<code>.tmp" in the program's private
// temporary folder, and a fixed file name in it; the caller opens that file (CStdioFile, text
// mode) and calls Save or Load. A file is the "INFORMATION" section, then the kind's section.
//
// A new action takes the clock as its code and makes its folder; a folder that exists already
// moves the code on by one, so two actions never share a folder they did not ask for. When no
// folder can be made the path stays empty (one debug line) and the caller's open of the file
// fails. An action given a code explicitly (SetFileCode, the convert action) uses that code's
// folder, making it when missing. The folder stays on disk until RemovePath.
#pragma once

#include <zamber/CZamberObject.h>

#include <mfc/collections.h>

class CZamberAction : public CZamberObject {
public:
    ~CZamberAction() override;
    // Copies every field, the folder and file name included (the copy refers to the same folder).
    CZamberAction& operator=(const CZamberAction& src);

    // Empties the input and output lists.
    void Free() override;
    // Empties the action, then reads the "INFORMATION" section; false (nothing more read) when
    // the file starts with another section. The kinds read their own section after it.
    bool Load(CStdioFile* file) override;
    // The "INFORMATION" section; the kinds write their own section after it.
    bool Save(CStdioFile* file) const override;

    CString GetDOCVersion() const { return m_docVersion; }
    void SetDOCVersion(const CString& version) { m_docVersion = version; }
    CString GetOrgFilename() const { return m_orgFilename; }
    void SetOrgFilename(const CString& name) { m_orgFilename = name; }
    uint32_t GetFileCode() const { return m_fileCode; }
    // Another code removes the current folder first; the file name is set again in any case.
    void SetFileCode(uint32_t code);
    // The action's folder, ending with '/' (empty when none could be made).
    CString GetPath() const { return m_path; }
    CString GetFilename() const { return m_filename; }
    CStringArray& GetInList() { return m_inList; }
    const CStringArray& GetInList() const { return m_inList; }
    CStringArray& GetOutList() { return m_outList; }
    const CStringArray& GetOutList() const { return m_outList; }
    void AddInList(const CString& path);
    // Every file below the folder whose path ends with the extension (letter case counts), in
    // name order; symbolic links are not followed and the walk goes at most 64 folders deep.
    void AddInList(const CString& folder, const CString& extension);
    void AddOutList(const CString& path);
    // Deletes the action's folder with everything in it, never anything outside the private
    // temporary folder. 0 when done; -1 without a folder, or when it could not be removed.
    int RemovePath();

protected:
    CZamberAction();
    CZamberAction(const CZamberAction&) = delete;

    // The file name: the folder of the code followed by the kind's own file name.
    virtual void SetFilename(uint32_t code) = 0;
    // A fresh code from the clock, whose folder this call makes; stored as the file code.
    uint32_t CreateCode();
    // The folder of the code, made when missing; stored as the path and answered.
    CString CreatePath(uint32_t code);
    // Sets the file name to the code's folder followed by `name`.
    void SetFilenameIn(uint32_t code, const char* name);

    bool SaveSectionOpen(CStdioFile* file, const CString& name) const;
    bool SaveSectionClose(CStdioFile* file, const CString& name) const;
    // Reads lines up to and including the one that opens the section; false at the end of the file.
    bool SkipToSection(CStdioFile* file, const CString& name, CString* items) const;

    CString m_docVersion;
    CString m_orgFilename;
    uint32_t m_actionMode;
    uint32_t m_fileCode;
    CString m_path;
    CString m_filename;
    CStringArray m_inList;
    CStringArray m_outList;
};
