#include <lithona/BoringNamingChecker.h>
#include <lithona/BoringKinds.h>

#include <rulepack/NumberText.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>
#include <garnox/RorozXmlData.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

namespace {

using boring::kBoringRecord;
const char* const kSerial = "ボーリング連番";
const char* const kDataFileMessage = "ファイル名のnnnn（BEDnnnn.拡張子）がボーリング連番と異なっています。";
const char* const kColumnarMessage = "ファイル名のnnnn（BRGnnnn.拡張子）がボーリング連番と異なっています。";

// Characters 4 to 7 of the name read as the serial number (fewer when the name is shorter).
bool serialMatches(const std::string& fileName, RorozXmlData& record) {
    const std::string digits = fileName.size() > 3 ? fileName.substr(3, 4) : std::string();
    return rz::pack::leadingInt(digits) == rz::pack::leadingInt(record.getData(kSerial));
}

}  // namespace

BoringNamingChecker::BoringNamingChecker(IRule* rule, CheckErrReporter* reporter) : NamingChecker(rule, reporter) {}

BoringNamingChecker::~BoringNamingChecker() = default;

bool BoringNamingChecker::check(IRoroz* object) const {
    const unsigned int kind = moldo::rorozIDOf(object);
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(kind, moldo::targetsOf(*row))) continue;
        RorozXmlData* record = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        if (record == nullptr) return false;
        const std::string item = row->getValue("項目名");
        for (const std::string& value : moldo::recordValues(*record, item)) {
            if (value.empty()) continue;
            // a name the engine's tests refuse is reported by the engine's check below
            if (!check83Format(value) || !checkFixedString(value) || !checkChgString(value)) continue;
            const bool dataFile = kind == kBoringRecord;
            if (dataFile ? checkNameBoringDataFile(object, value) : checkNameChujyozuFile(object, value)) continue;
            m_pReporter->createReport_XMLContents(object, Evaluation::Error, item, value,
                                                  dataFile ? kDataFileMessage : kColumnarMessage);
        }
    }
    return NamingChecker::check(object);
}

bool BoringNamingChecker::checkNameBoringDataFile(IRoroz* object, const std::string& fileName) const {
    RorozXmlData* record = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    return record == nullptr || serialMatches(fileName, *record);
}

bool BoringNamingChecker::checkNameChujyozuFile(IRoroz* object, const std::string& fileName) const {
    RorozRelate* relation = getRole<RorozRelate>(object, ROLE_RELATE);
    if (relation == nullptr) return true;
    for (IRoroz* related : relation->getRelateList()) {
        if (moldo::rorozIDOf(related) != kBoringRecord) continue;
        RorozXmlData* record = getRole<RorozXmlData>(related, ROLE_XMLDATA);
        return record == nullptr || serialMatches(fileName, *record);
    }
    return true;
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
