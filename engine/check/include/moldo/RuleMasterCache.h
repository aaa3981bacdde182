// What the checkers read of a rule's masters, read once per rule: the check master (103), run
// for every management file and record of a reading, the element definitions of a schema
// master's section (101), read by the standard check of every record, the drawing kinds of
// the CAD definition master (113), asked for every drawing name, and the read-only operators over
// the schema and CAD definition masters that the packs' checkers of every record ask. Each is kept
// under the master object it was read from until the rules factory re-initialises or frees the
// rule's pack; so are the keys of what a reading says only once. Guarded: the reading worker
// fills it while the user interface may clear it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class CADDefMasterOperator;
class DataCheckMasterOperator;
class IMaster;
class IRule;
class MasterData;
class SchemaMasterOperator;

class RuleMasterCache {
public:
    // The read check master of the rule's master 103; null when the rule holds none, or when
    // it is not loaded or its records cannot be read (a failure is not kept: the next call reads
    // again).
    static std::shared_ptr<DataCheckMasterOperator> checkMaster(IRule* rule);
    // The "データ" of every "図面種類" record of the rule's master 113; null when the rule holds
    // none or its records cannot be read. BrumeException without a work-area manager.
    static std::shared_ptr<const std::vector<std::string>> drawingKinds(IRule* rule);
    // The definitions of the schema master's section (every definition for section 0), in record
    // order; null when the master is null or its records cannot be read.
    static std::shared_ptr<const std::vector<MasterData>> schemaSection(IMaster* schema, unsigned int section);
    // A read-only operator over the rule's schema master (101) or CAD definition master (113)
    // with its records read, shared by the callers; null as checkMaster answers (the CAD
    // definitions' operator also without a work-area manager).
    static std::shared_ptr<SchemaMasterOperator> schemaOperator(IRule* rule);
    static std::shared_ptr<CADDefMasterOperator> cadDefinitions(IRule* rule);
    // The item name the rule's schema master gives the element id in the section, as
    // SchemaMasterOperator::getElementName answers it; empty without one.
    static std::string elementName(IRule* rule, unsigned int section, unsigned int element);
    // The drawing kinds the rule's CAD definition master lists for the work type, as
    // CADDefMasterOperator::getDrawingKind lists them; null as cadDefinitions answers.
    static std::shared_ptr<const std::vector<std::string>> drawingKindsOf(IRule* rule, const std::string& workType);
    // What a pack makes once from a master file for every object of a reading (a master file's
    // reader, say), kept for the rule under the key (the file's path) and the type; made by `make`
    // on first use, and made again on the next call when it gave null.
    template <class T, class Make>
    static std::shared_ptr<T> held(IRule* rule, const std::string& key, Make make) {
        return std::static_pointer_cast<T>(heldAny(rule, key + '\n' + typeid(T).name(),
                                                   [&make]() -> std::shared_ptr<void> { return make(); }));
    }
    // True the first time the key is asked for the rule (null for none) since the cache was last
    // cleared: what a reading says once, however many records meet it.
    static bool firstTime(IRule* rule, const std::string& key);
    // Forgets the rule's entries, those of its schema master among them.
    static void forget(IRule* rule);
    static void clear();

private:
    static std::shared_ptr<void> heldAny(IRule* rule, const std::string& key,
                                         const std::function<std::shared_ptr<void>()>& make);
};
