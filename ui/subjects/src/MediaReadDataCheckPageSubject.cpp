#include <tarrow/MediaReadDataCheckPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include <brume/IMaster.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/CheckListMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>

#include <cstdlib>
#include <exception>
#include <list>

namespace {

// The page master, loaded; null when there is none.
IMaster* loadedMaster(MediaReadCheckPageBaseSubject* subject) {
    IMaster* master = subject != nullptr ? subject->getMaster() : nullptr;
    return master != nullptr && master->isLoad() ? master : nullptr;
}

}  // namespace

MediaReadDataCheckPageSubject::MediaReadDataCheckPageSubject(unsigned int productID)
    : MediaReadCheckPageBaseSubject(productID) {}

MediaReadDataCheckPageSubject::~MediaReadDataCheckPageSubject() = default;

SubjectFilter* MediaReadDataCheckPageSubject::createFilter() {
    return new MediaReadDataCheckPageSubjectFilter(this);
}

bool MediaReadDataCheckPageSubject::getData(Properties* properties) {
    IMaster* master = loadedMaster(this);
    if (master == nullptr || properties == nullptr) return false;
    CheckListMasterOperator checks(master, false);
    if (!checks.initData()) return false;
    const unsigned int count = checks.getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = checks.indexOf(i);
        const int value = std::atoi(record.getParam(CheckListMasterOperator::CHL_DATA).toString().c_str());
        const std::string setting = value == 1 || value == 3 ? "1" : "0";
        std::list<MasterItem> ids;
        record.getParam(CheckListMasterOperator::CHL_CHECK_RID, ids);
        for (const MasterItem& id : ids) {
            if (id.toString().empty()) continue;
            properties->setProperty(formatString("CheckID:%u", id.toUInt()), MasterItem(setting));
        }
    }
    return true;
}

MediaReadDataCheckPageSubjectFilter::MediaReadDataCheckPageSubjectFilter(Subject* subject)
    : MediaReadCheckPageBaseSubjectFilter(subject) {}

MediaReadDataCheckPageSubjectFilter::~MediaReadDataCheckPageSubjectFilter() = default;

bool MediaReadDataCheckPageSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::PageInitialize: return initialize();
    case Command::SaveCheckSetting: return onSave(parameter);
    case Command::CheckItemSelected: return onSelChanged(parameter);
    case Command::CheckItemClicked: return onClick(parameter);
    default: return getPageCommand(parameter);
    }
}

bool MediaReadDataCheckPageSubjectFilter::isInclude(CommandParameter*) {
    return false;
}

bool MediaReadDataCheckPageSubjectFilter::initUpdate() {
    // a master that is missing or does not load leaves the page without settings, not without
    // its commands: Next, Back and Cancel still work
    initData();
    return true;
}

bool MediaReadDataCheckPageSubjectFilter::initialize() {
    return initData();
}

bool MediaReadDataCheckPageSubjectFilter::initData() {
    return MediaReadCheckPageBaseSubjectFilter::initData(111);
}

bool MediaReadDataCheckPageSubjectFilter::onSave(CommandParameter*) {
    auto* subject = dynamic_cast<MediaReadCheckPageBaseSubject*>(m_pSubject);
    IMaster* master = loadedMaster(subject);
    if (master == nullptr) return false;
    if (master->save()) return true;
    CommonFunction::generalLogging(formatString("チェック設定の保存に失敗しました。:%s", master->getPath().c_str()), 300, nullptr);
    return false;
}

bool MediaReadDataCheckPageSubjectFilter::onSelChanged(CommandParameter* parameter) {
    const DWORD id = getTParameter<DWORD>(parameter, "GeneralUlong")->getValue();
    auto* subject = dynamic_cast<MediaReadDataCheckPageSubject*>(m_pSubject);
    IMaster* master = loadedMaster(subject);
    if (master == nullptr) return false;
    CheckListMasterOperator checks(master, false);
    if (!checks.initData()) return false;
    if (id == 0) {
        subject->setExplain(std::string());
        return true;
    }
    MasterData record = checks.getDataByCheckID(id);
    subject->setExplain(record.isNull() ? std::string()
                                        : record.getParam(CheckListMasterOperator::CHL_EXPLANATION).toString());
    return true;
}

bool MediaReadDataCheckPageSubjectFilter::onClick(CommandParameter* parameter) {
    const DWORD id = getTParameter<DWORD>(parameter, "GeneralUlong")->getValue();
    const unsigned int value = getTParameter<unsigned int>(parameter, "GeneralUint")->getValue();
    IMaster* master = loadedMaster(dynamic_cast<MediaReadCheckPageBaseSubject*>(m_pSubject));
    if (master == nullptr) return false;
    CheckListMasterOperator checks(master, true);
    if (!checks.initData()) return false;
    MasterData record = checks.getDataByCheckID(id);
    if (record.isNull()) return false;
    record.setParam(CheckListMasterOperator::CHL_DATA, MasterItem(value));
    return true;
}
