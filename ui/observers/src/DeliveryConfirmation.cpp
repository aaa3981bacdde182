// The delivery confirmation shown before a medium is read: the management file through its
// guideline's stylesheet, the location map of its boundary and the project values for the storage
// registration, in a modal sheet ("媒体読込", "＜ 戻る" / "次へ ＞"). What it shows lives in two
// private folders made for the showing and removed after it: copies of the management file, its
// DTD and stylesheet (shown without scripts), and the map page written from the master's template.
// Confirmed ("次へ ＞"), the project values become the subject's storage-registration values.
#include "DeliveryConfirmation.h"

#include <tarrow/MediaReadDesignPageSubject.h>
#include <tarrow/MediaReadPageBaseObserver.h>
#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/ResourceHandleGuard.h>

#include "CBAsicInfoPage.h"
#include "CBukkenInfoPage.h"
#include "CWebMapPage.h"
#include "CWebMapSheet.h"

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>

#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SpecOperator.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>
#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/timeapi.h>

#include <cstdlib>
#include <memory>
#include <vector>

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

// The project values of a delivery, in the order the project page takes them.
struct ProjectValues {
    int industry = 0;  // the project page's industry-type entry
    std::string contractNumber, name, startDate, endDate, orderYear, contractAmount, address, west, east, north, south,
        orderDepartment, contractor, outline;
};

// The management file as the basic-information page shows it: a copy with the guideline's DTD and
// stylesheet beside it.
struct ShownDocument {
    std::string copy, dtd, xsl;
    bool valid = false;  // it loads with its DTD: the page shows it
};

// Copies the management file, its DTD and stylesheet into `folder` and reads the project values
// from the copy; false when the step cannot run (no schema master, or the file does not load).
bool readManagementFile(const SPEC_INFO& spec, const std::string& target, const std::string& folder, ShownDocument& shown,
                        ProjectValues& values) {
    SpecOperator specs;
    specs.setClassPath(("/" + spec.specClass).c_str());
    std::string relative;
    if (!specs.getMasterFilesByKey(spec.controlName.c_str(), spec.specKey.c_str(), 101, 0, relative) || relative.empty())
        return false;
    const std::string masterFile = CoreMain::getMasterPath(CoreMain::getInstance()->getActiveProductID()) + relative;
    SchemaMaster schema(MASTER_TYPE{CoreMain::getInstance()->getActiveProductID(), MASTER_SCHEMA});
    if (!schema.load(masterFile, true)) return false;
    const std::string masterFolder = FileInfoGetter::getParentPath(masterFile);
    // the management file is read only as a copy, with the guideline's DTD and stylesheet beside it
    const std::string bare = FileInfoGetter::getFileName(target);
    shown.copy = rz::join(folder, bare);
    shown.dtd = rz::join(folder, spec.dtdFileName);
    // the stylesheet is a file of the schema folder: a name reaching elsewhere is not followed
    // and the management file is shown as it stands
    const std::string xslName = rz::isPlainFileName(schema.getXSLName()) ? schema.getXSLName() : std::string();
    rz::copyFileNoFollow(target, shown.copy, false, true);
    if (!spec.dtdFileName.empty()) rz::copyFileNoFollow(rz::join(masterFolder, spec.dtdFileName), shown.dtd, false, true);
    if (!xslName.empty()) {
        shown.xsl = rz::join(folder, xslName);
        rz::copyFileNoFollow(rz::join(masterFolder, xslName), shown.xsl, false, true);
    }
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    shown.valid = document->load(shown.copy, true);
    if (!shown.valid) {
        AfxMessageBox((formatString("管理ファイル[%s]を読込むことができませんでした。", bare.c_str()) + "\n管理ファイルを表示できません。").c_str(),
                      MB_ICONWARNING);
        if (!document->load(shown.copy, false)) {
            AfxMessageBox((formatString("管理ファイル[%s]を読込むことができませんでした。", bare.c_str()) + "\n場所情報を表示できません。").c_str(),
                          MB_ICONWARNING);
            return false;
        }
    }
    auto element = [&](unsigned int number) { return CommonFunction::getCoordinate(&schema, document.get(), number); };
    values.name = element(1);
    values.contractNumber = element(101);
    values.startDate = element(102);
    values.endDate = element(103);
    values.address = element(105);
    values.contractor = element(109);
    values.outline = element(110);
    const std::string kind = spec.specClass.size() >= 4 ? spec.specClass.substr(spec.specClass.size() - 4) : std::string();
    if (kind == "設計") {
        std::vector<std::string> parts;
        if (values.startDate.size() == 10) CommonFunction::getTokenMBString(values.startDate, parts, '-');
        if (parts.size() == 3) {
            int year = std::atoi(parts[0].c_str());
            if (std::atoi(parts[1].c_str()) < 4) --year;
            values.orderYear = formatString("%04d", year);
        }
        values.orderDepartment = element(106);
    } else if (kind == "工事") {
        values.orderYear = element(104);
        values.orderDepartment = element(106) + element(107) + element(108);
    }
    values.west = element(29);
    values.east = element(30);
    values.north = element(31);
    values.south = element(32);
    if (spec.specClass == "国土交通省/官庁営繕/工事" || spec.specClass == "国土交通省/官庁営繕/設計") {
        for (std::string* coordinate : {&values.west, &values.east, &values.north, &values.south})
            *coordinate = tarrow::decimalToEntry(*coordinate);
    }
    return true;
}

