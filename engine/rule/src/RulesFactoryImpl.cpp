#include <moldo/CheckMessage.h>
#include <moldo/RuleImpl.h>
#include <moldo/RuleMasterCache.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/MasterInfoData.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/SpecOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaFileIo.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlException.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/XmlDOMDocument.h>

#include <win32/path.h>

#include <memory>
#include <vector>

namespace {

const char* const kRulesFile = "RULES.DXML";
const char* const kLoadFailed = "要領ライブラリのロードに失敗しました。[SpecKey]%s [ControlName]%s [RuleID]%s";
const char* const kMasterMissing = "%sが見つかりません。";
const char* const kMasterBroken = "マスタファイルに不備があります。%s";

// The path of the rules file; empty when there is no work area or its "WorkPath" is not absolute,
// so the file is never read or written relative to the current folder.
std::string rulesFilePath() {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (!workArea.isProperties()) return std::string();
    return garnox::workFilePath(workArea.getProperties(), kRulesFile);
}

}  // namespace

RulesFactoryImpl::RulesFactoryImpl(MANAGER_TYPE type) : RulesFactory(type) {}

RulesFactoryImpl::~RulesFactoryImpl() { cashClear(); }

void RulesFactoryImpl::reInitialize() {
    cashClear();
    // A reading run ends here: the checkers' messages are read afresh by the next one.
    CheckMessage::clearCache();
    RuleMasterCache::clear();
    RulesFactory::reInitialize();
}

void RulesFactoryImpl::cashClear() {
    std::lock_guard<std::mutex> guard(m_cacheLock);
    m_rorozIDCache.clear();
    m_sectionCache.clear();
    ++m_cacheGeneration;
}

bool RulesFactoryImpl::removeSpecLibrary(const std::string& key) {
    IRule* rule = getIRule(key);
    // What was read of the rule's masters goes while the rule can still be asked for them.
    if (rule != nullptr) RuleMasterCache::forget(rule);
    if (!RulesFactory::removeSpecLibrary(key)) return false;
    // The caches must not keep a rule whose pack has been freed.
    std::lock_guard<std::mutex> guard(m_cacheLock);
    for (auto* cache : {&m_rorozIDCache, &m_sectionCache}) {
        for (auto it = cache->begin(); it != cache->end();) {
            it = it->second == rule ? cache->erase(it) : std::next(it);
        }
    }
    ++m_cacheGeneration;
    return true;
}

// ---- loading -----------------------------------------------------------------------------------

IRule* RulesFactoryImpl::loadRule(const std::string& specClass, SPEC_INFO* info) {
    return loadGuideline(specClass, info, false);
}

IRule* RulesFactoryImpl::loadRuleDm(const std::string& specClass, SPEC_INFO* info) {
    return loadGuideline(specClass, info, true);
}

// The pack that the guideline master names first for the definition, from the register of delivered
// data or of ordering documents, completed.
IRule* RulesFactoryImpl::loadGuideline(const std::string& specClass, SPEC_INFO* info, bool orderingDocuments) {
    if (info == nullptr) return nullptr;
    SpecOperator spec;
    if (!spec.setClassPath(specClass.c_str())) return nullptr;
    const std::string date = spec.getAnnouncementDate(info->controlName, info->specKey);
    std::vector<std::string> files;
    if (!spec.getRuleFiles(info->controlName.c_str(), date.c_str(), info->ruleID.c_str(), files) || files.empty()) {
        logLoadFailure(info->specKey, info->controlName, info->ruleID);
        return nullptr;
    }
    const std::string key = makeSpecKeyType(info->specKey, info->controlName, info->ruleID);
    IRule* loaded = orderingDocuments ? loadRuleLibraryDm(key, files.front()) : loadRuleLibrary(key, files.front());
    return completeRule(loaded, specClass, *info);
}

// Gives the loaded rule its texts and masters. A pack whose rule is no RuleImpl stays loaded but is
// never handed out.
IRule* RulesFactoryImpl::completeRule(IRule* loaded, const std::string& specClass, const SPEC_INFO& info) {
    auto* rule = dynamic_cast<RuleImpl*>(loaded);
    if (rule == nullptr) {
        logLoadFailure(info.specKey, info.controlName, info.ruleID);
        return nullptr;
    }
    // A rule that is loaded already keeps its texts; rewriting equal texts would race with their
    // readers on other threads.
    if (rule->getSpecClass() != specClass) rule->setSpecClass(specClass);
    if (rule->getSpecKey() != info.specKey) rule->setSpecKey(info.specKey);
    if (rule->getControlName() != info.controlName) rule->setControlName(info.controlName);
    if (rule->getRuleID() != info.ruleID) rule->setRuleID(info.ruleID);
    if (!initMaster(rule)) {
        logLoadFailure(info.specKey, info.controlName, info.ruleID);
        return nullptr;
    }
    return rule;
}

