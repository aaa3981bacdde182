#include <tarrow/MediaReadDSelectPageSubject.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/CADSettingMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>

#include <mfc/winapp.h>
#include <win32/mbstring.h>

#include <tarrow/Command.h>

#include <cstdlib>
#include <exception>
#include <list>

namespace {

IMaster* loaded(IMaster* master) {
    return master != nullptr && master->isLoad() ? master : nullptr;
}

bool hasCondition(const MasterData& record, const std::string& condition) {
    std::list<MasterItem> conditions;
    record.getParam(CommonMasterOperator::DRT_CONDITION, conditions);
    for (const MasterItem& item : conditions) {
        if (item.toString() == condition) return true;
    }
    return false;
}

bool isTarget(const MasterData& record, const std::string& target) {
    return _mbsicmp(record.getParam(CommonMasterOperator::DRT_TARGET).toString(), target) == 0;
}

}  // namespace

MediaReadDSelectPageSubject::MediaReadDSelectPageSubject(unsigned int productID) : MediaReadCheckPageBaseSubject(productID) {}

MediaReadDSelectPageSubject::~MediaReadDSelectPageSubject() = default;

SubjectFilter* MediaReadDSelectPageSubject::createFilter() {
    return new MediaReadDSelectPageSubjectFilter(this);
}

std::string MediaReadDSelectPageSubject::getMasterPath(unsigned int kind) {
    const SPEC_INFO active = getActiveSpecInfo();
    SpecOperator specs;
    if (!specs.setClassPath(("/" + active.specClass).c_str())) return std::string();
    std::string file;
    if (!specs.getSpecCommonMasterFile(2, kind, file) || file.empty()) return std::string();
    return CoreMain::getMasterPath(getProductID()) + file;
}

bool MediaReadDSelectPageSubject::getData(Properties* properties) {
    IMaster* master = loaded(m_pSettingMaster);
    if (master == nullptr || properties == nullptr) return false;
    CADSettingMasterOperator settings(master, false);
    if (!settings.initData()) return false;
    const unsigned int count = settings.getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = settings.indexOf(i);
        const unsigned int data = record.getParam(CommonMasterOperator::DRT_DATA).toUInt();
        if (isTarget(record, CADSettingMasterOperator::CAD_RESP_SUBJECT)) {
            properties->setProperty(formatString("責任主体:%u", record.getParam(CommonMasterOperator::DRT_CONDITION).toUInt()),
                                    MasterItem(data));
        } else if (isTarget(record, CADSettingMasterOperator::CAD_SEL_DRAWING_KIND)) {
            properties->setProperty(formatString("対象工種:%u", data), MasterItem(data));
        }
    }
    return true;
}

MediaReadDSelectPageSubjectFilter::MediaReadDSelectPageSubjectFilter(Subject* subject)
    : MediaReadCheckPageBaseSubjectFilter(subject) {}

MediaReadDSelectPageSubjectFilter::~MediaReadDSelectPageSubjectFilter() = default;

bool MediaReadDSelectPageSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::PageInitialize: return initialize();
    case Command::SaveDrawingSetting: return onSave(parameter);
    case Command::SelectAllDrawingKinds: return onAllSelect(parameter);
    case Command::AppendDrawingKind: return appendSelDrawingKind(parameter);
    case Command::ClearDrawingKinds: return clearSelDrawingKind(parameter);
    case Command::ResponsibleSurvey: return onSurvey(parameter);
    case Command::ResponsibleDesign: return onDesign(parameter);
    case Command::ResponsibleConstruction: return onConstruction(parameter);
    case Command::ResponsibleMaintenance: return onMaintenance(parameter);
    default: return getPageCommand(parameter);
    }
}

bool MediaReadDSelectPageSubjectFilter::isInclude(CommandParameter*) {
    return false;
}

bool MediaReadDSelectPageSubjectFilter::initUpdate() {
    // a master that is missing or does not load leaves the page without settings, not without
    // its commands: Next, Back and Cancel still work
    initData();
    return true;
}

bool MediaReadDSelectPageSubjectFilter::initialize() {
    return dynamic_cast<MediaReadDSelectPageSubject*>(m_pSubject) != nullptr;
}

bool MediaReadDSelectPageSubjectFilter::onSetActive(CommandParameter* parameter) {
    if (!MediaReadCheckPageBaseSubjectFilter::onSetActive(parameter)) return false;
    return initData();
}

bool MediaReadDSelectPageSubjectFilter::initData() {
    auto* subject = dynamic_cast<MediaReadDSelectPageSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    const std::string path = subject->getMasterPath(114);
    if (path.empty()) return false;
    CommonMasterManager& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    const MASTER_TYPE type{subject->getProductID(), 114};
    IMaster* held = masters.getMaster(type);
    if (held != nullptr && _mbsicmp(held->getPath(), path) != 0) {
        if (subject->getSettingMaster() == held) subject->setSettingMaster(nullptr);
        masters.unloadMaster(type);
        held = nullptr;
    }
    if (held == nullptr) {
        auto* master = new IMaster(type);
        if (!master->load(path, true)) {
            delete master;
            CommonFunction::generalLogging(formatString("マスタの読込に失敗しました。:%s", path.c_str()), 300, nullptr);
            return false;
        }
        masters.setMasterType(114, master);
        held = master;
    }
    subject->setSettingMaster(held);
    return MediaReadCheckPageBaseSubjectFilter::initData(113);
}

