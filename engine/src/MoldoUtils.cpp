#include <moldo/MoldoUtils.h>
#include <moldo/RuleStructure.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingEvent.h>
#include <garnox/LoggingManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <tholm/DmLoggingManager.h>

#include <win32/debug.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const char* const kObjectID = "ObjectID";
const char* const kFileName = "ファイル名";
const char* const kQuilletObjectID = "QuilletObjectID";

// A record of the category through the logging manager of that number.
void toCategory(unsigned int manager, const std::string& category, const std::string& message, int priority,
                Properties* properties) {
    LoggingManager& logging = brume::activeManager<LoggingManager>(manager);
    LoggingEvent event(category, message, priority, properties);
    logging.logging(&event);
}

// The check record's relation to a Quillet-form object, by object id and then by file name.
void addQuilletObjectID(Properties& properties) {
    // Keys made once: every check record passes here.
    static const std::string objectIDKey = kObjectID;
    static const std::string fileNameKey = kFileName;
    static const std::string quilletKey = kQuilletObjectID;
    // The work area relates objects only in its data-check mode: outside it, nothing to look up.
    // Without a work-area manager, a record that could be related fails as a missing manager does.
    CoreMain* core = CoreMain::getInstance();
    auto* workArea = core == nullptr ? nullptr
                                     : dynamic_cast<WorkAreaManager*>(core->getManager(
                                           MANAGER_TYPE{core->getActiveProductID(), MANAGER_WORKAREA}));
    if (workArea != nullptr && !workArea->isDataCheck()) return;
    const MasterItem* objectID = properties.findProperty(objectIDKey);
    const MasterItem* fileName = properties.findProperty(fileNameKey);
    if (objectID == nullptr && !(fileName != nullptr && !properties.isExistPropety(quilletKey))) return;
    if (workArea == nullptr) throw BrumeException();
    if (objectID != nullptr) {
        const unsigned int id = static_cast<unsigned int>(std::atoi(objectID->toString().c_str()));
        if (const unsigned int quillet = workArea->IsQuillet(id))
            properties.setProperty(quilletKey, MasterItem(quillet));
    }
    if (fileName != nullptr && !properties.isExistPropety(quilletKey)) {
        const unsigned int quillet = workArea->IsQuilletFileName(fileName->toString());
        if (quillet != 0) properties.setProperty(quilletKey, MasterItem(quillet));
    }
}

// The system-log line first: the check log may delete a record that it cannot keep. The managers
// are taken before anything is written, so a missing one leaves the record with the caller.
void checkRecord(unsigned int manager, const std::string& category, const std::string& message, int priority,
                 Properties* properties) {
    LoggingManager& logging = brume::activeManager<LoggingManager>(manager);
    // One event for both: the line and the record carry the same moment, and the message is
    // copied once.
    LoggingEvent event(LoggingManager::SYSTEM_LOG, message, priority, properties);
    if (manager == MANAGER_LOGGING) {
        // The system log's own manager, already at hand; as through CommonFunction, the line
        // never fails the record.
        try {
            logging.logging(&event);
        } catch (...) {}
    } else {
        CommonFunction::generalLogging(event);
    }
    event.categoryName = category;
    event.priority = priority;
    event.properties = properties;
    logging.logging(&event);
}

unsigned int fieldOf(const MasterData& record, const char* key) { return record.getParam(key).toUInt(); }

// The first node of the kind in the tree of that hierarchy manager, at the objects' main nodes.
TreeNode* findKind(unsigned int hierarchy, unsigned int kind) {
    TreeNode* root = brume::activeManager<HierarchyManager>(hierarchy).getRoot();
    if (root == nullptr) return nullptr;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(root, true, &filter);
    return walk.getNext();
}

IRoroz* ruleXmlFile(IRule* rule, unsigned int hierarchy) {
    std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(rule);
    if (!structure) return nullptr;
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData record = structure->indexOf(i);
        if ((fieldOf(record, StructMasterOperator::DRT_ROLETYPE) & ROLE_CONTROLFILE) == 0) continue;
        TreeNode* node = findKind(hierarchy, fieldOf(record, StructMasterOperator::DRT_DENNOID));
        return node ? node->getReference() : nullptr;
    }
    return nullptr;
}

