/*
 * Builds the checkers that a rule's check master asks for and runs or registers them for one
 * object. action cuts path suffixes from the management file where needed, and runChecks then
 * queues the standard checker and the numbered ones. Checkers that judge a single object run at
 * once from the queue. Those that need more than one object, or the disk, are put in registers
 * with their target and run later. The target has to be set with setIRoroz before action is
 * called.
 */
#include <moldo/CADLocationDataChecker.h>
#include <moldo/CADNamingChecker.h>
#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckerSupport.h>
#include <moldo/CommonXmlDataChecker.h>
#include <moldo/CompareDataChecker.h>
#include <moldo/ExistChecker.h>
#include <moldo/FileCompareChecker.h>
#include <moldo/FileNamingCompareChecker.h>
#include <moldo/FixedDataChecker.h>
#include <moldo/FormatChecker.h>
#include <moldo/IdoKeidoChecker.h>
#include <moldo/LocationDataChecker.h>
#include <moldo/NamingChecker.h>
#include <moldo/NumRangeChecker.h>
#include <moldo/NumStringChecker.h>
#include <moldo/OverlapChecker.h>
#include <moldo/PairInputChecker.h>
#include <moldo/PDFFileCheckerEx.h>
#include <moldo/RegisterFileNumChecker.h>
#include <moldo/RuleCheckerImpl.h>
#include <moldo/RuleMasterCache.h>
#include <moldo/RuleStructure.h>
#include <moldo/Sentrel.h>
#include <moldo/XslChecker.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/IDataDiskLastChecker.h>
#include <axiomet/IDataLastChecker.h>
#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/CommonFunction.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlNode.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Both ends belong to the range of disk-last checks.
const uint32_t kDiskLastFirst = 1001;
const uint32_t kDiskLastLast = 2000;
// Objects of this kind keep their "value|path" texts while they are checked.
const unsigned int kUncutKind = 9015;
const unsigned int kPathSpecial = 1;
const char* const kNoCheckMaster = "チェックマスタが存在しません。[KEY]%s";
const char* const kUnknownChecker = "不明なデータチェッカーが呼ばれました。(0x%X)";

void logUnknownChecker(uint32_t checkID) { CommonFunction::errorLogging(formatString(kUnknownChecker, checkID)); }

// The "value|path" texts of the special items of the rule's management file, cut to their value
// while the checkers run. The cut parts (upper-cased) are put back when the cut goes, on every
// way out of the run.
class SuffixCut {
public:
    SuffixCut() = default;
    // A copy would hold the same cut parts and append them a second time when it goes.
    SuffixCut(const SuffixCut&) = delete;
    SuffixCut& operator=(const SuffixCut&) = delete;
    ~SuffixCut() { restore(); }

    // False when the rule's schema or structure master cannot be read, or the management file's
    // document cannot be reached; nothing is cut then. BrumeException without the hierarchy manager.
    bool cut(IRule* rule) {
        auto* abstractRule = dynamic_cast<AbstractIRule*>(rule);
        IMaster* schemaMaster = abstractRule ? abstractRule->getMaster(MASTER_SCHEMA) : nullptr;
        if (schemaMaster == nullptr) return false;
        std::vector<MasterData> items;
        std::unique_ptr<SchemaMasterOperator> schema;
        try {
            schema = std::make_unique<SchemaMasterOperator>(schemaMaster, false);
            if (!schema->initData() || schema->getSection(0, items) == 0) return false;
        } catch (const BrumeException&) {
            return false;
        }
        const std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(rule);
        if (!structure) return false;
        // Looks for the kind of the management file: the first structure record whose role type
        // has the control file bit set. The role type is a bit mask, hence the test with & instead
        // of a comparison. Records are numbered from 1.
        unsigned int controlKind = 0;
        for (unsigned int i = 1; i <= structure->getCount(); ++i) {
            const MasterData record = structure->indexOf(i);
            if (record.getParam(StructMasterOperator::DRT_ROLETYPE).toUInt() & ROLE_CONTROLFILE) {
                controlKind = record.getParam(StructMasterOperator::DRT_DENNOID).toUInt();
                break;
            }
        }
        TreeNode* root = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY).getRoot();
        if (root == nullptr) return false;
        RorozIDFilter filter(controlKind, true);
        // Only the first node of that kind is used. The filter is passed by address, so it must
        // outlive the iterator.
        TreeNode* node = NodeIterator(root, true, &filter).getNext();
        IRoroz* file = node ? node->getReference() : nullptr;
        RorozXmlData* data = moldo::xmlDataOf(file);
        ControlXmlFile* control = data ? data->getControlFile() : nullptr;
        XmlDOMDocument* document = control ? control->getDomData() : nullptr;
        if (document == nullptr) return false;
        const Xcs270XmlNode top = document->getDocument().getDocumentElement();
        if (top.isNull()) return false;

