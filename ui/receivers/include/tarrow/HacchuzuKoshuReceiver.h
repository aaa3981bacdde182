// Command::HacchuzuKoshu: the work types of the register and the one of a drawing, in the work-kind
// dialog (241). In: "IRoroz" the drawing, "GeneralStr" its cell's text, "GeneralDWORD" the register
// subject, "GeneralUint" the register dialog. The dialog offers master 113's work types, then the
// register's own; OK writes the register's list in ascending number order (one macro of group
// additions or removals first), answers the chosen type as "GeneralStr" and each removed type
// that drawings used as a "GeneralLong".
#pragma once

#include <fennix/Reciver.h>

#include <string>

class DmRorozXmlData;

class HacchuzuKoshuReceiver : public Reciver {
public:
    HacchuzuKoshuReceiver(MacroMement* mement, CommandParameter* parameter);
    ~HacchuzuKoshuReceiver() override;
    // False on Cancel, without the grid or master 113; true otherwise.
    bool action() override;

    // 0: no "適用要領基準"; 1: several, or one naming neither; 2: "農村"; 3: "港湾" in it or in the
    // work area's "DmCtrlName".
    static int guidelineKind(DmRorozXmlData& data);
    // The leading decimal number of the text (blanks and a sign before it); 0 without one.
    static long numericCode(const std::string& code);
};