TreeNode* ruleRootNode(IRule* rule, unsigned int hierarchy) {
    std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(rule);
    if (!structure) return nullptr;
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData record = structure->indexOf(i);
        if ((fieldOf(record, StructMasterOperator::DRT_ROLETYPE) & (ROLE_REGURATIONFOLDER | ROLE_CONTROLFILE)) == 0) {
            continue;
        }
        if (TreeNode* node = findKind(hierarchy, fieldOf(record, StructMasterOperator::DRT_DENNOID))) return node;
    }
    return nullptr;
}

TreeNode* rootFolderInCtrlFile(IRule* rule, unsigned int hierarchy) {
    std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(rule);
    if (!structure) return nullptr;
    const unsigned int count = structure->getCount();
    unsigned int i = 1;
    while (i <= count && (fieldOf(structure->indexOf(i), StructMasterOperator::DRT_ROLETYPE) & ROLE_CONTROLFILE) == 0)
        ++i;
    if (i > count) return nullptr;
    const unsigned int parent = fieldOf(structure->indexOf(i), StructMasterOperator::DRT_PARENTID);
    for (unsigned int j = 1; j <= count; ++j) {
        if (fieldOf(structure->indexOf(j), StructMasterOperator::DRT_DENNOID) == parent)
            return findKind(hierarchy, parent);
    }
    return nullptr;
}

// "name(kind,id)" of the node's object; empty for no node or a node without object.
std::string describe(const TreeNode* node) {
    IRoroz* object = node ? node->getReference() : nullptr;
    if (object == nullptr) return std::string();
    return object->getName() + "(" + std::to_string(object->getType().rorozID) + "," + std::to_string(object->getID()) +
           ")";
}

void traceTree(unsigned int hierarchy) {
    OutputDebugString("=============================TreeNode=============================\n");
    TreeNode* root = brume::activeManager<HierarchyManager>(hierarchy).getRoot();
    if (root == nullptr) return;
    NodeIterator walk(root, true, nullptr);
    while (TreeNode* node = walk.getNext()) {
        const std::string line = "TreeNode [Parent]:" + describe(node->getParentNode()) + ",[Child]:" + describe(node) +
                                 ",[Previous]:" + describe(node->getPreviousSibling()) +
                                 ",[Next]:" + describe(node->getNextSibling()) + "\n";
        OutputDebugString(line.c_str());
        if (walk.isDone()) break;
    }
}

// The records of common master 9 named `name` whose condition is empty.
std::vector<MasterData> valuesNamed(CommonMasterOperator& op, const std::string& name) {
    std::vector<MasterData> found;
    op.getData(found, name, std::string());
    std::vector<MasterData> unconditioned;
    for (const MasterData& record : found) {
        if (record.getParam(CommonMasterOperator::DRT_CONDITION).toString().empty()) unconditioned.push_back(record);
    }
    return unconditioned;
}

IMaster* commonValues() {
    auto& manager = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    return manager.getMaster(MASTER_TYPE{brume::activeProductID(), MASTER_CAD_COMMON});
}

}  // namespace

// ---- log records ---------------------------------------------------------------------------------

void MoldoUtils::IM_Log(const std::string& message, int priority, Properties* properties) {
    toCategory(MANAGER_LOGGING, LoggingManager::IMAGEREAD_LOG, message, priority, properties);
    CommonFunction::generalLogging(message, priority, properties);
}

void MoldoUtils::CH_Log(const std::string& message, int priority, Properties* properties) {
    // A record made here is freed again when it never reaches the log.
    std::unique_ptr<Properties> own(properties == nullptr ? new Properties() : nullptr);
    if (own) properties = own.get();
    addQuilletObjectID(*properties);
    checkRecord(MANAGER_LOGGING, LoggingManager::CHECK_LOG, message, priority, properties);
    own.release();
}

void MoldoUtils::DM_IM_Log(const std::string& message, int priority, Properties* properties) {
    toCategory(MANAGER_DM_LOGGING, DmLoggingManager::IMAGEREAD_LOG, message, priority, properties);
    CommonFunction::generalLogging(message, priority, properties);
}