        for (MasterData& item : items) {
            if (!schema->isIncludeSpecial(item, kPathSpecial)) continue;
            // taken whole in one walk before any text changes
            const std::vector<Xcs270XmlNode> found =
                top.elementsNamed(item.getParam(SchemaMasterOperator::SCM_NAME).toString());
            for (const Xcs270XmlNode& element : found) {
                Xcs270XmlNode first = element.getFirstChild();
                if (first.isNull()) continue;
                const std::vector<std::string> parts = moldo::splitText(first.getValue(), '|');
                // Only a text of exactly two parts is cut. "A1|dir/x.pdf" becomes "A1", and
                // "DIR/X.PDF" is remembered. When restored, the text reads "A1|DIR/X.PDF". A text
                // without a bar, or with more of them, stays as it is.
                if (parts.size() != 2) continue;
                first.setValue(parts[0]);
                m_cut.emplace_back(element, rz::mbUpper(parts[1]));
            }
        }
        return true;
    }

    void restore() {
        for (auto& cut : m_cut) {
            if (cut.second.empty()) continue;
            try {
                Xcs270XmlNode first = cut.first.getFirstChild();
                // The part is appended to the value found now, so a change made to the value in
                // the meantime is kept.
                if (!first.isNull()) first.setValue(first.getValue() + "|" + cut.second);
            } catch (...) {
                // The other texts are still put back.
            }
        }
        // Emptying the list makes a second call do nothing.
        m_cut.clear();
    }

private:
    // Holds the element, not its text node, so restore looks up the first child afresh.
    std::vector<std::pair<Xcs270XmlNode, std::string>> m_cut;
};

}  // namespace

RuleCheckerImpl::RuleCheckerImpl(IRule* rule) : IRuleChecker(rule), m_pTarget(nullptr) {}

RuleCheckerImpl::~RuleCheckerImpl() = default;

void RuleCheckerImpl::setIRoroz(IRoroz* target) { m_pTarget = target; }

bool RuleCheckerImpl::action() {
    // Returns false if no target was set or the checker has no rule.
    if (m_pTarget == nullptr || getIRule() == nullptr) return false;
    // Declared here so that its destructor puts the texts back after runChecks has ended, whether
    // by return or by exception.
    SuffixCut cut;
    // Only objects that carry both the control file and the XML data role have such texts to cut.
    const bool cuts = m_pTarget->getType().rorozID != kUncutKind && m_pTarget->hasRole(ROLE_CONTROLFILE) &&
                      m_pTarget->hasRole(ROLE_XMLDATA);
    // A failed cut ends the run before any checker is built.
    if (cuts && !cut.cut(getIRule())) return false;
    return runChecks();
}

bool RuleCheckerImpl::runChecks() {
    AbstractIRule* rule = getRule();
    // A rule without a check master is not an error: a warning is logged and the object passes.
    if (rule == nullptr || rule->getMaster(MASTER_DATACHECK) == nullptr) {
        CommonFunction::generalLogging(formatString(kNoCheckMaster, getIRule()->getSpecKeyType().c_str()), PRIORITY_WARNING,
                                       nullptr);
        return true;
    }
    // The order matters: the standard checker is queued ahead of the numbered ones, and
    // checkNormal then empties the queue from the front.
    if (!createStandardChecker()) return false;
    if (!ConcreateRuleChecker()) return false;
    if (!checkNormal(m_pTarget)) return false;
    return checkExtend(m_pTarget);
}

// Runs only what is already queued. No checkers are built and no texts are cut on this path.
bool RuleCheckerImpl::action(IRoroz* target) { return checkNormal(target) && checkExtend(target); }

