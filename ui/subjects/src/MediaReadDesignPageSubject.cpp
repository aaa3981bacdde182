#include <tarrow/Edition.h>
#include <tarrow/MediaReadDesignPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/CommonMasterValues.h>
#include <tarrow/WIZ_PARAM.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/MsgLoader.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>
#include <fennix/FennixException.h>
#include <fennix/TParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/GarnoxException.h>
#include <garnox/LogPriority.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/SpecOperator.h>
#include <garnox/XmlFileInfoReader.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/profile.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

#if !TARROW_CLIENT_EDITION
const char* const kNoIndexFile = "指定されたフォルダにINDEXファイルが存在しません。";
// the folder above the media is no medium, and not one outside every guideline either
const char* const kMediaBelow =
    "フォルダ[%s]には管理ファイルがありません。\n"
    "その下のフォルダ[%s]に管理ファイルがあります。媒体のフォルダを指定してください。";
#endif
const char* const kNoTempFolder = "テンポラリフォルダの取得に失敗しました。";
const char* const kUnknownWork = "不明な業務または工事";
#if !TARROW_CLIENT_EDITION
const int64_t kMediumBytes = int64_t(5) << 27;  // 640 MiB
const int64_t kReserveBytes = 31457280;         // 30 MiB
#endif

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

#if !TARROW_CLIENT_EDITION
unsigned int appType() {
    CoreMain* core = CoreMain::getInstance();
    return core->getAppType(core->getActiveProductID());
}

// The last record's value of the target is 1.
bool commonFlag(const std::string& target) {
    int value = 0;
    return tarrow::lastCommonNumber(target, value) && value == 1;
}

std::string commonMasterPath() {
    try {
        if (IMaster* master = CommonFunction::getCommonMaster(MASTER_COMMON)) return master->getPath();
    } catch (const std::exception&) {
    }
    return std::string();
}
#endif

void deleteLogged(const std::string& path) {
    if (path.empty()) return;
    if (!DeleteFile(path.c_str())) CommonFunction::generalLogging(formatString("ファイルを削除できませんでした。%s", path.c_str()), 400, nullptr);
}

void logWindowsError() {
    CommonFunction::errorLogging(MsgLoader::getMessageStringFromWinAPI(GetLastError()));
}

// The folder of one step's temporary files, removed with everything in it when the step ends.
class StepFolder {
public:
    explicit StepFolder(std::string& slot) : m_slot(slot) {
        m_slot = rz::makePrivateFolder("design");
    }
    ~StepFolder() {
        if (!m_slot.empty()) rz::removeTree(m_slot, rz::parentPath(m_slot));
        m_slot.clear();
    }
    StepFolder(const StepFolder&) = delete;
    StepFolder& operator=(const StepFolder&) = delete;

private:
    std::string& m_slot;
};

}  // namespace

void putStorageValues(MediaReadPageBaseSubject& subject, Properties& properties) {
    const std::pair<const char*, std::string> values[] = {
        {"KeepContractNumber", subject.getKeepContractNumber()}, {"KeepName", subject.getKeepName()},
        {"KeepStartDate", subject.getKeepStartDate()},           {"KeepEndDate", subject.getKeepEndDate()},
        {"KeepOrderYear", subject.getKeepOrderYear()},           {"KeepContractAmount", subject.getKeepContractAmount()},
        {"KeepAddress", subject.getKeepAddress()},               {"KeepCoordW", subject.getKeepCoordW()},
        {"KeepCoordE", subject.getKeepCoordE()},                 {"KeepCoordN", subject.getKeepCoordN()},
        {"KeepCoordS", subject.getKeepCoordS()},                 {"KeepOrderDepName", subject.getKeepOrderDepName()},
        {"KeepNameOfContractor", subject.getKeepNameOfContractor()}, {"KeepProjectOutline", subject.getKeepProjectOutline()}};
    for (const auto& value : values) properties.setProperty(value.first, MasterItem(value.second));
}

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && _mbsicmp(a, b) == 0;
}

