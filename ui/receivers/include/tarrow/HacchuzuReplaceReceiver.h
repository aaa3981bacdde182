// Command::HacchuzuReplace: the one value that replaces a whole register column, chosen in the bulk-value
// dialog (239) from common master 9's section of the kind in "GeneralUint" (1002 life cycle,
// 1003 serial number, 1005 revision). OK puts the value as "GeneralStr".
#pragma once

#include <fennix/Reciver.h>

class HacchuzuReplaceReceiver : public Reciver {
public:
    HacchuzuReplaceReceiver(MacroMement* mement, CommandParameter* parameter);
    ~HacchuzuReplaceReceiver() override;
    // False for another kind or on Cancel; true otherwise.
    bool action() override;
};
