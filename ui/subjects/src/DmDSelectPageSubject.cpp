#include <tarrow/DmDSelectPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/WndType.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <mfc/winapp.h>
#include <win32/fileapi.h>

#include <exception>

namespace {

std::string workAreaValue(Properties& properties, const char* key) {
    return properties.isExistPropety(key) ? properties.getProperty(key).toString() : std::string();
}

void put(Properties* properties, const char* key, const std::string& value) {
    properties->setProperty(key, MasterItem(value));
}

}  // namespace

DmDSelectPageSubject::DmDSelectPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {}

DmDSelectPageSubject::~DmDSelectPageSubject() = default;

unsigned int DmDSelectPageSubject::pageNumber() const { return WizardPage::DmDrawingSelect; }

SubjectFilter* DmDSelectPageSubject::createFilter() { return new DmDSelectPageSubjectFilter(this); }

bool DmDSelectPageSubject::initData() {
    m_checkTarget = CHECK_FOLDER;
    m_fileName.clear();
    m_checkDir.clear();
    setCheckFile(std::string());
    resetWizardChoices();
    m_nActiveSpecIndex = -1;
    return true;
}

void DmDSelectPageSubject::setDrawingFile(const std::string& path) {
    m_checkDir = FileInfoGetter::getParentPath(path);
    m_fileName = path;
}

bool DmDSelectPageSubject::isMediaRead() {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    try {
        return workArea.isCompleted();
    } catch (const std::exception&) {
        return false;
    }
}

bool DmDSelectPageSubject::getData(Properties* properties) {
    if (properties == nullptr) return false;
    if (m_checkTarget != CHECK_FOLDER) {
        Properties& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getProperties();
        put(properties, "DmTNXName", m_fileName);
        for (const char* key : {"ImagePath", "DmSpecClass", "DmSpecKey", "DmCtrlName"})
            put(properties, key, workAreaValue(work, key));
        return true;
    }
    put(properties, "ImagePath", FileInfoGetter::getParentPath(getTargetFile()));
    const SPEC_INFO active = getActiveSpecInfo();
    put(properties, "SpecClass", active.specClass);
    put(properties, "SpecKey", active.specKey);
    const SPEC_INFO create = getCreateSpecInfo();
    put(properties, "DmSpecClass", create.specClass);
    put(properties, "DmSpecKey", create.specKey);
    put(properties, "DmCtrlName", create.controlName);
    put(properties, "DmFlagExist", isMediaRead() ? "2" : "1");
    return true;
}

DmDSelectPageSubjectFilter::DmDSelectPageSubjectFilter(Subject* subject) : MediaReadPageBaseSubjectFilter(subject) {}

DmDSelectPageSubjectFilter::~DmDSelectPageSubjectFilter() = default;

DmDSelectPageSubject* DmDSelectPageSubjectFilter::page() { return dynamic_cast<DmDSelectPageSubject*>(m_pSubject); }

bool DmDSelectPageSubjectFilter::get(CommandParameter* parameter) { return dispatch(parameter); }

bool DmDSelectPageSubjectFilter::onPageCommand(unsigned int commandID, CommandParameter* parameter) {
    switch (commandID) {
    case Command::DmPagesReset: return initUpdate();
    case Command::DmCollectPageData: return getData(parameter);
    default: return false;
    }
}

bool DmDSelectPageSubjectFilter::isInclude(CommandParameter*) { return false; }

bool DmDSelectPageSubjectFilter::initUpdate() {
    DmDSelectPageSubject* subject = page();
    return subject != nullptr && subject->initData();
}

bool DmDSelectPageSubjectFilter::getData(CommandParameter* parameter) {
    DmDSelectPageSubject* subject = page();
    if (subject == nullptr) return false;
    return subject->getData(getTParameter<Properties*>(parameter, "PropParameter")->getValue());
}

bool DmDSelectPageSubjectFilter::onNext(CommandParameter* parameter) {
    if (!MediaReadPageBaseSubjectFilter::onNext(parameter)) return false;
    DmDSelectPageSubject* subject = page();
    if (subject == nullptr) return false;
    subject->setCheckFile(std::string());
    const std::string& chosen = subject->getFileName();
    if (subject->getCheckTarget() == DmDSelectPageSubject::CHECK_FOLDER) {
        const std::string folder = CommonFunction::getParentFolderFull(chosen);
        if (folder.empty() || !FileInfoGetter::isExist(folder)) {
            AfxMessageBox("有効なフォルダを選択してください。", MB_ICONERROR);
            return false;
        }
        subject->setCheckFile(chosen);
        MediaReadPageBaseSubject::m_nActiveSpecIndex = -1;
        return true;
    }
    if (chosen.empty() || !FileInfoGetter::isExist(chosen)) {
        AfxMessageBox("有効な中間ファイルを選択してください。", MB_ICONERROR);
        return false;
    }
    std::string found;
    if (!isExistFile(chosen, found, true)) return true;
    MediaReadPageBaseSubject::m_nActiveSpecIndex = -1;
    return true;
}

bool DmDSelectPageSubjectFilter::isExistFile(const std::string& path, std::string& found, bool show) {
    WIN32_FIND_DATAA data{};
    HANDLE search = FindFirstFile(path.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) {
        if (show) AfxMessageBox("指定されたフォルダにINDEXファイルが存在しません。", MB_ICONWARNING);
        return false;
    }
    FindClose(search);
    found = CommonFunction::getJoinPath(FileInfoGetter::getParentPath(path), data.cFileName);
    return true;
}