MediaReadDesignPageSubject::MediaReadDesignPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {
#if !TARROW_CLIENT_EDITION
    if (appType() == 1) {
        setKeepSeed(std::string());
        setAutoRegistFlg(true);
        char program[MAX_PATH] = {};
        GetModuleFileName(nullptr, program, sizeof program);
        const std::string ini = rz::join(rz::join(rz::parentPath(program), "Wendle"), "Wendle.ini");
        if (GetFileAttributes(ini.c_str()) != INVALID_FILE_ATTRIBUTES) {
            char seed[1024] = {};
            GetPrivateProfileString("opt", "KeepSeed", "0", seed, sizeof seed, ini.c_str());
            setKeepSeed(seed);
            char automatic[64] = {};
            GetPrivateProfileString("opt", "AutoRegist", "1", automatic, sizeof automatic, ini.c_str());
            setAutoRegistFlg(std::atoi(automatic) == 1);
        }
    } else {
        setKeepSeed(std::string(1, static_cast<char>(0xFF)));
        setAutoRegistFlg(false);
    }
#endif
}

#if TARROW_CLIENT_EDITION
// the guideline is chosen anew for the next wizard
MediaReadDesignPageSubject::~MediaReadDesignPageSubject() { m_nActiveSpecIndex = -1; }
#else
MediaReadDesignPageSubject::~MediaReadDesignPageSubject() = default;
#endif

SubjectFilter* MediaReadDesignPageSubject::createFilter() {
    return new MediaReadDesignPageSubjectFilter(this);
}

std::string MediaReadDesignPageSubject::getTempPath() {
    if (m_stepFolder.empty()) throw FennixException(kNoTempFolder);
    return withSlash(m_stepFolder);
}

std::string MediaReadDesignPageSubject::getTempFileName(const std::string&) {
    const std::string folder = getTempPath();
    char name[MAX_PATH] = {};
    if (GetTempFileName(folder.c_str(), "DEN", 0, name) == 0) throw FennixException(kNoTempFolder);
    return name;
}

#if !TARROW_CLIENT_EDITION
bool MediaReadDesignPageSubject::getData(Properties* properties) {
    if (properties == nullptr) return false;
    const std::string target = getTargetFile();
    const std::string imagePath = FileInfoGetter::getParentPath(target);
    if (PathIsDirectory(target.c_str())) {
        outsideGuidelineData(properties, imagePath);
    } else if (!managementFileData(properties, target, imagePath)) {
        return false;
    }
    if (appType() == 1) {
        properties->setProperty("KeepSeed", MasterItem(getKeepSeed()));
        properties->setProperty("AutoRegist", MasterItem(std::string(isAutoRegist() ? "1" : "0")));
    }
    return true;
}

bool MediaReadDesignPageSubject::managementFileData(Properties* properties, const std::string& target,
                                                    const std::string& imagePath) {
    const SPEC_INFO spec = getActiveSpecInfo();
    std::string workName;
    std::string number;
    if (!readManagementFile(target, spec, workName, &number)) return false;
    if (!number.empty()) properties->setProperty("Bango", MasterItem(number));
    properties->setProperty("ImagePath", MasterItem(imagePath));
    properties->setProperty("SpecClass", MasterItem(spec.specClass));
    properties->setProperty("SpecKey", MasterItem(spec.specKey));
    properties->setProperty("WorkName", MasterItem(workName));
    return true;
}

void MediaReadDesignPageSubject::outsideGuidelineData(Properties* properties, const std::string& imagePath) {
    const auto put = [properties](const char* key, const std::string& value) { properties->setProperty(key, MasterItem(value)); };
    put("ImagePath", imagePath);
    put("SpecClass", "基準外/基準外/基準外");
    put("SpecKey", "基準外");
    put("WorkName", "");
    put("NonStandardReg", "1");
    put("DataCheck", "0");
    put("InspectCreate", "0");
    const bool copy = commonFlag("媒体イメージコピー");
    const bool thumbnails = copy && commonFlag("サムネール作成");
    put("MediaCopy", copy ? "1" : "0");
    put("NoConvert", thumbnails ? "0" : "1");
    put("ConvertWait", thumbnails ? "1" : "0");
    putStorageValues(*this, *properties);
}
#endif