bool RuleCheckerImpl::createStandardChecker() {
    try {
        // Number 0 stands for the standard checker, which is why ConcreateRuleChecker leaves that
        // number out.
        if (!isExecuteChecker(0)) return true;
        const std::shared_ptr<DataCheckMasterOperator> checks = RuleMasterCache::checkMaster(getIRule());
        if (!checks) return false;
        auto param = std::make_unique<CheckerParam>();
        checks->getCheckParam(param.get(), 0);
        std::unique_ptr<IDataChecker> checker(createCommonStandardCheker());
        if (checker) {
            checker->setParam(param.release());
            // The queue holds plain pointers. The unique_ptr lets go only after push_back has
            // succeeded, so a failed insertion does not leak the checker.
            m_checkerQueue.push_back(checker.get());
            checker.release();
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool RuleCheckerImpl::ConcreateRuleChecker() {
    const std::shared_ptr<DataCheckMasterOperator> checks = RuleMasterCache::checkMaster(getIRule());
    if (!checks) return false;
    std::vector<uint32_t> ids;
    checks->getCheckIDList(&ids);
    for (const uint32_t id : ids) {
        if (id == 0 || !isExecuteChecker(id)) continue;
        // Null means that the number is not a check on a single object. It then goes to the
        // disk-last register if it lies within 1001 to 2000, otherwise to the last register. For
        // example 7 is queued, 1008 is disk-last and 108 is last.
        std::unique_ptr<IDataChecker> checker(createCommonDataChecker(id));
        if (checker) {
            checker->setCheckID(static_cast<int>(id));
            auto param = std::make_unique<CheckerParam>();
            checks->getCheckParam(param.get(), id);
            checker->setParam(param.release());
            m_checkerQueue.push_back(checker.get());
            checker.release();
        } else if (isDiskLastChecker(id)) {
            // The result is not looked at, so a check that cannot be registered does not hold up
            // the others.
            setDiskLastChecker(*checks, id);
        } else {
            setLastChecker(*checks, id);
        }
    }
    return true;
}

bool RuleCheckerImpl::checkNormal(IRoroz* target) {
    while (!m_checkerQueue.empty()) {
        // Out of the queue before it runs: a checker that throws is deleted on the way out.
        std::unique_ptr<IDataChecker> checker(m_checkerQueue.front());
        m_checkerQueue.pop_front();
        // The result of the single check is dropped, as findings reach the user through the
        // reporters. True from here means only that the queue was worked off.
        if (checker) checker->check(target);
    }
    return true;
}

bool RuleCheckerImpl::checkExtend(IRoroz*) { return true; }

bool RuleCheckerImpl::isSchemaExist() { return moldo::namesSchemaParts(getIRule()); }

bool RuleCheckerImpl::isExecuteChecker(uint32_t checkID) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    // Without a work area no check is switched on.
    if (!workArea.isProperties()) return false;
    // Each check has its own switch, for example "CheckID:7" for number 7.
    return workArea.getProperties().getBoolProperty("CheckID:" + std::to_string(checkID));
}

bool RuleCheckerImpl::isDiskLastChecker(uint32_t checkID) {
    return checkID >= kDiskLastFirst && checkID <= kDiskLastLast;
}

bool RuleCheckerImpl::setLastChecker(DataCheckMasterOperator& checks, uint32_t checkID) {
    // Specification key and check number together identify one shared checker. The first object
    // creates it, and later objects with the same key are only appended to its targets, so it can
    // compare them when it runs.
    const LASTCHECKER_KEY key(getIRule()->getSpecKeyType(), checkID);
    if (IDataLastChecker* known = findLastChecker(key)) {
        known->appentTarget(m_pTarget);
        return true;
    }
    std::unique_ptr<IDataLastChecker> checker(createLastChecker(checkID));
    if (!checker) {
        // A number without a checker is logged and still counts as handled.
        logUnknownChecker(checkID);
        return true;
    }
    checker->setCheckID(static_cast<int>(checkID));
    // Without a register nothing would run it: it goes with its parameters.
    if (!appendLastChecker(key, checker.get())) return true;
    // The register now holds the checker, so the unique_ptr must not delete it any more.
    // Parameters and the first target are added after that.
    IDataLastChecker* registered = checker.release();
    auto param = std::make_unique<CheckerParam>();
    checks.getCheckParam(param.get(), checkID);
    registered->setParam(param.release());
    registered->appentTarget(m_pTarget);
    return true;
}

bool RuleCheckerImpl::isCheckTarget(unsigned int rorozID, const std::list<std::string>& targets) {
    return moldo::isTargetKind(rorozID, targets);
}

// One case per last check the engine has.
IDataLastChecker* RuleCheckerImpl::createLastChecker(uint32_t checkID) {
    // The unique_ptr keeps the reporter until the checker exists. If a constructor throws, or the
    // number is unknown, the reporter is deleted here.
    std::unique_ptr<CheckErrReporterImpl> reporter(new CheckErrReporterImpl);
    IDataLastChecker* checker = nullptr;
    switch (checkID) {
        case 1: checker = new OverlapChecker(getIRule(), reporter.get()); break;
        case 2: checker = new ExistChecker(getIRule(), reporter.get()); break;
        case 11: checker = new Sentrel(getIRule(), reporter.get()); break;
        case 106: checker = new FileCompareChecker(getIRule(), reporter.get()); break;
        case 107: checker = new FileNamingCompareChecker(getIRule(), reporter.get()); break;
        case 108: checker = new RegisterFileNumChecker(getIRule(), reporter.get()); break;
        default: return nullptr;
    }
    // From here on the reporter is in the checker's hands. Releasing it earlier would leak it if
    // the construction failed.
    reporter.release();
    checker->setCheckID(static_cast<int>(checkID));
    return checker;
}

bool RuleCheckerImpl::setDiskLastChecker(DataCheckMasterOperator& checks, uint32_t checkID) {
    // Without a list there is nowhere to register the checker.
    if (m_pDiskLastCheckerList == nullptr) return false;
    auto param = std::make_unique<CheckerParam>();
    checks.getCheckParam(param.get(), checkID);
    // A parameter without item groups lists no targets, which admits every object.
    std::list<std::string> targets;
    if (param->getCount() > 0) targets = param->indexOf(0)->getValues("チェック対象");
    // This looks at the first item group only. PDFFileCheckerEx::check tests the kind again for
    // each row, and there an empty list matches nothing.
    if (!isCheckTarget(moldo::rorozIDOf(m_pTarget), targets)) return true;
    std::unique_ptr<IDataDiskLastChecker> checker(createDiskLastChecker(checkID));
    if (!checker) {
        logUnknownChecker(checkID);
        return true;
    }
    checker->setCheckID(static_cast<int>(checkID));
    // Each object gets a checker of its own, with no lookup by key as in setLastChecker, because a
    // disk-last checker holds a single target. If it is not taken into the list, it is deleted
    // together with its parameters.
    if (!appendDiskLastChecker(checker.get())) return true;
    IDataDiskLastChecker* registered = checker.release();
    registered->setParam(param.release());
    registered->setTarget(m_pTarget);
    return true;
}

// One case per disk-last check the engine has.
IDataDiskLastChecker* RuleCheckerImpl::createDiskLastChecker(uint32_t checkID) {
    // Other numbers in the disk-last range give null and end up in the log as unknown.
    if (checkID != 1008) return nullptr;
    std::unique_ptr<CheckErrReporterImpl> reporter(new CheckErrReporterImpl);
    IDataDiskLastChecker* checker = new PDFFileCheckerEx(getIRule(), reporter.get());
    reporter.release();
    return checker;
}

// One case per check id whose checker the engine has.
IDataChecker* RuleCheckerImpl::createCommonDataChecker(uint32_t checkID) {
    std::unique_ptr<CheckErrReporterImpl> reporter(new CheckErrReporterImpl);
    IDataChecker* checker = nullptr;
    // Numbers such as 1, 2 or 11 are absent on purpose of the dispatch: null sends them on to
    // setLastChecker. A number must appear in only one of the two switches, since a match here is
    // queued and never reaches the other.
    switch (checkID) {
        case 3: checker = new NamingChecker(getIRule(), reporter.get()); break;
        case 4: checker = new FormatChecker(getIRule(), reporter.get()); break;
        case 5: checker = new FixedDataChecker(getIRule(), reporter.get()); break;
        case 6: checker = new NumStringChecker(getIRule(), reporter.get()); break;
        case 7: checker = new NumRangeChecker(getIRule(), reporter.get()); break;
        case 8: checker = new CompareDataChecker(getIRule(), reporter.get()); break;
        case 9: checker = new LocationDataChecker(getIRule(), reporter.get()); break;
        case 12: checker = new IdoKeidoChecker(getIRule(), reporter.get()); break;
        case 13: checker = new PairInputChecker(getIRule(), reporter.get()); break;
        case 14: checker = new XslChecker(getIRule(), reporter.get()); break;
        case 101: checker = new CADLocationDataChecker(getIRule(), reporter.get()); break;
        case 102: checker = new CADNamingChecker(getIRule(), reporter.get()); break;
        default: return nullptr;
    }
    reporter.release();
    return checker;
}

IDataChecker* RuleCheckerImpl::createCommonStandardCheker() {
    std::unique_ptr<CheckErrReporterImpl> reporter(createCheckErrReporter());
    IDataChecker* checker = new CommonXmlDataChecker(getIRule(), reporter.get());
    reporter.release();
    return checker;
}

CheckErrReporterImpl* RuleCheckerImpl::createCheckErrReporter() { return new CheckErrReporterImpl; }

// Gives null when the rule is not an AbstractIRule, which runChecks treats like an absent check
// master.
AbstractIRule* RuleCheckerImpl::getRule() { return dynamic_cast<AbstractIRule*>(getIRule()); }

std::string RuleCheckerImpl::getFilePath(const std::string& fileName, const std::string& folderName) {
    return brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getObjectPath(fileName, folderName, 0);
}
