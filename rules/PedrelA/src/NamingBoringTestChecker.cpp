#include <pedrela/NamingBoringTestChecker.h>

#include <pedrela/BoringCommonFunction.h>
#include <pedrela/SoilKinds.h>

#include <moldo/CheckMessage.h>
#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/BrumeException.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>

#include <win32/mbstring.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {
const char* const kFolderNameMessage = "7";
const size_t kMarkedLength = 8;
}  // namespace

NamingBoringTestChecker::NamingBoringTestChecker(IRule* rule, CheckErrReporter* reporter)
    : NamingChecker(rule, reporter) {}

NamingBoringTestChecker::~NamingBoringTestChecker() = default;

bool NamingBoringTestChecker::check(IRoroz* object) const {
    const bool folder = checkFolderName(object);
    const bool names = NamingChecker::check(object);
    return folder && names;
}

bool NamingBoringTestChecker::checkFolderName(IRoroz* object) const {
    if (moldo::rorozIDOf(object) != soil::kDataFolder) return true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(soil::kDataFolder, moldo::targetsOf(*row))) continue;
        RorozXmlData* record = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        if (record == nullptr) return false;
        const std::string item = row->getValue("項目名");
        for (const std::string& value : moldo::recordValues(*record, item)) {
            if (value.empty() || checkFolderA(value)) continue;
            std::string message;
            try {
                message = CheckMessage::format(
                    BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_NAMING, kFolderNameMessage), {"フォルダ名"});
            } catch (const BrumeException&) {
                // no error-message master: the finding stands without its text
            }
            m_pReporter->createReport_XMLContents(object, Evaluation::Error, item, value, message);
            return false;
        }
    }
    return true;
}

bool NamingBoringTestChecker::checkFolderA(const std::string& value) const {
    size_t characters = 0;
    size_t eighth = 0;
    for (size_t at = 0; at < value.size(); at += rz::mbCharLen(value, at)) {
        if (++characters == kMarkedLength) eighth = at;
    }
    return characters != kMarkedLength || value.compare(eighth, std::string::npos, "A") == 0;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
