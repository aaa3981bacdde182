#include <tarrow/MasterSettingsSubject.h>

#include <brume/IMaster.h>
#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>
#include <garnox/WorkdefMasterOperator.h>

#include <algorithm>
#include <exception>

MasterSettingsSubject::MasterSettingsSubject(unsigned int productID) : Subject(productID) {
    if (IMaster* workdef = CommonFunction::getCommonMaster(MASTER_WORKDEF))
        m_workdef = std::make_unique<WorkdefMasterOperator>(workdef, false);
}

MasterSettingsSubject::~MasterSettingsSubject() = default;

bool MasterSettingsSubject::addChangedMaster(IMaster* master) {
    if (master == nullptr || std::find(m_changed.begin(), m_changed.end(), master) != m_changed.end()) return false;
    m_changed.push_back(master);
    return true;
}

void MasterSettingsSubject::removeChangedMaster(IMaster* master) {
    if (master == nullptr) return;
    m_changed.erase(std::remove(m_changed.begin(), m_changed.end(), master), m_changed.end());
}

bool MasterSettingsSubject::writeMaster(IMaster* master) { return master->save(); }

bool MasterSettingsSubject::saveChangedMasters(std::vector<std::string>& failed) {
    std::vector<IMaster*> kept;
    for (IMaster* master : m_changed) {
        bool saved = false;
        try {
            saved = writeMaster(master);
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

SpecOperator* MasterSettingsSubject::getSpecOperator() {
    if (!m_spec) m_spec = std::make_unique<SpecOperator>();
    return m_spec.get();
}
