#include <garnox/BrastelFolder.h>
#include <garnox/CADDefMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CoreMain.h>

#include <win32/mbstring.h>
#include <win32/profile.h>

#include <brume/ManagerAccess.h>
#include "MasterRecords.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

const std::string CADDefMasterOperator::CAD_DRAWINGSTD_CLASS = "製図基準";
const std::string CADDefMasterOperator::CAD_HIGHER_CLASS = "工種大分類";
const std::string CADDefMasterOperator::CAD_MIDDLE_CLASS = "工種中分類";
const std::string CADDefMasterOperator::CAD_CONST_KIND = "対象工種";
const std::string CADDefMasterOperator::CAD_DRAWING_KIND = "図面種類";
const std::string CADDefMasterOperator::CAD_CHECK_TARGET = "CADチェック対象";
const std::string CADDefMasterOperator::LAYERTEYPLATE_LIFECYCLE_KEY = "*";

namespace {

const char* const kLifeCycleNames[] = {"測量（S）", "設計（D）", "施工（C）", "維持管理（M）"};

bool isNewChecker(WorkAreaManager& workArea) {
    return garnox::readCheckerSettings(garnox::brastelSettingsPath(&workArea)).version3;
}

// The folder of an old-style template: the non-empty parts of the stem between "_" joined as
// folders ("A_B_C" gives "A/B/C").
std::string templateFolder(const std::string& stem) {
    std::string folder;
    size_t start = 0;
    while (start <= stem.size()) {
        size_t end = rz::mbFind(stem, '_', start);
        if (end == std::string::npos) end = stem.size();
        if (end > start) folder = CommonFunction::getJoinPath(folder, stem.substr(start, end - start));
        start = end + 1;
    }
    return folder;
}

}  // namespace

CADDefMasterOperator::CADDefMasterOperator(IMaster* master) : CommonMasterOperator(master, false), m_bNewChecker(false) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    m_bNewChecker = isNewChecker(workArea);
}

CADDefMasterOperator::~CADDefMasterOperator() = default;

std::string CADDefMasterOperator::getClassPath(const std::string& kind, const std::string& value,
                                               const LIFE_CYCLE& lifeCycle) {
    if (lifeCycle < LIFE_CYCLE_SURVEY || lifeCycle > LIFE_CYCLE_MAINTENANCE) return std::string();
    return std::string(kLifeCycleNames[lifeCycle - 1]) + "/" + getClassPath(kind, value);
}

std::string CADDefMasterOperator::getClassPath(const std::string& kind, const std::string& value) {
    if (kind == CAD_HIGHER_CLASS) return value;
    MasterData record = garnox::firstRecord(*this, [&](const MasterData& candidate) {
        return garnox::paramText(candidate, DRT_TARGET) == kind && garnox::paramText(candidate, DRT_DATA) == value;
    });
    std::string parent = record.isNull() ? std::string() : garnox::paramText(record, DRT_CONDITION);
    if (kind == CAD_MIDDLE_CLASS) {
        parent = getClassPath(CAD_HIGHER_CLASS, parent);
    } else if (kind == CAD_CONST_KIND) {
        parent = getClassPath(CAD_MIDDLE_CLASS, parent);
    }
    return parent + "/" + value;
}

std::string CADDefMasterOperator::getConstKindNumber(const std::string& condition, std::string& second) {
    MasterData record = garnox::firstRecord(*this, [&](const MasterData& candidate) {
        return garnox::paramText(candidate, DRT_TARGET) == CAD_CONST_KIND &&
               garnox::paramText(candidate, DRT_CONDITION) == condition;
    });
    if (record.isNull()) return std::string();
    const std::list<MasterItem> conditions = garnox::paramValues(record, DRT_CONDITION);
    second = conditions.size() >= 2 ? std::next(conditions.begin())->toString() : std::string();
    return garnox::paramText(record, DRT_DATA);
}

std::string CADDefMasterOperator::getConstKindNumber(const std::string& condition) {
    std::string second;
    return getConstKindNumber(condition, second);
}

unsigned int CADDefMasterOperator::getDrawingKind(const std::string& condition, std::list<MasterItem>& kinds) {
    garnox::walkRecords(*this, [&](const MasterData& record) {
        if (garnox::paramText(record, DRT_TARGET) != CAD_DRAWING_KIND) return true;
        if (garnox::paramText(record, DRT_CONDITION) != condition) return true;
        const std::string value = garnox::paramText(record, DRT_DATA);
        if (std::none_of(kinds.begin(), kinds.end(), [&](const MasterItem& k) { return k == value; })) {
            kinds.push_back(value);
        }
        return true;
    });
    return static_cast<unsigned int>(kinds.size());
}

unsigned int CADDefMasterOperator::getDrawingKind(const std::string& condition, std::vector<MasterData>& records) {
    return getData(records, CAD_DRAWING_KIND, condition);
}

unsigned int CADDefMasterOperator::getLayerTemplateList(const std::string& condition, const std::string& drawingKind,
                                                        std::list<MasterItem>& patterns) {
    patterns.clear();
    std::vector<MasterData> records;
    getDrawingKind(condition, records);
    auto kind = std::find_if(records.begin(), records.end(), [&](const MasterData& record) {
        return garnox::paramText(record, DRT_DATA) == drawingKind;
    });
    if (kind == records.end()) return 0;

    // The first condition is the one the kind is listed under; the rest are template stems.
    std::list<MasterItem> stems = garnox::paramValues(*kind, DRT_CONDITION);
    if (!stems.empty()) stems.pop_front();
    const std::string display = garnox::paramText(*kind, DRT_DISP);
    const char* const suffix = m_bNewChecker ? ".LTC" : ".BFC";
    for (const MasterItem& item : stems) {
        const std::string stem = item.toString();
        if (rz::mbFind(stem, std::string("_*-")) != std::string::npos) {
            patterns.push_back(stem + suffix);
        } else if (m_bNewChecker) {
            patterns.push_back(stem + "_*-" + display + suffix);
        } else {
            patterns.push_back(CommonFunction::getJoinPath(templateFolder(stem), stem + "_*-" + display + suffix));
        }
    }
    return static_cast<unsigned int>(patterns.size());
}

unsigned int CADDefMasterOperator::getLifeCycleList(std::list<std::string>& phases) {
    phases.insert(phases.end(), std::begin(kLifeCycleNames), std::end(kLifeCycleNames));
    return static_cast<unsigned int>(phases.size());
}
