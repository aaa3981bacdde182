#include <tarrow/SchemaMstSubject.h>
#include <tarrow/SchemaMstSubjectFilter.h>

#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>

SchemaMstSubject::SchemaMstSubject(unsigned int productID) : MasterSettingsSubject(productID) {}

SchemaMstSubject::~SchemaMstSubject() = default;

SubjectFilter* SchemaMstSubject::createFilter() { return new SchemaMstSubjectFilter(this); }

SchemaMaster* SchemaMstSubject::getSchemaMaster() {
    auto found = m_masters.find(getCurrentKey());
    return found != m_masters.end() ? found->second.get() : nullptr;
}

void SchemaMstSubject::setSchemaMaster(SchemaMaster* master) {
    std::unique_ptr<SchemaMaster>& held = m_masters[getCurrentKey()];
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

bool SchemaMstSubject::writeMaster(IMaster* master) { return static_cast<SchemaMaster*>(master)->updateSchema(); }
