// MenuCommand::VerInfo: the version dialog. The general edition's shows, for the file "Path" names,
// the product's name, its version from the machine-wide product key and one entry per version of
// every guideline known to the masters (gathered at the first showing and kept for the run). The
// client edition's shows the product's name, its version with the common master's sub-version
// and the loaded delivery's registration number; it logs a master without "登録番号".
#pragma once

#include <fennix/Reciver.h>
#include <tarrow/Edition.h>
#include <win32/types.h>

class CVersionDlg;
class CVersionView;

class DllInfoReceiver : public Reciver {
public:
    DllInfoReceiver(MacroMement* mement, CommandParameter* parameter);
    ~DllInfoReceiver() override;

    // True after the dialog closed; false when the product has no registry key or on any error.
    bool action() override;

protected:
    // Shows the filled dialog, each edition its own (the other edition defines none); the answer
    // is DoModal's. The client edition's:
    INT_PTR showDialog(CVersionDlg& dialog);
    // The general edition's:
    INT_PTR showView(CVersionView& view);
};