bool MediaReadDSelectPageSubjectFilter::isSelected() {
    auto* subject = dynamic_cast<MediaReadDSelectPageSubject*>(m_pSubject);
    IMaster* master = subject != nullptr ? loaded(subject->getSettingMaster()) : nullptr;
    if (master == nullptr) return false;
    CADSettingMasterOperator settings(master, false);
    if (!settings.initData()) return false;
    bool kind = false;
    bool party = false;
    const unsigned int count = settings.getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = settings.indexOf(i);
        if (isTarget(record, CADSettingMasterOperator::CAD_SEL_DRAWING_KIND)) kind = true;
        if (isTarget(record, CADSettingMasterOperator::CAD_RESP_SUBJECT) &&
            record.getParam(CommonMasterOperator::DRT_DATA).toUInt() != 0)
            party = true;
    }
    return kind && party;
}

bool MediaReadDSelectPageSubjectFilter::onSave(CommandParameter*) {
    if (!isSelected()) {
        AfxMessageBox("工種または責任主体が１つも選択されていないため保存できません。", MB_ICONWARNING);
        return true;
    }
    auto* subject = dynamic_cast<MediaReadDSelectPageSubject*>(m_pSubject);
    IMaster* master = subject != nullptr ? loaded(subject->getSettingMaster()) : nullptr;
    return master != nullptr && master->save();
}

bool MediaReadDSelectPageSubjectFilter::clearSelDrawingKind(CommandParameter*) {
    auto* subject = dynamic_cast<MediaReadDSelectPageSubject*>(m_pSubject);
    IMaster* master = subject != nullptr ? loaded(subject->getSettingMaster()) : nullptr;
    if (master == nullptr) return false;
    CADSettingMasterOperator settings(master, true);
    if (!settings.initData()) return false;
    for (unsigned int i = settings.getCount(); i >= 1; --i) {
        if (isTarget(settings.indexOf(i), CADSettingMasterOperator::CAD_SEL_DRAWING_KIND)) settings.removeData(i);
    }
    return true;
}

bool MediaReadDSelectPageSubjectFilter::appendSelDrawingKind(CommandParameter* parameter) {
    const std::string code = getTParameter<std::string>(parameter, "GeneralStr")->getValue();
    auto* subject = dynamic_cast<MediaReadDSelectPageSubject*>(m_pSubject);
    IMaster* master = subject != nullptr ? loaded(subject->getSettingMaster()) : nullptr;
    if (master == nullptr) return false;
    CADSettingMasterOperator settings(master, true);
    if (!settings.initData()) return false;
    MasterData record;
    record.create(&settings);
    record.setParam(CommonMasterOperator::DRT_TARGET, MasterItem(CADSettingMasterOperator::CAD_SEL_DRAWING_KIND));
    record.setParam(CommonMasterOperator::DRT_DATA, MasterItem(code));
    settings.appendData(record);
    return true;
}

bool MediaReadDSelectPageSubjectFilter::onAllSelect(CommandParameter* parameter) {
    return appendSelDrawingKind(parameter);
}

bool MediaReadDSelectPageSubjectFilter::setRespSubject(CommandParameter* parameter, unsigned int party) {
    const unsigned int value = getTParameter<unsigned int>(parameter, "GeneralUint")->getValue();
    auto* subject = dynamic_cast<MediaReadDSelectPageSubject*>(m_pSubject);
    IMaster* master = subject != nullptr ? loaded(subject->getSettingMaster()) : nullptr;
    if (master == nullptr) return false;
    CADSettingMasterOperator settings(master, true);
    if (!settings.initData()) return false;
    const std::string condition = std::to_string(party);
    const unsigned int count = settings.getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = settings.indexOf(i);
        if (isTarget(record, CADSettingMasterOperator::CAD_RESP_SUBJECT) && hasCondition(record, condition))
            record.setParam(CommonMasterOperator::DRT_DATA, MasterItem(value));
    }
    return true;
}

bool MediaReadDSelectPageSubjectFilter::onSurvey(CommandParameter* parameter) {
    return setRespSubject(parameter, 1);
}

bool MediaReadDSelectPageSubjectFilter::onDesign(CommandParameter* parameter) {
    return setRespSubject(parameter, 2);
}

bool MediaReadDSelectPageSubjectFilter::onConstruction(CommandParameter* parameter) {
    return setRespSubject(parameter, 3);
}

bool MediaReadDSelectPageSubjectFilter::onMaintenance(CommandParameter* parameter) {
    return setRespSubject(parameter, 4);
}
