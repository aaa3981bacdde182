#include <skizzob/FixedDrawingDataChecker.h>
#include "ReadingShare.h"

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

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {

const char* const kFacilityCode = "SC";
const size_t kCodeLength = 17;
const char* const kMissingList = "施設コードのリストファイル[%s]がありません。この部分はチェックしません。";

// The list files of the facility codes, by the name a row gives them, opened once in a reading.
class ListsOfReading {
public:
    std::shared_ptr<const ListFile> list(const std::string& file) {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            for (const auto& kept : m_lists) {
                if (kept.first == file) return kept.second;
            }
        }
        std::shared_ptr<const ListFile> opened = ListFile::openInMaster(file);
        std::lock_guard<std::mutex> guard(m_lock);
        m_lists.emplace_back(file, opened);
        return opened;
    }

private:
    std::mutex m_lock;
    std::vector<std::pair<std::string, std::shared_ptr<const ListFile>>> m_lists;
};

std::shared_ptr<const ListFile> listOfReading(IRule* rule, const std::string& file) {
    const std::shared_ptr<ListsOfReading> lists = sharedForReading<ListsOfReading>(rule, "facility code lists");
    return lists ? lists->list(file) : ListFile::openInMaster(file);
}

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

bool FixedDrawingDataChecker::partInListFile(IRoroz*, const std::string& part, const std::string& file) const {
    if (part.empty() || file.empty()) return true;
    const std::shared_ptr<const ListFile> list = listOfReading(m_pRule, file);
    if (list->lineContains(part)) return true;
    if (list->found()) return false;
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
