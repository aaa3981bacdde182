// CException: the base of MFC's exceptions. As in MFC they are thrown as heap pointers
// (`throw new CFileException(...)`) and the catcher releases them with Delete().
#pragma once

#include <mfc/object.h>
#include <win32/types.h>

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException();
    explicit CException(BOOL autoDelete);
    ~CException() override;

    // Deletes the exception when it was made on the heap (auto-delete), as MFC does.
    void Delete();

    BOOL m_bAutoDelete;
};
