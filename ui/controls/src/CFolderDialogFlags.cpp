// The general edition's browser: always the new style, its new-folder button taken away when the
// option is off.
#include "CFolderDialog.h"

UINT CFolderDialog::browserFlags() const {
    return BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | (m_bNewFolder ? 0u : BIF_NONEWFOLDERBUTTON);
}
