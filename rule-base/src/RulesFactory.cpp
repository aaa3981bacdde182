/*
 * Loads rule packs from the application's RULES folder and keeps two registers of them, a normal
 * one and a Dm one, whose entries are found by active product and key. Loading looks in the
 * register first, then loadPack() checks the name, loads the library, obtains its rule through the
 * exported getRules and starts it. Each entry owns one library reference, given back by removal or
 * by freeing the whole register. Roles are created from packs already registered; asking for one
 * never loads a pack.
 */
#include <axiomet/RulePack.h>
#include <axiomet/RulesFactory.h>
#include <brume/CoreMain.h>
#include <brume/IRule.h>
#include <brume/StringUtil.h>
#include <win32/module.h>
#include <win32/ownedmodule.h>
#include <win32/path.h>

namespace {

// Without a core the product reads as 0, and entries are then stored and looked up under 0.
unsigned int activeProductID() {
    CoreMain* core = CoreMain::getInstance();
    return core ? core->getActiveProductID() : 0;
}

RulesFactory::SPEC_LIST::iterator findEntry(RulesFactory::SPEC_LIST& list, const std::string& key) {
    const unsigned int productID = activeProductID();
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Both must match, so one key can be registered once per product without the entries
        // hiding each other.
        if (it->productID == productID && it->specKeyType == key) return it;
    }
    return list.end();
}

// The key without its rule id: the guideline key and the control name of the guideline it serves.
std::string guidelineOf(const std::string& key) {
    // Cut at the last underscore, since the parts before it may hold underscores too:
    // "H20_05_INDEX_D.XML_1" gives "H20_05_INDEX_D.XML".
    const std::string::size_type last = key.rfind('_');
    return last == std::string::npos ? key : key.substr(0, last);
}

HINSTANCE findHandle(RulesFactory::SPEC_LIST& list, const std::string& key) {
    const auto it = findEntry(list, key);
    return it == list.end() ? nullptr : it->hLibrary;
}

}  // namespace

RulesFactory::RulesFactory(MANAGER_TYPE type) : SerializableManager(type) {}

RulesFactory::RulesFactory(const RulesFactory& other) = default;

RulesFactory& RulesFactory::operator=(const RulesFactory& other) = default;

// Packs stay loaded when the factory goes; freeing them takes an explicit reInitialize() and
// reInitializeDm().
RulesFactory::~RulesFactory() = default;

void RulesFactory::reInitialize() { freeRuleLibrary(); }

void RulesFactory::reInitializeDm() { freeRuleLibraryDm(); }

IRuleOperator* RulesFactory::createRuleOperator(const std::string& key, unsigned int role) {
    try {
        IRule* rule = getIRule(key);
        return rule ? rule->getOperator(role) : nullptr;
    } catch (...) {
        // A pack that throws looks to the caller like a pack without that role.
        return nullptr;
    }
}