bool RulesFactoryImpl::initMaster(IRule* rule) {
    auto* impl = dynamic_cast<RuleImpl*>(rule);
    if (impl == nullptr) return false;
    SpecOperator spec;
    spec.setClassPath(impl->getSpecClass().c_str());
    std::vector<MasterInfoData> files;
    if (!spec.getMasterFilesByKey(impl->getControlName().c_str(), impl->getSpecKey().c_str(), impl->getRuleID().c_str(),
                                  files)) {
        return false;
    }
    const std::string folder = CoreMain::getMasterPath(brume::activeProductID());
    for (const MasterInfoData& file : files) {
        const std::string path = rz::join(folder, file.m_file);
        // A pack's rule outlives its pack's release while the library stays mapped: a master it
        // holds from another guideline or master folder is replaced, not served for this one.
        if (IMaster* held = impl->getMaster(file.m_id); held != nullptr && held->getPath() == path) continue;
        std::unique_ptr<IMaster> master(createMaster(file.m_id, impl->getSpecKeyType()));
        if (!master) return false;
        if (!FileInfoGetter::isExist(path)) {
            CommonFunction::generalLogging(formatString(kMasterMissing, path.c_str()), PRIORITY_WARNING, nullptr);
            continue;
        }
        if (!master->load(path, true)) {
            CommonFunction::errorLogging(formatString(kMasterBroken, path.c_str()));
            return false;
        }
        impl->setMaster(file.m_id, master.release());
    }
    return true;
}

IMaster* RulesFactoryImpl::createMaster(unsigned int number, const std::string& specKeyType) {
    const MASTER_TYPE type{brume::activeProductID(), number};
    if (number == MASTER_SCHEMA) return new SchemaMaster(type, specKeyType);
    return new IMaster(type);
}

void RulesFactoryImpl::logLoadFailure(const std::string& specKey, const std::string& controlName,
                                      const std::string& ruleID) {
    CommonFunction::errorLogging(formatString(kLoadFailed, specKey.c_str(), controlName.c_str(), ruleID.c_str()));
}

// ---- look-ups by kind ----------------------------------------------------------------------------

IRule* RulesFactoryImpl::findByStructure(SPEC_LIST::const_iterator first, SPEC_LIST::const_iterator last,
                                         unsigned int rorozID) {
    std::lock_guard<std::mutex> walk(m_walkLock);
    for (auto it = first; it != last; ++it) {
        IRule* rule = getIRule(it->hLibrary);
        std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(rule);
        if (structure && !structure->getRorozType(rorozID).isNull()) return rule;
    }
    return nullptr;
}

IRule* RulesFactoryImpl::cachedRule(const RULE_CACHE& cache, unsigned int key, uint64_t& generation) {
    std::lock_guard<std::mutex> guard(m_cacheLock);
    const auto cached = cache.find(key);
    if (cached != cache.end()) return cached->second;
    generation = m_cacheGeneration;
    return nullptr;
}

IRule* RulesFactoryImpl::storeRule(RULE_CACHE& cache, unsigned int key, IRule* rule, uint64_t generation) {
    std::lock_guard<std::mutex> guard(m_cacheLock);
    if (generation != m_cacheGeneration) return rule;
    return cache.emplace(key, rule).first->second;
}

IRule* RulesFactoryImpl::getIRuleByRorozID(unsigned int rorozID) {
    uint64_t generation = 0;
    if (IRule* cached = cachedRule(m_rorozIDCache, rorozID, generation)) return cached;
    IRule* rule = findByStructure(begin(), end(), rorozID);
    return rule ? storeRule(m_rorozIDCache, rorozID, rule, generation) : nullptr;
}

