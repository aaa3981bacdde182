// Typed lookups by RorozID over the structure master (master 102): one "roroz_object" record
// per kind of delivery object with its name, role bits, parent, guideline folder name, related
// kinds, schema section and registration limit. The first record of a RorozID answers; a kind
// that is not found gives 0, an empty text, false or a null record, except getSchemaSectionID
// and getFileRegistMax, which throw BrumeException.
#pragma once

#include <brume/IMasterOperator.h>
#include <brume/MasterData.h>

#include <string>
#include <unordered_map>
#include <vector>

class IMaster;
class MasterDataEx;

class StructMasterOperator : public IMasterOperator {
public:
    static const char* const DRT_DENNOID;
    static const char* const DRT_INSERTBEFORE;
    static const char* const DRT_NAME;
    static const char* const DRT_ROLETYPE;
    static const char* const DRT_CREATETYPE;
    static const char* const DRT_PARENTID;
    static const char* const DRT_REGULATION;
    static const char* const DRT_COMMENT;
    static const char* const DRT_RELATEID;
    static const char* const DRT_ATTR_RELATEMAX;
    static const char* const DRT_SCHEMAID;
    static const char* const DRT_SCHEMAVERSION;
    static const char* const DRT_SCHEMASECTIONID;
    static const char* const DRT_REGISTMAX;

    // BrumeException for a missing or unloaded master, one that is not master 102, or, when
    // `editable`, one whose write lock another operator holds.
    StructMasterOperator(IMaster* master, bool editable);
    ~StructMasterOperator() override;

    std::string getName(unsigned int id);
    unsigned int getRoleType(unsigned int id);
    unsigned int getCreateType(unsigned int id);
    unsigned int getParentID(unsigned int id);
    std::string getRegulationName(unsigned int id);
    std::string getComment(unsigned int id);
    MasterData getRorozType(unsigned int id);
    MasterData getDataByID(unsigned int id);
    // The first "relateID" of the kind.
    unsigned int getRelateID(unsigned int id);
    // Whether the kind's role bits share a set bit with `bits`.
    bool existRoleType(unsigned int id, unsigned int bits);
    unsigned int getSchemaType(unsigned int id);
    std::string getSchemaVersion(unsigned int id);
    unsigned int getSchemaSectionID(unsigned int id);
    unsigned int getFileRegistMax(unsigned int id);
    // The "insertBefore" attribute of the kind's "rorozID" element; 0 when absent.
    unsigned int getInsertBeforeID(unsigned int id);
    // Appends (without clearing) every record whose RorozID text starts with the first digit
    // of `id`; answers how many this call appended.
    unsigned int getCategory(unsigned int id, std::vector<MasterData>& records);
    // Replaces the list with the records of that schema section; answers its size.
    unsigned int getRorozIDbySectionType(unsigned int section, std::vector<MasterData>& records);
    // Copies a record of another structure master into this one, at the end or in front of
    // `before`; needs an editable operator (BrumeException otherwise, or when `before` is no
    // record of this master).
    bool importType(MasterData& record);
    bool importType(MasterData& record, MasterData& before);

private:
    MasterData find(unsigned int id);

    // The number of the first record of each RorozID, from one pass over the records: kinds are
    // looked up for every object read. Taken again when the master's records are others than
    // those indexed; a record found that no longer carries its RorozID is looked for by a walk.
    std::unordered_map<unsigned int, unsigned int> m_positions;
    std::vector<const MasterDataEx*> m_indexed;
};