bool MediaReadDesignPageSubject::readManagementFile(const std::string& target, const SPEC_INFO& spec,
                                                    std::string& workName, std::string* numberOut) {
    SpecOperator specs;
    specs.setClassPath(("/" + spec.specClass).c_str());
    std::string relative;
    if (!specs.getMasterFilesByKey(spec.controlName.c_str(), spec.specKey.c_str(), 101, 0, relative) || relative.empty())
        return false;
    const std::string masterFile = CoreMain::getMasterPath(getProductID()) + relative;
    SchemaMaster schema(MASTER_TYPE{getProductID(), MASTER_SCHEMA});
    if (!schema.load(masterFile, true)) return false;

    StepFolder step(m_stepFolder);
    const std::string copy = getTempFileName(target);
    if (!CopyFile(target.c_str(), copy.c_str(), FALSE)) {
        logWindowsError();
        return false;
    }
    SetFileAttributes(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
    const std::string dtdSource = CommonFunction::getJoinPath(FileInfoGetter::getParentPath(masterFile), schema.getSchemaName());
    const std::string dtdCopy = getTempPath() + schema.getSchemaName();
    if (!CopyFile(dtdSource.c_str(), dtdCopy.c_str(), FALSE)) {
        logWindowsError();
        deleteLogged(copy);
        return false;
    }
    SetFileAttributes(dtdCopy.c_str(), FILE_ATTRIBUTE_NORMAL);

    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (document == nullptr || !document->load(copy, false)) {
        const std::string text = formatString("管理ファイル[%s]を読込むことができませんでした。", target.c_str());
        AfxMessageBox(text.c_str(), MB_ICONWARNING | MB_OK);
        throw FennixException(text);
    }
    std::string number;
    bool numberFound = false;
    try {
        SchemaMasterOperator schemaRecords(&schema, false);
        schemaRecords.initData();
        MasterData special = schemaRecords.getSpecialElement(1u);
        const std::string element = special.getParam(SchemaMasterOperator::SCM_NAME).toString();
        Xcs270XmlNodeList found;
        if (!element.empty()) found = document->getDocument().getDocumentElement().getElementsByTagName(element);
        if (element.empty() || found.getLength() == 0) {
            CommonFunction::generalLogging(kUnknownWork, PRIORITY_WARNING, nullptr);
            workName = kUnknownWork;
        } else if (found.item(0).getFirstChild().isNull()) {
            workName = kUnknownWork;
        } else {
            workName = found.item(0).getFirstChild().getValue();
        }
        if (numberOut != nullptr && CoreMain::getInstance()->getTestKeepAddinActiveFlg()) {
            std::vector<std::string> parts;
            CommonFunction::getTokenMBString(spec.specClass, parts, '/');
            std::string name;
            if (parts.size() == 3 && parts[2] == "設計") name = "設計書コード";
            if (parts.size() == 3 && parts[2] == "工事") name = "工事番号";
            if (!name.empty()) {
                Xcs270XmlNodeList numbers = document->getDocument().getDocumentElement().getElementsByTagName(name);
                if (numbers.getLength() > 0 && !numbers.item(0).getFirstChild().isNull()) {
                    number = numbers.item(0).getFirstChild().getValue();
                    numberFound = true;
                }
            }
        }
    } catch (...) {
        throw FennixException("読込情報の取得に失敗しました。");
    }
    document.reset();
    deleteLogged(copy);
    deleteLogged(dtdCopy);
    if (numberFound) *numberOut = number;
    return true;
}

// --- filter ---

MediaReadDesignPageSubjectFilter::MediaReadDesignPageSubjectFilter(Subject* subject)
    : MediaReadPageBaseSubjectFilter(subject) {}

MediaReadDesignPageSubjectFilter::~MediaReadDesignPageSubjectFilter() = default;

MediaReadDesignPageSubject* MediaReadDesignPageSubjectFilter::design() {
    return dynamic_cast<MediaReadDesignPageSubject*>(m_pSubject);
}

#if !TARROW_CLIENT_EDITION
bool MediaReadDesignPageSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::PageInitialize: return initialize();
    case Command::DesignFileEdited: return onEditDesFile(parameter);
    default: return getPageCommand(parameter);
    }
}
#endif

