// The client edition's design page on the screen: the data check, the way the medium is named
// and the file; on Next the space question (unless a drive held no index file), then a
// management file in UTF-16, without its medium numbers or fitting no guideline keeps the page
// (the last with the guidelines this system supports); one guideline reads at once (page 3),
// several go to the choice (page 2).
#include <tarrow/MediaReadDesignPageObserver.h>

#include <tarrow/MediaReadDesignPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadDesignPage.h"

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/XmlFileInfoReader.h>

#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/path.h>

#include <list>
#include <memory>

namespace {

const uint32_t kChoicePage = 2;
const uint32_t kReadingPage = 3;

// The guidelines this system supports, as ITEMCHECK.XML's conditions name them, with their lines.
struct Supported {
    const char* key;
    const char* lines;
};

const Supported kSupported[] = {
    {"業務管理[Vesk]/平成19年8月",
     "実施設計業務等電子納品要領（案）平成19年8月版\n　適用要領基準:土木200406-01\n　DTDバージョン:03\n\n"},
    {"業務管理[Vesk]/平成20年4月",
     "実施設計業務等電子納品要領（案）平成20年4月版\n　適用要領基準:土木200406-01\n　DTDバージョン:03\n\n"},
    {"業務管理[Vesk]/平成21年6月",
     "実施設計業務等電子納品要領（案）平成21年6月\n　適用要領基準:土木200805-01\n　DTDバージョン:04\n\n"},
    {"業務管理[Vesk]/平成30年4月",
     "実施設計業務等電子納品要領 平成30年4月\n　適用要領基準:土木201603-01\n　DTDバージョン:04\n\n"},
    {"工事管理[Vesk]/平成19年8月",
     "工事完成図書電子納品要領（案）平成19年8月版\n　適用要領基準:土木200406-01\n　DTDバージョン:03\n\n"},
    {"工事管理[Vesk]/平成20年4月",
     "工事完成図書電子納品要領（案）平成20年4月版\n　適用要領基準:土木200406-01\n　DTDバージョン:03\n\n"},
    {"工事管理[Vesk]/平成21年6月",
     "工事完成図書電子納品要領（案）平成21年6月\n　適用要領基準:土木200805-01\n　DTDバージョン:04\n\n"},
    {"工事管理[Vesk]/平成24年4月",
     "工事完成図書電子納品要領（案）平成24年4月\n　適用要領基準:土木200805-01\n　DTDバージョン:04\n\n"},
    {"工事管理[Vesk]/平成30年4月",
     "工事完成図書電子納品要領 平成30年4月\n　適用要領基準:土木201603-01\n　DTDバージョン:05\n\n"},
};

// The blocks of the supported guidelines that ITEMCHECK.XML names, its last record first; empty
// when the file does not load.
std::string supportedList(unsigned int productID, const std::string& file) {
    IMaster master(MASTER_TYPE{productID, MASTER_ITEMCHECK});
    if (!master.load(file, true)) return std::string();
    CommonMasterOperator records(&master, false);
    if (!records.initData()) return std::string();
    std::string text;
    for (unsigned int i = records.getCount(); i >= 1; --i) {
        MasterData record = records.indexOf(i);
        std::list<MasterItem> conditions;
        record.getParam(CommonMasterOperator::DRT_CONDITION, conditions);
        for (const MasterItem& condition : conditions) {
            const std::string value = condition.toString();
            for (const Supported& supported : kSupported) {
                if (value.find(supported.key) != std::string::npos) text += supported.lines;
            }
        }
    }
    return text;
}

}  // namespace

bool MediaReadDesignPageObserver::initUpdate() {
    CMediaReadDesignPage* window = page();
    MediaReadDesignPageSubject* subject = design();
    if (window == nullptr || subject == nullptr) return false;
    window->CheckDlgButton(1153, subject->isDataCheck() ? BST_CHECKED : BST_UNCHECKED);
    const std::string target = subject->getTargetFile();
    // a wizard started on a file leaves this page by itself
    if (!target.empty()) {
        if (CWnd* sheet = window->GetParent()) sheet->PostMessage(PSM_PRESSBUTTON, PSBTN_NEXT, 0);
    }
    const bool named = subject->getCheckTarget() == MediaReadDesignPageSubject::CHECK_FILE;
    window->CheckDlgButton(1015, named ? BST_CHECKED : BST_UNCHECKED);
    window->CheckDlgButton(1013, named ? BST_UNCHECKED : BST_CHECKED);
    if (!target.empty()) window->SetDlgItemText(1016, target.c_str());
    return true;
}

bool MediaReadDesignPageObserver::getNextPageIndex(CommandParameter* parameter) {
    MediaReadDesignPageSubject* subject = design();
    if (subject == nullptr) return false;
    tarrow::wizParam(parameter);
    const std::string checkFile = subject->getCheckFile();
    // no file found, nothing measured: the page stays without a question about space
    if (checkFile.empty()) {
        tarrow::setNextPage(parameter, 0);
        return true;
    }
    if (!subject->getMReadErr() && !checkDiskSize()) return false;
    const std::string bare = FileInfoGetter::getFileName(checkFile);
    if (!readableManagementFile(checkFile)) return false;
    const size_t fitting = subject->getSpecList(0).size();
    if (fitting == 1) {
        tarrow::setNextPage(parameter, kReadingPage);
        return true;
    }
    if (fitting > 1) {
        parameter->deleteParameter("GeneralUint");
        parameter->setParameter("GeneralUint",
                                new TParameter<unsigned int>(static_cast<unsigned int>(subject->getModeDesignType())));
        tarrow::setNextPage(parameter, kChoicePage);
        return true;
    }
    const XMLFILE_INFO& info = subject->getTargetFileInfo();
    std::string text = formatString(
        "%sが対応外のバージョンのため媒体読込を行なうことができません。\n%sのバージョン確認を行なってください。",
        bare.c_str(), bare.c_str());
    text += "\n\n";
    text += "読み込んだ媒体の情報\n";
    text += "　適用要領基準:" + info.guidelineName + "\n";
    text += "　DTDバージョン:" + info.dtdVersion + "\n\n";
    const unsigned int product = subject->getProductID();
    const std::string itemCheck = rz::join(rz::join(CoreMain::getMasterPath(product), "CONF"), "ITEMCHECK.XML");
    if (GetFileAttributes(itemCheck.c_str()) != INVALID_FILE_ATTRIBUTES) {
        text += "本システムは以下の基準に対応しています\n";
        text += supportedList(product, itemCheck);
    }
    AfxMessageBox(text.c_str(), MB_ICONSTOP);
    return false;
}
