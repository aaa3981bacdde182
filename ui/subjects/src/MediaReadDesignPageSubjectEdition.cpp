// The general edition's design page model: a management file, a drive's index file or a folder
// of media outside every guideline, with the storage values of the application type 1 and the
// space estimate of the media to be converted.
#include <tarrow/MediaReadDesignPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/CommonMasterValues.h>

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/XmlFileInfoReader.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/profile.h>

#include <cstdlib>
#include <vector>

namespace {

const char* const kNoIndexFile = "指定されたフォルダにINDEXファイルが存在しません。";
// the folder above the media is no medium, and not one outside every guideline either
const char* const kMediaBelow =
    "フォルダ[%s]には管理ファイルがありません。\n"
    "その下のフォルダ[%s]に管理ファイルがあります。媒体のフォルダを指定してください。";
const int64_t kMediumBytes = int64_t(5) << 27;  // 640 MiB
const int64_t kReserveBytes = 31457280;         // 30 MiB

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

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

}  // namespace

MediaReadDesignPageSubject::MediaReadDesignPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {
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
}

MediaReadDesignPageSubject::~MediaReadDesignPageSubject() = default;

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

bool MediaReadDesignPageSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::PageInitialize: return initialize();
    case Command::DesignFileEdited: return onEditDesFile(parameter);
    default: return getPageCommand(parameter);
    }
}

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
