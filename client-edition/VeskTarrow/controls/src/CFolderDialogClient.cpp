// The client edition's picker is configured after it is made: an owner, a default folder and a
// comment set one by one.
#include "CFolderDialog.h"

CFolderDialog::CFolderDialog() = default;

void CFolderDialog::setParent(CWnd* parent) { m_hOwner = parent != nullptr ? parent->GetSafeHwnd() : nullptr; }

void CFolderDialog::setDefPath(const CString& path) { m_strInitialFolder = path; }

void CFolderDialog::setComment(const CString& comment) { m_strPrompt = comment; }
