#include <tarrow/MediaSelectSpecPageSubject.h>

#include <tarrow/MediaReadDesignPageSubject.h>

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/LentList.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <vector>

namespace {

bool startsWith(const std::string& text, const std::string& head) {
    return text.compare(0, head.size(), head) == 0;
}

}  // namespace

MediaSelectSpecPageSubject::MediaSelectSpecPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {}

MediaSelectSpecPageSubject::~MediaSelectSpecPageSubject() = default;

SubjectFilter* MediaSelectSpecPageSubject::createFilter() {
    return new MediaSelectSpecPageSubjectFilter(this);
}

bool MediaSelectSpecPageSubject::getData(Properties* properties) {
    if (properties == nullptr) return false;
    // the lists stay lent until the next request
    m_lentSelected = std::make_unique<LentList>(&m_lstSelectSpec);
    m_lentOffered = std::make_unique<LentList>(&m_lstSpecFolder);
    properties->setProperty("SelectSpecList", MasterItem(m_lentSelected->getId()));
    properties->setProperty("SpecList", MasterItem(m_lentOffered->getId()));
    if (brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isDataCheck()) return true;
    const auto put = [properties](const char* key, const std::string& value) { properties->setProperty(key, MasterItem(value)); };
    putStorageValues(*this, *properties);
    CoreMain* core = CoreMain::getInstance();
    if (core->getAppType(core->getActiveProductID()) == 1) {
        put("KeepSeed", getKeepSeed());
        put("AutoRegist", isAutoRegist() ? "1" : "0");
    }
    return true;
}

size_t MediaSelectSpecPageSubject::setSelectSpecList(const std::list<std::string>& list) {
    if (&list != &m_lstSelectSpec) m_lstSelectSpec = list;
    return m_lstSelectSpec.size();
}

size_t MediaSelectSpecPageSubject::copySelectSpecList(std::list<std::string>& list) {
    list = m_lstSelectSpec;
    return m_lstSelectSpec.size();
}

bool MediaSelectSpecPageSubject::isExceptSpecFolder(std::string name) {
    // these hold for the first folder offered as for every later one
    if (name == "K_BOOK" || name == "K_DRAW") return true;
    if ((startsWith(name, "BORING") || startsWith(name, "SURVEY")) && name.size() > 6) return true;
    for (const std::string& offered : m_lstSelectSpec) {
        if (startsWith(offered, name)) return true;
    }
    return false;
}

void MediaSelectSpecPageSubject::clearSelectSpecList() { m_lstSelectSpec.clear(); }
void MediaSelectSpecPageSubject::addSelectSpec(std::string value) { m_lstSelectSpec.push_back(std::move(value)); }
std::list<std::string> MediaSelectSpecPageSubject::getSelectSpecList() { return m_lstSelectSpec; }
void MediaSelectSpecPageSubject::clearSpecDispList() { m_lstSpecDisp.clear(); }
void MediaSelectSpecPageSubject::addSpecDisp(std::string value) { m_lstSpecDisp.push_back(std::move(value)); }
std::list<std::string> MediaSelectSpecPageSubject::getSpecDispList() { return m_lstSpecDisp; }
void MediaSelectSpecPageSubject::clearSpecFolderList() { m_lstSpecFolder.clear(); }
void MediaSelectSpecPageSubject::addSpecFolder(std::string value) { m_lstSpecFolder.push_back(std::move(value)); }
std::list<std::string> MediaSelectSpecPageSubject::getSpecFolderList() { return m_lstSpecFolder; }

MediaSelectSpecPageSubjectFilter::MediaSelectSpecPageSubjectFilter(Subject* subject) : MediaReadPageBaseSubjectFilter(subject) {}

MediaSelectSpecPageSubjectFilter::~MediaSelectSpecPageSubjectFilter() = default;

bool MediaSelectSpecPageSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    return getPageCommand(parameter);
}

bool MediaSelectSpecPageSubjectFilter::onNext(CommandParameter* parameter) {
    return MediaReadPageBaseSubjectFilter::onNext(parameter);
}

bool MediaSelectSpecPageSubjectFilter::onSetActive(CommandParameter* parameter) {
    if (!MediaReadPageBaseSubjectFilter::onSetActive(parameter)) return false;
    auto* subject = dynamic_cast<MediaSelectSpecPageSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    subject->m_nPageMode =
        parameter->isExistParameter("GeneralUint") ? getTParameter<unsigned int>(parameter, "GeneralUint")->getValue() : 0;
    createSpecList();
    // the page shows whatever was offered, none included
    return true;
}

bool MediaSelectSpecPageSubjectFilter::createSpecList() {
    auto* subject = dynamic_cast<MediaSelectSpecPageSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    subject->clearSelectSpecList();
    subject->clearSpecDispList();
    subject->clearSpecFolderList();
    const SPEC_INFO active = subject->getActiveSpecInfo();
    const std::string& specClass = active.specClass;
    const bool machinery = specClass.find("機械設備工事/工事") != std::string::npos &&
                           specClass.find("機械設備工事/設計") == std::string::npos && !equalsIgnoreCase(active.specKey, "H29_04");
    std::vector<SPEC_INFO> records;
    try {
        LoadMapMasterOperator loadMap(CommonFunction::getCommonMaster(MASTER_LOADMAP), false);
        if (!loadMap.initData()) return false;
        SPEC_INFO filter;
        filter.specClass = specClass;
        if (machinery) filter.specKey = active.specKey;
        loadMap.getSpecInfoFilterAri(records, filter);
    } catch (const std::exception&) {
        return false;
    }
    bool photo = false, boring = false;
    for (const SPEC_INFO& record : records) {
        const std::string name = replaceAll(record.folderName, "\\", "/");
        if (name.empty() || subject->isExceptSpecFolder(name)) continue;
        subject->addSpecDisp(replaceAll(record.controlName, "管理", "") + "(" + name + ")");
        subject->addSelectSpec(name);
        subject->addSpecFolder(name);
        photo = photo || name == "PHOTO";
        boring = boring || name == "BORING";
    }
    if (machinery) {
        if ((specClass.rfind("国土交通省", 0) == 0 || specClass.rfind("農林水産省", 0) == 0) && !photo) {
            subject->addSpecDisp("写真(PHOTO)");
            subject->addSelectSpec("PHOTO");
            subject->addSpecFolder("PHOTO");
        }
        if (specClass.rfind("国土交通省", 0) == 0 && !boring &&
            (equalsIgnoreCase(active.specKey, "H24_12") || equalsIgnoreCase(active.specKey, "H28_03"))) {
            subject->addSpecDisp("地質情報(BORING)");
            subject->addSelectSpec("BORING");
            subject->addSpecFolder("BORING");
        }
    }
    return true;
}
