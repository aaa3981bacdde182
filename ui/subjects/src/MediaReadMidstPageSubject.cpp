#include <tarrow/MediaReadMidstPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/InspectedTreeXmlCreator.h>

#include "CMediaReadSheet.h"

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/Observer.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/KEEP_INFO.h>
#include <garnox/KeepCommonMasterOperator.h>
#include <garnox/LogPriority.h>
#include <garnox/MediaInfoItem.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <mfc/propsheet.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>

#include <memory>
#include <vector>

namespace {

const char kSaveFailed[] = "保管管理情報の保存に失敗しました。";
const char kHokanFile[] = "DrevonHokanData.xml";

// Equal length and equal ignoring case by the multibyte rules.
bool sameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && _mbsicmp(a, b) == 0;
}

// The storage-registration values that the wizard's pages wrote into the reading request.
std::string workText(Properties& properties, const char* key) {
    const MasterItem* item = properties.findProperty(key);
    return item != nullptr ? item->toString() : std::string();
}

}  // namespace

MediaReadMidstPageSubject::MediaReadMidstPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {}

MediaReadMidstPageSubject::~MediaReadMidstPageSubject() {
    // the operator reads the master: it goes first
    m_pKeepOperator.reset();
    m_pKeepMaster.reset();
}

bool MediaReadMidstPageSubject::getData(Properties*) {
    return true;
}

void MediaReadMidstPageSubject::setKeepCommon(std::unique_ptr<IMaster> master,
                                              std::unique_ptr<KeepCommonMasterOperator> keeper) {
    m_pKeepOperator.reset();
    m_pKeepMaster = std::move(master);
    m_pKeepOperator = std::move(keeper);
}

SubjectFilter* MediaReadMidstPageSubject::createFilter() {
    return new MediaReadMidstPageSubjectFilter(this);
}

MediaReadMidstPageSubjectFilter::MediaReadMidstPageSubjectFilter(Subject* subject)
    : MediaReadPageBaseSubjectFilter(subject) {}

MediaReadMidstPageSubjectFilter::~MediaReadMidstPageSubjectFilter() = default;

MediaReadMidstPageSubject* MediaReadMidstPageSubjectFilter::midstSubject() {
    return dynamic_cast<MediaReadMidstPageSubject*>(m_pSubject);
}

bool MediaReadMidstPageSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::WizardCancel: return onCancel(parameter);
    case Command::CollectReadData: return true;
    case Command::PageActivated: return onSetActive(parameter);
    case Command::MediaReadComplete:
        onMediaReadEnd(parameter);
        return false;
    case Command::ImageReadLogLine: return true;
    default: return false;
    }
}

bool MediaReadMidstPageSubjectFilter::isInclude(CommandParameter*) {
    return false;
}

bool MediaReadMidstPageSubjectFilter::initUpdate() {
    return dynamic_cast<CPropertyPage*>(pageWindow(false)) != nullptr;
}

bool MediaReadMidstPageSubjectFilter::onCancel(CommandParameter* parameter) {
    if (!isMe(parameter)) return false;
    parameter->deleteParameter("Generalbool");
    parameter->setParameter("Generalbool", new TParameter<bool>(true));
    CWnd* window = pageWindow(false);
    if (window == nullptr || window->GetSafeHwnd() == nullptr) return false;
    return dynamic_cast<CMediaReadSheet*>(CWnd::FromHandlePermanent(::GetParent(window->GetSafeHwnd()))) != nullptr;
}

bool MediaReadMidstPageSubjectFilter::onMediaReadEnd(CommandParameter*) {
    CoreMain* core = CoreMain::getInstance();
    if (core == nullptr || core->getAppType(m_pSubject->getProductID()) != 1) return true;
    WorkAreaManager* workArea = brume::findActiveManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (workArea == nullptr) throw BrumeException("作業領域マネージャが存在しません。");
    // the inspected tree is written whatever became of the storage record
    saveHokanData();
    InspectedTreeXmlCreator tree;
    if (!tree.collect()) return false;
    return tree.createXml();
}

