#include <tarrow/MediaReadDesignPageObserver.h>

#include <tarrow/MediaReadDesignPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CBAsicInfoPage.h"
#include "CBukkenInfoPage.h"
#include "CMediaReadDesignPage.h"
#include "CWebMapPage.h"
#include "CWebMapSheet.h"

#include <tarrow/ResourceHandleGuard.h>

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SpecOperator.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/XmlFileInfoReader.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>
#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/timeapi.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

unsigned int appType() {
    CoreMain* core = CoreMain::getInstance();
    return core->getAppType(core->getActiveProductID());
}

bool testKeepAddin() {
    return CoreMain::getInstance()->getTestKeepAddinActiveFlg();
}

bool firstPassDone() {
    CHostApp* host = AfxGetHostApp();
    return host != nullptr && host->firstPassDone();
}

}  // namespace

MediaReadDesignPageObserver::MediaReadDesignPageObserver() = default;

MediaReadDesignPageObserver::~MediaReadDesignPageObserver() = default;

MediaReadDesignPageSubject* MediaReadDesignPageObserver::design() {
    return dynamic_cast<MediaReadDesignPageSubject*>(getSubject());
}

CMediaReadDesignPage* MediaReadDesignPageObserver::page() {
    auto* window = dynamic_cast<CMediaReadDesignPage*>(getTargetWindow());
    return window != nullptr && ::IsWindow(window->GetSafeHwnd()) ? window : nullptr;
}

bool MediaReadDesignPageObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case 0xA008: return getNextPageIndex(parameter);
    case 0xA009: return onBack(parameter);
    case 0xA00F: return updateEditDesFile();
    default: return false;
    }
}

bool MediaReadDesignPageObserver::initUpdate() {
    CMediaReadDesignPage* window = page();
    MediaReadDesignPageSubject* subject = design();
    if (window == nullptr || subject == nullptr) return false;
    const std::string target = subject->getTargetFile();
    if (!target.empty()) {
        // a wizard started from a file leaves this page by itself
        if (CWnd* sheet = window->GetParent()) sheet->PostMessage(PSM_PRESSBUTTON, PSBTN_NEXT, 0);
    }
    window->CheckDlgButton(1015, subject->getCheckTarget() != 0 ? BST_CHECKED : BST_UNCHECKED);
    window->CheckDlgButton(1013, subject->getCheckTarget() != 0 ? BST_UNCHECKED : BST_CHECKED);
    if (!target.empty()) window->SetDlgItemText(1016, subject->getTargetBaseFile().c_str());
    try {
        CommonMasterOperator common(CommonFunction::getCommonMaster(1), false);
        if (!common.initData()) return false;
        std::vector<MasterData> records;
        common.getData(records, "地図表示", "");
        const int shown = records.empty() ? 0 : std::atoi(records.back().getParam(CommonMasterOperator::DRT_DATA).toString().c_str());
        CHostApp* host = AfxGetHostApp();
        const bool value = firstPassDone() ? shown != 0 : (host != nullptr && host->autoProceed());
        window->CheckDlgButton(1084, value ? BST_CHECKED : BST_UNCHECKED);
        subject->setDispMap(value);
        if (appType() == 2) {
            window->CheckDlgButton(1084, BST_UNCHECKED);
            if (CWnd* map = window->GetDlgItem(1084)) map->ShowWindow(SW_HIDE);
            if (window->m_urlTerms.GetSafeHwnd() != nullptr) window->m_urlTerms.ShowWindow(SW_HIDE);
            subject->setDispMap(false);
        }
    } catch (const std::exception&) {
    }
    return true;
}

bool MediaReadDesignPageObserver::updateEditDesFile() {
    CMediaReadDesignPage* window = page();
    MediaReadDesignPageSubject* subject = design();
    if (window == nullptr || subject == nullptr) return false;
    window->SetDlgItemText(1016, subject->getFileName().c_str());
    return true;
}

