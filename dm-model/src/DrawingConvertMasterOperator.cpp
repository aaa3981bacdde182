#include <tholm/DrawingConvertMasterOperator.h>

#include <garnox/RorozNumbers.h>

#include <brume/MasterData.h>

#include <win32/mbstring.h>

const char* const DrawingConvertMasterOperator::DCM_FILENAME = "管理ファイル名";
const char* const DrawingConvertMasterOperator::DCM_DTD_FILENAME = "DTDファイル名";
const char* const DrawingConvertMasterOperator::DCM_DTD_VERSION = "DTDバージョン";
const char* const DrawingConvertMasterOperator::DCM_SPEC_CLASS = "SPEC_CLASS";
const char* const DrawingConvertMasterOperator::DCM_SPEC_KEY = "SPEC_KEY";
const char* const DrawingConvertMasterOperator::DCM_CONTROL_NAME = "CONTROL_NAME";
const char* const DrawingConvertMasterOperator::DCM_SPEC_NAME = "適用要領基準";
const char* const DrawingConvertMasterOperator::DCM_DRAW_FILENAME = "発注図書管理ファイル名";
const char* const DrawingConvertMasterOperator::DCM_DRAW_DTD_FILENAME = "発注図書DTDファイル名";
const char* const DrawingConvertMasterOperator::DCM_DRAW_DTD_VERSION = "発注図書DTDバージョン";
const char* const DrawingConvertMasterOperator::DCM_DRAW_SPEC_CLASS = "発注図書SPEC_CLASS";
const char* const DrawingConvertMasterOperator::DCM_DRAW_SPEC_KEY = "発注図書SPEC_KEY";
const char* const DrawingConvertMasterOperator::DCM_DRAW_CONTROL_NAME = "発注図書CONTROL_NAME";
const char* const DrawingConvertMasterOperator::DCM_DRAW_SPEC_NAME = "発注図書適用要領基準";
const char* const DrawingConvertMasterOperator::DCM_INDEX_SPEC_KEY = "INDEX_SPEC_KEY";

namespace {

typedef DrawingConvertMasterOperator Dcm;

// The record keys of one side of a pair, in the order of the SPEC_INFO fields they fill.
struct SideKeys {
    const char* fileName;
    const char* dtdFileName;
    const char* dtdVersion;
    const char* specClass;
    const char* specKey;
    const char* controlName;
    const char* specName;
};

const SideKeys kReadSide = {Dcm::DCM_FILENAME,   Dcm::DCM_DTD_FILENAME, Dcm::DCM_DTD_VERSION, Dcm::DCM_SPEC_CLASS,
                            Dcm::DCM_SPEC_KEY,   Dcm::DCM_CONTROL_NAME, Dcm::DCM_SPEC_NAME};
const SideKeys kCreateSide = {Dcm::DCM_DRAW_FILENAME,  Dcm::DCM_DRAW_DTD_FILENAME, Dcm::DCM_DRAW_DTD_VERSION,
                              Dcm::DCM_DRAW_SPEC_CLASS, Dcm::DCM_DRAW_SPEC_KEY,     Dcm::DCM_DRAW_CONTROL_NAME,
                              Dcm::DCM_DRAW_SPEC_NAME};

std::string field(const MasterData& record, const char* key) {
    return record.getParam(key).toString();
}

// An empty query field matches every record; any other must equal the record's byte for byte.
bool fieldMatches(const MasterData& record, const char* key, const std::string& wanted) {
    return wanted.empty() || field(record, key) == wanted;
}

// The side of the record matches the query's file, DTD file and version, class, key and
// guideline name, and its control name too when asked.
bool sideMatches(const MasterData& record, const SideKeys& keys, const SPEC_INFO& query, bool withControlName) {
    return fieldMatches(record, keys.fileName, query.fileName) &&
           fieldMatches(record, keys.dtdFileName, query.dtdFileName) &&
           fieldMatches(record, keys.dtdVersion, query.dtdVersion) &&
           fieldMatches(record, keys.specClass, query.specClass) &&
           fieldMatches(record, keys.specKey, query.specKey) &&
           fieldMatches(record, keys.specName, query.baseName) &&
           (!withControlName || fieldMatches(record, keys.controlName, query.controlName));
}

// Copies the six guideline fields of one side into `out` (and the control name when asked).
void readSide(const MasterData& record, const SideKeys& keys, SPEC_INFO& out, bool withControlName) {
    out.fileName = field(record, keys.fileName);
    out.dtdFileName = field(record, keys.dtdFileName);
    out.dtdVersion = field(record, keys.dtdVersion);
    out.specClass = field(record, keys.specClass);
    out.specKey = field(record, keys.specKey);
    out.baseName = field(record, keys.specName);
    if (withControlName) {
        out.controlName = field(record, keys.controlName);
    }
}

bool sameGuideline(const SPEC_INFO& a, const SPEC_INFO& b) {
    return rz::mbEqualsNoCase(a.fileName, b.fileName) && rz::mbEqualsNoCase(a.dtdFileName, b.dtdFileName) &&
           rz::mbEqualsNoCase(a.dtdVersion, b.dtdVersion) && rz::mbEqualsNoCase(a.specClass, b.specClass) &&
           rz::mbEqualsNoCase(a.specKey, b.specKey) && rz::mbEqualsNoCase(a.baseName, b.baseName);
}

}  // namespace

