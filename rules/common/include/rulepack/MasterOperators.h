// A checker's read-only operators over two masters of its rule: the schema master (101), which
// names the elements of a record by (section, element id), and the CAD definition master (113).
// Each, and what is looked up in it, is taken on first use from what a reading shares (the
// engine's rule master cache) and kept for the checker's life; a master the rule does not hold, or whose records
// cannot be read, gives null on every call of this checker (it is asked once).
#pragma once

#include <memory>
#include <string>
#include <vector>

class CADDefMasterOperator;
class IRule;
class SchemaMasterOperator;

namespace rz::pack {

class MasterOperators {
public:
    explicit MasterOperators(IRule* rule);
    ~MasterOperators();
    MasterOperators(const MasterOperators&) = delete;
    MasterOperators& operator=(const MasterOperators&) = delete;

    SchemaMasterOperator* schema() const;
    // Also null when the product has no work area, which the operator needs.
    CADDefMasterOperator* cadDefinitions() const;
    // The item name the schema gives the element id in the section; empty without one.
    std::string elementName(unsigned int section, unsigned int element) const;
    // The drawing kinds the CAD definition master lists for the work type (getDrawingKind); none
    // without the master.
    std::shared_ptr<const std::vector<std::string>> drawingKinds(const std::string& workType) const;

private:
    IRule* m_rule;
    mutable bool m_schemaTaken = false;
    mutable bool m_cadTaken = false;
    mutable std::shared_ptr<SchemaMasterOperator> m_schema;
    mutable std::shared_ptr<CADDefMasterOperator> m_cad;
};

}  // namespace rz::pack