bool MediaReadDesignPageSubjectFilter::onSetActive(CommandParameter* parameter) {
    if (!MediaReadPageBaseSubjectFilter::onSetActive(parameter)) return false;
    MediaReadDesignPageSubject* subject = design();
    if (subject == nullptr) return false;
    unsigned int mode = 0;
    if (parameter->isExistParameter("GeneralUint")) mode = getTParameter<unsigned int>(parameter, "GeneralUint")->getValue();
    subject->setModeDesignType(static_cast<int>(mode));
    return true;
}

void MediaReadDesignPageSubjectFilter::_initUpdate_setTargetFile(MediaReadDesignPageSubject* subject, const std::string& path) {
    subject->setTargetFile(path);
}

#if !TARROW_CLIENT_EDITION
bool MediaReadDesignPageSubjectFilter::initUpdate() {
    MediaReadDesignPageSubject* subject = design();
    if (subject == nullptr) return false;
    Properties* start = subject->getDefaultProperty();
    if (start == nullptr) return true;
    std::string path;
    if (start->isExistPropety("ImagePath")) {
        path = start->getProperty("ImagePath").toString();
        _initUpdate_setTargetFile(subject, path);
    }
    if (!path.empty()) subject->setCheckTarget(MediaReadDesignPageSubject::CHECK_FILE);
    return true;
}
#endif

bool MediaReadDesignPageSubjectFilter::onEditDesFile(CommandParameter* parameter) {
    MediaReadDesignPageSubject* subject = design();
    if (subject == nullptr) return false;
    subject->setFileName(getTParameter<std::string>(parameter, "GeneralStr")->getValue());
    return true;
}

#if !TARROW_CLIENT_EDITION
bool MediaReadDesignPageSubjectFilter::findIndexFile(const std::string& folder, std::string& found, bool& masterReady) {
    std::vector<std::string> names;
    masterReady = tarrow::commonMasterValues("INDEX管理ファイル", names) && !names.empty();
    if (!masterReady) {
        CommonFunction::errorLogging(formatString("マスタファイルに不備があります。%s", commonMasterPath().c_str()));
        return false;
    }
    for (const std::string& name : names) {
        if (isExistFile(folder + name, found, false)) return true;
    }
    return false;
}

