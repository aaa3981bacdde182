#include <rulepack/MasterOperators.h>

#include <moldo/RuleMasterCache.h>

#include <garnox/CADDefMasterOperator.h>
#include <garnox/SchemaMasterOperator.h>

namespace rz::pack {

MasterOperators::MasterOperators(IRule* rule) : m_rule(rule) {}

MasterOperators::~MasterOperators() = default;

SchemaMasterOperator* MasterOperators::schema() const {
    if (!m_schemaTaken) {
        m_schemaTaken = true;
        m_schema = RuleMasterCache::schemaOperator(m_rule);
    }
    return m_schema.get();
}

CADDefMasterOperator* MasterOperators::cadDefinitions() const {
    if (!m_cadTaken) {
        m_cadTaken = true;
        m_cad = RuleMasterCache::cadDefinitions(m_rule);
    }
    return m_cad.get();
}

std::string MasterOperators::elementName(unsigned int section, unsigned int element) const {
    return schema() == nullptr ? std::string() : RuleMasterCache::elementName(m_rule, section, element);
}

std::shared_ptr<const std::vector<std::string>> MasterOperators::drawingKinds(const std::string& workType) const {
    std::shared_ptr<const std::vector<std::string>> kinds;
    if (cadDefinitions() != nullptr) kinds = RuleMasterCache::drawingKindsOf(m_rule, workType);
    return kinds ? kinds : std::make_shared<const std::vector<std::string>>();
}

}  // namespace rz::pack
