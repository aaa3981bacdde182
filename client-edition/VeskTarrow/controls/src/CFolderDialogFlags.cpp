// The client edition's browser: the new style, which has the new-folder button, only with the
// option on; without it the old style, which has none.
#include "CFolderDialog.h"

UINT CFolderDialog::browserFlags() const {
    return m_bNewFolder ? BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE : BIF_RETURNONLYFSDIRS;
}