bool MediaReadDesignPageSubjectFilter::onNext(CommandParameter* parameter) {
    if (!MediaReadPageBaseSubjectFilter::onNext(parameter)) return false;
    MediaReadDesignPageSubject* subject = design();
    if (subject == nullptr) return false;
    // a refusal of an earlier Next does not silence the space check of this one
    subject->setMReadErr(false);
    subject->setCheckFile(std::string());
    bool managed = true;
    const std::string name = subject->getFileName();
    std::string found;
    const auto noIndexFile = [subject] {
        CommonFunction::errorLogging(kNoIndexFile);
        AfxMessageBox(kNoIndexFile, MB_ICONWARNING | MB_OK);
        subject->setMReadErr(true);
        return true;
    };
    if (subject->getCheckTarget() == MediaReadDesignPageSubject::CHECK_DRIVE) {
        bool masterReady = false;
        if (!findIndexFile(withSlash(subject->getCheckDir()), found, masterReady)) {
            if (!masterReady) return false;
            return noIndexFile();
        }
    } else if (PathIsDirectory(name.c_str())) {
        const std::string folder = withSlash(name);
        bool masterReady = false;
        if (!findIndexFile(folder, found, masterReady)) {
            if (!masterReady) return false;
            std::vector<rz::FolderEntry> entries;
            if (rz::listFolder(name, entries)) {
                for (const rz::FolderEntry& entry : entries) {
                    if (!entry.folder || entry.link) continue;
                    std::string below;
                    const std::string medium = CommonFunction::getJoinPath(name, entry.name);
                    if (!findIndexFile(withSlash(medium), below, masterReady)) continue;
                    const std::string text = formatString(kMediaBelow, rz::diskSpelling(name).c_str(),
                                                          rz::diskSpelling(medium).c_str());
                    CommonFunction::errorLogging(text);
                    AfxMessageBox(text.c_str(), MB_ICONWARNING | MB_OK);
                    subject->setMReadErr(true);
                    return true;
                }
            }
            if (!commonFlag("基準外")) return noIndexFile();
            found = folder;
            managed = false;
        }
    } else {
        if (!isExistFile(name, found, true)) return true;
        found = name;
    }
    subject->setCheckFile(found);
    MediaReadPageBaseSubject::m_nActiveSpecIndex = managed ? -1 : 0;
    runDefaultCommand(subject->getProductID(), Command::PageInitialize, new CommandParameter(COMMAND_TYPE{subject->getProductID(), Command::PageInitialize, 0}));
    getDiskInfo(managed);
    return true;
}

bool MediaReadDesignPageSubjectFilter::initialize() {
    CHostApp* host = AfxGetHostApp();
    const bool firstPassDone = host != nullptr && host->firstPassDone();
    if (firstPassDone && appType() != 2) return true;
    MediaReadDesignPageSubject* subject = design();
    if (subject == nullptr) return false;
    subject->setModeDesignType(MediaReadDesignPageSubject::MODE_CHECK);
    return true;
}

bool MediaReadDesignPageSubjectFilter::getDiskInfo(bool managed) {
    MediaReadDesignPageSubject* subject = design();
    if (subject == nullptr) return false;
    try {
        int64_t count = 1;
        if (managed) {
            XmlFileInfoReader reader(subject->getTargetFile());
            unsigned int number = 0, total = 0;
            // a file without its count of media is estimated as one medium
            if (reader.getMediaInfo(number, total) && total > 0) count = total;
        }
        const std::string drive =
            brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO).getRegistryMediaInfoRootPath();
        int factor = 0;
        const int mode = subject->getModeDesignType();
        if (mode == MediaReadDesignPageSubject::MODE_COPY || mode == MediaReadDesignPageSubject::MODE_VIEW) {
            factor = 3;
        } else if (appType() == 1) {
            factor = 2;
        } else {
            factor = subject->isImageNoConvert() ? 0 : 2;
        }
        subject->setDriveName(drive);
        if (!drive.empty()) {
            int64_t freeBytes = 0, totalBytes = 0;
            CommonFunction::getAvailableDriveSpace(drive, freeBytes, totalBytes);
            subject->setDiskSize(freeBytes);
        } else {
            subject->setDiskSize(0);
        }
        subject->setMediaTotalSize(count * factor * kMediumBytes + kReserveBytes);
        return true;
    } catch (const GarnoxException& e) {
        CommonFunction::errorLogging(formatString("ディスク容量の検索処理に失敗しました。%s", e.what()));
    } catch (...) {
        CommonFunction::errorLogging("ディスク容量の検索処理に失敗しました。");
    }
    return false;
}

bool MediaReadDesignPageSubjectFilter::isExistFile(const std::string& pattern, std::string& found, bool showMessage) {
    const std::string searched = replaceAll(pattern, "%n", "1");
    WIN32_FIND_DATAA data{};
    HANDLE search = FindFirstFile(searched.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) {
        if (showMessage) AfxMessageBox(kNoIndexFile, MB_ICONWARNING | MB_OK);
        return false;
    }
    found = CommonFunction::getJoinPath(FileInfoGetter::getParentPath(searched), data.cFileName);
    FindClose(search);
    return true;
}
#endif
