// The keep-common master (master 15, "keepitem" records): the rows of the medium-information
// grid for one target, handed out as KEEP_INFO records.
#pragma once

#include <garnox/KEEP_INFO.h>

#include <brume/IMasterOperator.h>

#include <string>
#include <vector>

class IMaster;

class KeepCommonMasterOperator : public IMasterOperator {
public:
    static const char* const KEEP_TARGET;
    static const char* const KEEP_DISPNAME;
    static const char* const KEEP_XMLDESIGNINITGETNAME;
    static const char* const KEEP_XMLCONSTINITGETNAME;
    static const char* const KEEP_INITDATA;
    static const char* const KEEP_XMLSAVENAME;
    static const char* const KEEP_SAVE;
    static const char* const KEEP_CELLTYPE;
    static const char* const KEEP_CELLWIDTH;
    static const char* const KEEP_INPUTFILTER;
    static const char* const KEEP_REQUIREDCHECK;
    static const char* const KEEP_DESIGNINPUT;
    static const char* const KEEP_CONSTINPUT;
    static const char* const KEEP_DESIGNCOMBO;
    static const char* const KEEP_CONSTCOMBO;

    // BrumeException for a missing or unloaded master, one that is not master 15, or, when
    // `editable`, one whose write lock another operator holds.
    KeepCommonMasterOperator(IMaster* master, bool editable);
    ~KeepCommonMasterOperator() override;

    // Appends one entry per record whose target matches `target` (letter case ignored; an empty
    // target takes every record); answers the vector's size afterwards.
    unsigned int getKeepInfo(std::vector<KEEP_INFO>& rows, std::string target);
};
