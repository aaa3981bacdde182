// The rule-pack loader: loads a pack from the RULES folder under a key, finds it again by that key
// for the active product, hands out its role objects and unloads it. Two registers are kept, one
// for delivered data and one for ordering documents (Dm). The engine derives the concrete factory
// (manager 21), which adds the lookups by kind number and the serialisation.
// The loader writes no message: a null result is its whole report.
#pragma once

#include <axiomet/SpecDefType.h>
#include <brume/SerializableManager.h>
#include <win32/types.h>

#include <list>
#include <string>

class IRule;
class IRuleOperator;

class RulesFactory : public SerializableManager {
public:
    typedef std::list<SpecDefType> SPEC_LIST;

    explicit RulesFactory(MANAGER_TYPE type);
    RulesFactory(const RulesFactory& other);
    RulesFactory& operator=(const RulesFactory& other);
    // Discards both registers; the packs stay loaded (reInitialize frees them).
    ~RulesFactory() override;

    // Unloads and frees every pack of the delivered-data register.
    void reInitialize() override;
    // Unloads and frees every pack of the Dm register.
    virtual void reInitializeDm();
    // A new role object of the pack loaded under `key` (the caller deletes it); null when no pack
    // is loaded under the key for the active product or the pack throws. Never loads a pack.
    virtual IRuleOperator* createRuleOperator(const std::string& key, unsigned int role);
    // The same from the Dm register, falling back to the delivered-data register.
    virtual IRuleOperator* createDmRuleOperator(const std::string& key, unsigned int role);

protected:
    // The rule object that the pack's getRules answers; null for a null handle, a library
    // without getRules or a getRules that throws.
    virtual IRule* getIRule(HINSTANCE library);

public:
    virtual IRule* getIRule(const std::string& key);
    virtual IRule* getIRuleDm(const std::string& key);
    virtual IRule* getIRuleByRorozID(unsigned int rorozID) = 0;
    virtual IRule* getDmIRuleByRorozID(unsigned int rorozID) = 0;
    virtual IRule* getIRuleByRorozIDTypeSchema(unsigned int rorozID) = 0;
    // The handle registered under `key` for the active product; null when there is none.
    virtual HINSTANCE getSpecLibraryHandle(const std::string& key);
    virtual HINSTANCE getSpecLibraryHandleDm(const std::string& key);
    // The rule of the pack registered under `key` for the active product, or else the pack file
    // `fileName` (a plain file name in RULES) loaded, given the product and the key, loaded with
    // its load() and registered. Null when the name is empty or not a plain file name, the file
    // is missing, the library has no rule, it serves another guideline of the product already or
    // its load() fails; nothing then stays loaded.
    virtual IRule* loadRuleLibrary(const std::string& key, const std::string& fileName);
    // The same for the Dm register; a key already registered for delivered data answers that
    // pack's rule and leaves the Dm register unchanged.
    virtual IRule* loadRuleLibraryDm(const std::string& key, const std::string& fileName);
    // The register key: "<guideline key>_<control name>_<rule id>".
    virtual std::string makeSpecKeyType(const std::string& specKey, const std::string& controlName,
                                        const std::string& ruleID) const;
    // Unloads and frees the pack under `key`; false when none is registered. An exception of the
    // pack's unload() reaches the caller and leaves the pack registered.
    virtual bool removeSpecLibrary(const std::string& key);
    virtual bool removeSpecLibraryDm(const std::string& key);

    SPEC_LIST::const_iterator begin() const;
    SPEC_LIST::const_iterator end() const;
    SPEC_LIST::const_iterator beginDm() const;
    SPEC_LIST::const_iterator endDm() const;

protected:
    virtual void freeRuleLibrary();
    virtual void freeRuleLibraryDm();
    virtual void appendSpecLibrary(const SpecDefType& entry);
    virtual void appendSpecLibraryDm(const SpecDefType& entry);

private:
    // `serving` is the register the entry is meant for: a library that already serves another
    // guideline of the product there (another guideline key or control name; rule ids of one guideline
    // may share it) is refused, since its one rule object would be taken from that guideline.
    IRule* loadPack(const std::string& key, const std::string& fileName, const SPEC_LIST& serving,
                    SpecDefType& entry);
    bool removeFrom(SPEC_LIST& list, const std::string& key);
    void freeAll(SPEC_LIST& list);

    SPEC_LIST m_specList;
    SPEC_LIST m_specListDm;
};
