#include <ostraa/FixedIndexDataChecker.h>

#include <moldo/CheckerSupport.h>
#include <moldo/ListFile.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/WorkAreaManager.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <list>
#include <string>
#include <vector>

namespace mlit_doboku_sekkei_inded_h13_08 {

namespace {

const char* const kSourceCode = "SRC";
const char* const kKouwanCheck = "KOUWAN_CHECK";

bool oneOf(const std::string& code, std::initializer_list<const char*> accepted) {
    if (code.empty()) return false;
    return std::any_of(accepted.begin(), accepted.end(), [&](const char* value) { return code == value; });
}

}  // namespace

FixedIndexDataChecker::FixedIndexDataChecker(IRule* rule, CheckErrReporter* reporter)
    : FixedDataChecker(rule, reporter) {}

FixedIndexDataChecker::~FixedIndexDataChecker() = default;

bool FixedIndexDataChecker::checkFixedDataCheck(IRoroz* object, const std::string& value,
                                                const std::string& type) const {
    if (type != kSourceCode) return FixedDataChecker::checkFixedDataCheck(object, value, type);
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const auto item = [this](const char* name) {
        return m_pCheckerItems == nullptr ? std::string() : m_pCheckerItems->getValue(name);
    };
    if (!workArea.getProperties().isExistPropety(kKouwanCheck)) {
        const std::string source = item("定義元");
        m_suikeiFile = item("水系");
        m_rosenFile = item("路線");
        if (!check_GTargetCode(object, value, source)) {
            createErrMessage(object, value, source);
            return false;
        }
    } else {
        const std::string source = item("港湾定義元");
        if (!check_KouwanTargetCode(object, value, source)) {
            createErrMessage(object, value, source);
            return false;
        }
    }
    return true;
}

bool FixedIndexDataChecker::check_GTargetCode(IRoroz* object, const std::string& value,
                                              const std::string& source) const {
    if (value.empty()) return true;
    if (value.size() != 5) return false;
    const std::string kubun = value.substr(0, 1);
    const std::string syubetu = value.substr(1, 1);
    const std::string number = value.substr(2);
    if (!check_KubunCode(kubun)) return false;
    if (kubun == "9") return syubetu == "0" && number == "000";
    if (!check_SyubetuCode(syubetu)) return false;
    const int kind = std::atoi(syubetu.c_str());
    if (kubun == "1") {
        if (kind >= 1 && kind <= 5) return number == "000";
        return check_FixedDataInFile(object, number, m_suikeiFile, source);
    }
    // class 2: the roads
    switch (kind) {
        case 1: return check_FixedDataInFile(object, number, m_rosenFile, source);
        case 2: return check_KousokuCode(number);
        case 3: {
            const int route = std::atoi(number.c_str());
            return route >= 1 && route <= 999;
        }
        case 8: return check_TokushuKikanCode(number);
        default: return number == "000";
    }
}

bool FixedIndexDataChecker::check_KouwanTargetCode(IRoroz* object, const std::string& value,
                                                   const std::string& source) const {
    const std::string name = m_pCheckerItems == nullptr ? std::string() : m_pCheckerItems->getValue("比較対象項目名");
    const std::string file = m_pCheckerItems == nullptr ? std::string() : m_pCheckerItems->getValue("港湾");
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (data == nullptr) return false;
    std::list<std::string> compared;
    data->getData(name, compared);
    if (compared.empty()) return true;
    const std::string cmp = compared.front();

    for (const std::string& line : ListFile::openInMaster(file)->lines()) {
        const std::vector<std::string> fields = moldo::splitText(line, ',');
        const auto own = std::find(fields.begin(), fields.end(), value);
        if (own == fields.end()) continue;
        bool holdsCompared = false;
        for (auto field = fields.begin(); field != fields.end() && !holdsCompared; ++field) {
            holdsCompared = field != own && field->find(cmp) != std::string::npos;
        }
        if (!holdsCompared) {
            m_itemName = name;
            createErrMessage(object, cmp, source);
        }
        return true;
    }
    return false;
}

bool FixedIndexDataChecker::check_KubunCode(const std::string& code) const { return oneOf(code, {"1", "2", "9"}); }

bool FixedIndexDataChecker::check_SyubetuCode(const std::string& code) const {
    return oneOf(code, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
}

bool FixedIndexDataChecker::check_KousokuCode(const std::string& code) const {
    return oneOf(code, {"001", "101", "201", "301", "401", "501", "999"});
}

bool FixedIndexDataChecker::check_TokushuKikanCode(const std::string& code) const {
    return oneOf(code, {"501", "502", "503", "504", "505", "507", "508", "999"});
}

bool FixedIndexDataChecker::createErrMessage(IRoroz* object, const std::string& value,
                                             const std::string& source) const {
    std::string message;
    // an unreadable message master leaves the message empty; the finding is reported all the same
    moldo::composeMessage(CheckErrMsgOperator::CDM_FIXED, "2", {source}, message);
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, value, message);
    return true;
}

}  // namespace mlit_doboku_sekkei_inded_h13_08