IRuleOperator* RulesFactory::createDmRuleOperator(const std::string& key, unsigned int role) {
    try {
        IRule* rule = getIRuleDm(key);
        // The Dm register has precedence; a key found only in the normal register serves as the
        // fallback.
        if (!rule) rule = getIRule(key);
        return rule ? rule->getOperator(role) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

IRule* RulesFactory::getIRule(HINSTANCE library) {
    if (!library) return nullptr;
    try {
        // The detour through void* allows the cast between unrelated function pointer types.
        const auto getRules = reinterpret_cast<GETRULES>(reinterpret_cast<void*>(GetProcAddress(library, "getRules")));
        return getRules ? getRules() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

IRule* RulesFactory::getIRule(const std::string& key) { return getIRule(getSpecLibraryHandle(key)); }

IRule* RulesFactory::getIRuleDm(const std::string& key) { return getIRule(getSpecLibraryHandleDm(key)); }

HINSTANCE RulesFactory::getSpecLibraryHandle(const std::string& key) { return findHandle(m_specList, key); }

HINSTANCE RulesFactory::getSpecLibraryHandleDm(const std::string& key) { return findHandle(m_specListDm, key); }

IRule* RulesFactory::loadRuleLibrary(const std::string& key, const std::string& fileName) {
    // For a known key the file name is not looked at and the rule is not started again.
    if (HINSTANCE loaded = findHandle(m_specList, key)) return getIRule(loaded);
    SpecDefType entry{};
    IRule* rule = loadPack(key, fileName, m_specList, entry);
    if (rule) appendSpecLibrary(entry);
    return rule;
}

IRule* RulesFactory::loadRuleLibraryDm(const std::string& key, const std::string& fileName) {
    if (HINSTANCE loaded = findHandle(m_specListDm, key)) return getIRule(loaded);
    // A pack already in the normal register is shared, and no Dm entry is made for it.
    if (HINSTANCE loaded = findHandle(m_specList, key)) return getIRule(loaded);
    SpecDefType entry{};
    IRule* rule = loadPack(key, fileName, m_specListDm, entry);
    if (rule) appendSpecLibraryDm(entry);
    return rule;
}

// Loads the pack, hands its rule the product and the key and starts it. On success `entry` is the
// register entry to append; on any failure the library has been released again.
IRule* RulesFactory::loadPack(const std::string& key, const std::string& fileName, const SPEC_LIST& serving,
                              SpecDefType& entry) {
    // a pack name comes from a master: it may name a library in RULES and nothing else
    if (!rz::isPlainLibraryName(fileName)) return nullptr;
    const std::string application = CoreMain::getApplicationPath();
    // Without the application folder the path would point at the file-system root.
    if (application.empty()) return nullptr;
    const std::string path = formatString("%s/%s/%s", application.c_str(), "RULES", fileName.c_str());
    // Every early return below gives this library reference back through its owner.
    rz::OwnedModule library(path);
    if (!library) return nullptr;

    const unsigned int productID = activeProductID();
    for (const SpecDefType& other : serving) {
        // Loading a library twice yields the same handle, so equal handles mean one shared rule
        // object. Within a product it may serve only keys of one guideline, because
        // setSpecKeyType() below would otherwise overwrite the key the first guideline relies on.
        if (other.productID == productID && other.hLibrary == library.get() &&
            guidelineOf(other.specKeyType) != guidelineOf(key)) {
            return nullptr;
        }
    }
    IRule* rule = getIRule(library.get());
    bool started = false;
    if (rule) {
        // The pack's code must not be unloaded while its exception is in flight: a failing
        // start is caught here and ends like a load() that answers false.
        try {
            // Product and key are set before load(), so the pack can already read them while it
            // starts.
            rule->setProductID(productID);
            rule->setSpecKeyType(key);
            started = rule->load();
        } catch (...) {
            started = false;
        }
    }
    if (!started) return nullptr;
    // From here the entry holds the reference, and removeFrom() or freeAll() must give it back.
    entry = SpecDefType{productID, key, library.release()};
    return rule;
}

std::string RulesFactory::makeSpecKeyType(const std::string& specKey, const std::string& controlName,
                                          const std::string& ruleID) const {
    // For example "SPEC", "CONTROL" and "R1" give "SPEC_CONTROL_R1".
    return formatString("%s_%s_%s", specKey.c_str(), controlName.c_str(), ruleID.c_str());
}

bool RulesFactory::removeSpecLibrary(const std::string& key) { return removeFrom(m_specList, key); }

bool RulesFactory::removeSpecLibraryDm(const std::string& key) { return removeFrom(m_specListDm, key); }

bool RulesFactory::removeFrom(SPEC_LIST& list, const std::string& key) {
    const auto it = findEntry(list, key);
    if (it == list.end()) return false;
    // This comes before the library is adopted: if unload() throws, the entry remains and the
    // library stays loaded.
    if (IRule* rule = getIRule(it->hLibrary)) rule->unload();
    // freed once the entry is gone
    const rz::OwnedModule library = rz::OwnedModule::adopt(it->hLibrary);
    // Erasing invalidates the iterator, so the handle has to be taken from it first.
    list.erase(it);
    return true;
}

RulesFactory::SPEC_LIST::const_iterator RulesFactory::begin() const { return m_specList.begin(); }

RulesFactory::SPEC_LIST::const_iterator RulesFactory::end() const { return m_specList.end(); }

RulesFactory::SPEC_LIST::const_iterator RulesFactory::beginDm() const { return m_specListDm.begin(); }

RulesFactory::SPEC_LIST::const_iterator RulesFactory::endDm() const { return m_specListDm.end(); }

void RulesFactory::freeRuleLibrary() { freeAll(m_specList); }

void RulesFactory::freeRuleLibraryDm() { freeAll(m_specListDm); }

void RulesFactory::freeAll(SPEC_LIST& list) {
    // Entries of every product are freed, not just those of the active one.
    for (const SpecDefType& entry : list) {
        // a pack that fails to stop is freed all the same
        const rz::OwnedModule library = rz::OwnedModule::adopt(entry.hLibrary);
        try {
            if (IRule* rule = getIRule(library.get())) rule->unload();
        } catch (...) {
        }
    }
    // The handles in the list have been given back by now, so none may be used again.
    list.clear();
}

void RulesFactory::appendSpecLibrary(const SpecDefType& entry) { m_specList.push_back(entry); }

void RulesFactory::appendSpecLibraryDm(const SpecDefType& entry) { m_specListDm.push_back(entry); }
