// What the index packs' tests add to the rule packs' fixture: the index rules of the shipped spec
// definitions, guideline classes of a test's own, and index-file objects made from text or from a
// media table.
#pragma once

#include "RulePackFixture.h"

#include <string>
#include <vector>

namespace ostra_test {

using rulepack_test::Finding;
using rulepack_test::kDesignClass;
using rulepack_test::makeParam;
using rulepack_test::messageOf;
using rulepack_test::Row;
const unsigned int kIndexKind = 1001;
// The guideline classes that tests add for the farm ministry's machinery works and the client edition.
const char* const kFarmClass = "農林水産省/機械設備工事/設計";
const char* const kClientClass = "発注者/土木/設計";

// The client edition's pair master: the file of `condition` listed under `target`.
void writePairMaster(const std::string& masterFolder, const std::string& target, const std::string& condition);

// The index files' part of the fixtures; `Base` is the plain fixture or the reading job's.
template <class Base>
class IndexPackBase : public Base {
protected:
    // The rule of the shipped spec definitions for the edition key ("H13_08", "H16_06", "H20_05"),
    // or of a guideline class and key that a test added.
    RuleImpl* loadIndexRule(const std::string& key, const std::string& specClass = kDesignClass,
                            const std::string& control = "INDEX_D.XML") {
        return this->loadRule(key, control, "1", specClass);
    }
    // A guideline class of its own with one spec naming the pack and the masters of an edition's folder.
    void addSpecClass(const std::string& classA, const std::string& classB, const std::string& classC,
                      const std::string& key, const std::string& control, const std::string& pack,
                      const std::string& edition);
    // The farm ministry's machinery works under OstraD (key "H26_03", control "業務管理").
    void addFarmSpecClass() { addSpecClass("農林水産省", "機械設備工事", "設計", "H26_03", "業務管理", "OstraD.dll", "H20_05"); }
};

class IndexPackFixture : public IndexPackBase<rulepack_test::RulePackFixture> {
protected:
    // The index file as one object of kind 1001 whose record is the document element of `xml`.
    IRoroz* indexObject(const std::string& xml);
    // The index file of a medium written from the table at `table` (UTF-8 text), read for the rule
    // (the design rule of the table's edition when none is given) as one object of kind 1001 under
    // a root. Fills the table's findings; a finding without number has its message as argument.
    IRoroz* indexFromTable(const std::string& table, std::vector<Finding>& expected, RuleImpl* rule = nullptr);
    // Runs the rule's check driver (role 2) on the object with the check ids on (others of 0, 4, 5 off).
    bool runChecks(IRule* rule, IRoroz* object, const std::vector<unsigned int>& ids = {0, 4, 5}) {
        return RulePackFixture::runChecks(rule, object, ids, {0, 4, 5});
    }
};

typedef IndexPackBase<rulepack_test::RulePackJob> IndexPackJob;

extern template class IndexPackBase<rulepack_test::RulePackFixture>;
extern template class IndexPackBase<rulepack_test::RulePackJob>;

}  // namespace ostra_test