bool MediaReadDesignPageObserver::SetColumnData() {
    CMediaReadDesignPage* window = page();
    MediaReadDesignPageSubject* subject = design();
    if (window == nullptr || subject == nullptr) return false;
    if (appType() != 1) return true;
    CString industry;
    const int selected = window->m_comboIndustry.GetSafeHwnd() != nullptr ? window->m_comboIndustry.GetCurSel() : -1;
    if (selected >= 0) window->m_comboIndustry.GetLBText(selected, industry);
    subject->setKeepSeed(static_cast<LPCTSTR>(industry));
    subject->setAutoRegistFlg(window->IsDlgButtonChecked(1036) == BST_CHECKED);
    return true;
}

bool MediaReadDesignPageObserver::checkDiskSize() {
    MediaReadDesignPageSubject* subject = design();
    if (subject == nullptr) return false;
    if (subject->getMediaTotalSize() < subject->getDiskSize()) return true;
    return AfxMessageBox("媒体読込用のディスク空き容量が不足している可能性があります。\n"
                         "ディスクの空き容量に余裕のあるドライブをコピー先に指定してください。\n"
                         "このまま処理を続行するには[はい]、媒体読込開始を中止するには[いいえ]を押してください。",
                         MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

bool MediaReadDesignPageObserver::getNextPageIndex(CommandParameter* parameter) {
    CMediaReadDesignPage* window = page();
    MediaReadDesignPageSubject* subject = design();
    if (window == nullptr || subject == nullptr) return false;
    if (!subject->getMReadErr() && !checkDiskSize()) return false;
    const WIZ_PARAM record = tarrow::wizParam(parameter);
    uint32_t next = record.nextPage;

    try {
        CommonMasterOperator common(CommonFunction::getCommonMaster(1), true);
        if (!common.initData()) return false;
        std::vector<MasterData> records;
        common.getData(records, "地図表示", "");
        const bool map = window->IsDlgButtonChecked(1084) == BST_CHECKED;
        for (MasterData& entry : records) {
            subject->setDispMap(map);
            entry.setParam(CommonMasterOperator::DRT_DATA, MasterItem(std::string(map ? "1" : "0")));
        }
    } catch (const std::exception&) {
    }

    const std::string checkFile = subject->getCheckFile();
    const auto finish = [&](uint32_t page) {
        tarrow::setNextPage(parameter, page);
        return true;
    };
    if (checkFile.empty()) return finish(0);

    if (PathIsDirectory(checkFile.c_str())) {
        // a folder outside every guideline: the confirmation sheet where it is asked for, then
        // the reading page for every application type
        const unsigned int type = appType();
        if (type == 0 || (type == 1 && !testKeepAddin())) {
            if (dispMap() != IDOK) return false;
        }
        return finish(4);
    }

    const std::string bare = FileInfoGetter::getFileName(checkFile);
    XmlFileInfoReader reader(checkFile);
    if (reader.checkEncode() != 2) {
        const std::string text = formatString(
            "%sの文字コードがUnicodeのため媒体読込を行なうことができません。\n%sの文字コードをSHIFT-JISへ変更を行なってください。",
            bare.c_str(), bare.c_str());
        AfxMessageBox(text.c_str(), MB_ICONSTOP);
        return false;
    }
    unsigned int number = 0, count = 0;
    reader.getMediaInfo(number, count);
    if (number == 0 || count == 0) {
        const std::string text = formatString(
            "%sより｢メディア番号｣、または｢メディア総枚数｣のデータを取得できません。\n%sの内容確認を行なってください。",
            bare.c_str(), bare.c_str());
        AfxMessageBox(text.c_str(), MB_ICONSTOP);
        return false;
    }
    const size_t candidates = subject->getSpecList(0).size();
    // a page entered without a mode reads the medium as a check does
    const int mode = subject->getModeDesignType() == MediaReadDesignPageSubject::MODE_NONE
                         ? MediaReadDesignPageSubject::MODE_CHECK
                         : subject->getModeDesignType();
    if (candidates == 1) {
        if (mode == MediaReadDesignPageSubject::MODE_CHECK || mode == MediaReadDesignPageSubject::MODE_VIEW) {
            next = 18;
            parameter->deleteParameter("GeneralUint");
            parameter->setParameter("GeneralUint", new TParameter<unsigned int>(static_cast<unsigned int>(mode)));
        } else if (mode == MediaReadDesignPageSubject::MODE_COPY) {
            next = 4;
        }
    } else if (candidates > 1) {
        next = 6;
        parameter->deleteParameter("GeneralUint");
        parameter->setParameter("GeneralUint", new TParameter<unsigned int>(static_cast<unsigned int>(mode)));
    } else {
        std::string text = formatString(
            "%sが対応外のバージョンのため媒体読込を行なうことができません。\n%sのバージョン確認を行なってください。",
            bare.c_str(), bare.c_str());
        if (appType() == 2)
            text += "\n\nご不明な点は、電子納品成果を作成したソフトの仕様・\n設定内容等が不明なため、電子納品成果を作成したソフトメーカー等に問い合わせしてください。";
        AfxMessageBox(text.c_str(), MB_ICONSTOP);
        WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        workArea.setNgIndexFlag(!firstPassDone());
        return false;
    }
    return finish(next);
}

namespace {

// A private folder for one showing of the confirmation sheet, removed with everything in it when
// the showing ends; `scripts` lets the pages of ours written into it run their scripts.
class ShowingFolder {
public:
    ShowingFolder(const char* prefix, bool scripts) : m_path(rz::makePrivateFolder(prefix)), m_scripts(scripts) {
        if (!m_path.empty() && m_scripts) rz::display::addWebScriptRoot(m_path);
    }
    ~ShowingFolder() {
        if (m_path.empty()) return;
        if (m_scripts) rz::display::removeWebRoot(m_path);
        rz::removeTree(m_path, rz::parentPath(m_path));
    }
    ShowingFolder(const ShowingFolder&) = delete;
    ShowingFolder& operator=(const ShowingFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    bool m_scripts;
};

// A decimal coordinate of the guidelines that write decimal degrees, as degrees, minutes and
// seconds run together (35.5 gives 0353000).
std::string decimalToEntry(const std::string& text) {
    if (text.empty()) return text;
    const double value = std::strtod(text.c_str(), nullptr);
    if (!(value > -1000.0 && value < 1000.0)) return std::string();
    const int degrees = static_cast<int>(value);
    const double minutesAll = (value - degrees) * 60.0;
    const int minutes = static_cast<int>(minutesAll);
    const int seconds = static_cast<int>((minutesAll - minutes) * 60.0);
    return formatString(degrees <= 99 ? "0%d" : "%d", degrees) + formatString(minutes < 10 ? "0%d" : "%d", minutes) +
           formatString(seconds < 10 ? "0%d" : "%d", seconds);
}

std::string today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return formatString("%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
}

// The last component of the target's folder part ("/a/b/" and "/a/b/x.xml" both give "b").
std::string folderName(const std::string& target) {
    std::string folder = target.substr(0, target.rfind('/') == std::string::npos ? 0 : target.rfind('/'));
    const size_t slash = folder.rfind('/');
    return slash == std::string::npos ? folder : folder.substr(slash + 1);
}

}  // namespace

int MediaReadDesignPageObserver::dispMap() {
    MediaReadDesignPageSubject* subject = design();
    if (subject == nullptr) return 1161;
    if (!subject->getDispMap()) return IDOK;
    const unsigned int type = appType();
    const bool keeps = type == 0 || (type == 1 && !testKeepAddin());
    const std::string target = subject->getTargetFile();
    const SPEC_INFO spec = subject->getActiveSpecInfo();
    const bool outside = equalsIgnoreCase(spec.specKey, "基準外") || PathIsDirectory(target.c_str());

    ShowingFolder documents("confirm", false);
    ShowingFolder map("webmap", true);
    if (documents.path().empty() || map.path().empty()) return 1161;

    // the project values in the order the project page takes them
    int industry = 0;
    std::string contractNumber, name, startDate, endDate, orderYear, contractAmount, address, west, east, north, south,
        orderDepartment, contractor, outline;
    bool basicPage = false;
    std::string documentCopy, dtdCopy, xslCopy;
    std::string mapWest, mapEast, mapNorth, mapSouth;

    if (!outside) {
        SpecOperator specs;
        specs.setClassPath(("/" + spec.specClass).c_str());
        std::string relative;
        if (!specs.getMasterFilesByKey(spec.controlName.c_str(), spec.specKey.c_str(), 101, 0, relative) || relative.empty())
            return 1161;
        const std::string masterFile = CoreMain::getMasterPath(CoreMain::getInstance()->getActiveProductID()) + relative;
        SchemaMaster schema(MASTER_TYPE{CoreMain::getInstance()->getActiveProductID(), 101});
        if (!schema.load(masterFile, true)) return 1161;
        const std::string masterFolder = FileInfoGetter::getParentPath(masterFile);
        // the management file is read only as a copy, with the guideline's DTD and stylesheet beside it
        documentCopy = rz::join(documents.path(), FileInfoGetter::getFileName(target));
        dtdCopy = rz::join(documents.path(), spec.dtdFileName);
        const std::string xslName = schema.getXSLName();
        rz::copyFileNoFollow(target, documentCopy, false, true);
        if (!spec.dtdFileName.empty()) rz::copyFileNoFollow(rz::join(masterFolder, spec.dtdFileName), dtdCopy, false, true);
        if (!xslName.empty()) {
            xslCopy = rz::join(documents.path(), xslName);
            rz::copyFileNoFollow(rz::join(masterFolder, xslName), xslCopy, false, true);
        }
        const std::string bare = FileInfoGetter::getFileName(target);
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        basicPage = document->load(documentCopy, true);
        if (!basicPage) {
            AfxMessageBox((formatString("管理ファイル[%s]を読込むことができませんでした。", bare.c_str()) + "\n管理ファイルを表示できません。").c_str(),
                          MB_ICONWARNING);
            if (!document->load(documentCopy, false)) {
                AfxMessageBox((formatString("管理ファイル[%s]を読込むことができませんでした。", bare.c_str()) + "\n場所情報を表示できません。").c_str(),
                              MB_ICONWARNING);
                return 1161;
            }
        }
        auto element = [&](unsigned int number) { return CommonFunction::getCoordinate(&schema, document.get(), number); };
        name = element(1);
        contractNumber = element(101);
        startDate = element(102);
        endDate = element(103);
        address = element(105);
        contractor = element(109);
        outline = element(110);
        const std::string kind = spec.specClass.size() >= 4 ? spec.specClass.substr(spec.specClass.size() - 4) : std::string();
        if (kind == "設計") {
            std::vector<std::string> parts;
            if (startDate.size() == 10) CommonFunction::getTokenMBString(startDate, parts, '-');
            if (parts.size() == 3) {
                int year = std::atoi(parts[0].c_str());
                if (std::atoi(parts[1].c_str()) < 4) --year;
                orderYear = formatString("%04d", year);
            }
            orderDepartment = element(106);
        } else if (kind == "工事") {
            orderYear = element(104);
            orderDepartment = element(106) + element(107) + element(108);
        }
        west = element(29);
        east = element(30);
        north = element(31);
        south = element(32);
        if (spec.specClass == "国土交通省/官庁営繕/工事" || spec.specClass == "国土交通省/官庁営繕/設計") {
            for (std::string* coordinate : {&west, &east, &north, &south}) *coordinate = decimalToEntry(*coordinate);
        }
        mapWest = CommonFunction::conversionCoordinateToDecimal(west);
        mapEast = CommonFunction::conversionCoordinateToDecimal(east);
        mapNorth = CommonFunction::conversionCoordinateToDecimal(north);
        mapSouth = CommonFunction::conversionCoordinateToDecimal(south);
    }
    const std::string mapPage = CWebMapPage::writeMapPage(map.path(), mapWest, mapEast, mapNorth, mapSouth);

    tarrow::ResourceHandleGuard resources;
    CWebMapSheet sheet("媒体読込");
    sheet.m_bWizardMode = true;
    sheet.m_strMapFolder = map.path();
    CBAsicInfoPage basic;
    CWebMapPage location;
    CBukkenInfoPage project;
    if (basicPage) {
        basic.m_strDocumentPath = documentCopy;
        basic.m_strDtdPath = dtdCopy;
        basic.m_strXslPath = xslCopy;
        sheet.AddPage(&basic);
    }
    if ((type != 0 || outside) && GetFileAttributes(mapPage.c_str()) != INVALID_FILE_ATTRIBUTES) {
        location.m_strDocumentPath = mapPage;
        sheet.AddPage(&location);
    }
    if (keeps) {
        if (outside) {
            startDate = today();
            endDate = startDate;
            name = folderName(rz::normaliseSeparators(target));
            GetXlsData(target, industry, contractNumber, name, startDate, endDate, orderYear, contractAmount, address, west,
                       east, north, south, orderDepartment, contractor, outline);
        }
        project.setSpecKey(outside ? std::string("基準外") : spec.specKey);
        project.m_nSeedIndex = industry;
        project.setContractNumber(contractNumber);
        project.setName(name);
        project.setStartDate(startDate);
        project.setEndDate(endDate);
        project.setOrderYear(orderYear);
        project.setContractAmount(contractAmount);
        project.setAddress(address);
        project.setCoordW(west);
        project.setCoordE(east);
        project.setCoordN(north);
        project.setCoordS(south);
        project.setOrderDepName(orderDepartment);
        project.setNameOfContractor(contractor);
        project.setProjectOutline(outline);
        sheet.m_strCoordW = west.c_str();
        sheet.m_strCoordE = east.c_str();
        sheet.m_strCoordN = north.c_str();
        sheet.m_strCoordS = south.c_str();
        if (type != 0 || !basicPage) sheet.AddPage(&project);
    }
    if (sheet.GetPageCount() == 0) return IDOK;
    sheet.setStartPage(0);
    const int result = static_cast<int>(sheet.DoModal());

    if (keeps && result == IDOK) {
        if (sheet.m_bProjectInfoTaken) {
            subject->setKeepSeed(std::string(sheet.m_strSeed));
            subject->setKeepContractNumber(std::string(sheet.m_strContractNumber));
            subject->setKeepName(std::string(sheet.m_strName));
            subject->setKeepStartDate(std::string(sheet.m_strStartDate));
            subject->setKeepEndDate(std::string(sheet.m_strEndDate));
            subject->setKeepOrderYear(std::string(sheet.m_strOrderYear));
            subject->setKeepContractAmount(std::string(sheet.m_strContractAmount));
            subject->setKeepAddress(std::string(sheet.m_strAddress));
            subject->setKeepCoordW(std::string(sheet.m_strCoordW));
            subject->setKeepCoordE(std::string(sheet.m_strCoordE));
            subject->setKeepCoordN(std::string(sheet.m_strCoordN));
            subject->setKeepCoordS(std::string(sheet.m_strCoordS));
            subject->setKeepOrderDepName(std::string(sheet.m_strOrderDepName));
            subject->setKeepNameOfContractor(std::string(sheet.m_strNameOfContractor));
            subject->setKeepProjectOutline(std::string(sheet.m_strProjectOutline));
            subject->setAutoRegistFlg(sheet.m_bAutoRegister);
        } else {
            CHostApp* host = AfxGetHostApp();
            std::string seed;
            if (host != nullptr && industry >= 0 && static_cast<size_t>(industry) < host->industryList().size())
                seed = host->industryList()[static_cast<size_t>(industry)];
            subject->setKeepSeed(seed);
            subject->setKeepContractNumber(contractNumber);
            subject->setKeepName(name);
            subject->setKeepStartDate(startDate);
            subject->setKeepEndDate(endDate);
            subject->setKeepOrderYear(orderYear);
            subject->setKeepContractAmount(contractAmount);
            subject->setKeepAddress(address);
            subject->setKeepCoordW(west);
            subject->setKeepCoordE(east);
            subject->setKeepCoordN(north);
            subject->setKeepCoordS(south);
            subject->setKeepOrderDepName(orderDepartment);
            subject->setKeepNameOfContractor(contractor);
            subject->setKeepProjectOutline(outline);
            subject->setAutoRegistFlg(true);
        }
    }
    return result;
}
