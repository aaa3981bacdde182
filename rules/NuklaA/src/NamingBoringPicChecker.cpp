#include <nuklaa/NamingBoringPicChecker.h>

#include <nuklaa/BoringPicRecords.h>

#include <rulepack/NumberText.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

namespace {
const char* const kSerialMessage =
    "ファイル名のnnnn（Dnnnnmmm.拡張子またはRnnnnmmm.拡張子）がボーリング連番と異なっています。";
}  // namespace

NamingBoringPicChecker::NamingBoringPicChecker(IRule* rule, CheckErrReporter* reporter)
    : NamingChecker(rule, reporter) {}

NamingBoringPicChecker::~NamingBoringPicChecker() = default;

bool NamingBoringPicChecker::check(IRoroz* object) const {
    bool passed = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        RorozXmlData* record = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        if (record == nullptr) return false;
        const std::string item = row->getValue("項目名");
        for (const std::string& value : moldo::recordValues(*record, item)) {
            if (value.empty() || checkPicFileName(object, value)) continue;
            m_pReporter->createReport_XMLContents(object, Evaluation::Error, item, value, kSerialMessage);
            passed = false;
        }
    }
    return NamingChecker::check(object) && passed;
}

bool NamingBoringPicChecker::checkPicFileName(IRoroz* object, const std::string& fileName) const {
    RorozXmlData* boring = relatedBoringRecord(object);
    if (boring == nullptr) return true;
    const std::string digits = fileName.size() > 1 ? fileName.substr(1, 4) : std::string();
    return rz::pack::leadingInt(digits) == rz::pack::leadingInt(boring->getData("ボーリング連番"));
}

bool NamingBoringPicChecker::checkFixedString(const std::string& name) const {
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (fixedPartsMatch(name, true)) return true;
    }
    return false;
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