void showOnPage(CBukkenInfoPage& page, const std::string& specKey, const ProjectValues& values) {
    page.setSpecKey(specKey);
    page.m_nSeedIndex = values.industry;
    page.setContractNumber(values.contractNumber);
    page.setName(values.name);
    page.setStartDate(values.startDate);
    page.setEndDate(values.endDate);
    page.setOrderYear(values.orderYear);
    page.setContractAmount(values.contractAmount);
    page.setAddress(values.address);
    page.setCoordW(values.west);
    page.setCoordE(values.east);
    page.setCoordN(values.north);
    page.setCoordS(values.south);
    page.setOrderDepName(values.orderDepartment);
    page.setNameOfContractor(values.contractor);
    page.setProjectOutline(values.outline);
}

// What the user confirmed on the project page (the industry type comes as the sheet's seed).
ProjectValues takenFrom(const CWebMapSheet& sheet) {
    ProjectValues values;
    values.contractNumber = sheet.m_strContractNumber;
    values.name = sheet.m_strName;
    values.startDate = sheet.m_strStartDate;
    values.endDate = sheet.m_strEndDate;
    values.orderYear = sheet.m_strOrderYear;
    values.contractAmount = sheet.m_strContractAmount;
    values.address = sheet.m_strAddress;
    values.west = sheet.m_strCoordW;
    values.east = sheet.m_strCoordE;
    values.north = sheet.m_strCoordN;
    values.south = sheet.m_strCoordS;
    values.orderDepartment = sheet.m_strOrderDepName;
    values.contractor = sheet.m_strNameOfContractor;
    values.outline = sheet.m_strProjectOutline;
    return values;
}

// The values the storage registration of the read delivery starts from.
void keepForRegistration(MediaReadPageBaseSubject& subject, const std::string& seed, const ProjectValues& values,
                         bool autoRegister) {
    subject.setKeepSeed(seed);
    subject.setKeepContractNumber(values.contractNumber);
    subject.setKeepName(values.name);
    subject.setKeepStartDate(values.startDate);
    subject.setKeepEndDate(values.endDate);
    subject.setKeepOrderYear(values.orderYear);
    subject.setKeepContractAmount(values.contractAmount);
    subject.setKeepAddress(values.address);
    subject.setKeepCoordW(values.west);
    subject.setKeepCoordE(values.east);
    subject.setKeepCoordN(values.north);
    subject.setKeepCoordS(values.south);
    subject.setKeepOrderDepName(values.orderDepartment);
    subject.setKeepNameOfContractor(values.contractor);
    subject.setKeepProjectOutline(values.outline);
    subject.setAutoRegistFlg(autoRegister);
}

}  // namespace