// Two ordering packs may both list a kind (the drawing files, which the construction index's
// reading registers from the work area and the drawings' pack reads its records for): the pack
// whose schema holds the kind's section gives its masters, else the first that lists it.
IRule* RulesFactoryImpl::getDmIRuleByRorozID(unsigned int rorozID) {
    IRule* listing = nullptr;
    {
        std::lock_guard<std::mutex> walk(m_walkLock);
        for (auto it = beginDm(); it != endDm(); ++it) {
            IRule* rule = getIRule(it->hLibrary);
            std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(rule);
            if (!structure || structure->getRorozType(rorozID).isNull()) continue;
            if (listing == nullptr) listing = rule;
            unsigned int section = 0;
            try {
                section = structure->getSchemaSectionID(rorozID);
            } catch (const BrumeException&) {
                continue;
            }
            if (section == 0) return rule;
            std::unique_ptr<SchemaMasterOperator> schema =
                moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(rule, MASTER_SCHEMA));
            std::vector<MasterData> records;
            if (schema && schema->getSection(section, records) > 0) return rule;
        }
    }
    return listing != nullptr ? listing : getIRuleByRorozID(rorozID);
}

// The pack whose structure lists the kind with its schema section, first in load order; kept
// under the kind. Section numbers are a pack's own: the report and photograph packs both have a
// section 2, and a cache under the section would hand one kind the other pack's masters.
IRule* RulesFactoryImpl::getIRuleByRorozIDTypeSchema(unsigned int rorozID) {
    uint64_t generation = 0;
    if (IRule* cached = cachedRule(m_sectionCache, rorozID, generation)) return cached;
    std::lock_guard<std::mutex> walk(m_walkLock);
    for (auto it = begin(); it != end(); ++it) {
        IRule* rule = getIRule(it->hLibrary);
        std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(rule);
        if (!structure) continue;
        const unsigned int count = structure->getCount();
        for (unsigned int i = 1; i <= count; ++i) {
            const MasterData record = structure->indexOf(i);
            if (record.getParam(StructMasterOperator::DRT_DENNOID).toUInt() != rorozID) continue;
            return storeRule(m_sectionCache, rorozID, rule, generation);
        }
    }
    return nullptr;
}

// ---- the rules file ------------------------------------------------------------------------------

bool RulesFactoryImpl::serialize() {
    std::unique_ptr<XmlDOMDocument> document = garnox::newWorkDocument("Rules");
    if (!document) return false;
    try {
        Xcs270XmlDocument& dom = document->getDocument();
        Xcs270XmlNode root = dom.getDocumentElement();
        for (auto it = begin(); it != end(); ++it) {
            // Only rules the factory completed can be loaded again from the file.
            auto* rule = dynamic_cast<RuleImpl*>(getIRule(it->hLibrary));
            if (rule == nullptr) continue;
            Xcs270XmlNode element = dom.createElement("Rule");
            element.setAttribute("SpecKeyType", rule->getSpecKeyType());
            root.appendChild(element);
            if (!rule->serialize(&element)) return false;
        }
    } catch (const Xcs270XmlException&) {
        return false;
    }
    return garnox::saveWorkDocument(*document, rulesFilePath());
}

bool RulesFactoryImpl::deserialize() {
    std::unique_ptr<XmlDOMDocument> document = garnox::loadWorkDocument(rulesFilePath());
    if (!document) return false;
    const Xcs270XmlNode root = document->getDocument().getDocumentElement();
    // Element children only: an indented file has whitespace text between the rules.
    for (Xcs270XmlNode child = garnox::firstChildElement(root); !child.isNull();
         child = garnox::nextSiblingElement(child)) {
        IRule* rule = loadRule(child);
        auto* abstractRule = dynamic_cast<AbstractIRule*>(rule);
        if (abstractRule == nullptr) return false;
        if (!initRule(rule, child)) {
            logLoadFailure(abstractRule->getSpecKey(), abstractRule->getControlName(), abstractRule->getRuleID());
            return false;
        }
    }
    return true;
}

IRule* RulesFactoryImpl::loadRule(Xcs270XmlNode& node) {
    SPEC_INFO info;
    std::string specClass;
    for (Xcs270XmlNode child = garnox::firstChildElement(node); !child.isNull();
         child = garnox::nextSiblingElement(child)) {
        const std::string name = child.getValue();
        if (name == "SpecClass") {
            specClass = getXmlData(child);
        } else if (name == "SpecKey") {
            info.specKey = getXmlData(child);
        } else if (name == "ControlName") {
            info.controlName = getXmlData(child);
        } else if (name == "RuleID") {
            info.ruleID = getXmlData(child);
        }
    }
    return loadRule(specClass, &info);
}

bool RulesFactoryImpl::initRule(IRule* rule, Xcs270XmlNode& node) {
    auto* abstractRule = dynamic_cast<AbstractIRule*>(rule);
    return abstractRule != nullptr && abstractRule->deserialize(&node);
}

std::string RulesFactoryImpl::getXmlData(Xcs270XmlNode& node) { return garnox::elementText(node); }
