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

int confirmDelivery(MediaReadPageBaseObserver& observer, MediaReadPageBaseSubject& subjectRef,
                    const DeliveryConfirmation& step) {
    MediaReadPageBaseSubject* subject = &subjectRef;
    if (!subject->getDispMap()) return IDOK;
    const bool keeps = step.handOver;
    const std::string target = subject->getTargetFile();
    const SPEC_INFO spec = subject->getActiveSpecInfo();
    const bool outside =
        step.outsideGuideline && (equalsIgnoreCase(spec.specKey, "基準外") || PathIsDirectory(target.c_str()));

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
        SchemaMaster schema(MASTER_TYPE{CoreMain::getInstance()->getActiveProductID(), MASTER_SCHEMA});
        if (!schema.load(masterFile, true)) return 1161;
        const std::string masterFolder = FileInfoGetter::getParentPath(masterFile);
        // the management file is read only as a copy, with the guideline's DTD and stylesheet beside it
        documentCopy = rz::join(documents.path(), FileInfoGetter::getFileName(target));
        dtdCopy = rz::join(documents.path(), spec.dtdFileName);
        // the stylesheet is a file of the schema folder: a name reaching elsewhere is not followed
        // and the management file is shown as it stands
        const std::string xslName = rz::isPlainFileName(schema.getXSLName()) ? schema.getXSLName() : std::string();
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
    if ((step.locationAlways || outside) && GetFileAttributes(mapPage.c_str()) != INVALID_FILE_ATTRIBUTES) {
        location.m_strDocumentPath = mapPage;
        sheet.AddPage(&location);
    }
    if (keeps) {
        if (step.industryIndex) {
            // the industry type by the guideline's class, from the common master's switch
            bool known = true;
            industry = step.industryIndex(spec.specClass, known);
            if (!known) return 0;
        }
        if (outside) {
            startDate = today();
            endDate = startDate;
            name = folderName(rz::normaliseSeparators(target));
            observer.GetXlsData(target, industry, contractNumber, name, startDate, endDate, orderYear, contractAmount, address, west,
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
        if (step.locationAlways || !basicPage) sheet.AddPage(&project);
    }
    if (sheet.GetPageCount() == 0) return IDOK;
    sheet.setStartPage(0);
    const int result = static_cast<int>(sheet.DoModal());

    if ((keeps || step.keepAlways) && result == IDOK) {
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

}  // namespace tarrow