namespace tarrow {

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

int confirmDelivery(MediaReadPageBaseObserver& observer, MediaReadPageBaseSubject& subject,
                    const DeliveryConfirmation& step) {
    const bool keeps = step.handOver;
    const std::string target = subject.getTargetFile();
    const SPEC_INFO spec = subject.getActiveSpecInfo();
    const bool outside =
        step.outsideGuideline && (equalsIgnoreCase(spec.specKey, "基準外") || PathIsDirectory(target.c_str()));
    const bool mapShown = subject.getDispMap();
    // data outside every guideline names its work only here: its project page is shown even
    // without the map
    if (!mapShown && !(outside && keeps)) return IDOK;

    ShowingFolder documents("confirm", false);
    ShowingFolder map("webmap", true);
    if (documents.path().empty() || map.path().empty()) return kConfirmationNotRun;

    ProjectValues values;
    ShownDocument shown;
    // west, east, north and south in decimal degrees; none for data outside every guideline
    std::string boundary[4];
    if (!outside) {
        if (!readManagementFile(spec, target, documents.path(), shown, values)) return kConfirmationNotRun;
        const std::string* entries[] = {&values.west, &values.east, &values.north, &values.south};
        for (int i = 0; i < 4; ++i) boundary[i] = CommonFunction::conversionCoordinateToDecimal(*entries[i]);
    }
    const std::string mapPage = CWebMapPage::writeMapPage(map.path(), boundary[0], boundary[1], boundary[2], boundary[3]);

    tarrow::ResourceHandleGuard resources;
    CWebMapSheet sheet("媒体読込");
    sheet.m_bWizardMode = true;
    sheet.m_strMapFolder = map.path();
    CBAsicInfoPage basic;
    CWebMapPage location;
    CBukkenInfoPage project;
    if (shown.valid) {
        basic.m_strDocumentPath = shown.copy;
        basic.m_strDtdPath = shown.dtd;
        basic.m_strXslPath = shown.xsl;
        sheet.AddPage(&basic);
    }
    if (mapShown && (step.locationAlways || outside) && GetFileAttributes(mapPage.c_str()) != INVALID_FILE_ATTRIBUTES) {
        location.m_strDocumentPath = mapPage;
        sheet.AddPage(&location);
    }
    if (keeps) {
        if (step.industryIndex) {
            // the industry type by the guideline's class, from the common master's switch
            bool known = true;
            values.industry = step.industryIndex(spec.specClass, known);
            if (!known) return 0;
        }
        if (outside) {
            values.startDate = today();
            values.endDate = values.startDate;
            values.name = folderName(rz::normaliseSeparators(target));
            observer.GetXlsData(target, values.industry, values.contractNumber, values.name, values.startDate,
                                values.endDate, values.orderYear, values.contractAmount, values.address, values.west,
                                values.east, values.north, values.south, values.orderDepartment, values.contractor,
                                values.outline);
        }
        showOnPage(project, outside ? std::string("基準外") : spec.specKey, values);
        sheet.m_strCoordW = values.west.c_str();
        sheet.m_strCoordE = values.east.c_str();
        sheet.m_strCoordN = values.north.c_str();
        sheet.m_strCoordS = values.south.c_str();
        if (step.locationAlways || !shown.valid) sheet.AddPage(&project);
    }
    if (sheet.GetPageCount() == 0) return IDOK;
    sheet.setStartPage(0);
    const int result = static_cast<int>(sheet.DoModal());

    if ((keeps || step.keepAlways) && result == IDOK) {
        if (sheet.m_bProjectInfoTaken) {
            keepForRegistration(subject, std::string(sheet.m_strSeed), takenFrom(sheet), sheet.m_bAutoRegister);
        } else {
            CHostApp* host = AfxGetHostApp();
            std::string seed;
            if (host != nullptr && values.industry >= 0 && static_cast<size_t>(values.industry) < host->industryList().size())
                seed = host->industryList()[static_cast<size_t>(values.industry)];
            keepForRegistration(subject, seed, values, true);
        }
    }
    return result;
}

}  // namespace tarrow
