// The general edition's design page on the screen: the map choice kept in the common master,
// and on Next a folder outside every guideline read when the person says so, one guideline
// read at once (page 18), several going to the choice (page 6).
#include <tarrow/MediaReadDesignPageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/CommonMasterValues.h>
#include <tarrow/MediaReadDesignPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadDesignPage.h"
#include "DeliveryConfirmation.h"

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

// A folder without a management file is read only when the person says so: what it holds goes
// into a work area (copied there when the master asks for the medium's copy).
bool outsideReadingWanted(const std::string& folder) {
    int copy = 0;
    const bool copied = tarrow::lastCommonNumber("媒体イメージコピー", copy) && copy == 1;
    const std::string text = formatString(
        "フォルダ[%s]には管理ファイルがありません。\n"
        "要領に定めのないデータ(基準外)として、このフォルダの内容を%s読み込みますか？",
        rz::diskSpelling(folder).c_str(), copied ? "作業領域に複写して" : "");
    return AfxMessageBox(text.c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

}  // namespace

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
        CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_COMMON), false);
        if (!common.initData()) return false;
        std::vector<MasterData> records;
        common.getData(records, "地図表示", "");
        const int shown = records.empty() ? 0 : std::atoi(records.back().getParam(CommonMasterOperator::DRT_DATA).toString().c_str());
        CHostApp* host = AfxGetHostApp();
        const bool value = firstPassDone() ? shown != 0 : (host != nullptr && host->specAutoSelect());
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

bool MediaReadDesignPageObserver::getNextPageIndex(CommandParameter* parameter) {
    CMediaReadDesignPage* window = page();
    MediaReadDesignPageSubject* subject = design();
    if (window == nullptr || subject == nullptr) return false;
    if (!subject->getMReadErr() && !checkDiskSize()) return false;
    const WIZ_PARAM record = tarrow::wizParam(parameter);
    uint32_t next = record.nextPage;

    try {
        CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_COMMON), true);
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
        // a folder outside every guideline: its project values (with the map where it is asked
        // for), then the question before anything is copied; the reading page for every type
        const unsigned int type = appType();
        if (type == 0 || (type == 1 && !testKeepAddin())) {
            if (dispMap() != IDOK) return false;
        }
        if (!outsideReadingWanted(checkFile)) return false;
        return finish(4);
    }

    const std::string bare = FileInfoGetter::getFileName(checkFile);
    if (!readableManagementFile(checkFile)) return false;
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