void MoldoUtils::DM_CH_Log(const std::string& message, int priority, Properties* properties) {
    std::unique_ptr<Properties> own(properties == nullptr ? new Properties() : nullptr);
    if (own) properties = own.get();
    checkRecord(MANAGER_DM_LOGGING, DmLoggingManager::CHECK_LOG, message, priority, properties);
    own.release();
}

void MoldoUtils::generalLog(const std::string& logName, const std::string& message, int priority,
                            Properties* properties) {
    if (logName == LoggingManager::IMAGEREAD_LOG) {
        IM_Log(message, priority, properties);
    } else if (logName == LoggingManager::CHECK_LOG) {
        CH_Log(message, priority, properties);
    } else {
        // The caller handed the record over; no log takes it, so it ends here.
        delete properties;
    }
}

void MoldoUtils::normalLog(const std::string& logName, const std::string& message, Properties* properties) {
    generalLog(logName, message, PRIORITY_INFO, properties);
}

void MoldoUtils::errLog(const std::string& logName, const std::string& message, Properties* properties) {
    generalLog(logName, message, PRIORITY_ERROR, properties);
}

void MoldoUtils::dmgeneralLog(const std::string& logName, const std::string& message, int priority,
                              Properties* properties) {
    if (logName == DmLoggingManager::IMAGEREAD_LOG) {
        DM_IM_Log(message, priority, properties);
    } else if (logName == DmLoggingManager::CHECK_LOG) {
        DM_CH_Log(message, priority, properties);
    } else {
        delete properties;
    }
}

void MoldoUtils::dmnormalLog(const std::string& logName, const std::string& message, Properties* properties) {
    dmgeneralLog(logName, message, PRIORITY_INFO, properties);
}

void MoldoUtils::dmerrLog(const std::string& logName, const std::string& message, Properties* properties) {
    dmgeneralLog(logName, message, PRIORITY_ERROR, properties);
}

void MoldoUtils::traceNode() { traceTree(MANAGER_HIERARCHY); }

void MoldoUtils::DmtraceNode() { traceTree(MANAGER_DM_HIERARCHY); }

// ---- navigation ----------------------------------------------------------------------------------

IRoroz* MoldoUtils::getRuleXmlFile(IRule* rule) { return ruleXmlFile(rule, MANAGER_HIERARCHY); }

IRoroz* MoldoUtils::getDmRuleXmlFile(IRule* rule) { return ruleXmlFile(rule, MANAGER_DM_HIERARCHY); }

TreeNode* MoldoUtils::getRuleRootNode(IRule* rule) { return ruleRootNode(rule, MANAGER_HIERARCHY); }

TreeNode* MoldoUtils::getDmRuleRootNode(IRule* rule) { return ruleRootNode(rule, MANAGER_DM_HIERARCHY); }

TreeNode* MoldoUtils::getRootFolderInCtrlFile(IRule* rule) { return rootFolderInCtrlFile(rule, MANAGER_HIERARCHY); }

TreeNode* MoldoUtils::getDmRootFolderInCtrlFile(IRule* rule) {
    return rootFolderInCtrlFile(rule, MANAGER_DM_HIERARCHY);
}

// ---- common-master values ------------------------------------------------------------------------

std::string MoldoUtils::getDmCommonData(const std::string& name) {
    IMaster* master = commonValues();
    try {
        CommonMasterOperator op(master, false);
        if (!op.initData()) return std::string();
        const std::vector<MasterData> records = valuesNamed(op, name);
        return records.empty() ? std::string() : records.front().getParam(CommonMasterOperator::DRT_DATA).toString();
    } catch (const BrumeException&) {
        return std::string();
    }
}

bool MoldoUtils::setStockFilePath(const std::string& name, const std::string& value) {
    IMaster* master = commonValues();
    try {
        CommonMasterOperator op(master, true);
        if (!op.initData()) return false;
        std::vector<MasterData> records = valuesNamed(op, name);
        if (!records.empty()) return records.front().setParam(CommonMasterOperator::DRT_DATA, MasterItem(value));
        MasterData record = op.appendData();
        record.setParam(CommonMasterOperator::DRT_TARGET, MasterItem(name));
        record.setParam(CommonMasterOperator::DRT_DATA, MasterItem(value));
        return true;
    } catch (const BrumeException&) {
        return false;
    }
}
