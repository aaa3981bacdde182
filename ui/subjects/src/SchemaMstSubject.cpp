#include <tarrow/SchemaMstSubject.h>
#include <tarrow/SchemaMstSubjectFilter.h>

#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/SpecOperator.h>
#include <garnox/WorkdefMasterOperator.h>

#include <algorithm>
#include <exception>

SchemaMstSubject::SchemaMstSubject(unsigned int productID) : Subject(productID) {
    if (IMaster* workdef = CommonFunction::getCommonMaster(MASTER_WORKDEF))
        m_workdef = std::make_unique<WorkdefMasterOperator>(workdef, false);
}

SchemaMstSubject::~SchemaMstSubject() {
    m_changed.clear();
    m_masters.clear();
}

SubjectFilter* SchemaMstSubject::createFilter() { return new SchemaMstSubjectFilter(this); }

SchemaMaster* SchemaMstSubject::getSchemaMaster() {
    auto found = m_masters.find(m_currentKey);
    return found != m_masters.end() ? found->second.get() : nullptr;
}

void SchemaMstSubject::setSchemaMaster(SchemaMaster* master) {
    std::unique_ptr<SchemaMaster>& held = m_masters[m_currentKey];
    if (held.get() == master) return;
    removeChangedMaster(held.get());
    held.reset(master);
}

bool SchemaMstSubject::setElementValue(const std::string& item, const std::string& element, const std::string& value) {
    SchemaMaster* master = getSchemaMaster();
    if (master == nullptr) return false;
    SchemaMasterOperator schema(master, true);
    if (!schema.initData()) return false;
    MasterData record = schema.getElement(item);
    if (record.isNull()) return false;
    record.setParam(element.c_str(), MasterItem(value));
    return true;
}

bool SchemaMstSubject::addChangedMaster(SchemaMaster* master) {
    if (master == nullptr || std::find(m_changed.begin(), m_changed.end(), master) != m_changed.end()) return false;
    m_changed.push_back(master);
    return true;
}

void SchemaMstSubject::removeChangedMaster(SchemaMaster* master) {
    m_changed.erase(std::remove(m_changed.begin(), m_changed.end(), master), m_changed.end());
}

bool SchemaMstSubject::saveChangedMasters(std::vector<std::string>& failed) {
    std::vector<SchemaMaster*> kept;
    for (SchemaMaster* master : m_changed) {
        bool saved = false;
        try {
            saved = master->updateSchema();
        } catch (const std::exception& e) {
            CommonFunction::errorLogging(e.what());
        }
        if (saved) continue;
        CommonFunction::errorLogging("マスタファイルの保存に失敗しました。" + master->getPath());
        failed.push_back(master->getPath());
        kept.push_back(master);
    }
    m_changed = kept;
    return failed.empty();
}

SpecOperator* SchemaMstSubject::getSpecOperator() {
    if (!m_spec) m_spec = std::make_unique<SpecOperator>();
    return m_spec.get();
}
