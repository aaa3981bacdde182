// A help text that an entry control carries, for the status bar to show.
#pragma once

#include <mfc/afx.h>

class CStatusHelp {
public:
    CStatusHelp();
    virtual ~CStatusHelp();

    // A null text clears the help.
    virtual void setHelpText(LPCTSTR text);
    // The help text, or null when none is set.
    virtual LPCTSTR getHelpText();

private:
    CString m_strHelp;
    bool m_bSet = false;
};