bool MediaReadMidstPageSubjectFilter::loadKeepCommonMaster() {
    MediaReadMidstPageSubject* subject = midstSubject();
    if (subject == nullptr) return false;
    if (subject->getKeepCommonOperator() != nullptr) return true;
    const unsigned int product = m_pSubject->getProductID();
    const std::string path = CommonFunction::getJoinPath(
        CommonFunction::getJoinPath(CoreMain::getMasterPath(product), "CONF"), "KEEPCOMMON.XML");
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    try {
        std::unique_ptr<IMaster> master(new IMaster(MASTER_TYPE{product, MASTER_KEEPCOMMON}));
        if (!master->load(path, true)) return false;
        std::unique_ptr<KeepCommonMasterOperator> keeper(new KeepCommonMasterOperator(master.get(), false));
        if (!keeper->initData()) return false;
        subject->setKeepCommon(std::move(master), std::move(keeper));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool MediaReadMidstPageSubjectFilter::saveHokanData() {
    if (midstSubject() == nullptr) return false;
    WorkAreaManager* workArea = brume::findActiveManager<WorkAreaManager>(MANAGER_WORKAREA);
    MediaInfoManager* mediaInfo = brume::findActiveManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
    if (workArea == nullptr || mediaInfo == nullptr) throw BrumeException("マネージャが存在しません。");
    MediaInfoItem* media = workArea->getMediaInfo();
    if (media == nullptr || media->isNull()) {
        // nothing names the medium: no record can be kept for it
        CommonFunction::generalLogging("媒体情報がないため、保管管理情報を保存しません。", PRIORITY_WARNING, nullptr);
        return false;
    }
    Properties& properties = workArea->getProperties();
    const bool autoRegist = properties.findProperty("AutoRegist") != nullptr && properties.getBoolProperty("AutoRegist");
    const std::string keepSeed = workText(properties, "KeepSeed");
    const std::string hokanKanri = autoRegist && !keepSeed.empty() ? "自動登録" : "未登録";
    if (!loadKeepCommonMaster()) {
        AfxMessageBox(kSaveFailed, MB_OK);
        return false;
    }
    HokanRecord record;
    createHokanRecord(record, media, autoRegist, keepSeed, hokanKanri, "1");

    const std::string path =
        CommonFunction::getJoinPath(FileInfoGetter::getParentPath(mediaInfo->getMediaInfoXmlPath()), kHokanFile);
    XmlDOMDocument* document = XmlDocumentFactory::createDocument();
    auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(m_pSubject);
    const int opened = subject->OpenDocumentEx(document, path.c_str(), "HokanData", false);
    std::unique_ptr<XmlDOMDocument> held(document);
    if (opened == 0) {
        AfxMessageBox(kSaveFailed, MB_OK);
        return false;
    }
    // not well formed: its own message has been shown
    if (!held) return false;
    try {
        Xcs270XmlNode root = held->getDocument().getDocumentElement();
        const Xcs270XmlNodeList folders = root.getElementsByTagName("管理フォルダ");
        Xcs270XmlNode found;
        for (int i = 0; i < folders.getLength(); ++i) {
            const Xcs270XmlNode text = folders.item(i).getFirstChild();
            if (text.isNull()) continue;
            if (sameNoCase(text.getValue(), media->folder)) {
                found = folders.item(i).getParentNode();
                break;
            }
        }
        if (found.isNull()) {
            Xcs270XmlNode item = held->getDocument().createElement("item");
            setHokanItem(item, record);
            root.appendChild(item);
        } else {
            setHokanItem(found, record);
        }
        if (!held->save(path, true)) {
            AfxMessageBox(kSaveFailed, MB_OK);
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    SetFileAttributesA(path.c_str(), GetFileAttributesA(path.c_str()) | FILE_ATTRIBUTE_HIDDEN);
    return true;
}

bool MediaReadMidstPageSubjectFilter::createHokanRecord(HokanRecord& record, MediaInfoItem* media, bool,
                                                         const std::string& keepSeed, const std::string& hokanKanri,
                                                         const std::string& deleteWarning) {
    WorkAreaManager* workArea = brume::findActiveManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (workArea == nullptr) throw BrumeException("作業領域マネージャが存在しません。");
    MediaReadMidstPageSubject* subject = midstSubject();
    if (subject == nullptr || media == nullptr) return false;
    Properties& properties = workArea->getProperties();
    struct Named {
        const char* name;
        std::string value;
        bool exact;
    };
    const std::vector<Named> rules = {
        {"保管管理", hokanKanri, false},
        {"保管種別", keepSeed, false},
        {"削除警告", deleteWarning, false},
        {"ClassPath", media->classPath, false},
        {"名称", media->name, false},
        {"予備項目1", workText(properties, "KeepContractNumber"), false},
        {"発注年度", workText(properties, "KeepOrderYear"), false},
        {"予備項目2", workText(properties, "KeepContractAmount"), false},
        {"予備項目3", workText(properties, "KeepAddress"), false},
        {"西側境界座標経度", workText(properties, "KeepCoordW"), false},
        {"東側境界座標経度", workText(properties, "KeepCoordE"), false},
        {"北側境界座標緯度", workText(properties, "KeepCoordN"), false},
        {"南側境界座標緯度", workText(properties, "KeepCoordS"), false},
        {"管轄部署", workText(properties, "KeepOrderDepName"), false},
        {"予備項目4", workText(properties, "KeepNameOfContractor"), true},
        {"予備項目5", workText(properties, "KeepProjectOutline"), true},
    };
    std::vector<KEEP_INFO> kept;
    if (KeepCommonMasterOperator* keeper = subject->getKeepCommonOperator()) {
        std::vector<KEEP_INFO> all;
        keeper->getKeepInfo(all, "");
        for (const KEEP_INFO& info : all)
            if (info.save == "1") kept.push_back(info);
    }
    record["id"] = std::to_string(media->id);
    record["管理フォルダ"] = media->folder;
    for (const KEEP_INFO& info : kept) {
        const std::string& key = info.xmlSaveName;
        const MasterItem* own = media->properties.findProperty(key);
        std::string value = own != nullptr ? own->toString() : std::string();
        for (const Named& rule : rules) {
            if (rule.exact ? key == rule.name : sameNoCase(key, rule.name)) {
                value = rule.value;
                break;
            }
        }
        record[key] = value;
    }
    return true;
}

void MediaReadMidstPageSubjectFilter::setHokanItem(Xcs270XmlNode& item, HokanRecord record) {
    MediaReadMidstPageSubject* subject = midstSubject();
    if (subject == nullptr || subject->getKeepCommonOperator() == nullptr) return;
    item.setAttribute("id", record["id"]);
    subject->setFirstValue(item, "管理フォルダ", MasterItem(record["管理フォルダ"]));
    std::vector<KEEP_INFO> all;
    subject->getKeepCommonOperator()->getKeepInfo(all, "");
    for (const KEEP_INFO& info : all) {
        for (const auto& entry : record) {
            if (!sameNoCase(entry.first, info.xmlSaveName)) continue;
            if (!entry.second.empty()) subject->setFirstValue(item, info.xmlSaveName, MasterItem(entry.second));
            break;
        }
    }
}
