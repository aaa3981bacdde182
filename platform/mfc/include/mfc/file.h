// CFile and CStdioFile: MFC's file classes over the platform's files. A path is a program path
// (CP932, '/'), found without regard to ASCII case like every platform path. Errors are reported
// as MFC reports them: Open answers FALSE and fills the caller's CFileException; every other
// operation throws a heap CFileException* that the catcher releases with Delete().
//
// CStdioFile is buffered. In text mode (the default) a "\n" written becomes CR LF on disk and a
// line read comes back without its end (CR LF or LF); every other byte passes unchanged (no
// end-of-file character, no code page conversion) and lines have no length limit. In binary mode
// bytes pass unchanged both ways. Write errors may only show when the buffer is flushed: call
// Flush or Close to learn of them. The destructor closes a file still open but cannot report.
#pragma once

#include <mfc/cstring.h>
#include <mfc/exception.h>
#include <mfc/object.h>
#include <win32/types.h>

#include <cstdio>

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr);
    ~CFileException() override;

    // The cause that MFC gives a Windows error code, and one for an errno value.
    static int OsErrorToException(LONG osError);
    static int ErrnoToException(int errnoValue);
    static void ThrowOsError(LONG osError, LPCTSTR fileName = nullptr);
    static void ThrowErrno(int errnoValue, LPCTSTR fileName = nullptr);

    int m_cause;
    LONG m_lOsError;  // the Windows error code, -1 when none
    CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,  // sharing modes are accepted and have no effect
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,  // files are never inherited by started programs anyway
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };

    CFile();
    // Opens the file; throws CFileException* when it cannot.
    CFile(LPCTSTR fileName, UINT openFlags);
    ~CFile() override;

    // Without modeCreate the file must exist; modeCreate empties it unless modeNoTruncate is
    // given. A folder is not a file (accessDenied).
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void Flush();
    // Throws when the file reports an error on closing (data that could not be written).
    virtual void Close();
    // Closes without reporting anything.
    virtual void Abort();

    // The full path given to Open (made absolute), its last component, and that without
    // its extension.
    virtual CString GetFilePath() const;
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    virtual void SetFilePath(LPCTSTR path);

    BOOL IsOpen() const;

    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

protected:
    // Opens the descriptor behind Open; false with the exception filled on failure.
    bool openDescriptor(LPCTSTR fileName, UINT openFlags, CFileException* error);
    [[noreturn]] void throwErrno(int cause, int errnoValue) const;

    int m_fd = -1;
    CString m_strFileName;
};

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    // Opens the file; throws CFileException* when it cannot.
    CStdioFile(LPCTSTR fileName, UINT openFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    // Writes the text up to its terminating zero (text mode: "\n" as CR LF).
    virtual void WriteString(LPCTSTR text);
    // The next line without its end; FALSE at the end of the file (nothing read).
    virtual BOOL ReadString(CString& line);

    FILE* m_pStream = nullptr;

private:
    bool text_ = true;
    char* lineBuffer_ = nullptr;
    size_t lineCapacity_ = 0;
};
