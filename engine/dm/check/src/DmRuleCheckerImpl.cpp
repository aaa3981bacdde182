#include "DmNumStringChecker.h"

#include <moldo/DmCADLocationDataChecker.h>
#include <moldo/DmCADNamingChecker.h>
#include <moldo/DmCheckErrReporterImpl.h>
#include <moldo/DmCommonXmlDataChecker.h>
#include <moldo/DmCompareDataChecker.h>
#include <moldo/DmFixedDataChecker.h>
#include <moldo/DmFormatChecker.h>
#include <moldo/DmIdoKeidoChecker.h>
#include <moldo/DmLocationDataChecker.h>
#include <moldo/DmNamingChecker.h>
#include <moldo/DmNumRangeChecker.h>
#include <moldo/DmRuleCheckerImpl.h>
#include <moldo/DmSentrel.h>
#include <moldo/RuleMasterCache.h>
#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/IDataChecker.h>
#include <axiomet/IDataDiskLastChecker.h>
#include <axiomet/IDataLastChecker.h>
#include <brume/StringUtil.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/CommonFunction.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozNumbers.h>

#include <memory>
#include <vector>

namespace {

const uint32_t kStandardCheck = 0;
const uint32_t kDrawingStandardCheck = 1004;
const uint32_t kDiskLastFirst = 1001;
const uint32_t kDiskLastLast = 2000;
const char* const kNoCheckMaster = "チェックマスタが存在しません。[KEY]%s";
const char* const kUnknownChecker = "不明なデータチェッカーが呼ばれました。(0x%X)";

CheckerParam* paramOf(DataCheckMasterOperator& checks, uint32_t checkID) {
    auto param = std::make_unique<CheckerParam>();
    // An id without a record leaves the parameters empty; its checker runs all the same.
    checks.getCheckParam(param.get(), checkID);
    return param.release();
}

}  // namespace

DmRuleCheckerImpl::DmRuleCheckerImpl(IRule* rule) : IRuleChecker(rule), m_pTarget(nullptr) {}

DmRuleCheckerImpl::~DmRuleCheckerImpl() = default;

void DmRuleCheckerImpl::setIRoroz(IRoroz* target) { m_pTarget = target; }

bool DmRuleCheckerImpl::action() {
    if (!hasCheckMaster()) return true;
    // Checkers of an earlier call would report their findings a second time.
    dropQueue();
    if (!createStandardChecker()) return false;
    if (!ConcreateRuleChecker()) return false;
    if (!checkNormal(m_pTarget)) return false;
    return checkExtend(m_pTarget);
}

bool DmRuleCheckerImpl::action(IRoroz* target) { return checkNormal(target) && checkExtend(target); }

bool DmRuleCheckerImpl::createStandardChecker() {
    try {
        if (!isExecuteChecker(kStandardCheck)) return true;
        const std::shared_ptr<DataCheckMasterOperator> checks = RuleMasterCache::checkMaster(getIRule());
        if (!checks) return false;
        enqueue(createCommonStandardCheker(), *checks, kStandardCheck);
        return true;
    } catch (...) {
        return false;
    }
}

bool DmRuleCheckerImpl::ConcreateRuleChecker() {
    const std::shared_ptr<DataCheckMasterOperator> checks = RuleMasterCache::checkMaster(getIRule());
    if (!checks) return false;
    std::vector<uint32_t> ids;
    checks->getCheckIDList(&ids);
    for (const uint32_t id : ids) {
        if (id == kStandardCheck || !isExecuteChecker(id)) continue;
        if (IDataChecker* checker = createCommonDataChecker(id)) {
            enqueue(checker, *checks, id);
        } else if (id < kDiskLastFirst || id > kDiskLastLast) {
            setLastChecker(*checks, id);
        }
    }
    return true;
}

bool DmRuleCheckerImpl::actionCad() {
    if (!hasCheckMaster()) return true;
    const std::shared_ptr<DataCheckMasterOperator> checks = RuleMasterCache::checkMaster(getIRule());
    if (!checks) return false;
    std::unique_ptr<IDataDiskLastChecker> checker(createDiskLastChecker(kDrawingStandardCheck));
    if (!checker) return false;
    checker->setCheckID(static_cast<int>(kDrawingStandardCheck));
    checker->setParam(paramOf(*checks, kDrawingStandardCheck));
    checker->setTarget(m_pTarget);
    m_checkerQueue.push_back(checker.get());
    checker.release();
    return checkNormal(m_pTarget);
}

bool DmRuleCheckerImpl::checkNormal(IRoroz* target) {
    for (IDataChecker* checker : m_checkerQueue) {
        if (checker != nullptr) checker->check(target);
    }
    return true;
}

bool DmRuleCheckerImpl::checkExtend(IRoroz*) { return true; }

bool DmRuleCheckerImpl::isSchemaExist() { return moldo::namesSchemaParts(getIRule()); }

bool DmRuleCheckerImpl::isExecuteChecker(uint32_t) { return true; }

