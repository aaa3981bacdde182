// Manager 21, the engine's rules factory: loads the pack of a guideline, version and management
// file through the rule base and completes its rule (identifying texts and masters from the guideline
// master), finds the loaded rule that knows an object kind, and keeps the list of loaded rules in
// the work area's rules file RULES.DXML. Messages: "要領ライブラリのロードに失敗しました。[SpecKey]%s
// [ControlName]%s [RuleID]%s", "%sが見つかりません。" (a warning), "マスタファイルに不備があります。%s",
// "%sのシリアライズに失敗しました。", "%sのデシリアライズに失敗しました。".
// The two look-up caches, and the walks that fill them, are guarded: the reading worker and the
// user interface both use them.
#pragma once

#include <axiomet/RulesFactory.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class IMaster;
class Xcs270XmlNode;
struct SPEC_INFO;

class RulesFactoryImpl : public RulesFactory {
public:
    explicit RulesFactoryImpl(MANAGER_TYPE type);
    // Empties the caches; no pack is unloaded here.
    ~RulesFactoryImpl() override;
    RulesFactoryImpl(const RulesFactoryImpl&) = delete;
    RulesFactoryImpl& operator=(const RulesFactoryImpl&) = delete;

    // Empties the caches, then unloads every delivered-data pack.
    void reInitialize() override;
    // Writes the delivered-data rules to RULES.DXML in the work area's WORK folder.
    bool serialize() override;
    // Loads every rule that RULES.DXML lists again; stops at the first that fails (the rules
    // loaded before it stay).
    bool deserialize() override;
    // The first loaded delivered-data rule whose structure master knows the kind; null when none.
    IRule* getIRuleByRorozID(unsigned int rorozID) override;
    // The same over the ordering-documents packs first.
    IRule* getDmIRuleByRorozID(unsigned int rorozID) override;
    // The rule chosen by the schema section of the kind: the first pack met for a section keeps it.
    IRule* getIRuleByRorozIDTypeSchema(unsigned int rorozID) override;
    // Unloads the pack and drops it from the caches.
    bool removeSpecLibrary(const std::string& key) override;

protected:
    virtual IRule* loadRule(Xcs270XmlNode& node);

public:
    // Loads and completes the rule of the definition under the guideline class; null when the class
    // is unknown (silently) or the rule cannot be loaded or completed (logged).
    virtual IRule* loadRule(const std::string& specClass, SPEC_INFO* info);
    virtual IRule* loadRuleDm(const std::string& specClass, SPEC_INFO* info);
    virtual void cashClear();

protected:
    // Loads the masters that the guideline master lists for the rule and that it does not hold yet.
    virtual bool initMaster(IRule* rule);
    virtual bool initRule(IRule* rule, Xcs270XmlNode& node);
    virtual IMaster* createMaster(unsigned int number, const std::string& specKeyType);
    // The text of an element.
    std::string getXmlData(Xcs270XmlNode& node);

private:
    IRule* loadGuideline(const std::string& specClass, SPEC_INFO* info, bool orderingDocuments);
    IRule* completeRule(IRule* loaded, const std::string& specClass, const SPEC_INFO& info);
    void logLoadFailure(const std::string& specKey, const std::string& controlName, const std::string& ruleID);
    // The first pack of the list whose structure master knows the kind.
    IRule* findByStructure(SPEC_LIST::const_iterator first, SPEC_LIST::const_iterator last, unsigned int rorozID);

    typedef std::map<unsigned int, IRule*> RULE_CACHE;
    // The rule cached under the key; null, with the generation a walk must store under, when none.
    IRule* cachedRule(const RULE_CACHE& cache, unsigned int key, uint64_t& generation);
    // Stores the rule unless the caches were cleared since `generation`; answers the cached rule
    // (the first stored keeps the key).
    IRule* storeRule(RULE_CACHE& cache, unsigned int key, IRule* rule, uint64_t generation);

    RULE_CACHE m_rorozIDCache;
    RULE_CACHE m_sectionCache;  // getIRuleByRorozIDTypeSchema, by kind
    // Counts the clearings, so that a walk that ran across one stores nothing stale.
    uint64_t m_cacheGeneration = 0;
    std::mutex m_cacheLock;
    // One walk over the packs' masters at a time: reading a master builds its shared record list.
    std::mutex m_walkLock;
};