DrawingConvertMasterOperator::DrawingConvertMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MASTER_DRAWING_CONVERT, editable) {
    setTargetName("drawconvertitem");
}

DrawingConvertMasterOperator::~DrawingConvertMasterOperator() = default;

bool DrawingConvertMasterOperator::getSpecConvert(SPEC_INFO& query, SPEC_INFO& out) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        const MasterData record = indexOf(i);
        if (sideMatches(record, kReadSide, query, false)) {
            readSide(record, kCreateSide, out, false);
            return true;
        }
    }
    return false;
}

bool DrawingConvertMasterOperator::getSpecConvertEx(SPEC_INFO& query, SPEC_INFO& out) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        const MasterData record = indexOf(i);
        if (sideMatches(record, kReadSide, query, true)) {
            readSide(record, kCreateSide, out, true);
            return true;
        }
    }
    return false;
}

int DrawingConvertMasterOperator::getSpecInfoCreateList(std::vector<SPEC_INFO>& list) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        SPEC_INFO entry;
        readSide(indexOf(i), kCreateSide, entry, false);
        bool known = false;
        for (const SPEC_INFO& listed : list) {
            if (sameGuideline(listed, entry)) {
                known = true;
                break;
            }
        }
        if (!known) {
            list.push_back(entry);
        }
    }
    return static_cast<int>(list.size());
}

int DrawingConvertMasterOperator::getReadSpecInfo(std::vector<SPEC_INFO>& list, SPEC_INFO& query) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        const MasterData record = indexOf(i);
        if (sideMatches(record, kReadSide, query, false)) {
            SPEC_INFO entry;
            readSide(record, kReadSide, entry, false);
            list.push_back(entry);
        }
    }
    return static_cast<int>(list.size());
}

int DrawingConvertMasterOperator::getReadSpecInfoEx(std::vector<SPEC_INFO>& list, SPEC_INFO& query) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        const MasterData record = indexOf(i);
        if (sideMatches(record, kReadSide, query, false)) {
            SPEC_INFO entry;
            readSide(record, kReadSide, entry, true);
            list.push_back(entry);
        }
    }
    return static_cast<int>(list.size());
}

int DrawingConvertMasterOperator::getIndexSpec(std::list<MasterItem>& keys, SPEC_INFO& readQuery,
                                               SPEC_INFO& createQuery) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        const MasterData record = indexOf(i);
        if (sideMatches(record, kReadSide, readQuery, true) && sideMatches(record, kCreateSide, createQuery, true)) {
            record.getParam(DCM_INDEX_SPEC_KEY, keys);
            break;
        }
    }
    return static_cast<int>(keys.size());
}
