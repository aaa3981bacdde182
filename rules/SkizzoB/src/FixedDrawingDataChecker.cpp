#include <skizzob/FixedDrawingDataChecker.h>

#include <moldo/CharDataChecker.h>
#include <moldo/CheckMessage.h>
#include <moldo/CheckerSupport.h>
#include <moldo/ListFile.h>
#include <moldo/RuleMasterCache.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <vector>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {

const char* const kFacilityCode = "SC";
const size_t kCodeLength = 17;
const char* const kMissingList = "施設コードのリストファイル[%s]がありません。この部分はチェックしません。";

}  // namespace

FixedDrawingDataChecker::FixedDrawingDataChecker(IRule* rule, CheckErrReporter* reporter)
    : FixedDataChecker(rule, reporter) {}

FixedDrawingDataChecker::~FixedDrawingDataChecker() = default;

bool FixedDrawingDataChecker::checkFixedDataCheck(IRoroz* object, const std::string& value,
                                                  const std::string& type) const {
    if (type != kFacilityCode) return FixedDataChecker::checkFixedDataCheck(object, value, type);
    m_ordererCodeFile = m_pCheckerItems == nullptr ? std::string() : m_pCheckerItems->getValue("発注者コード");
    m_waterSystemFile = m_pCheckerItems == nullptr ? std::string() : m_pCheckerItems->getValue("水系路線");
    if (check_SisetuCode(object, value)) return true;
    createSisetuCodeErrMessage(object, value);
    return false;
}

bool FixedDrawingDataChecker::check_SisetuCode(IRoroz* object, const std::string& value) const {
    if (value.empty()) return true;
    const std::string exception = m_pCheckerItems == nullptr ? std::string() : m_pCheckerItems->getValue("例外");
    if (!exception.empty() && rz::mbEqualsNoCase(value, exception)) return true;
    if (value.size() != kCodeLength) return false;
    if (!partInListFile(object, value.substr(0, 8), m_ordererCodeFile)) return false;
    if (!partInListFile(object, value.substr(8, 5), m_waterSystemFile)) return false;
    const std::vector<std::string> letters =
        m_pCheckerItems == nullptr ? std::vector<std::string>() : moldo::toVector(m_pCheckerItems->getValues("固定データ"));
    if (!check_FixedData(object, value.substr(13, 1), letters)) return false;
    return CharDataChecker().CheckTypeHalfNum(value.substr(14, 3));
}

bool FixedDrawingDataChecker::partInListFile(IRoroz* object, const std::string& part, const std::string& file) const {
    if (check_FixedDataInFile(object, part, file, std::string())) return true;
    // only a part that is not listed asks whether there was a list at all
    if (ListFile::openInMaster(file)->found()) return false;
    const std::string path = rz::join(CoreMain::getMasterPath(brume::activeProductID()), rz::normaliseSeparators(file));
    if (RuleMasterCache::firstTime(m_pRule, path)) CommonFunction::errorLogging(replaceAll(kMissingList, "%s", path));
    return true;
}

bool FixedDrawingDataChecker::createSisetuCodeErrMessage(IRoroz* object, const std::string& value) const {
    const CheckMessage::Text text = CheckMessage::find(CheckErrMsgOperator::CDM_FIXED, "5");
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, value, text.text);
    return true;
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
