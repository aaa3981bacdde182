// An exception for a failed Win32 call: the place of failure (a fixed text) and the error code.
#pragma once

#include <win32/types.h>

#include <string>

class CWin32Exception {
public:
    CWin32Exception(const char* where, DWORD error);
    virtual ~CWin32Exception();

    const char* GetWhere() const;
    DWORD GetError() const;
    // The system's text for the error code, made for this exception.
    virtual std::string GetErrorText() const;

private:
    const char* m_where;
    DWORD m_error;
};
