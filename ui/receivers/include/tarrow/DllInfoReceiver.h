// Command 0x625B: the version dialog for the file "Path" names, with the product's name, its
// version from the machine-wide product key and one entry per version of every guideline known
// to the masters. The entries are gathered at the first showing and kept for the run.
#pragma once

#include <fennix/Reciver.h>
#include <win32/types.h>

class CVersionView;

class DllInfoReceiver : public Reciver {
public:
    DllInfoReceiver(MacroMement* mement, CommandParameter* parameter);
    ~DllInfoReceiver() override;

    // True after the dialog closed; false when the product has no registry key or on any error.
    bool action() override;

protected:
    // Shows the filled dialog; the answer is DoModal's.
    virtual INT_PTR showView(CVersionView& view);
};
