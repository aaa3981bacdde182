// The load map (master 3, "loadmapitem" records): which guideline governs each management file
// a medium may carry, as SPEC_INFO entries. Texts *match* when they have the same byte length
// and are equal without regard to letter case. getSpecInfoFilterAri also withholds entries
// that the product's item-check master (CONF/ITEMCHECK.XML in the master folder, read again
// whenever its file has changed) does not admit. The finders append in record order and
// answer the vector's size afterwards.
#pragma once

#include <garnox/SPEC_INFO.h>

#include <brume/IMasterOperator.h>
#include <brume/MasterData.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CommonMasterOperator;
class IMaster;

namespace garnox {
struct ItemCheckMaster;
struct ItemCheckClass;
}

class LoadMapMasterOperator : public IMasterOperator {
public:
    static const char* const LOADMAP_FILENAME;
    static const char* const LOADMAP_DTDFILENAME;
    static const char* const LOADMAP_DTDVER;
    static const char* const LOADMAP_FOLDERNAME;
    static const char* const LOADMAP_CLASS;
    static const char* const LOADMAP_KEY;
    static const char* const LOADMAP_CTRLNAME;
    static const char* const LOADMAP_RULEID;
    static const char* const LOADMAP_SPECBASENAME;
    static const char* const LOADMAP_XSLFILENAME;
    static const char* const LOADMAP_RELATIONID;
    static const char* const LOADMAP_RELATIONSPEC;

    // BrumeException for a missing or unloaded master, one that is not master 3, or, when
    // `editable`, one whose write lock another operator holds.
    LoadMapMasterOperator(IMaster* master, bool editable);
    LoadMapMasterOperator(const LoadMapMasterOperator&) = delete;
    LoadMapMasterOperator& operator=(const LoadMapMasterOperator&) = delete;
    ~LoadMapMasterOperator() override;

    // The entries of a management file by name; the DTD version is compared only when given,
    // and the folder (the record's last folder component) only when a DTD version is given too.
    // An empty file name finds nothing.
    unsigned int getSpecInfo(std::vector<SPEC_INFO>& out, std::string fileName, std::string dtdVersion,
                             std::string folderName);
    // The entries that match every non-empty field of `filter` from the file name to the rule id
    // and, when the filter names a base name, list it (the entry then carries the filter's
    // text of it).
    unsigned int getSpecInfo(std::vector<SPEC_INFO>& out, SPEC_INFO& filter);
    // As the filter form, passed through the item-check master.
    unsigned int getSpecInfoFilterAri(std::vector<SPEC_INFO>& out, SPEC_INFO& filter);

    // The record's latest "適用要領基準": by date (year and month), then by revision.
    virtual std::string getLatestSpacName(MasterData& record);
    // Whether one of the entry's base names matches `name`.
    virtual bool IsBaseSpacName(SPEC_INFO& info, std::string name);

protected:
    // Drops what was held and takes the item-check master as its file now is: as last read while
    // the file is unchanged, else read again; always true.
    virtual bool getItemCheckMst();

private:
    // Whether the record passes the filter; `baseName` receives the filter's base name when
    // the filter names one.
    bool acceptsFilter(const MasterData& record, const SPEC_INFO& filter, std::string& baseName);
    SPEC_INFO makeEntry(MasterData& record, const std::string& baseName);
    // `classes`: what this query learnt of each class so far.
    bool itemCheckAdmits(const SPEC_INFO& entry, std::map<std::string, garnox::ItemCheckClass>& classes);

    // Null when there is no usable item-check master.
    std::shared_ptr<garnox::ItemCheckMaster> m_pItemCheck;
};
