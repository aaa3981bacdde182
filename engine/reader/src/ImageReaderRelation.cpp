// The guideline combination check of related management files: the load map names, for the
// reader's guideline, the kind of management file that this one relates to and the guideline keys
// that the related file may have. When the related file was read already and its rule's spec
// does not fit, a record of "基準組み合わせチェック" (message 1: key, 2: class path) waits in the
// pending check reports for the management file's object. Nothing else is written.
#include <moldo/CheckerSupport.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/LogPriority.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>
#include <garnox/TreeNode.h>

#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

namespace {


std::string field(const MasterData& record, const char* key) { return record.getParam(key).toString(); }

// The class path without its last level, levels joined by "-" ("A/B/C" gives "A-B").
std::string reducedClass(const std::string& specClass) {
    std::string reduced = specClass;
    const std::string::size_type last = reduced.rfind('/');
    if (last != std::string::npos) reduced.erase(last);
    for (char& c : reduced) {
        if (c == '/') c = '-';
    }
    return reduced;
}

std::string announcementDate(SpecOperator& spec, const std::string& controlName, const std::string& key) {
    try {
        return spec.getAnnouncementDate(controlName, key);
    } catch (const BrumeException&) {
        return std::string();
    }
}

struct Spec {
    std::string specClass;
    std::string key;
    std::string controlName;
};

}  // namespace

void ImageReaderImpl::loggingXmlRelationCheckInfo() {
    const std::string fileName = FileInfoGetter::getFileName(m_xmlPath);
    std::unique_ptr<LoadMapMasterOperator> loadMap =
        moldo::openMasterOperator<LoadMapMasterOperator>(CommonFunction::getCommonMaster(MASTER_LOADMAP));
    if (!loadMap) return;
    auto* rule = dynamic_cast<AbstractIRule*>(getIRule());
    if (rule == nullptr) return;
    SpecOperator ownSpec;
    ownSpec.setClassPath(rule->getSpecClass().c_str());
    XMLFILE_INFO info;
    if (!getXmlFileInfo(info)) return;

    // the specs that the file's own content points to, and the reader's own record
    std::vector<Spec> candidates;
    bool ownFound = false;
    std::string relationID;
    std::string relationBase;
    std::vector<std::string> allowed;
    for (unsigned int i = 1; i <= loadMap->getCount(); ++i) {
        const MasterData record = loadMap->indexOf(i);
        if (field(record, LoadMapMasterOperator::LOADMAP_FILENAME) == fileName &&
            field(record, LoadMapMasterOperator::LOADMAP_DTDFILENAME) == info.dtdFileName &&
            field(record, LoadMapMasterOperator::LOADMAP_SPECBASENAME) == info.guidelineName) {
            candidates.push_back({field(record, LoadMapMasterOperator::LOADMAP_CLASS),
                                  field(record, LoadMapMasterOperator::LOADMAP_KEY),
                                  field(record, LoadMapMasterOperator::LOADMAP_CTRLNAME)});
        }
        if (field(record, LoadMapMasterOperator::LOADMAP_CTRLNAME) == rule->getControlName() &&
            field(record, LoadMapMasterOperator::LOADMAP_CLASS) == rule->getSpecClass() &&
            field(record, LoadMapMasterOperator::LOADMAP_KEY) == rule->getSpecKey()) {
            ownFound = true;
            relationID = field(record, LoadMapMasterOperator::LOADMAP_RELATIONID);
            relationBase = field(record, LoadMapMasterOperator::LOADMAP_SPECBASENAME);
            std::list<MasterItem> values;
            record.getParam(LoadMapMasterOperator::LOADMAP_RELATIONSPEC, values);
            for (const MasterItem& value : values) allowed.push_back(value.toString());
            break;
        }
    }
    if (!ownFound || relationID.empty() || allowed.empty()) return;

    // the related management file, when it was read already
    TreeNode* root = getHierarchyManager()->getRoot();
    if (root == nullptr) return;
    RorozIDFilter filter(static_cast<unsigned int>(std::strtoul(relationID.c_str(), nullptr, 10)), true);
    NodeIterator search(root, true, &filter);
    TreeNode* related = search.getNext();
    IRoroz* relatedObject = related == nullptr ? nullptr : related->getReference();
    if (relatedObject == nullptr) return;
    AbstractIRule* relatedRule = nullptr;
    try {
        auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
        relatedRule = dynamic_cast<AbstractIRule*>(rules.getIRuleByRorozID(relatedObject->getType().rorozID));
    } catch (const BrumeException&) {
        return;
    }
    if (relatedRule == nullptr) return;
    const std::string relatedKey = relatedRule->getSpecKey();
    const std::string relatedClass = relatedRule->getSpecClass();
    if (relatedKey.empty()) return;

    bool found = false;
    for (const std::string& key : allowed) {
        if (!key.empty() && key == relatedKey) found = true;
    }
    Spec chosen;
    if (!candidates.empty()) {
        chosen = candidates.front();
        for (size_t i = 1; i < candidates.size(); ++i) {
            if (candidates[i].specClass == relatedClass && candidates[i].key == rule->getSpecKey()) {
                chosen = candidates[i];
                break;
            }
        }
    }
    const std::string relatedReduced = reducedClass(relatedClass);
    const std::string chosenReduced = reducedClass(chosen.specClass);
    const bool classFits = (relationBase.empty() && info.guidelineName.empty()) || chosenReduced.empty() ||
                           chosenReduced == relatedReduced;
    if (found && classFits) return;

    SpecOperator chosenSpec;
    std::string chosenDate;
    if (chosenSpec.setClassPath(chosen.specClass.c_str())) {
        chosenDate = announcementDate(chosenSpec, chosen.controlName, chosen.key);
    }
    const std::string relatedDate = announcementDate(ownSpec, relatedRule->getControlName(), relatedKey);
    std::string message;
    try {
        if (classFits) {
            moldo::composeMessage(CheckErrMsgOperator::CDM_RELATION, "1",
                                  {relatedRule->getControlName(), relatedDate, chosen.controlName, chosenDate}, message);
        } else {
            moldo::composeMessage(CheckErrMsgOperator::CDM_RELATION, "2",
                                  {relatedRule->getControlName(), relatedDate, relatedReduced, chosen.controlName,
                                   chosenDate, chosenReduced},
                                  message);
        }
    } catch (const BrumeException&) {
        message.clear();
    }
    m_checkReports.emplace_back(PRIORITY_INFO, newCheckRecord(Evaluation::Error, message));
}