bool DmRuleCheckerImpl::setLastChecker(DataCheckMasterOperator& checks, uint32_t checkID) {
    std::unique_ptr<IDataLastChecker> checker(createLastChecker(checkID));
    if (!checker) return true;
    checker->appentTarget(m_pTarget);
    enqueue(checker.release(), checks, checkID);
    return true;
}

bool DmRuleCheckerImpl::isCheckTarget(unsigned int rorozID, const std::list<std::string>& targets) {
    return moldo::isTargetKind(rorozID, targets);
}

// One case per last check of the ordering documents.
IDataLastChecker* DmRuleCheckerImpl::createLastChecker(uint32_t checkID) {
    std::unique_ptr<DmCheckErrReporterImpl> reporter(new DmCheckErrReporterImpl);
    IDataLastChecker* checker = nullptr;
    switch (checkID) {
        case 11: checker = new DmSentrel(getIRule(), reporter.get()); break;
        default: return nullptr;
    }
    reporter.release();
    return checker;
}

bool DmRuleCheckerImpl::setDiskLastChecker(DataCheckMasterOperator& checks, uint32_t checkID) {
    if (m_pDiskLastCheckerList == nullptr) return false;
    std::unique_ptr<CheckerParam> param(paramOf(checks, checkID));
    std::list<std::string> targets;
    if (param->getCount() > 0) targets = param->indexOf(0)->getValues("チェック対象");
    const unsigned int kind = m_pTarget ? m_pTarget->getType().rorozID : 0;
    if (!isCheckTarget(kind, targets)) return true;
    std::unique_ptr<IDataDiskLastChecker> checker(createDiskLastChecker(checkID));
    if (!checker) {
        CommonFunction::errorLogging(formatString(kUnknownChecker, checkID));
        return true;
    }
    checker->setCheckID(static_cast<int>(checkID));
    if (!appendDiskLastChecker(checker.get())) return false;
    IDataDiskLastChecker* registered = checker.release();
    registered->setParam(param.release());
    registered->setTarget(m_pTarget);
    return true;
}

IDataDiskLastChecker* DmRuleCheckerImpl::createDiskLastChecker(uint32_t) { return nullptr; }

// One case per check id whose checker the ordering documents have.
IDataChecker* DmRuleCheckerImpl::createCommonDataChecker(uint32_t checkID) {
    std::unique_ptr<DmCheckErrReporterImpl> reporter(new DmCheckErrReporterImpl);
    IDataChecker* checker = nullptr;
    switch (checkID) {
        case 3: checker = new DmNamingChecker(getIRule(), reporter.get()); break;
        case 4: checker = new DmFormatChecker(getIRule(), reporter.get()); break;
        case 5: checker = new DmFixedDataChecker(getIRule(), reporter.get()); break;
        case 6: checker = new DmNumStringChecker(getIRule(), reporter.get()); break;
        case 7: checker = new DmNumRangeChecker(getIRule(), reporter.get()); break;
        case 8: checker = new DmCompareDataChecker(getIRule(), reporter.get()); break;
        case 9: checker = new DmLocationDataChecker(getIRule(), reporter.get()); break;
        case 12: checker = new DmIdoKeidoChecker(getIRule(), reporter.get()); break;
        case 101: checker = new DmCADLocationDataChecker(getIRule(), reporter.get()); break;
        case 102: checker = new DmCADNamingChecker(getIRule(), reporter.get()); break;
        default: return nullptr;
    }
    reporter.release();
    return checker;
}

IDataChecker* DmRuleCheckerImpl::createCommonStandardCheker() {
    std::unique_ptr<DmCheckErrReporterImpl> reporter(createCheckErrReporter());
    IDataChecker* checker = new DmCommonXmlDataChecker(getIRule(), reporter.get());
    reporter.release();
    return checker;
}

DmCheckErrReporterImpl* DmRuleCheckerImpl::createCheckErrReporter() { return new DmCheckErrReporterImpl; }

AbstractIRule* DmRuleCheckerImpl::getRule() { return dynamic_cast<AbstractIRule*>(getIRule()); }

bool DmRuleCheckerImpl::hasCheckMaster() {
    AbstractIRule* rule = getRule();
    if (rule != nullptr && rule->getMaster(MASTER_DATACHECK) != nullptr) return true;
    const std::string key = getIRule() ? getIRule()->getSpecKeyType() : std::string();
    CommonFunction::generalLogging(formatString(kNoCheckMaster, key.c_str()), PRIORITY_WARNING, nullptr);
    return false;
}

void DmRuleCheckerImpl::enqueue(IDataChecker* made, DataCheckMasterOperator& checks, uint32_t checkID) {
    std::unique_ptr<IDataChecker> checker(made);
    if (!checker) return;
    checker->setCheckID(static_cast<int>(checkID));
    checker->setParam(paramOf(checks, checkID));
    m_checkerQueue.push_back(checker.get());
    checker.release();
}

void DmRuleCheckerImpl::dropQueue() {
    for (IDataChecker* checker : m_checkerQueue) delete checker;
    m_checkerQueue.clear();
}
