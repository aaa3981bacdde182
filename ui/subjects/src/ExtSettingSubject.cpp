#include <tarrow/ExtSettingSubject.h>
#include <tarrow/ExtSettingSubjectFilter.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/ExtMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <moldo/SurveyClassOperator.h>

#include <win32/path.h>

namespace {

const char* const kLoadFailed = "マスタファイルのロードに失敗しました。";

}  // namespace

ExtSettingSubject::ExtSettingSubject(unsigned int productID) : MasterSettingsSubject(productID) {
    const std::string path = rz::join(rz::join(CoreMain::getMasterPath(productID), "CONF"), "APPLICATION.XML");
    m_appMaster = std::make_unique<IMaster>(MASTER_TYPE{productID, MASTER_APPLICATION});
    if (!m_appMaster->load(path, true)) {
        m_appMaster.reset();
        throw BrumeException(std::string(kLoadFailed) + "\n" + path);
    }
}

ExtSettingSubject::~ExtSettingSubject() {
    // the tables read their masters: they go first
    m_tables.clear();
    m_surveyMasters.clear();
    m_pairs.clear();
}

SubjectFilter* ExtSettingSubject::createFilter() { return new ExtSettingSubjectFilter(this); }

void ExtSettingSubject::setMasterPair(IMaster* first, IMaster* second) {
    Pair& pair = m_pairs[getCurrentKey()];
    if (pair.first.get() != first) {
        removeChangedMaster(pair.first.get());
        pair.first.reset(first);
    }
    if (pair.second.get() != second) {
        removeChangedMaster(pair.second.get());
        pair.second.reset(second);
    }
}

IMaster* ExtSettingSubject::getFirstMaster() {
    auto found = m_pairs.find(getCurrentKey());
    return found != m_pairs.end() ? found->second.first.get() : nullptr;
}

IMaster* ExtSettingSubject::getSecondMaster() {
    auto found = m_pairs.find(getCurrentKey());
    return found != m_pairs.end() ? found->second.second.get() : nullptr;
}

void ExtSettingSubject::setCurrentMaster(IMaster* master) {
    std::unique_ptr<IMaster>& held = m_surveyMasters[getCurrentKey()];
    if (held.get() == master) return;
    // a table over the master it replaces goes with it
    dropCurrentOperator();
    removeChangedMaster(held.get());
    held.reset(master);
}

IMaster* ExtSettingSubject::getCurrentMaster() {
    auto found = m_surveyMasters.find(getCurrentKey());
    return found != m_surveyMasters.end() ? found->second.get() : nullptr;
}

void ExtSettingSubject::setCurrentOperator(SurveyClassOperator* table) {
    std::unique_ptr<SurveyClassOperator>& held = m_tables[getCurrentKey()];
    if (held.get() != table) held.reset(table);
}

SurveyClassOperator* ExtSettingSubject::getCurrentOperator() {
    auto found = m_tables.find(getCurrentKey());
    return found != m_tables.end() ? found->second.get() : nullptr;
}

void ExtSettingSubject::dropCurrentOperator() {
    auto found = m_tables.find(getCurrentKey());
    if (found != m_tables.end()) found->second.reset();
}

void ExtSettingSubject::dropFirstMaster() {
    auto found = m_pairs.find(getCurrentKey());
    if (found == m_pairs.end()) return;
    removeChangedMaster(found->second.first.get());
    found->second.first.reset();
}

void ExtSettingSubject::dropCurrentMaster() {
    dropCurrentOperator();
    auto found = m_surveyMasters.find(getCurrentKey());
    if (found == m_surveyMasters.end()) return;
    removeChangedMaster(found->second.get());
    found->second.reset();
}

bool ExtSettingSubject::appendFolderExt(unsigned int rorozID, const std::string& ext, const std::string& note) {
    IMaster* master = getFirstMaster();
    if (master == nullptr) return false;
    ExtMasterOperator extensions(master, true);
    if (!extensions.initData()) return false;
    extensions.appendExt(rorozID, ext, note);
    addChangedMaster(master);
    return true;
}

bool ExtSettingSubject::removeFolderExt(unsigned int rorozID, const std::string& ext) {
    IMaster* master = getFirstMaster();
    if (master == nullptr) return false;
    ExtMasterOperator extensions(master, true);
    if (!extensions.initData()) return false;
    extensions.removeExt(rorozID, ext);
    addChangedMaster(master);
    return true;
}

bool ExtSettingSubject::hasFolderExt(unsigned int rorozID) {
    IMaster* master = getFirstMaster();
    if (master == nullptr) return false;
    ExtMasterOperator extensions(master, false);
    return extensions.initData() && extensions.isExistExt(rorozID);
}

bool ExtSettingSubject::appendSurveyExt(const std::string& className, const std::string& parentPath,
                                        const std::string& ext, const std::string& note) {
    IMaster* master = getCurrentMaster();
    if (master == nullptr) return false;
    SurveyClassMasterOperator classes(master, true);
    if (!classes.initData()) return false;
    classes.appendExt(className, parentPath, ext, note);
    addChangedMaster(master);
    return true;
}

bool ExtSettingSubject::removeSurveyExt(const std::string& className, const std::string& parentPath,
                                        const std::string& ext) {
    IMaster* master = getCurrentMaster();
    if (master == nullptr) return false;
    SurveyClassMasterOperator classes(master, true);
    if (!classes.initData()) return false;
    classes.removeExt(className, parentPath, ext);
    addChangedMaster(master);
    return true;
}

bool ExtSettingSubject::hasSurveyExt(const std::string& className, const std::string& parentPath) {
    IMaster* master = getCurrentMaster();
    if (master == nullptr) return false;
    SurveyClassMasterOperator classes(master, false);
    return classes.initData() && classes.isExistExt(className, parentPath);
}

bool ExtSettingSubject::saveApplicationMaster() { return m_appMaster != nullptr && m_appMaster->save(); }
