// The ordering-documents wizard with its real pages 15 and 16: the shipped master 9 in a copy of
// the test's own, the guidelines of the ordering documents as an intermediate work file gives
// them, a Dm work folder where the Dm work area makes its own, and stand-ins that record the
// making of the documents and the saving of the intermediate work file.
#pragma once

#include "DrawingsWizard.h"

#include <tarrow/DmCloseReceiver.h>
#include <tarrow/DmCreateSelectPageController.h>
#include <tarrow/DmCreateSelectPageObserver.h>
#include <tarrow/DmCreateSelectPageSubject.h>
#include <tarrow/DmFinishPageController.h>
#include <tarrow/DmFinishPageObserver.h>
#include <tarrow/DmFinishPageSubject.h>
#include <tarrow/DmTNXCreateReceiver.h>

#include <brume/MasterData.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/LogPriority.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>

#include <win32/shlobj.h>

#include <fstream>
#include <sstream>

namespace tarrow_test {

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// A command as the tests see it: how often it ran, with how many guideline records, and its
// answer. The making of the documents tells the Dm work area the number of media.
struct Runs {
    std::vector<size_t> specs;
    bool answer = true;
};
template <int Kind>
Runs& runs() {
    static Runs made;
    return made;
}
enum { kCreate, kSave };
inline Runs& createRuns() { return runs<kCreate>(); }
inline Runs& saveRuns() { return runs<kSave>(); }

template <int Kind>
class Recorded : public Reciver {
public:
    Recorded(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}
    bool action() override {
        runs<Kind>().specs.push_back(m_pParameter->getParameter("SpecInfo")->size());
        if (Kind == kCreate)
            brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA)
                .getProperties()
                .setProperty("MediaMaxNum", MasterItem(std::string("1")));
        return runs<Kind>().answer;
    }
};

class CreateFinish : public DrawingsWizard {
protected:
    void SetUp() override {
        DrawingsWizard::SetUp();
        createRuns() = Runs();
        saveRuns() = Runs();
        makeEndPages();
        dmHierarchy = new DmHierarchyManager(MANAGER_TYPE{product, MANAGER_DM_HIERARCHY});
        add(MANAGER_DM_HIERARCHY, dmHierarchy);
        dmObjects = new DmObjectManager(MANAGER_TYPE{product, MANAGER_DM_OBJECT});
        add(MANAGER_DM_OBJECT, dmObjects);
        dmWorkArea->initialize();
        // the shipped master 9, in a copy of the test's own
        dmCommon = rz::join(rz::test::makeTempDir("dmcommon"), "DMCOMMON.XML");
        rz::test::writeFile(dmCommon, fileText(std::string(ROROZ_BUILT_APP_DIR) + "/Master/4001/CONF/DMCOMMON.XML"));
        ASSERT_TRUE(CommonFunction::getCommonMaster(MASTER_CAD_COMMON)->load(dmCommon, true));
        guidelines();
        commands->standIn = [this](unsigned int id) -> ICommand* {
            if (id == Command::DmImageCreate)
                return new VirtualCommand<Recorded<kCreate>>(COMMAND_TYPE{product, id, 0});
            if (id == Command::DmTnxCreate && recordSaves)
                return new VirtualCommand<Recorded<kSave>>(COMMAND_TYPE{product, id, 0});
            return nullptr;
        };
        destination = rz::test::makeTempDir("dest");
        // a work folder where the Dm work area makes its own
        workFolder = rz::join(rz::join(media->getMediaInfoRootPath(), "_ROROZ_DM"), "20260101000000");
        ASSERT_TRUE(rz::createFolderTree(rz::join(workFolder, "WORK")));
        dmWorkArea->getProperties().setProperty("WorkPath", MasterItem(workFolder));
    }

    // The wizard with the real pages 15 and 16 besides those of the drawings.
    void makeEndPages() {
        makeWizard();
        auto earlier = wizard->realPage;
        wizard->realPage = [this, earlier](unsigned int number, RealPage& page) {
            if (number == 15)
                return real<DmCreateSelectPageObserver, DmCreateSelectPageSubject, DmCreateSelectPageController>(page);
            if (number == 16) return real<DmFinishPageObserver, DmFinishPageSubject, DmFinishPageController>(page);
            return earlier(number, page);
        };
    }
    // The guidelines of the ordering documents, as an intermediate work file gives them (the
    // wizard forgets them when it opens).
    static void guidelines() {
        MediaReadPageBaseSubject::m_specInfo.specClass = "国土交通省/土木/工事";
        MediaReadPageBaseSubject::m_specInfo.specKey = "H20_05";
        MediaReadPageBaseSubject::m_specInfo.controlName = "DRAWINGS.XML";
        MediaReadPageBaseSubject::m_specInfo.fileName = "DRAWINGS.XML";
        MediaReadPageBaseSubject::m_IndexCreateInfo = MediaReadPageBaseSubject::m_specInfo;
        MediaReadPageBaseSubject::m_IndexCreateInfo.controlName = "INDEX_C.XML";
        MediaReadPageBaseSubject::m_IndexCreateInfo.fileName = "INDEX_C.XML";
    }
    CDmCreateSelectPage* createPage() { return page<CDmCreateSelectPage>(15); }
    CDmFinishPage* finishPage() { return page<CDmFinishPage>(16); }
    DmCreateSelectPageSubject* createSubject() {
        auto* controller = controllerOf<DmCreateSelectPageController>(createPage());
        return controller != nullptr ? dynamic_cast<DmCreateSelectPageSubject*>(controller->getSubject()) : nullptr;
    }
    DmFinishPageSubject* finishSubject() {
        auto* controller = controllerOf<DmFinishPageController>(finishPage());
        return controller != nullptr ? dynamic_cast<DmFinishPageSubject*>(controller->getSubject()) : nullptr;
    }
    HWND sheetWindow() { return sheet()->GetSafeHwnd(); }
    std::vector<std::string> sizes() {
        std::vector<std::string> out;
        CComboBox& combo = createPage()->m_mediaSize;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            out.push_back(std::string(text));
        }
        return out;
    }
    std::string sizeText() {
        CString text;
        createPage()->m_mediaSize.GetWindowText(text);
        return std::string(text);
    }
    // Destination and size typed, then Next.
    std::function<void(HWND)> next(const std::string& folder, const std::string& size) {
        return [this, folder, size](HWND) {
            guidelines();
            createPage()->SetDlgItemText(1133, folder.c_str());
            createPage()->m_mediaSize.SetWindowText(size.c_str());
            click(sheetWindow(), ID_WIZNEXT);
        };
    }
    // Answers the next folder or save dialog with `path`; an empty path cancels it.
    std::function<void(HWND)> dialogAnswer(const std::string& path, bool folder) {
        return [this, path, folder](HWND d) {
            char caption[64] = {};
            GetWindowText(d, caption, sizeof caption);
            captions.push_back(caption);
            if (path.empty()) {
                PostMessage(d, WM_COMMAND, IDCANCEL, 0);
                return;
            }
            if (folder)
                SendMessage(d, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
            else
                SetDlgItemText(d, 1152, path.c_str());
            PostMessage(d, WM_COMMAND, IDOK, 0);
        };
    }
    std::function<void(HWND)> choose(const std::string& folder) { return dialogAnswer(folder, true); }
    std::function<void(HWND)> saveAs(const std::string& path) { return dialogAnswer(path, false); }
    bool loggedAt(const std::string& text, int priority) {
        std::lock_guard<std::mutex> guard(recordLock);
        for (const fennix_test::LogRecord& record : records)
            if (record.message.find(text) != std::string::npos && record.priority == priority) return true;
        return false;
    }
    std::vector<MasterData> history() {
        std::vector<MasterData> found;
        CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_CAD_COMMON), false);
        if (common.initData()) common.getData(found, "固定メディアサイズ", "history");
        return found;
    }

    DmHierarchyManager* dmHierarchy = nullptr;
    DmObjectManager* dmObjects = nullptr;
    std::string dmCommon;
    std::string destination;
    std::string workFolder;
    std::vector<std::string> captions;
    bool recordSaves = true;
};

}  // namespace tarrow_test
