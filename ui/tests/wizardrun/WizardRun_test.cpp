// Readings as a person does them, headless: the shell's own application object starts the shipped
// product in a child process of this program, its start command opens the reading wizard, and a
// modal script names a copy of a sample on the design page, takes the national guideline, passes
// the document and start pages and waits for the reading to end. The check-result window then
// lists what the work area's CHECKRESULT.DXML holds; closing the main window saves the work area
// and ends the shell. The parent compares the reading with the batch reading of another copy
// (RorozReadCheck, converting in the general edition): the same reading properties and the same findings, and the media read
// only. Variants: a delivery of two media whose second is found by the "%n" pattern or named in
// the next-medium dialog, and Cancel while the reading runs.
#include "OmbrelApp.h"

#include "../support/TabCaption.h"
#include "../support/TestEdition.h"
#include <readcheck/MediumReading.h>

#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/Command.h>
#include <tarrow/DataCheckResultViewController.h>
#include <tarrow/DataCheckResultSubjects.h>
#include <tarrow/WndType.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/FileListCtrlController.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/FilePreviewReceivers.h>
#include <tarrow/ReferenceCondition.h>
#include <tarrow/HacchuzuXmlSubject.h>
#include <tarrow/HacchuzuXmlWndController.h>
#if TARROW_CLIENT_EDITION
#include <tarrow/HacchuzuXmlObserverClient.h>
#include <tarrow/HacchuzuXmlWndControllerClient.h>
#include "../support/DrovakInstall.h"
#include <COpenFileDialog.h>
#include <sentrel/DrovakRegstoryUtil.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#endif
#include <tarrow/XmlPreviewSubject.h>

#include <CDmWizardPages.h>
#include <CDmSmallDialogs.h>
#include <CDlg_Koshu.h>
#include <CRepeatParentDlg.h>
#include <CommentDlg.h>
#include <CHacchuzuXmlViewDlg.h>
#include <CMediaReadSheet.h>
#include <DataCheckResultPage.h>
#include <DataCheckResultTabCtrl.h>

#include <axiomet/RulesFactory.h>
#include <brume/CoreMain.h>
#include <brume/IRule.h>
#include <moldo/DmRuleCheckerImpl.h>
#include <moldo/DmImageOperator.h>
#include "CaptureAppender.h"
#include "ScriptedThread.h"
#include <brume/CRegistryKey.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/MacroMement.h>
#include <fennix/MidWndController.h>
#include <fennix/TParameter.h>
#include <fennix/ExtensionCommandType.h>
#include <fennix/ICommand.h>
#include <fennix/WindowManager.h>
#include <garnox/Appender.h>
#include <garnox/Evaluation.h>
#include <garnox/LoggingEvent.h>
#include <garnox/LoggingManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/OperatorRole.h>
#include <garnox/ViewNodeKindFilter.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/RorozRealFile.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/FileConvertManager.h>
#include <moldo/Reference_String.h>
#include <moldo/SearchOperator.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmRorozXmlData.h>
#include <moldo/RoleAccess.h>
#include <quenta/XmlDOMDocument.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmWorkAreaManager.h>
#include <brume/StringUtil.h>

#include <testkit/processes.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "../support/DrawingExtensions.h"
#include "../support/SpecTreeVersion.h"

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>

#include <outbar/GfxOutBarCtrl.h>

#include <mfc/checklistbox.h>
#include <mfc/listctrl.h>
#include <mfc/propsheet.h>
#include <mfc/toolbar.h>
#include <win32/commdlg.h>
#include <win32/htmltext.h>
#include <win32/fileapi.h>
#include <win32/input.h>
#include <win32/listview.h>
#include <win32/mbstring.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/printer.h>
#include <win32/prsht.h>
#include <win32/registry.h>
#include <win32/shlobj.h>
#include <win32/shellapi.h>
#include <win32/tab.h>
#include <win32/text.h>
#include <win32/timeapi.h>
#include <win32/treeview.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <vector>

COmbrelApp theApp(tarrow_test::kProduct);

namespace {

namespace fs = std::filesystem;
namespace ui = rz::test::ui;

const char kMedium[] = "ROROZ_WIZARD_MEDIUM";
const char kMediaRoot[] = "ROROZ_WIZARD_MEDIA_ROOT";
const char kVariant[] = "ROROZ_WIZARD_VARIANT";
const char kSecondMedium[] = "ROROZ_WIZARD_SECOND";
const char kDestination[] = "ROROZ_WIZARD_DESTINATION";
const char kTnxFile[] = "ROROZ_WIZARD_TNX";
const char kSpecFolder[] = "ROROZ_WIZARD_SPECS";
const char kTnxAgain[] = "ROROZ_WIZARD_TNX_AGAIN";
// a 特記仕様書 deleted before the intermediate work file is opened again
const char kOutsideEntry[] = "ROROZ_WIZARD_OUTSIDE_ENTRY";
const char kRevisedFile[] = "ROROZ_WIZARD_REVISED";
// the intermediate work file is the one the register's Ctrl+S saved after a reading
const char kTnxOfRegister[] = "ROROZ_WIZARD_TNX_OF_REGISTER";
// the intermediate work file is the one saved at the end of a run with a revised drawing
const char kTnxOfRevision[] = "ROROZ_WIZARD_TNX_OF_REVISION";
// the intermediate work file is in the form earlier versions wrote: the contractor in
// 受注者情報, 台帳フォルダ名 in 基礎情報
const char kTnxOldForm[] = "ROROZ_WIZARD_TNX_OLD_FORM";
const char* const kProductKey = tarrow::kClientEdition ? "SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderVesk"
                                                       : "SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderDefault";
// the client product offers the national and the client guideline for the sample, the general one
// the national alone, which the wizard takes without its guideline page
const bool kGuidelinePage = tarrow::kClientEdition;
const char kNational[] = "国土交通省";
const char kReadDone[] = "媒体読込が完了しました。";
const char kSampleClass[] = "国土交通省/土木/設計";
const char kClientClass[] = "発注者/土木/設計";

// One finding of CHECKRESULT.DXML: its elements by name.
using Record = std::map<std::string, std::string>;

std::vector<Record> findingsOf(const std::string& file) {
    std::vector<Record> records;
    const std::string text = rz::test::readFile(file);
    size_t at = 0;
    while ((at = text.find("<ResultItem>", at)) != std::string::npos) {
        const size_t end = text.find("</ResultItem>", at);
        if (end == std::string::npos) break;
        Record record;
        size_t tag = at + 12;
        while ((tag = text.find('<', tag)) != std::string::npos && tag < end) {
            const size_t close = text.find('>', tag);
            std::string name = text.substr(tag + 1, close - tag - 1);
            if (!name.empty() && name.back() == '/') {
                name.pop_back();
                record[name] = "";
                tag = close + 1;
                continue;
            }
            const size_t value = text.find("</" + name + ">", close);
            record[name] = text.substr(close + 1, value - close - 1);
            tag = value + name.size() + 3;
        }
        records.push_back(record);
        at = end;
    }
    return records;
}

// The reading properties that the reading logged ("媒体読込プロパティ"): "[key]value" fields.
std::map<std::string, std::string> readingRecord(const std::string& log) {
    std::map<std::string, std::string> fields;
    const std::string text = rz::test::readFile(log);
    const size_t at = text.find(",媒体読込プロパティ,");
    if (at == std::string::npos) return fields;
    const size_t end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t field = 0;
    while ((field = line.find(",[", field)) != std::string::npos) {
        const size_t key = line.find(']', field);
        size_t next = line.find(",[", key);
        fields[line.substr(field + 2, key - field - 2)] =
            line.substr(key + 1, next == std::string::npos ? std::string::npos : next - key - 1);
        field = key;
    }
    return fields;
}

// Every file below a folder with its bytes.
std::map<std::string, std::string> contents(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(rz::osPath(folder))) {
        if (entry.is_regular_file())
            files[entry.path().string()] = rz::test::readFile(rz::programPath(entry.path().string()));
    }
    return files;
}

// The one work folder that a reading made below a root: the folder whose WORK holds the results.
std::string workFolderBelow(const std::string& root) {
    std::string found;
    for (const auto& entry : fs::recursive_directory_iterator(rz::osPath(root))) {
        if (entry.is_regular_file() && entry.path().filename() == "CHECKRESULT.DXML" &&
            entry.path().parent_path().filename() == "WORK") {
            EXPECT_TRUE(found.empty()) << "two readings below " << root;
            found = rz::programPath(entry.path().parent_path().parent_path().string());
        }
    }
    return found;
}

bool isFinding(const Record& record) {
    auto found = record.find("評価");
    return found == record.end() || found->second != Evaluation::Info;
}

// What makes a finding the same in two readings (not its object number).
std::string findingKey(const Record& record) {
    std::string key;
    for (const char* name :
         {"CheckType", "NO", "評価", "ファイル名", "項目名", "要素内容", "メッセージ", "メディア番号"}) {
        // the client's check-result window numbers the findings it shows anew
        if (tarrow::kClientEdition && std::string(name) == "NO") continue;
        auto found = record.find(name);
        key += std::string(name) + "=" + (found != record.end() ? found->second : "") + ";";
    }
    return key;
}

std::vector<std::string> findingKeys(const std::string& file) {
    std::vector<std::string> keys;
    for (const Record& record : findingsOf(file)) {
        if (isFinding(record)) keys.push_back(findingKey(record));
    }
    return keys;
}

std::string samplesDir() { return ROROZ_SAMPLES_DIR; }

std::string caption(HWND window) {
    char text[128] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}
std::string appDir() { return std::getenv("ROROZ_APP_DIR"); }

// A home of its own with the configuration, data and temporary roots inside it.
struct Roots {
    std::string home, config, data, temp;
    Roots() {
        home = rz::test::makeTempDir("home");
        config = home + "/.config";
        data = home + "/.local/share";
        temp = rz::test::makeTempDir("tmp");
        fs::create_directories(rz::osPath(config));
        fs::create_directories(rz::osPath(data));
    }
    std::string log() const { return tarrow_test::productFolder(data + "/ROROZ") + "/Roroz.log"; }
};

// The shell's side of a run, in a child process of this program with the home of `shell`; a child
// that hangs is ended (status 137) rather than holding the run.
void runShellChild(const Roots& shell, const std::string& test) {
    rz::test::ScopedEnvironment roots({{"HOME", shell.home.c_str()},
                                       {"XDG_CONFIG_HOME", shell.config.c_str()},
                                       {"XDG_DATA_HOME", shell.data.c_str()},
                                       {"TMPDIR", shell.temp.c_str()},
                                       {"ROROZ_START_WAIT", "0"}});
    std::string out, err;
    EXPECT_EQ(rz::test::runProcess(
                  {"/usr/bin/timeout", "-s", "KILL", "600", rz::test::selfExe(), "--gtest_filter=" + test}, out, err),
              0)
        << out << err;
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out << err;
}

// The reading page's last log line; empty while it has none (or one too long to take).
std::string lastLogLine(HWND page) {
    const LRESULT count = SendDlgItemMessage(page, 1004, LB_GETCOUNT, 0, 0);
    if (count <= 0 || SendDlgItemMessage(page, 1004, LB_GETTEXTLEN, static_cast<WPARAM>(count - 1), 0) >= 511)
        return "";
    char line[512] = {};
    SendDlgItemMessage(page, 1004, LB_GETTEXT, static_cast<WPARAM>(count - 1), reinterpret_cast<LPARAM>(line));
    return line;
}

// A click on the button of that id, as the dialog's own message.
void click(HWND parent, int id) {
    PostMessage(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(parent, id)));
}

// The same click handled before the call returns.
void press(HWND parent, int id) {
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(parent, id)));
}

// Whether the wizard's page (at its index) is newly shown, which makes it the shown one; the
// reading page's last log line is taken meanwhile, until the end finishes the wizard by itself.
// The reading page's index: the client's wizard has three pages.
const int kReadingIndex = tarrow::kClientEdition ? 2 : 3;

bool isNewPage(HWND page, int index, HWND& shownPage, std::string& lastLine) {
    if (index == kReadingIndex) {
        const std::string line = lastLogLine(page);
        if (!line.empty()) lastLine = line;
    }
    if (page == shownPage) {
        Sleep(5);
        return false;
    }
    shownPage = page;
    return true;
}

// The index of the sheet's page.
int pageIndex(HWND sheet, HWND page) {
    return static_cast<int>(SendMessage(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0));
}

// What a modal hook sees of a wizard: its sheet in an idle moment, the page it shows and whether
// newly, the pages newly shown in turn and the reading page's last log line. The hooks of every
// run in this file watch their wizards by it.
struct PageWatch {
    HWND shownPage = nullptr;
    std::string lastLine;
    std::vector<int> pages;  // by index, as they were newly shown

    struct Seen {
        HWND sheet = nullptr;
        HWND page = nullptr;  // nullptr: a dialog that is no wizard's sheet
        int index = -1;
        bool newPage = false;
    };

    // Whether the page (at its index) is newly shown; if so it is recorded.
    bool isNew(HWND page, int index) {
        if (!isNewPage(page, index, shownPage, lastLine)) return false;
        pages.push_back(index);
        return true;
    }

    // An idle moment of a modal dialog (else false): its sheet, the sheet's page and whether newly.
    bool see(const rz::ModalEvent& event, Seen& seen) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return false;
        seen = Seen{};
        seen.sheet = event.window;
        seen.page = reinterpret_cast<HWND>(SendMessage(seen.sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (seen.page == nullptr) return true;
        seen.index = pageIndex(seen.sheet, seen.page);
        seen.newPage = isNew(seen.page, seen.index);
        return true;
    }

    // The client's wizard stays on its reading page until Finish, pressed here once the reading
    // is done; whether it was pressed.
    bool finishTheClientsReading(HWND sheet, HWND page, int index) {
        if (!tarrow::kClientEdition || index != kReadingIndex || page != shownPage) return false;
        const std::string line = lastLogLine(page);
        if (!line.empty()) lastLine = line;
        if (lastLine != kReadDone || !IsWindowEnabled(GetDlgItem(sheet, ID_WIZFINISH))) return false;
        click(sheet, ID_WIZFINISH);
        return true;
    }
};

// Page 16: its summary read, the box that keeps the work in an intermediate file ticked, 完了.
void finishKeepingTheWork(HWND sheet, HWND page, std::vector<std::string>& summary) {
    for (int id : {1079, 1080, 1081, 1082}) {
        char text[256] = {};
        GetDlgItemText(page, id, text, sizeof text);
        summary.push_back(text);
    }
    CheckDlgButton(page, 1084, BST_CHECKED);
    click(page, 1084);
    click(sheet, ID_WIZNEXT);
}

// The start's wizard that a shell opens: cancelled on the design page. `watch` is the caller's
// and must outlive the hook.
void cancelTheStartWizard(PageWatch& watch) {
    rz::setModalHook([&watch](const rz::ModalEvent& event) {
        PageWatch::Seen seen;
        if (!watch.see(event, seen) || seen.page == nullptr || !seen.newPage) return;
        if (seen.index == 0) click(seen.page, 1047);
        if (seen.index == 1) click(seen.sheet, IDCANCEL);
    });
}

// The ordering work's file dialogs, answered alike by every run that meets them: the folder
// browser of page 10's 参照, the open dialog of page 14's 追加 and the save dialogs.
const int kSaveName = 1152;  // a save dialog's file name

bool isFolderBrowser(HWND dialog) { return GetDlgItem(dialog, RZ_BFF_TREE) != nullptr; }

void pickFolder(HWND browser, const std::string& folder) {
    SendMessage(browser, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
    PostMessage(browser, WM_COMMAND, IDOK, 0);
}

bool isSaveDialog(HWND dialog) { return GetDlgItem(dialog, kSaveName) != nullptr; }

void saveAs(HWND dialog, const std::string& file) {
    SetDlgItemText(dialog, kSaveName, file.c_str());
    PostMessage(dialog, WM_COMMAND, IDOK, 0);
}

// The open dialog of page 14's 追加: the folder entered, both 特記仕様書 of kSpecFiles chosen.
void chooseTheSpecFiles(HWND dialog, const std::string& folder);

std::string copySample(const std::string& sample, const char* hint) {
    const std::string medium = rz::test::makeTempDir(hint) + "/" + sample;
    fs::copy(rz::osPath(samplesDir() + "/" + sample), rz::osPath(medium), fs::copy_options::recursive);
    return medium;
}

struct Variant {
    const char* name;
    const char* sample;
    bool twoMedia;  // DISK1 and DISK2 below the sample's folder
    bool elsewhere;  // the second medium away from the first: named in the dialog
    bool cancelled;  // Cancel while reading: no reading is kept
    const char* specClass = kSampleClass;  // the class of the guideline ticked (and of the batch reading)
    // what is done to each copy of the sample before it is read; the files it takes away are
    // findings of both readings
    void (*spoil)(const std::string& medium) = nullptr;
    std::vector<std::pair<std::string, std::string>> gone = {};  // the file and its finding's message
};

// The sample with named files taken away and a photograph that cannot be converted, as deliveries
// come: both readings end with a finding for each absent file.
void takeFilesAway(const std::string& medium) {
    fs::remove(rz::osPath(medium + "/REPORT/REPORT01.PDF"));
    fs::remove(rz::osPath(medium + "/PHOTO/PIC/P0000001.JPG"));
    rz::test::writeFile(medium + "/PHOTO/PIC/IMG_0002.JPG", "not a photograph");
}

// The management files at the top and the folders they name gone: nothing is left to convert.
void takeFoldersAway(const std::string& medium) {
    fs::rename(rz::osPath(medium + "/REPORT/REPORT.XML"), rz::osPath(medium + "/REPORT.XML"));
    fs::rename(rz::osPath(medium + "/PHOTO/PHOTO.XML"), rz::osPath(medium + "/PHOTO.XML"));
    fs::remove_all(rz::osPath(medium + "/REPORT"));
    fs::remove_all(rz::osPath(medium + "/PHOTO"));
}
const char kFileGone[] = "のファイルがどの媒体にもありません。";

const Variant kVariants[] = {
    {"OneMedium", "design_h20_05_findings", false, false, false},
    {"SecondMediumByItsPattern", "design_h20_05_two_media", true, false, false},
    {"SecondMediumNamedInTheDialog", "design_h20_05_two_media", true, true, false},
    {"CancelWhileReading", "design_h20_05_findings", false, false, true},
    {"FilesAbsent", "design_h20_05_findings", false, false, false, kSampleClass, takeFilesAway,
     {{"REPORT01.PDF", kFileGone}, {"REPORT02.PDF", kFileGone}, {"P0000001.JPG", kFileGone}}},
    {"FoldersAbsent", "design_h20_05_findings", false, false, false, kSampleClass, takeFoldersAway,
     {{"INDEX_D.XML", "フォルダREPORTがどの媒体にもありません。"}, {"INDEX_D.XML", "フォルダPHOTOがどの媒体にもありません。"}}},
    {"CancelWhilePreparing", "design_h20_05_findings", false, false, true},
    {"CancelWhileMatching", "design_h20_05_findings", false, false, true},
    {"CancelWhileConverting", "design_h20_05_findings", false, false, true},
    {"CancelWhileCheckingTheMedium", "design_h20_05_findings", false, false, true},
    {"CancelWhileFinishing", "design_h20_05_findings", false, false, true},
    {"CancelWhileTheLastCheck", "design_h20_05_findings", false, false, true},
    {"CancelWhileTheConversionIsAwaited", "design_h20_05_findings", false, false, true},
};

// The phases of a reading in which 中止 is pressed: each by the first line the reading logs in it.
// The reading is held at that line until the button has been pressed, so the press falls into
// that phase and no other.
struct CancelPhase {
    const char* variant;
    const char* line;
    bool converting;  // a phase of the conversion, which the client's reading does not make
    // the converter stopped at the line (as one that neither ends nor answers) and the reading let
    // go on into its wait for the converter's end, where 中止 is pressed a second later
    bool converterStopped = false;
};
const CancelPhase kCancelPhases[] = {
    {"CancelWhilePreparing", "媒体読込環境を整備しています。", false},
    {"CancelWhileMatching", "1枚目の整合処理を行っています。", false},
    {"CancelWhileConverting", "イメージ変換を行っています。", true},
    {"CancelWhileCheckingTheMedium", "データチェックを行っています。", false},
    {"CancelWhileFinishing", "納品媒体読込の終了処理を行っています。", false},
    {"CancelWhileTheLastCheck", "最終データチェックを行っています。", false},
    {"CancelWhileTheConversionIsAwaited", "納品媒体読込の終了処理を行っています。", true, true},
};

const CancelPhase* cancelPhase(const std::string& variant) {
    for (const CancelPhase& phase : kCancelPhases)
        if (variant == phase.variant) return &phase;
    return nullptr;
}

// Where the reading waits for the press of 中止: the reading's thread, at the phase's first line,
// until the press has been handled (or ten seconds have gone, which fails the run).
struct PhaseHold {
    std::mutex lock;
    std::condition_variable changed;
    bool reached = false;
    bool pressed = false;
    bool timedOut = false;
    bool converterStopped = false;
    ULONGLONG reachedAt = 0;
};

class PhaseHoldAppender : public Appender {
public:
    PhaseHoldAppender(std::shared_ptr<PhaseHold> hold, std::string line, bool stopConverter)
        : Appender("phasehold"), m_hold(std::move(hold)), m_line(std::move(line)), m_stopConverter(stopConverter) {}
    void open() override {}
    void reopen() override {}
    void close() override {}

protected:
    void append(LoggingEvent* event) override {
        if (event == nullptr || event->message != m_line) return;
        std::unique_lock<std::mutex> guard(m_hold->lock);
        if (m_hold->reached) return;
        m_hold->reached = true;
        m_hold->reachedAt = GetTickCount64();
        if (m_stopConverter) {
            for (int converter : rz::test::childProcesses("Morphex"))
                if (rz::test::stopProcess(converter)) m_hold->converterStopped = true;
            m_hold->changed.notify_all();
            return;
        }
        m_hold->changed.notify_all();
        if (!m_hold->changed.wait_for(guard, std::chrono::seconds(10), [this] { return m_hold->pressed; }))
            m_hold->timedOut = true;
    }

private:
    std::shared_ptr<PhaseHold> m_hold;
    std::string m_line;
    bool m_stopConverter;
};
// the client's drawing delivery, which the client product alone reads, under its own guideline
const Variant kClientVariant = {"ClientMedium", "drawing_vesk_h19_04_findings", false, false, false, kClientClass};

std::vector<Variant> variants() {
    std::vector<Variant> all;
    for (const Variant& variant : kVariants) {
        const CancelPhase* phase = cancelPhase(variant.name);
        if (phase == nullptr || !phase->converting || !tarrow::kClientEdition) all.push_back(variant);
    }
    if (tarrow::kClientEdition) all.push_back(kClientVariant);
    return all;
}

void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.name; }

// The guideline choice: the first item that begins with `wanted` is selected (which ticks it
// alone), then Next; every item's text goes into `offered`.
void chooseGuideline(HWND page, HWND sheet, const std::string& wanted, std::vector<std::string>& offered) {
    HWND list = GetDlgItem(page, 1032);
    const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    int chosen = -1;
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        offered.push_back(text);
        if (chosen < 0 && offered.back().find(wanted) == 0) chosen = i;
    }
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    SendMessage(page, WM_COMMAND, MAKEWPARAM(1032, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    click(sheet, ID_WIZNEXT);
}

class WizardReading : public ::testing::TestWithParam<Variant> {};

TEST_P(WizardReading, ShowsTheFindingsOfTheBatchReading) {
    const Variant& variant = GetParam();
    if (tarrow::kClientEdition && variant.twoMedia && !variant.elsewhere)
        GTEST_SKIP() << "the client's wizard reads the management file as named: no medium number goes into it";
    // the batch reading of one copy as the wizard's defaults ask for it: with conversion, in the
    // client edition straight from the medium without it
    const std::string batchMedium = copySample(variant.sample, "batchmedium");
    if (variant.spoil != nullptr) variant.spoil(batchMedium);
    const Roots batch;
    if (!variant.cancelled) {
        rz::test::ScopedEnvironment roots({{"HOME", batch.home.c_str()},
                                           {"XDG_CONFIG_HOME", batch.config.c_str()},
                                           {"XDG_DATA_HOME", batch.data.c_str()},
                                           {"TMPDIR", batch.temp.c_str()}});
        std::vector<std::string> command = {"/usr/bin/timeout",
                                            "-s",
                                            "KILL",
                                            "300",
                                            appDir() + "/RorozReadCheck",
                                            "--product",
                                            std::to_string(tarrow_test::kProduct),
                                            "--class",
                                            variant.specClass};
        if (!tarrow::kClientEdition) command.insert(command.end() - 2, "--convert");
        if (variant.twoMedia) {
            command.push_back(batchMedium + "/DISK1");
            command.push_back(batchMedium + "/DISK2");
        } else {
            command.push_back(batchMedium);
        }
        std::string out, err;
        ASSERT_EQ(rz::test::runProcess(command, out, err), 0) << out << err;
    }

    // the wizard's reading of another copy, in a child process that is the shell
    const std::string medium = copySample(variant.sample, "medium");
    if (variant.spoil != nullptr) variant.spoil(medium);
    std::string second;
    if (variant.elsewhere) {
        // the second medium alone in a folder of its own
        second = rz::test::makeTempDir("second");
        fs::rename(rz::osPath(medium + "/DISK2"), rz::osPath(second + "/DISK2"));
    }
    const std::map<std::string, std::string> before = contents(medium);
    const std::map<std::string, std::string> secondBefore = second.empty() ? before : contents(second);
    const Roots shell;
    const std::string mediaRoot = rz::test::makeTempDir("mediaroot");
    {
        rz::test::ScopedEnvironment asked({{kMedium, medium.c_str()},
                                           {kSecondMedium, second.c_str()},
                                           {kVariant, variant.name},
                                           {kMediaRoot, mediaRoot.c_str()}});
        runShellChild(shell, "WizardReadingChild.TheShellReadsThroughItsWizard");
    }
    // read, never written; in the home only the settings, the per-user master and the shell's
    // profile (named after the program, which is this one here)
    EXPECT_EQ(contents(medium), before);
    for (const auto& written : contents(shell.home)) {
        const std::string path = rz::programPath(written.first);
        EXPECT_TRUE(rz::liesInside(path, shell.config) ||
                    rz::liesInside(path, tarrow_test::productFolder(shell.data + "/ROROZ")) ||
                    path == shell.data + "/" + TARROW_LIBRARY_NAME + "WizardRunTests.INI")
            << path;
    }
    if (!second.empty()) {
        EXPECT_EQ(contents(second), secondBefore);
    }
    if (variant.cancelled) {
        EXPECT_TRUE(workFolderBelow(mediaRoot).empty()) << "a cancelled reading is rolled back";
        for (const auto& entry : fs::recursive_directory_iterator(rz::osPath(mediaRoot)))
            ADD_FAILURE() << "left in the media root: " << entry.path().string();
        // the program's private temporary folder stays with the converter's log, never a folder
        // of the reading or of its conversion
        for (const auto& entry : fs::recursive_directory_iterator(rz::osPath(shell.temp))) {
            if (entry.is_directory() && entry.path().parent_path() != fs::path(rz::osPath(shell.temp)))
                ADD_FAILURE() << "left in the temporary folder: " << entry.path().string();
        }
        return;
    }

    // the same request and the same findings as the batch reading
    const std::string batchWork = workFolderBelow(batch.temp);
    ASSERT_FALSE(batchWork.empty());
    const std::string work = workFolderBelow(mediaRoot);
    ASSERT_FALSE(work.empty());
    std::map<std::string, std::string> wizardRequest = readingRecord(shell.log());
    std::map<std::string, std::string> batchRequest = readingRecord(batch.log());
    ASSERT_FALSE(wizardRequest.empty());
    ASSERT_FALSE(batchRequest.empty());
    EXPECT_EQ(wizardRequest["ImagePath"], variant.twoMedia ? medium + "/DISK1" : medium);
    EXPECT_EQ(batchRequest["ImagePath"], variant.twoMedia ? batchMedium + "/DISK1" : batchMedium);
    if (tarrow::kClientEdition) {
        // the client's wizard reads straight from the medium without converting, as the batch
        // reading of a client product does: every key but the medium's path is the same, the
        // guideline's PDF, check-list and CAD settings among them.
        EXPECT_EQ(wizardRequest["MediaCopy"], "0");
        EXPECT_EQ(wizardRequest["NoConvert"], "1");
        EXPECT_EQ(wizardRequest.count("ConvertWait"), 0u);
        EXPECT_EQ(wizardRequest["PDF_SIZE_CHECK"], "1");
        EXPECT_EQ(wizardRequest["PDF_SIZE"], "10");
        wizardRequest.erase("ImagePath");
        batchRequest.erase("ImagePath");
        EXPECT_EQ(wizardRequest, batchRequest);
    } else {
        for (const char* key : {"SpecClass", "SpecKey", "WorkName", "DataCheck", "InspectCreate", "MediaCopy",
                                "NoConvert", "ConvertWait"})
            EXPECT_EQ(wizardRequest[key], batchRequest[key]) << key;
    }
    for (const auto& field : batchRequest) {
        if (field.first.compare(0, 8, "CheckID:") == 0) {
            EXPECT_EQ(wizardRequest[field.first], field.second) << field.first;
        }
    }
    for (const auto& field : wizardRequest) {
        if (field.first.compare(0, 8, "CheckID:") == 0) {
            EXPECT_EQ(batchRequest.count(field.first), 1u) << field.first;
        }
    }
    const std::vector<std::string> found = findingKeys(work + "/WORK/CHECKRESULT.DXML");
    EXPECT_FALSE(found.empty());
    EXPECT_EQ(found, findingKeys(batchWork + "/WORK/CHECKRESULT.DXML"));
    for (const auto& gone : variant.gone) {
        const auto absent = std::find_if(found.begin(), found.end(), [&gone](const std::string& key) {
            return key.find("ファイル名=" + gone.first + ";") != std::string::npos &&
                   key.find(gone.second) != std::string::npos;
        });
        EXPECT_NE(absent, found.end()) << gone.first << ": " << gone.second;
    }
}

INSTANTIATE_TEST_SUITE_P(Readings, WizardReading, ::testing::ValuesIn(variants()),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

// The check-result window, opened by the end of a reading, lists the findings that the active work
// area's CHECKRESULT.DXML holds, page by page, with the counts in the tab captions.
void expectCheckResultShowsTheWorkArea() {
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    const WindowManager::WindowType window = windows.getWndType(WndType::CheckResult, 0);
    ASSERT_NE(window.wnd, nullptr) << "no check-result window";
    CString title;
    window.wnd->GetWindowText(title);
    EXPECT_EQ(std::string(title), "チェック結果");
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(window.mvc.controller);
    ASSERT_NE(frame, nullptr);
    auto& parts = frame->getWindowTypes();
    auto* tab = dynamic_cast<DataCheckResultTabCtrl*>(parts[1].wnd);
    ASSERT_NE(tab, nullptr);
    const std::string work =
        brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getProperties().getProperty("WorkPath").toString();
    const std::vector<Record> saved = findingsOf(work + "/WORK/CHECKRESULT.DXML");
    ASSERT_FALSE(saved.empty());
    int firstCounted = -1;
    for (uint32_t p = 0; p < checkresult::PAGE_COUNT; ++p) {
        auto* shown = dynamic_cast<DataCheckResultPage*>(parts[p + 2].wnd);
        ASSERT_NE(shown, nullptr) << p;
        std::vector<Record> expected;
        for (const Record& record : saved) {
            // the client's pages leave the notes out
            const bool note = tarrow::kClientEdition && record.at("評価") == Evaluation::Info;
            if (record.at("CheckType") == std::to_string(p) && !note) expected.push_back(record);
        }
        CListCtrl& list = shown->getListCtrl();
        ASSERT_EQ(static_cast<size_t>(list.GetItemCount()), expected.size()) << p;
        const std::vector<std::string> keys = shown->getColumnKeys();
        unsigned int counted = 0;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            const Record& record = expected[static_cast<size_t>(row)];
            for (const char* name : {"評価", "ファイル名", "メッセージ"}) {
                const auto column = std::find(keys.begin(), keys.end(), name);
                ASSERT_NE(column, keys.end()) << name;
                EXPECT_EQ(std::string(list.GetItemText(row, static_cast<int>(column - keys.begin()))), record.at(name))
                    << p << "/" << row << " " << name;
            }
            counted += record.at("評価") == Evaluation::Error || record.at("評価") == Evaluation::Warning ? 1 : 0;
        }
        EXPECT_EQ(tarrow_test::tabCaption(*tab, static_cast<int>(p)), checkresult::tabCaption(p, counted));
        if (firstCounted < 0 && counted > 0) firstCounted = static_cast<int>(p);
    }
    EXPECT_EQ(tab->GetCurSel(), firstCounted < 0 ? 0 : firstCounted);
}

// The client's drawings browsed after its reading: the 検査 tree's folder of D0PL001Z.P21 opens as
// window 30; Enter on the drawing's row starts the CAD program (the stand-in writes its working
// folder and arguments); the drawing management file opens in the XML preview, rendered with the
// guideline's stylesheet in the window's own folder.
void browseTheClientsDrawings(const std::string& stubOutput) {
    ViewHierarchy* view = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY)
                              .getView(ViewHierarchy::INSPECTION_VIEW);
    ASSERT_NE(view, nullptr);
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    ViewNodeKindFilter files(std::set<ViewNode::NodeKind>{ViewNode::KIND_FILE, ViewNode::KIND_XML}, false);
    std::unique_ptr<ViewNodeIterator> nodes(view->createNodeIterator(view->getRoot(), &files));
    ASSERT_NE(nodes, nullptr);
    ViewNode* drawingNode = nullptr;
    IRoroz* drawing = nullptr;
    IRoroz* management = nullptr;
    for (ViewNode* node = nodes->getNext(); node != nullptr; node = nodes->getNext()) {
        IRoroz* object = objects.getIRoroz(node->getReferenceID());
        if (object == nullptr) continue;
        if (drawing == nullptr && _mbsicmp(object->getName().c_str(), "D0PL001Z.P21") == 0) {
            drawing = object;
            drawingNode = node;
        }
        if (management == nullptr && object->hasRole(ROLE_CONTROLFILE) &&
            _mbsicmp(object->getName().c_str(), "DRAWING.XML") == 0) {
            management = object;
        }
    }
    ASSERT_NE(drawing, nullptr) << "the drawing in the 検査 tree";
    const unsigned int folder = drawingNode->getParentNode()->getNodeID();
    auto* show = new CommandParameter(COMMAND_TYPE{tarrow_test::kProduct, Command::ShowFileList, 0});
    show->setParameter("ViewNodeID", new TParameter<unsigned int>(folder));
    ASSERT_TRUE(executeCommand(Command::ShowFileList, show));
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(windows.getWndType(WndType::FileList, folder).mvc.controller);
    ASSERT_NE(frame, nullptr) << "window 30 of the drawing's folder";
    auto* list = dynamic_cast<CListCtrl*>(frame->getWindowTypes()[2].wnd);
    auto* listController = dynamic_cast<FileListCtrlController*>(
        static_cast<MidWndController*>(frame->getWindowTypes()[2].mvc.controller));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(listController, nullptr);
    int row = -1;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        list->SetItemState(i, 0, LVIS_SELECTED);
        if (static_cast<unsigned int>(list->GetItemData(i)) == drawing->getID()) row = i;
    }
    ASSERT_GE(row, 0) << "the drawing's row";
    list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    MSG enter{list->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_TRUE(listController->PreTranslateMessage(&enter));
    ASSERT_TRUE(ui::pumpUntil(
        [&] {
            const std::string text = rz::fileExists(stubOutput) ? rz::test::readFile(stubOutput) : std::string();
            return std::count(text.begin(), text.end(), '\n') >= 3;
        },
        20000))
        << "the CAD program did not start";
    const std::string path = dynamic_cast<RorozRealFile&>(drawing->getRole(ROLE_REALFILE)).getPath();
    const std::string written = rz::test::readFile(stubOutput);
    EXPECT_NE(written.find("\narg=" + rz::osPath(rz::diskSpelling(path)) + "\n"), std::string::npos) << written;
    EXPECT_EQ(written.compare(0, 4, "cwd="), 0) << written;

    ASSERT_NE(management, nullptr) << "the drawing management file";
    // the preview command's XML form: window 32 on the management file
    CommandParameter preview(COMMAND_TYPE{tarrow_test::kProduct, Command::FilePreview, 0});
    preview.setParameter("RorozObjectID", new TParameter<unsigned int>(management->getID()));
    MacroMement mement;
    FilePreviewReceiver receiver(&mement, &preview);
    EXPECT_TRUE(receiver.showXmlPreview(management));
    auto* xmlFrame = dynamic_cast<ChildFrameWndFactory::FrameController*>(
        windows.getWndType(WndType::XmlPreview, management->getID()).mvc.controller);
    ASSERT_NE(xmlFrame, nullptr) << "window 32";
    auto* subject = dynamic_cast<XmlPreviewSubject*>(xmlFrame->getWindowTypes()[0].mvc.subject);
    ASSERT_NE(subject, nullptr);
    const std::string own = subject->getFolderIfMade();
    EXPECT_EQ(subject->getDisplayPath(), own + "/DRAWING.XML.html");
    EXPECT_NE(rz::test::readFile(subject->getDisplayPath()).find("<"), std::string::npos);
    EXPECT_EQ(rz::fileName(subject->getStyleSheetCopy()), "DRAW03.XSL");
}

// The client's file search after its reading, which no menu of the client reaches: command
// MenuCommand::Reference made and run by the command factory, the dialog given "ファイル名(&N)" and "P21" on every
// folder it lists; window 34 then lists what the search operator finds for the same conditions.
void searchTheClientsDrawings() {
    CommandUtils& factory = brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY);
    ICommand* command = factory.createCommand(MenuCommand::Reference);
    ASSERT_NE(command, nullptr) << "the factory makes no file search";
    // kept for the life of the shell, as the application controller keeps its own
    static ReferenceCondition condition;
    auto* parameter = new CommandParameter(command->getType());
    parameter->setParameter("GeneralUint", new TParameter<ReferenceCondition*>(&condition));
    command->setParameter(parameter);
    std::vector<unsigned int> folderIds;
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    const auto texts = [](HWND list) {
        std::vector<std::string> out;
        const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[256] = {};
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            out.push_back(text);
        }
        return out;
    };
    const auto checks = [](HWND list) {
        std::vector<int> out;
        auto* boxes = dynamic_cast<CCheckListBox*>(CWnd::FromHandle(list));
        for (int i = 0; boxes != nullptr && i < boxes->GetCount(); ++i) out.push_back(boxes->GetCheck(i));
        return out;
    };
    std::vector<std::string> folders, elements, treeRoot;
    std::vector<int> firstTicks;
    ui::driveModal({[&](HWND d) {
        HWND list = GetDlgItem(d, 1037);
        folders = texts(list);
        elements = texts(GetDlgItem(d, 1107));
        firstTicks = checks(list);
        for (int i = 0; i < static_cast<int>(folders.size()); ++i)
            folderIds.push_back(static_cast<unsigned int>(SendMessage(list, LB_GETITEMDATA, i, 0)));
        HWND tree = GetDlgItem(d, 1113);
        char text[64] = {};
        TVITEM item{};
        item.mask = TVIF_TEXT;
        item.hItem = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
        treeRoot.push_back(text);
        SendMessage(GetDlgItem(d, 1029), BM_CLICK, 0, 0);
        SetDlgItemText(d, 1030, "P21");
        click(d, 1020);
    }});
    EXPECT_TRUE(factory.processCommand(command));
    rz::setMessageBoxScript({});
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_FALSE(folderIds.empty()) << "the dialog listed no folder";
    // the first opening: the packs' management files, none of them "default", each once; every
    // element once; the folder tree under its root
    EXPECT_EQ(std::set<std::string>(folders.begin(), folders.end()).size(), folders.size());
    for (const std::string& name : folders) EXPECT_NE(_mbsicmp(name.c_str(), "default"), 0) << name;
    EXPECT_EQ(std::set<std::string>(elements.begin(), elements.end()).size(), elements.size());
    EXPECT_EQ(treeRoot, std::vector<std::string>{"ルートフォルダ"});
    EXPECT_EQ(firstTicks, std::vector<int>(folders.size(), 1));

    SearchOperator op;
    op.SetObjectIDs(std::list<unsigned int>(folderIds.begin(), folderIds.end()));
    op.setCharSw(true);
    op.setCharTarg(Reference_String::CHR_FILENAME);
    op.setChar("P21");
    ASSERT_EQ(op.action(nullptr), 2);
    const std::list<unsigned int> expected = op.getResultObjIDs();
    EXPECT_FALSE(expected.empty()) << "the delivery's drawings";
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(
        windows.getWndType(WndType::SearchView, 0).mvc.controller);
    ASSERT_NE(frame, nullptr) << "window 34";
    auto* listed = dynamic_cast<FileListViewSubject*>(frame->getWindowTypes()[1].mvc.subject);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(std::list<unsigned int>(listed->getFileList().begin(), listed->getFileList().end()), expected);

    // opened again with the conditions the search left: the same folders ticked, by their names
    std::vector<int> reopenedTicks;
    std::vector<std::string> reopenedFolders;
    ui::driveModal({[&](HWND d) {
        reopenedFolders = texts(GetDlgItem(d, 1037));
        reopenedTicks = checks(GetDlgItem(d, 1037));
        click(d, IDCANCEL);
    }});
    ICommand* again = factory.createCommand(MenuCommand::Reference);
    ASSERT_NE(again, nullptr);
    auto* againParameter = new CommandParameter(again->getType());
    againParameter->setParameter("GeneralUint", new TParameter<ReferenceCondition*>(&condition));
    again->setParameter(againParameter);
    factory.processCommand(again);
    EXPECT_EQ(condition.isSaved(), 1);
    EXPECT_EQ(reopenedFolders, folders);
    EXPECT_EQ(reopenedTicks, firstTicks);

    // a remembered target kind past the four the dialog knows: its set-up stops there, so neither
    // the text nor the folder tree is filled in, and the dialog still closes
    static ReferenceCondition unknownKind;
    unknownKind.setSaved(1);
    unknownKind.setTargetKind(4);
    unknownKind.setSearchText("P21");
    std::string shownText = "?";
    HTREEITEM shownRoot = reinterpret_cast<HTREEITEM>(1);
    ui::driveModal({[&](HWND d) {
        char text[64] = {};
        GetDlgItemText(d, 1030, text, sizeof text);
        shownText = text;
        shownRoot = reinterpret_cast<HTREEITEM>(SendMessage(GetDlgItem(d, 1113), TVM_GETNEXTITEM, TVGN_ROOT, 0));
        click(d, IDCANCEL);
    }});
    ICommand* unknown = factory.createCommand(MenuCommand::Reference);
    ASSERT_NE(unknown, nullptr);
    auto* unknownParameter = new CommandParameter(unknown->getType());
    unknownParameter->setParameter("GeneralUint", new TParameter<ReferenceCondition*>(&unknownKind));
    unknown->setParameter(unknownParameter);
    factory.processCommand(unknown);
    EXPECT_EQ(shownText, "");
    EXPECT_EQ(shownRoot, nullptr);
    EXPECT_EQ(windows.getWndType(WndType::Reference, 0).wnd, nullptr) << "handed back";
    // the found drawings' previews are converted for the result's thumbnails: let that end before
    // the main window closes (it would ask whether to stop)
    FileConvertManager& conversions = brume::activeManager<FileConvertManager>(MANAGER_FILE_CONVERT);
    EXPECT_TRUE(ui::pumpUntil([&] { return !conversions.isActive(); }, 120000)) << "the conversion did not end";
}

// The child's side: the shell started as its program starts it, driven through the wizard.
#if TARROW_CLIENT_EDITION
// The text of a page as poppler reads it (-raw: in the order drawn; -layout: as laid out), or its words with their boxes
// in millimetres from the sheet's top left (-bbox).
std::string pdfPageText(const std::string& pdf, int page, const char* mode = "-raw") {
    std::string out, err;
    rz::test::runProcess({"/usr/bin/pdftotext", mode, "-f", std::to_string(page), "-l", std::to_string(page), pdf, "-"},
                         out, err);
    return out;
}
struct PdfWord {
    double xMin, yMin, xMax, yMax;
    std::string text;
};
std::vector<PdfWord> pdfPageWords(const std::string& pdf, int page) {
    std::string out, err;
    rz::test::runProcess({"/usr/bin/pdftotext", "-bbox", "-f", std::to_string(page), "-l", std::to_string(page), pdf, "-"},
                         out, err);
    std::vector<PdfWord> words;
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    const double mm = 25.4 / 72.0;
    for (std::sregex_iterator at(out.begin(), out.end(), word), end; at != end; ++at)
        words.push_back(PdfWord{std::stod((*at)[1]) * mm, std::stod((*at)[2]) * mm, std::stod((*at)[3]) * mm,
                                std::stod((*at)[4]) * mm, (*at)[5]});
    return words;
}
std::string withoutSpaces(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != '\f') kept += c;
    return kept;
}
// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t n = 0; n < count && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}
std::string unescaped(std::string text) {
    for (const auto& entity : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        for (size_t at = text.find(entity.first); at != std::string::npos; at = text.find(entity.first, at + 1))
            text.replace(at, entity.first.size(), entity.second);
    }
    return text;
}

// The client's check results printed from window 31 as a person prints them: the window brought
// forward, 印刷 and the report dialog answered as it opens (the PDF printer, A4 portrait, both parts). Page 1 carries
// the title, the message counts and KENSA.XML's error and attention counts; the table pages each
// finding's file name and message in the list's order, "n/m", the "No" cells 15 to 25 mm from the
// left edge and the rows 14 mm apart.
void printTheClientsCheckResults() {
    const std::string pdfFolder = rz::test::makeTempDir("report");
    ASSERT_TRUE(rz::print::setPdfFolder(pdfFolder));
    theApp.SelectPrinter(rz::print::makeDevNames(rz::print::kPdfPrinter),
                         rz::print::makeDevMode(rz::print::kPdfPrinter, DMPAPER_A4, DMORIENT_PORTRAIT));
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(windows.getWndType(WndType::CheckResult, 0).mvc.controller);
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<DataCheckResultViewController*>(frame->getWindowTypes()[0].mvc.controller);
    ASSERT_NE(view, nullptr);
    // the window brought forward, as a click on it does, then its tool bar's 印刷
    auto* main = dynamic_cast<CMDIFrameWnd*>(theApp.m_pMainWnd);
    ASSERT_NE(main, nullptr);
    main->MDIActivate(windows.getWndType(WndType::CheckResult, 0).wnd);
    ui::pumpUntilIdle();
    int dialogs = 0;
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return rz::defaultMessageBoxAnswer(call.type);
    });
    rz::setModalHook([&](const rz::ModalEvent& e) {
        if (e.kind != rz::ModalKind::Dialog || e.phase != rz::ModalPhase::Started) return;
        ++dialogs;
        // both parts of the report: its チェック結果 and メッセージリスト boxes
        for (const int choice : {1040, 1041}) CheckDlgButton(e.window, choice, BST_CHECKED);
        SendMessage(e.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(e.window, IDOK)));
    });
    main->SendMessage(WM_COMMAND, DataCheckResultViewController::ID_CHECKRESULT_PRINT);
    std::string pdf;
    ui::pumpUntil(
        [&] {
            for (const auto& entry : fs::directory_iterator(pdfFolder))
                if (entry.path().extension() == ".pdf" || entry.path().extension() == ".PDF") pdf = entry.path().string();
            return !pdf.empty();
        },
        60000);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
    ASSERT_FALSE(pdf.empty()) << "no report written; dialogs: " << dialogs << " list running: " << view->isListRunning()
                              << " printed: " << rz::print::printedDocuments().size();
    EXPECT_EQ(dialogs, 1) << "the report dialog alone";

    const std::string list = rz::toUtf8(
        rz::test::readFile(rz::osPath(rz::join(rz::join(CoreMain::getMasterPath(tarrow_test::kProduct), "TEMP"), "KENSA.XML"))));
    ASSERT_FALSE(list.empty());
    std::string out, err;
    ASSERT_EQ(rz::test::runProcess({"/usr/bin/pdfinfo", pdf}, out, err), 0) << err;
    std::smatch pagesLine;
    ASSERT_TRUE(std::regex_search(out, pagesLine, std::regex("Pages:\\s+([0-9]+)"))) << out;
    const int pages = std::stoi(pagesLine[1]);
    ASSERT_GE(pages, 2) << pdfPageText(pdf, 1);
    EXPECT_NE(out.find("A4"), std::string::npos) << out;

    const std::string header = pdfPageText(pdf, 1);
    for (const char* text : {u8"電子成果品チェック結果", u8"メッセージ件数"})
        EXPECT_NE(header.find(text), std::string::npos) << text << "\n" << header;
    const std::string headerLaidOut = pdfPageText(pdf, 1, "-layout");
    const char* const kinds[] = {u8"ファイル構成", u8"XML構成", u8"XML要素内容", u8"ファイル内容"};
    struct Row {
        std::string file, message;
    };
    std::vector<Row> rows;
    for (const char* kind : kinds) {
        std::smatch group;
        const std::string tag = std::string(kind) + u8"チェック";
        if (!std::regex_search(list, group, std::regex("<" + tag + "([^>]*)>([\\s\\S]*?)</" + tag + ">"))) continue;
        const std::string attributes = group[1], body = group[2];
        std::smatch count;
        std::string errors, attentions;
        if (std::regex_search(attributes, count, std::regex(u8"エラー数=\"([0-9]*)\""))) errors = count[1];
        if (std::regex_search(attributes, count, std::regex(u8"注意数=\"([0-9]*)\""))) attentions = count[1];
        // the kind's row of the count block: its name, then its two counts
        const size_t name = headerLaidOut.find(std::string(" ") + kind + " ");
        ASSERT_NE(name, std::string::npos) << kind << "\n" << headerLaidOut;
        const std::string line = withoutSpaces(headerLaidOut.substr(name, headerLaidOut.find('\n', name) - name));
        EXPECT_EQ(line, std::string(kind) + errors + u8"件" + attentions + u8"件") << headerLaidOut;
        const std::regex row("<" + std::string(kind) + "\\s[^>]*>([\\s\\S]*?)</" + std::string(kind) + ">");
        for (std::sregex_iterator at(body.begin(), body.end(), row), end; at != end; ++at) {
            const std::string cells = (*at)[1];
            std::smatch file, message;
            std::regex_search(cells, file, std::regex(u8"<ファイル名>([^<]*)</ファイル名>"));
            std::regex_search(cells, message, std::regex(u8"<メッセージ>([^<]*)</メッセージ>"));
            rows.push_back(Row{file.empty() ? "" : unescaped(file[1]), message.empty() ? "" : unescaped(message[1])});
        }
    }
    ASSERT_FALSE(rows.empty()) << list;

    std::string tables;
    for (int page = 2; page <= pages; ++page) {
        const std::string text = pdfPageText(pdf, page);
        EXPECT_NE(text.find(std::to_string(page) + "/" + std::to_string(pages)), std::string::npos) << page << "\n" << text;
        tables += withoutSpaces(text);
        std::vector<PdfWord> numbers;
        for (const PdfWord& w : pdfPageWords(pdf, page))
            if (std::regex_match(w.text, std::regex("[0-9]+")) && w.xMax < 26.0 && w.yMin > 40.0) numbers.push_back(w);
        EXPECT_FALSE(numbers.empty()) << page;
        for (size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_GE(numbers[i].xMin, 14.5) << page << "/" << i;
            EXPECT_LE(numbers[i].xMax, 25.5) << page << "/" << i;
            if (i > 0) {
                EXPECT_NEAR(numbers[i].yMin - numbers[i - 1].yMin, 14.0, 0.5) << page << "/" << i;
            }
        }
    }
    // in the list's order: the file name (its start, the cell may cut it) and then the message's start
    size_t at = 0;
    for (const Row& row : rows) {
        for (const std::string& cell : {row.file, row.message}) {
            const std::string start = firstCharacters(withoutSpaces(cell), 10);
            if (start.empty()) continue;
            const size_t found = tables.find(start, at);
            EXPECT_NE(found, std::string::npos) << start << " after " << at;
            if (found != std::string::npos) at = found + start.size();
        }
    }
}

#endif

TEST(WizardReadingChild, TheShellReadsThroughItsWizard) {
    const char* medium = std::getenv(kMedium);
    if (medium == nullptr) GTEST_SKIP() << "started by WizardReading";
    // a medium-information root chosen earlier: the storage dialog does not ask
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::string root = std::getenv(kMediaRoot);
    ASSERT_EQ(RegSetValueEx(key, "MediaInfoRootPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(root.c_str()),
                            static_cast<DWORD>(root.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);

    const std::string variant = std::getenv(kVariant) != nullptr ? std::getenv(kVariant) : "";
    const std::string second = std::getenv(kSecondMedium) != nullptr ? std::getenv(kSecondMedium) : "";
    const bool cancelling = variant.compare(0, 11, "CancelWhile") == 0;
    // 中止 pressed in one phase of the reading (held there until the press), else as the
    // reading page shows
    const CancelPhase* heldPhase = cancelPhase(variant);
    auto hold = std::make_shared<PhaseHold>();
    bool holdSet = false;
    ULONGLONG pressedAt = 0, stoppedAfter = 0;
    // the guideline ticked: the client's for its own medium, else the national one
    const std::string wanted = variant == "ClientMedium" ? std::string("発注者") : std::string(kNational);
    // Cancel while reading: the reader's question is answered No (the reading is rolled back),
    // then the wizard's own Cancel question Yes
    enum { kReading, kReadingCancelled, kWizardCancelled } phase = kReading;
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        if (phase == kReadingCancelled) return IDNO;
        if (phase == kWizardCancelled) return IDYES;
        return rz::defaultMessageBoxAnswer(call.type);
    });
    bool secondNamed = false;
    // a delivery of two media: its index file as a "%n" pattern, which finds the second medium by
    // itself, or its first medium's folder, after which the next-medium dialog asks for the second
    std::string first = variant == "SecondMediumByItsPattern"       ? std::string(medium) + "/DISK%n/INDEX_D.XML"
                        : variant == "SecondMediumNamedInTheDialog" ? std::string(medium) + "/DISK1"
                                                                    : std::string(medium);
    // the client's wizard is named the management file itself, and its next-medium dialog takes
    // the path as typed
    if (tarrow::kClientEdition) first += "/INDEX_D.XML";
    const std::string secondTyped =
        tarrow::kClientEdition ? second + "/DISK2/INDEX_D.XML" : second + "/DISK%n/INDEX_D.XML";
    // page n of the wizard sits at index n - 1: 2, then 6 (two guidelines fit), 18, 3 and 4
    PageWatch watch;
    const std::vector<int>& visited = watch.pages;
    std::vector<std::string> guidelines;
    const DWORD deadline = GetTickCount() + 120000;
    // the client's pages: the design page (the index file named, "開始 >"), the guideline choice
    // and the reading page
    const auto clientStep = [&](HWND page, HWND sheet, int index) {
        switch (index) {
        case 0:
            if (phase == kReadingCancelled) {
                phase = kWizardCancelled;
                click(sheet, IDCANCEL);
                break;
            }
            SendMessage(page, WM_COMMAND, MAKEWPARAM(1015, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, 1015)));
            SetDlgItemText(page, 1016, first.c_str());
            click(sheet, ID_WIZNEXT);
            break;
        case 1: chooseGuideline(page, sheet, wanted, guidelines); break;
        case 2:
            if (cancelling && heldPhase == nullptr) {
                phase = kReadingCancelled;
                click(sheet, IDCANCEL);
            }
            break;
        default: break;
        }
    };
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        HWND sheet = event.window;
        auto page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (page == nullptr) {
            // the next-medium dialog: the second medium's place as a "%n" path
            if (!second.empty() && !secondNamed && GetDlgItem(sheet, 1059) != nullptr) {
                secondNamed = true;
                SetDlgItemText(sheet, 1059, secondTyped.c_str());
                click(sheet, IDOK);
                return;
            }
            if (GetDlgItem(sheet, 1059) == nullptr) {
                ADD_FAILURE() << "a dialog the reading does not ask for";
                PostMessage(sheet, WM_COMMAND, IDCANCEL, 0);
            }
            return;
        }
        const int index = static_cast<int>(SendMessage(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0));
        if (GetTickCount() > deadline) {
            // a step that no longer answers: end the run with what was seen
            ADD_FAILURE() << "the wizard did not end; on page index " << index;
            EndDialog(sheet, IDCANCEL);
            return;
        }
        if (heldPhase != nullptr && !holdSet) {
            // the extension's own appenders are in place once a wizard shows
            holdSet = true;
            brume::activeManager<LoggingManager>(MANAGER_LOGGING)
                .setAppender(LoggingManager::IMAGEREAD_LOG,
                             new PhaseHoldAppender(hold, heldPhase->line, heldPhase->converterStopped));
        }
        if (heldPhase != nullptr && phase == kReading && index == kReadingIndex) {
            bool reached = false;
            {
                std::lock_guard<std::mutex> guard(hold->lock);
                reached = hold->reached;
                // the reading goes on into its wait for the stopped converter first
                if (reached && heldPhase->converterStopped && GetTickCount64() - hold->reachedAt < 1000) reached = false;
            }
            if (reached) {
                // 中止 clicked (an input to the button, which a greyed button ignores) and handled
                // while the reading is held in its phase, then the reading goes on
                phase = kReadingCancelled;
                HWND cancelButton = GetDlgItem(sheet, IDCANCEL);
                EXPECT_TRUE(IsWindowEnabled(cancelButton)) << "中止 is greyed out";
                RECT r{};
                GetClientRect(cancelButton, &r);
                ui::click(cancelButton, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                EXPECT_TRUE(ui::pumpUntil([&] { return !IsWindowEnabled(cancelButton); }, 3000))
                    << "the click on 中止 was not taken";
                pressedAt = GetTickCount64();
                {
                    std::lock_guard<std::mutex> guard(hold->lock);
                    hold->pressed = true;
                }
                hold->changed.notify_all();
                return;
            }
        }
        if (phase == kReadingCancelled && index != kReadingIndex && pressedAt != 0 && stoppedAfter == 0)
            stoppedAfter = GetTickCount64() - pressedAt;
        // the client's wizard waits for Finish once the reading is done
        if (watch.finishTheClientsReading(sheet, page, index)) return;
        if (!watch.isNew(page, index)) return;
        if (tarrow::kClientEdition) {
            clientStep(page, sheet, index);
            return;
        }
        switch (index) {
        case 0:  // the start page (the client's start carries no start mode): 媒体チェック
            SendMessage(page, WM_COMMAND, MAKEWPARAM(1047, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(page, 1047)));
            break;
        case 1:  // the design page: the medium's folder typed
            if (phase == kReadingCancelled) {
                // back after the cancelled reading: the wizard is cancelled as well
                phase = kWizardCancelled;
                click(sheet, IDCANCEL);
                break;
            }
            SendMessage(page, WM_COMMAND, MAKEWPARAM(1015, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(page, 1015)));
            SetDlgItemText(page, 1016, first.c_str());
            click(sheet, ID_WIZNEXT);
            break;
        case 5:  // the guideline choice: the national one
            chooseGuideline(page, sheet, wanted, guidelines);
            break;
        case 17:  // the documents to check, as offered
        case 2:  // the start page: "開始 >"
            click(sheet, ID_WIZNEXT);
            break;
        case 3:  // the reading page
            if (cancelling && heldPhase == nullptr) {
                phase = kReadingCancelled;
                click(sheet, IDCANCEL);
            }
            break;
        default: break;
        }
    });

    theApp.m_hInstance = GetModuleHandle(nullptr);
    char noFile[] = "";
    theApp.m_lpCmdLine = noFile;
    ASSERT_TRUE(theApp.InitInstance());
    rz::setModalHook(nullptr);

    EXPECT_EQ(guidelines.size(), kGuidelinePage ? 2u : 0u);
    // the client's guideline page is left only once a guideline is ticked
    EXPECT_EQ(std::find(boxes.begin(), boxes.end(), "使用する要領・基準を選択してください。") != boxes.end(),
              kGuidelinePage && !tarrow::kClientEdition);
    std::vector<int> pages = kGuidelinePage ? std::vector<int>{1, 5, 17, 2, 3} : std::vector<int>{1, 17, 2, 3};
    // the client's wizard: its design page, the guideline choice and the reading page
    if (tarrow::kClientEdition) pages = {0, 1, 2};
    EXPECT_EQ(secondNamed, !second.empty()) << "the next-medium dialog";
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    CWnd* main = theApp.m_pMainWnd;
    ASSERT_NE(main, nullptr);
    HWND mainWindow = main->GetSafeHwnd();
    if (cancelling) {
        // the reading rolled back to the design page, the wizard cancelled there: nothing to show
        std::vector<int> back = pages;
        back.push_back(tarrow::kClientEdition ? 0 : 1);
        EXPECT_EQ(visited, back);
        EXPECT_EQ(phase, kWizardCancelled);
        EXPECT_EQ(windows.getWndType(WndType::CheckResult, 0).wnd, nullptr);
        if (heldPhase != nullptr) {
            EXPECT_TRUE(hold->reached) << heldPhase->line;
            EXPECT_FALSE(hold->timedOut) << "中止 was not pressed while the reading was held";
            if (heldPhase->converterStopped) {
                EXPECT_TRUE(hold->converterStopped) << "no converter was running";
            }
            EXPECT_NE(stoppedAfter, 0u) << "the reading did not stop";
            EXPECT_LE(stoppedAfter, 2000u) << "the reading stopped only after " << stoppedAfter << " ms";
        }
        main->SendMessage(WM_CLOSE);
        ui::pumpUntil([&] { return !IsWindow(mainWindow); }, 30000);
        EXPECT_FALSE(IsWindow(mainWindow));
        rz::setMessageBoxScript({});
        EXPECT_EQ(theApp.ExitInstance(), 0);
        return;
    }
    EXPECT_EQ(visited, pages);
    EXPECT_EQ(watch.lastLine, kReadDone);

    expectCheckResultShowsTheWorkArea();
    if (variant == "ClientMedium") {
        // the CAD program registered as the machine's: the stand-in that writes its arguments
        const std::string stubOutput = rz::join(rz::test::makeTempDir("cadstub"), "argv.txt");
        CRegistryKey(HKEY_LOCAL_MACHINE)
            .CreateOrOpenKey("SOFTWARE\\Orvane\\QUIBO\\Quibo発注者版")
            .SetValue("InstallPath", ROROZ_CAD_STUB_DIR);
        CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey("SOFTWARE\\Orvane\\QUIBO\\Quibo発注者版").SetValue("Exe", "CadStub");
        rz::test::ScopedEnvironment stub({{"ROROZ_CAD_STUB_OUT", rz::osPath(stubOutput).c_str()}});
        browseTheClientsDrawings(stubOutput);
        searchTheClientsDrawings();
#if TARROW_CLIENT_EDITION
        printTheClientsCheckResults();
#endif
    }

    // closing the main window saves the work area and ends the shell
    main->SendMessage(WM_CLOSE);
    ui::pumpUntil([&] { return !IsWindow(mainWindow); }, 30000);
    EXPECT_FALSE(IsWindow(mainWindow));
    rz::setMessageBoxScript({});
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

// 媒体読込 again and again in one run of the shell: the menu, the main tool bar and the folder bar
// each open the wizard after Esc on the first storage dialog, after Cancel in the wizard of the
// start, after a reading (the next medium is read, its findings shown) and after 閉じる.
const char kAgainVariant[] = "ROROZ_AGAIN_VARIANT";
const char kAgainDesign[] = "ROROZ_AGAIN_DESIGN";
const char kAgainDrawing[] = "ROROZ_AGAIN_DRAWING";

struct AgainVariant {
    const char* name;
    bool proposedRoot;  // the storage root only proposed ("!"): the first storage dialog asks
};

const AgainVariant kAgainVariants[] = {{"AfterEscOnTheStorageDialog", true}, {"AfterCancelAtStart", false}};

void PrintTo(const AgainVariant& variant, std::ostream* out) { *out << variant.name; }

class ReadingAgain : public ::testing::TestWithParam<AgainVariant> {};

TEST_P(ReadingAgain, EachWayOpensTheWizardEveryTime) {
    const std::string design = copySample("design_h20_05_findings", "design");
    const std::string drawing = copySample("drawing_h20_05_findings", "drawing");
    const std::map<std::string, std::string> designBefore = contents(design), drawingBefore = contents(drawing);
    const Roots shell;
    const std::string mediaRoot = rz::test::makeTempDir("mediaroot");
    {
        rz::test::ScopedEnvironment asked({{kAgainVariant, GetParam().name},
                                           {kAgainDesign, design.c_str()},
                                           {kAgainDrawing, drawing.c_str()},
                                           {kMediaRoot, mediaRoot.c_str()}});
        runShellChild(shell, "ReadingAgainChild.EachWayOpensTheWizard");
    }
    EXPECT_EQ(contents(design), designBefore);
    EXPECT_EQ(contents(drawing), drawingBefore);
}

INSTANTIATE_TEST_SUITE_P(Situations, ReadingAgain, ::testing::ValuesIn(kAgainVariants),
                         [](const ::testing::TestParamInfo<AgainVariant>& info) {
                             return std::string(info.param.name);
                         });

enum class Way { Menu, ToolBar, FolderBar };

const char* nameOf(Way way) { return way == Way::Menu ? "menu" : way == Way::ToolBar ? "tool bar" : "folder bar"; }

// The first window below `parent` (itself included) that is a W.
template <class W>
W* descendantOf(HWND parent) {
    if (auto* found = dynamic_cast<W*>(CWnd::FromHandlePermanent(parent))) return found;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (W* found = descendantOf<W>(child)) return found;
    }
    return nullptr;
}

// 媒体読込 as a person asks for it: the menu item's command, a click on the tool-bar button or on
// the folder bar's item.
void ask(Way way, HWND main) {
    switch (way) {
    case Way::Menu: PostMessage(main, WM_COMMAND, MAKEWPARAM(MenuCommand::MediaRead, 0), 0); return;
    case Way::ToolBar: {
        CToolBar* bar = nullptr;
        for (HWND child = GetWindow(main, GW_CHILD); child != nullptr && bar == nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            CToolBar* candidate = descendantOf<CToolBar>(child);
            if (candidate != nullptr && candidate->CommandToIndex(MenuCommand::MediaRead) >= 0) bar = candidate;
        }
        ASSERT_NE(bar, nullptr) << "no tool-bar button for 媒体読込";
        RECT button{};
        bar->GetItemRect(bar->CommandToIndex(MenuCommand::MediaRead), &button);
        ui::click(bar->GetSafeHwnd(), POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
        return;
    }
    case Way::FolderBar: {
        CGfxOutBarCtrl* bar = descendantOf<CGfxOutBarCtrl>(main);
        ASSERT_NE(bar, nullptr) << "no folder bar";
        if (bar->GetSelFolder() != 0) bar->SetSelFolder(0);
        int item = -1;
        for (int i = 0; i < bar->GetItemCount(); ++i) {
            if (bar->GetItemData(i) == MenuCommand::MediaRead) item = i;
        }
        ASSERT_GE(item, 0) << "no folder-bar item for 媒体読込";
        CRect icon;
        bar->GetIconRect(item, icon);
        ui::click(bar->GetSafeHwnd(), icon.CenterPoint());
        return;
    }
    }
}

// What a modal hook has seen of the reading wizards: how many opened, besides what a PageWatch
// sees (the page or dialog shown last, the reading page's last log line).
struct WizardWatch : PageWatch {
    int wizards = 0;
    HWND shownSheet = nullptr;

    // The index of the sheet's page when it is newly shown, else -1; `opened`: in a new wizard.
    // The client's wizard stays on its reading page until Finish, pressed here once the reading is done.
    int newPage(HWND sheet, HWND page, bool& opened) {
        const int index = pageIndex(sheet, page);
        if (finishTheClientsReading(sheet, page, index)) return -1;
        if (!isNew(page, index)) return -1;
        opened = sheet != shownSheet;
        if (opened) {
            shownSheet = sheet;
            ++wizards;
        }
        return index;
    }
};

// The medium-information root recorded as chosen before ("!" first: only proposed).
void registerMediaRoot(const std::string& registered) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(key, "MediaInfoRootPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(registered.c_str()),
                            static_cast<DWORD>(registered.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// A reading wizard's page newly shown, answered as a person reading `medium` goes: 媒体チェック
// on the start page, the medium's folder typed on the design page, the guideline whose name
// starts with `guideline` taken, the documents and the start page passed.
void answerReadingPage(HWND sheet, HWND page, int index, const std::string& medium, const char* guideline) {
    if (tarrow::kClientEdition) {
        // the client's pages: the medium's index file named, then the guideline chosen
        std::vector<std::string> offered;
        if (index == 0) {
            press(page, 1015);
            SetDlgItemText(page, 1016, (medium + "/INDEX_D.XML").c_str());
            click(sheet, ID_WIZNEXT);
        } else if (index == 1) {
            chooseGuideline(page, sheet, guideline, offered);
        }
        return;
    }
    switch (index) {
    case 0: press(page, 1047); break;
    case 1:
        press(page, 1015);
        SetDlgItemText(page, 1016, medium.c_str());
        click(sheet, ID_WIZNEXT);
        break;
    case 5: {
        HWND list = GetDlgItem(page, 1032);
        const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[256] = {};
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            if (std::string(text).find(guideline) != 0) continue;
            SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
            break;
        }
        SendMessage(page, WM_COMMAND, MAKEWPARAM(1032, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        click(sheet, ID_WIZNEXT);
        break;
    }
    case 17:
    case 2: click(sheet, ID_WIZNEXT); break;
    default: break;
    }
}

// The shell's application object started as its program starts it; its main window.
HWND startShell() {
    theApp.m_hInstance = GetModuleHandle(nullptr);
    static char noFile[] = "";
    theApp.m_lpCmdLine = noFile;
    EXPECT_TRUE(theApp.InitInstance());
    CWnd* main = theApp.m_pMainWnd;
    EXPECT_NE(main, nullptr);
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

// The main window closed (the work area saved) and the shell ended.
void endShell(HWND mainWindow) {
    rz::setModalHook(nullptr);
    SendMessage(mainWindow, WM_CLOSE, 0, 0);
    ui::pumpUntil([&] { return !IsWindow(mainWindow); }, 30000);
    EXPECT_FALSE(IsWindow(mainWindow));
    rz::setMessageBoxScript({});
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

TEST(ReadingAgainChild, EachWayOpensTheWizard) {
    const char* variantName = std::getenv(kAgainVariant);
    if (variantName == nullptr) GTEST_SKIP() << "started by ReadingAgain";
    const std::string variant = variantName;
    const bool proposed = variant == "AfterEscOnTheStorageDialog";
    ASSERT_NO_FATAL_FAILURE(registerMediaRoot((proposed ? "!" : "") + std::string(std::getenv(kMediaRoot))));

    // what the next wizard is to do: cancel on its first page, or read this medium
    std::string toRead;
    bool escapeStorage = proposed;  // the first storage dialog only
    int storageDialogs = 0;
    WizardWatch watch;
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        if (std::string(call.text) == "媒体読込を中止します。よろしいですか？") return IDYES;
        return rz::defaultMessageBoxAnswer(call.type);
    });
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        HWND sheet = event.window;
        auto page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (page == nullptr) {
            if (caption(sheet) != "保存場所選択") return;
            if (sheet == watch.shownPage) return;
            watch.shownPage = sheet;
            ++storageDialogs;
            PostMessage(sheet, WM_COMMAND, escapeStorage ? IDCANCEL : IDOK, 0);
            escapeStorage = false;
            return;
        }
        bool opened = false;
        const int index = watch.newPage(sheet, page, opened);
        if (index < 0) return;
        if (opened && toRead.empty()) {
            // a new wizard: cancelled on its first page unless a medium is to be read
            click(sheet, IDCANCEL);
            return;
        }
        // the start page as the menu opens the wizard; the national guideline
        answerReadingPage(sheet, page, index, toRead, kNational);
    });

    HWND mainWindow = startShell();
    ASSERT_NE(mainWindow, nullptr);
    ui::pumpUntilIdle();
    // the start: Esc on the storage dialog opens no wizard; otherwise the wizard, cancelled
    EXPECT_EQ(storageDialogs, proposed ? 1 : 0);
    EXPECT_EQ(watch.wizards, proposed ? 0 : 1);

    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    auto askAndWait = [&](Way way, const std::string& medium) {
        toRead = medium;
        watch.lastLine.clear();
        const int before = watch.wizards;
        ask(way, mainWindow);
        // the wizard runs inside the message that asked for it; it has ended once pumping goes on
        EXPECT_TRUE(ui::pumpUntil([&] { return watch.wizards > before; }, medium.empty() ? 20000 : 240000))
            << nameOf(way);
        ui::pumpUntilIdle(100, 10000);
        EXPECT_EQ(watch.wizards, before + 1) << nameOf(way) << ": the wizard, once";
        if (!medium.empty()) {
            EXPECT_EQ(watch.lastLine, kReadDone) << nameOf(way);
        }
    };
    const Way ways[] = {Way::Menu, Way::ToolBar, Way::FolderBar};
    if (proposed) {
        // after Esc on the storage dialog: each way asks for the place once more (then no more), the
        // wizard opens and is cancelled
        for (Way way : ways) askAndWait(way, "");
        EXPECT_EQ(storageDialogs, 2);
        EXPECT_FALSE(workArea.isCompleted());
    } else {
        // after Cancel at start and after each reading: the next medium is read, its findings shown
        const std::string design = std::getenv(kAgainDesign), drawing = std::getenv(kAgainDrawing);
        const std::string media[] = {design, drawing, design};
        std::vector<std::string> works;
        for (size_t i = 0; i < 3; ++i) {
            askAndWait(ways[i], media[i]);
            ASSERT_TRUE(workArea.isCompleted()) << nameOf(ways[i]);
            works.push_back(workArea.getProperties().getProperty("WorkPath").toString());
            expectCheckResultShowsTheWorkArea();
        }
        EXPECT_NE(works[0], works[1]) << "each reading its own work area";
        // after 閉じる: each way once more, cancelled
        PostMessage(mainWindow, WM_COMMAND, MAKEWPARAM(MenuCommand::FileClose, 0), 0);
        ui::pumpUntil([&] { return !workArea.isCompleted(); }, 30000);
        EXPECT_FALSE(workArea.isCompleted());
        for (Way way : ways) askAndWait(way, "");
        EXPECT_EQ(storageDialogs, 0);
    }
    endShell(mainWindow);
}

// The client's drawing-file-type choice between readings, as a person goes, headless: the shell,
// started on a copy of the application folder, reads the client's drawing delivery (P21 drawings)
// through its wizard, with the findings of the batch reading of another copy. The choice
// (MenuCommand::DrawFileTypeChoice) with SFC and OK leaves the drawing guideline's extension masters listing SFC alone,
// and the same medium read again has a finding of its own for each P21 drawing; P21 chosen again,
// a third reading has the first one's findings. Then the management-item settings (MenuCommand::SchemaMst) with a
// version of the client's drawing guideline unticked and OK: the item-check master holds every
// shipped record but that one; 初期設定に戻す(&D), which restores the schema master of the
// version shown, leaves the item checks as they are.
const char kChoiceMedium[] = "ROROZ_CHOICE_MEDIUM";
const char kChoiceBatch[] = "ROROZ_CHOICE_BATCH";
const char kChoiceShipped[] = "ROROZ_CHOICE_SHIPPED";
const char kClientDrawings[] = "drawing_vesk_h19_04_findings";

TEST(DrawingFileTypeWizardRun, TheChoiceReachesTheNextReading) {
    if (!tarrow::kClientEdition) GTEST_SKIP() << "the drawing-file-type choice is the client edition's";
    const std::string batchMedium = copySample(kClientDrawings, "batchmedium");
    const Roots batch;
    {
        rz::test::ScopedEnvironment roots({{"HOME", batch.home.c_str()},
                                           {"XDG_CONFIG_HOME", batch.config.c_str()},
                                           {"XDG_DATA_HOME", batch.data.c_str()},
                                           {"TMPDIR", batch.temp.c_str()}});
        std::string out, err;
        ASSERT_EQ(rz::test::runProcess({"/usr/bin/timeout", "-s", "KILL", "300", appDir() + "/RorozReadCheck",
                                        "--product", std::to_string(tarrow_test::kProduct), "--convert", "--class",
                                        kClientClass, batchMedium},
                                       out, err),
                  0)
            << out << err;
    }
    const std::string batchWork = workFolderBelow(batch.temp);
    ASSERT_FALSE(batchWork.empty());

    const std::string app = rz::test::makeTempDir("app") + "/app";
    fs::copy(rz::osPath(appDir()), rz::osPath(app), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const std::string shipped = tarrow_test::productFolder(app + "/Master");
    const std::map<std::string, std::string> shippedBefore = contents(shipped);
    const std::string medium = copySample(kClientDrawings, "medium");
    const std::map<std::string, std::string> before = contents(medium);
    const Roots shell;
    const std::string mediaRoot = rz::test::makeTempDir("mediaroot");
    // the shell loads its libraries from the copy while this program holds the built ones: two
    // copies of one library in one process, which a sanitizer takes for a one-definition fault, and
    // whose managers of one copy never free what the packs gave those of the other (the program
    // itself has one copy of each)
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string sanitizerOptions = std::string(sanitizer != nullptr ? sanitizer : "") +
                                         (sanitizer != nullptr ? ":" : "") + "detect_odr_violation=0:detect_leaks=0";
    {
        rz::test::ScopedEnvironment asked({{"ROROZ_APP_DIR", app.c_str()},
                                           {"ASAN_OPTIONS", sanitizerOptions.c_str()},
                                           {kChoiceMedium, medium.c_str()},
                                           {kChoiceBatch, (batchWork + "/WORK/CHECKRESULT.DXML").c_str()},
                                           {kChoiceShipped, shipped.c_str()},
                                           {kMediaRoot, mediaRoot.c_str()}});
        runShellChild(shell, "DrawingFileTypeWizardRunChild.ChoosesBetweenReadings");
    }
    EXPECT_EQ(contents(medium), before) << "the medium is read only";
    EXPECT_EQ(contents(shipped), shippedBefore) << "the settings go to the per-user master";
}

// The records ("<masteritem>…</masteritem>") of a common-layout master, in their order.
std::vector<std::string> masterRecords(const std::string& file) {
    std::vector<std::string> records;
    const std::string text = rz::test::readFile(file);
    for (size_t at = text.find("<masteritem>"); at != std::string::npos; at = text.find("<masteritem>", at + 1)) {
        const size_t end = text.find("</masteritem>", at);
        if (end == std::string::npos) break;
        records.push_back(text.substr(at, end - at));
    }
    return records;
}

TEST(DrawingFileTypeWizardRunChild, ChoosesBetweenReadings) {
    const char* medium = std::getenv(kChoiceMedium);
    if (medium == nullptr) GTEST_SKIP() << "started by DrawingFileTypeWizardRun";
    ASSERT_NO_FATAL_FAILURE(registerMediaRoot(std::getenv(kMediaRoot)));

    // the next wizard reads the medium unless told not to (the start's is cancelled); the
    // choice's dialog takes the form `pick` (1154 SFC, 1156 P21) and OK
    bool reading = false;
    int pick = 0, choiceDialogs = 0;
    std::string shownForm;
    HWND choiceShown = nullptr;
    WizardWatch watch;
    rz::setMessageBoxScript([](const rz::MessageBoxCall& call) {
        return call.text == "媒体読込を中止します。よろしいですか？" ? IDYES : rz::defaultMessageBoxAnswer(call.type);
    });
    const std::function<void(const rz::ModalEvent&)> hook = [&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        HWND sheet = event.window;
        auto page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (page == nullptr) {
            if (GetDlgItem(sheet, 1154) == nullptr || sheet == choiceShown) return;
            choiceShown = sheet;
            ++choiceDialogs;
            shownForm = IsDlgButtonChecked(sheet, 1154) ? "SFC" : IsDlgButtonChecked(sheet, 1156) ? "P21" : "none";
            CWnd::FromHandle(sheet)->CheckRadioButton(1154, 1156, pick);
            click(sheet, IDOK);
            return;
        }
        bool opened = false;
        const int index = watch.newPage(sheet, page, opened);
        if (index < 0) return;
        if (opened && !reading) {
            click(sheet, IDCANCEL);
            return;
        }
        answerReadingPage(sheet, page, index, medium, "発注者");
    };
    rz::setModalHook(hook);

    HWND mainWindow = startShell();
    ASSERT_NE(mainWindow, nullptr);
    ui::pumpUntilIdle();
    ASSERT_EQ(watch.wizards, 1) << "the start's wizard";

    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    // a reading through the menu's 媒体読込: the findings of its check results
    auto read = [&](const char* what) {
        reading = true;
        watch.lastLine.clear();
        const int was = watch.wizards;
        ask(Way::Menu, mainWindow);
        EXPECT_TRUE(ui::pumpUntil([&] { return watch.wizards > was; }, 240000)) << what;
        ui::pumpUntilIdle(100, 10000);
        reading = false;
        EXPECT_EQ(watch.lastLine, kReadDone) << what;
        EXPECT_TRUE(workArea.isCompleted()) << what;
        return findingKeys(workArea.getProperties().getProperty("WorkPath").toString() + "/WORK/CHECKRESULT.DXML");
    };
    auto choose = [&](int form) {
        pick = form;
        const int was = choiceDialogs;
        SendMessage(mainWindow, WM_USER, MenuCommand::DrawFileTypeChoice, 0);
        ui::pumpUntilIdle();
        EXPECT_EQ(choiceDialogs, was + 1) << "the choice's dialog";
    };
    const std::string masters = CoreMain::getMasterPath(tarrow_test::kProduct);

    const std::vector<std::string> batch = findingKeys(std::getenv(kChoiceBatch));
    ASSERT_FALSE(batch.empty());
    const std::vector<std::string> shippedForm = read("as shipped");
    EXPECT_EQ(shippedForm, batch);

    choose(1154);
    EXPECT_EQ(shownForm, "P21") << "the shipped masters list P21 first";
    for (const char* master : {"VESK/DRAWING/H19_04/EXT.XML", "VESK/DRAWING/H21_04/EXT.XML"})
        EXPECT_EQ(tarrow_test::drawingExtensions(master), std::vector<std::string>{"SFC"}) << master;
    std::vector<std::string> sfc = read("with SFC chosen"), shippedSorted = shippedForm, added;
    std::sort(sfc.begin(), sfc.end());
    std::sort(shippedSorted.begin(), shippedSorted.end());
    std::set_difference(sfc.begin(), sfc.end(), shippedSorted.begin(), shippedSorted.end(), std::back_inserter(added));
    // the drawing-extension finding for each P21 drawing, and for no other file
    std::vector<std::string> p21;
    for (const std::string& found : added) {
        if (found.find(";メッセージ=DRAWINGフォルダに拡張子P21のファイルは置けません。;") == std::string::npos) continue;
        const size_t name = found.find("ファイル名=") + std::string("ファイル名=").size();
        p21.push_back(found.substr(name, found.find(';', name) - name));
    }
    std::sort(p21.begin(), p21.end());
    EXPECT_EQ(p21, (std::vector<std::string>{"D0PL001Z.P21", "D1PL002Z.P21", "D1PL008Z.P21", "D5XX005Z.P21"}))
        << ::testing::PrintToString(added);

    choose(1156);
    EXPECT_EQ(shownForm, "SFC");
    for (const char* master : {"VESK/DRAWING/H19_04/EXT.XML", "VESK/DRAWING/H21_04/EXT.XML"})
        EXPECT_EQ(tarrow_test::drawingExtensions(master), std::vector<std::string>{"P21"}) << master;
    EXPECT_EQ(read("with P21 chosen again"), batch);

    // a version of the client's drawing guideline unticked in the management-item settings, which
    // offer the item checks once no reading is open (閉じる)
    PostMessage(mainWindow, WM_COMMAND, MAKEWPARAM(MenuCommand::FileClose, 0), 0);
    ui::pumpUntil([&] { return !workArea.isCompleted(); }, 30000);
    ASSERT_FALSE(workArea.isCompleted());
    const std::string itemChecks = masters + "/CONF/ITEMCHECK.XML";
    const std::string unticked =
        "<masteritem><対象>/発注者/土木/設計</対象><条件>DRAWING.XML/2007/04</条件><データ/><表示/>";
    std::vector<std::string> expected =
        masterRecords(std::string(std::getenv(kChoiceShipped)) + "/CONF/ITEMCHECK.XML");
    const auto gone = std::find(expected.begin(), expected.end(), unticked);
    ASSERT_NE(gone, expected.end());
    expected.erase(gone);
    EXPECT_TRUE(tarrow_test::untickAndConfirm(mainWindow, "DRAWING.XML", "2007/04", [](CSchemaMstDlg& dialog) {
        tarrow_test::selectClass(dialog.m_categoryTree, {"発注者", "土木", "設計"});
    }));
    rz::setModalHook(hook);
    // the records, in whatever order the settings write them
    std::vector<std::string> after = masterRecords(itemChecks), gained, lost;
    std::sort(after.begin(), after.end());
    std::sort(expected.begin(), expected.end());
    std::set_difference(after.begin(), after.end(), expected.begin(), expected.end(), std::back_inserter(gained));
    std::set_difference(expected.begin(), expected.end(), after.begin(), after.end(), std::back_inserter(lost));
    EXPECT_TRUE(gained.empty() && lost.empty())
        << "gained " << ::testing::PrintToString(gained) << "; lost " << ::testing::PrintToString(lost);

    // 初期設定に戻す(&D) restores the schema master of the version shown, confirmed, and OK: the
    // item checks stay as the user left them
    const std::string untickedChecks = rz::test::readFile(itemChecks);
    std::vector<std::string> resetBoxes;
    bool shown = false;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        resetBoxes.push_back(call.text);
        return IDOK;
    });
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        auto* dialog = dynamic_cast<CSchemaMstDlg*>(CWnd::FromHandle(d));
        if (dialog != nullptr) {
            tarrow_test::selectClass(dialog->m_categoryTree, {"発注者", "土木", "設計"});
            HTREEITEM version = tarrow_test::versionItem(dialog->m_specTree, "DRAWING.XML", "2009/06");
            shown = version != nullptr && dialog->m_specTree.SelectItem(version);
            ui::pumpUntilIdle();
            press(d, 1004);
        }
        press(d, IDOK);
    }});
    SendMessage(mainWindow, WM_USER, MenuCommand::SchemaMst, 0);
    rz::setModalHook(hook);
    EXPECT_TRUE(shown);
    EXPECT_EQ(resetBoxes, std::vector<std::string>{"管理項目を初期化します。よろしいですか？"});
    EXPECT_EQ(rz::test::readFile(itemChecks), untickedChecks);

    endShell(mainWindow);
}

}  // namespace

namespace {

// 読込データ一覧 as a person uses it: two media read through the wizard, each in its own run of
// the shell; in the next run (its start's wizard cancelled, ファイル→媒体読込, 読込データ一覧 on
// the start page, as a person goes) the list shows both on the services tab, the second (the
// work area used last) is deleted (its row, its folder and its record), the first is opened with
// its check results; a listing of every file (path, size, hash) taken before shows nothing else
// changed.
const char kCancelQuestion[] = "媒体読込を中止します。よろしいですか？";
const char kKeptFolder[] = "ROROZ_MEDIA_KEPT";  // the record id of the medium opened
const char kDeletedFolder[] = "ROROZ_MEDIA_DELETED";  // and of the one deleted

// The register's records: id and folder.
std::map<unsigned int, std::string> registerRecords(const std::string& root) {
    std::map<unsigned int, std::string> records;
    const std::string text = rz::test::readFile(root + "/DOrder.XML");
    for (size_t at = text.find("<item id=\""); at != std::string::npos; at = text.find("<item id=\"", at + 1)) {
        const unsigned int id = static_cast<unsigned int>(std::atoi(text.c_str() + at + 10));
        const size_t open = text.find("<管理フォルダ>", at);
        const size_t start = open + std::string("<管理フォルダ>").size();
        records[id] = text.substr(start, text.find("</管理フォルダ>", start) - start);
    }
    return records;
}

// Every file below the folders with its size and a hash of its bytes, by path.
struct Listed {
    uintmax_t size;
    uint64_t hash;
    bool operator==(const Listed& other) const { return size == other.size && hash == other.hash; }
};
std::map<std::string, Listed> listing(const std::vector<std::string>& folders) {
    std::map<std::string, Listed> files;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(rz::osPath(folder))) {
            if (!entry.is_regular_file()) continue;
            const std::string path = rz::programPath(entry.path().string());
            const std::string bytes = rz::test::readFile(path);
            uint64_t hash = 14695981039346656037ull;  // FNV-1a
            for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
            files[path] = Listed{entry.file_size(), hash};
        }
    }
    return files;
}

// Whether a path names something below the folder, by its text (the folder may be gone).
bool below(const std::string& path, const std::string& folder) { return path.rfind(folder + "/", 0) == 0; }

// What changed between two listings: the paths added, gone or changed.
std::vector<std::string> changedPaths(const std::map<std::string, Listed>& before,
                                      const std::map<std::string, Listed>& after) {
    std::vector<std::string> changed;
    for (const auto& file : before) {
        auto found = after.find(file.first);
        if (found == after.end() || !(found->second == file.second)) changed.push_back(file.first);
    }
    for (const auto& file : after) {
        if (before.count(file.first) == 0) changed.push_back(file.first);
    }
    return changed;
}

TEST(MediaList, TheMediaReadBeforeAreListedDeletedAndOpened) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the client's wizard has no media-information page";
    const Roots shell;
    const std::string mediaRoot = rz::test::makeTempDir("mediaroot");
    const std::string first = copySample("design_h20_05_findings", "first");
    const std::string second = copySample("design_h20_05_ok", "second");
    std::map<unsigned int, std::string> read;  // record id and folder of each reading, in turn
    std::vector<unsigned int> order;
    for (const std::string& medium : {first, second}) {
        rz::test::ScopedEnvironment asked(
            {{kMedium, medium.c_str()}, {kVariant, "OneMedium"}, {kMediaRoot, mediaRoot.c_str()}});
        runShellChild(shell, "WizardReadingChild.TheShellReadsThroughItsWizard");
        for (const auto& record : registerRecords(mediaRoot)) {
            if (read.emplace(record).second) order.push_back(record.first);
        }
    }
    ASSERT_EQ(order.size(), 2u);
    // the second reading, which the next start reopens once its wizard is done, is deleted from
    // that wizard's list; the first is opened
    const unsigned int keptId = order[0], deletedId = order[1];
    const std::string kept = read[keptId], deleted = read[deletedId];
    const std::map<std::string, std::string> firstBefore = contents(first), secondBefore = contents(second);
    const std::vector<std::string> watched = {shell.home, shell.temp, mediaRoot, first, second};
    const std::map<std::string, Listed> before = listing(watched);
    {
        rz::test::ScopedEnvironment asked({{kKeptFolder, std::to_string(keptId).c_str()},
                                           {kDeletedFolder, std::to_string(deletedId).c_str()},
                                           {kMediaRoot, mediaRoot.c_str()}});
        runShellChild(shell, "MediaListChild.DeletesOneAndOpensTheOther");
    }
    EXPECT_EQ(registerRecords(mediaRoot), (std::map<unsigned int, std::string>{{keptId, kept}}));
    EXPECT_FALSE(fs::exists(rz::osPath(mediaRoot + "/" + deleted)));
    // against the listing taken before: inside the root only the deleted medium's folder, the
    // register with its backups and the opened medium's saved work area (the end saves the medium
    // open: its save set and the create-menu switch); outside it the shell's own log and settings
    const std::string deletedFolder = mediaRoot + "/" + deleted;
    const std::string keptWork = mediaRoot + "/" + kept + "/WORK";
    const std::string logs = rz::parentPath(shell.log());
    for (const std::string& path : changedPaths(before, listing(watched))) {
        const std::string name = rz::fileName(path), folder = rz::parentPath(path);
        if (below(path, mediaRoot)) {
            EXPECT_TRUE(below(path, deletedFolder) || (folder == mediaRoot && name.rfind("DOrder.XML", 0) == 0) ||
                        (folder == keptWork &&
                         (name == "WORKAREA.DXML" || name == "DOBJECTLIST.DXML" || name == "DTREELIST.DXML")))
                << rz::toUtf8(path);
        } else {
            EXPECT_TRUE((folder == logs && name.rfind("Roroz", 0) == 0 && rz::extension(name) == "log") ||
                        below(path, shell.config) ||
                        path == shell.data + "/" + TARROW_LIBRARY_NAME + "WizardRunTests.INI")
                << rz::toUtf8(path);
        }
    }
    for (const auto& file : before) {
        if (below(file.first, deletedFolder)) {
            EXPECT_FALSE(fs::exists(rz::osPath(file.first))) << rz::toUtf8(file.first);
        }
    }
    {
        // the next start lists the kept medium alone
        rz::test::ScopedEnvironment asked(
            {{kKeptFolder, std::to_string(keptId).c_str()}, {kMediaRoot, mediaRoot.c_str()}});
        runShellChild(shell, "MediaListChild.ListsWhatIsLeft");
    }
    EXPECT_TRUE(fs::exists(rz::osPath(mediaRoot + "/" + kept + "/WORK/CHECKRESULT.DXML")));
    // the media read only
    EXPECT_EQ(contents(first), firstBefore);
    EXPECT_EQ(contents(second), secondBefore);
}

TEST(MediaListChild, DeletesOneAndOpensTheOther) {
    if (std::getenv(kKeptFolder) == nullptr) GTEST_SKIP() << "started by MediaList";
    const auto kept = static_cast<LPARAM>(std::atoi(std::getenv(kKeptFolder)));
    const auto deleted = static_cast<LPARAM>(std::atoi(std::getenv(kDeletedFolder)));
    // the medium opened: its folder as it was read, to compare once it is open
    const std::string keptFolder = std::string(std::getenv(kMediaRoot)) + "/" +
                                   registerRecords(std::getenv(kMediaRoot))[static_cast<unsigned int>(kept)];
    const std::map<std::string, Listed> keptBefore = listing({keptFolder});
    ASSERT_GT(keptBefore.count(keptFolder + "/WORK/CHECKRESULT.DXML"), 0u) << "the folder of the medium opened";
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        const bool yes = call.text.find("削除します") != std::string::npos || call.text == kCancelQuestion;
        return yes ? IDYES : rz::defaultMessageBoxAnswer(call.type);
    });
    enum { kCancelStart, kToStart, kToList, kDelete, kOpen, kDone } step = kCancelStart;
    int rowsBefore = -1, rowsAfter = -1;
    std::vector<std::string> listed;
    const DWORD deadline = GetTickCount() + 120000;
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        HWND sheet = event.window;
        auto page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (page == nullptr) return;
        const int index = static_cast<int>(SendMessage(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0));
        if (GetTickCount() > deadline || boxes.size() > 10) {
            ADD_FAILURE() << "the wizard did not end; on page index " << index;
            EndDialog(sheet, IDCANCEL);
            return;
        }
        HWND list = GetDlgItem(page, 1060);
        auto rowOf = [&](LPARAM id) {
            LVFINDINFO find{};
            find.flags = LVFI_PARAM;
            find.lParam = id;
            return static_cast<int>(
                SendMessage(list, LVM_FINDITEM, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
        };
        auto selectOnly = [&](int row) {
            LVITEM none{};
            none.stateMask = LVIS_SELECTED;
            SendMessage(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
            LVITEM one{};
            one.stateMask = LVIS_SELECTED;
            one.state = LVIS_SELECTED;
            SendMessage(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&one));
        };
        switch (step) {
        case kCancelStart:
            // the start's wizard opens on the design page: キャンセル, as a person does
            step = kToStart;
            click(sheet, IDCANCEL);
            break;
        case kToStart:
            // the menu's wizard opens on the start page: 読込データ一覧
            if (index != 0) break;
            step = kToList;
            click(page, 1045);
            break;
        case kToList:
            if (index != 8) break;
            rowsBefore = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
            step = kDelete;
            if (rowOf(deleted) < 0 || rowOf(kept) < 0) {
                ADD_FAILURE() << "the two media are not listed";
                EndDialog(sheet, IDCANCEL);
                break;
            }
            selectOnly(rowOf(deleted));
            click(page, 1058);
            break;
        case kDelete:
            if (index != 8 || static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0)) == rowsBefore) break;
            rowsAfter = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
            step = kOpen;
            selectOnly(rowOf(kept));
            click(sheet, ID_WIZNEXT);
            break;
        default: break;
        }
    });

    theApp.m_hInstance = GetModuleHandle(nullptr);
    char noFile[] = "";
    theApp.m_lpCmdLine = noFile;
    ASSERT_TRUE(theApp.InitInstance());
    CWnd* main = theApp.m_pMainWnd;
    ASSERT_NE(main, nullptr);
    HWND mainWindow = main->GetSafeHwnd();
    EXPECT_EQ(step, kToStart) << "the start's wizard was cancelled";
    // ファイル→媒体読込
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    PostMessage(mainWindow, WM_COMMAND, MAKEWPARAM(MenuCommand::MediaRead, 0), 0);
    EXPECT_TRUE(ui::pumpUntil([&] { return step == kOpen && workArea.isCompleted(); }, 120000));
    ui::pumpUntilIdle(100, 10000);
    rz::setModalHook(nullptr);
    EXPECT_EQ(rowsBefore, 2);
    EXPECT_EQ(rowsAfter, 1);
    EXPECT_EQ(step, kOpen);
    for (const std::string& box : boxes)
        EXPECT_TRUE(box.find("削除します") != std::string::npos || box == kCancelQuestion) << "box: " << box;
    expectCheckResultShowsTheWorkArea();
    // opening wrote nothing: every file of the medium's folder has the size and hash it was read with
    EXPECT_EQ(changedPaths(keptBefore, listing({keptFolder})), std::vector<std::string>{});
    main->SendMessage(WM_CLOSE);
    ui::pumpUntil([&] { return !IsWindow(mainWindow); }, 30000);
    rz::setMessageBoxScript({});
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

TEST(MediaListChild, ListsWhatIsLeft) {
    if (std::getenv(kKeptFolder) == nullptr) GTEST_SKIP() << "started by MediaList";
    const auto kept = static_cast<LPARAM>(std::atoi(std::getenv(kKeptFolder)));
    rz::setMessageBoxScript([](const rz::MessageBoxCall& call) {
        // the wizard's cancel question: yes
        return call.text.find("中止") != std::string::npos ? IDYES : rz::defaultMessageBoxAnswer(call.type);
    });
    bool cancelled = false, listed = false;
    std::vector<LPARAM> rows;
    const DWORD deadline = GetTickCount() + 60000;
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        HWND sheet = event.window;
        auto page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (page == nullptr) return;
        const int index = static_cast<int>(SendMessage(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0));
        if (GetTickCount() > deadline) {
            ADD_FAILURE() << "the wizard did not end; on page index " << index;
            EndDialog(sheet, IDCANCEL);
            return;
        }
        if (listed) return;
        if (index == 8) {
            HWND list = GetDlgItem(page, 1060);
            const int count = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
            for (int row = 0; row < count; ++row) {
                LVITEM item{};
                item.mask = LVIF_PARAM;
                item.iItem = row;
                SendMessage(list, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
                rows.push_back(item.lParam);
            }
            listed = true;
            click(sheet, IDCANCEL);
        } else if (!cancelled) {
            // the start's wizard, on the design page: キャンセル
            cancelled = true;
            click(sheet, IDCANCEL);
        } else if (index == 0) {
            click(page, 1045);
        }
    });
    theApp.m_hInstance = GetModuleHandle(nullptr);
    char noFile[] = "";
    theApp.m_lpCmdLine = noFile;
    ASSERT_TRUE(theApp.InitInstance());
    CWnd* main = theApp.m_pMainWnd;
    ASSERT_NE(main, nullptr);
    HWND mainWindow = main->GetSafeHwnd();
    EXPECT_TRUE(cancelled);
    // ファイル→媒体読込, then the list
    PostMessage(mainWindow, WM_COMMAND, MAKEWPARAM(MenuCommand::MediaRead, 0), 0);
    EXPECT_TRUE(ui::pumpUntil([&] { return listed; }, 60000));
    ui::pumpUntilIdle(100, 10000);
    rz::setModalHook(nullptr);
    EXPECT_EQ(rows, std::vector<LPARAM>{kept});
    main->SendMessage(WM_CLOSE);
    ui::pumpUntil([&] { return !IsWindow(mainWindow); }, 30000);
    rz::setMessageBoxScript({});
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

// 発注図書作成 as a person goes, headless. After a reading: the shell reads the design delivery of
// three drawings through its wizard, then the tools MenuCommand::DrawingsMaker opens the ordering-documents
// pages on the drawing-folder page, which lists the work area's DRAWING/DRAWING.XML ticked. Without
// a reading: the start's wizard is cancelled, 媒体読込 opens it again on the start page, whose 1046
// leads to the drawing-folder page, where the delivery's own DRAWING folder is picked. Either way
// 次へ reads the drawings behind the progress dialog into the ordering documents (the Dm tree: the
// construction index and one object per drawing file, "DmReadCompleted", "DmFlagExist" 2 after a
// reading and 1 without, the work folder below "_ROROZ_DM" of the medium-information root) and shows
// page 13 on the shipped construction index: a name typed into 工事名称 lands in the index's XML,
// XMLチェック lists the required items still empty and a double click on one selects its row. Its
// Next asks the register of drawings (a stand-in extension answering step 2), which shows page 14;
// Cancel there, answered Yes, closes the sheet. The medium is never written.
const char kDrawingsMedium[] = "drawing_h20_05_order";
// The two 特記仕様書 of a run to the end, in the order they are chosen in the open dialog, and
// their names in the ordering documents once the first is moved below the second (a registered
// file's name is its key, in capitals).
const char* const kSpecFiles[] = {"特記仕様書.pdf", "数量表.xls"};
const std::vector<std::pair<unsigned int, std::string>> kSpecsSwapped = {{2005u, "数量表.XLS"},
                                                                         {2005u, "特記仕様書.PDF"}};

void chooseTheSpecFiles(HWND dialog, const std::string& folder) {
    SetDlgItemText(dialog, RZ_OFN_NAME, folder.c_str());
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    std::string names;
    for (const char* name : kSpecFiles) names += std::string(names.empty() ? "" : " ") + "\"" + name + "\"";
    SetDlgItemText(dialog, RZ_OFN_NAME, names.c_str());
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

class DrawingsWizardRun : public ::testing::TestWithParam<const char*> {};

TEST_P(DrawingsWizardRun, ReadsTheDrawingsIntoTheOrderingDocuments) {
    // the client's wizard opens on its start page and offers two guidelines for the delivery: its
    // run is not driven here
    if (tarrow::kClientEdition) GTEST_SKIP() << "driven in the general edition";
    const std::string medium = copySample(kDrawingsMedium, "medium");
    const std::string way = GetParam();
    // drawings of 4 MB on media of 11 MB (10.78 MB once its file system's fiftieth is off), or one
    // drawing larger than such a medium; drawings of 400 kB for a destination of 600 kB, of 80 MB
    // for a making cancelled while it writes
    for (const char* drawing : {"D0PL001Z.P21", "D0PL002Z.P21", "D0PL003Z.P21"}) {
        const size_t padding = way == "TwoMedia"                        ? 4000000
                               : way == "TooLarge" && drawing[6] == '1' ? 10780001
                               : way == "FullDestination"               ? 400000
                               : way == "CancelWhileWriting"            ? 80000000
                                                                        : 0;
        if (padding == 0) continue;
        const std::string path = rz::join(medium, std::string("DRAWING/") + drawing);
        rz::test::writeFile(path, rz::test::readFile(path) + std::string(padding, '\n'));
    }
    const std::map<std::string, std::string> before = contents(medium);
    const Roots shell;
    const std::string mediaRoot = rz::test::makeTempDir("mediaroot");
    const std::string destination = rz::test::makeTempDir("dest");
    const std::string tnx = rz::join(rz::test::makeTempDir("tnx"), "ORDER.TNX");
    // a medium made before in the destination, whose replacement is asked about
    const bool mediumThere = way == "MediumThereKept" || way == "MediumThereReplaced";
    if (mediumThere) {
        ASSERT_TRUE(rz::createFolderTree(rz::join(destination, "DISK01/DRAWINGS")));
        rz::test::writeFile(rz::join(destination, "DISK01/INDEX_C.XML"), "old index");
        rz::test::writeFile(rz::join(destination, "DISK01/DRAWINGS/OLD0001.P21"), "old drawing");
        ASSERT_TRUE(rz::createFolderTree(rz::join(destination, "DISK02")));
        rz::test::writeFile(rz::join(destination, "DISK02/INDEX_C.XML"), "old index 2");
    }
    // a destination that fills while the drawings are copied; an intermediate file onto a full disk
    if (way == "FullDestination" && !rz::test::mountSmallDisk(destination, 600 * 1024))
        GTEST_SKIP() << "no mount namespace here: the full destination was not tried";
    const bool fullTnx = way == "TnxOntoAFullDisk";
    if (fullTnx) {
        if (!rz::test::mountSmallDisk(rz::parentPath(tnx), 16384))
            GTEST_SKIP() << "no mount namespace here: the full disk was not tried";
        rz::test::writeFile(rz::join(rz::parentPath(tnx), "FILLER"), std::string(16384, 'x'));
    }
    auto destinationListing = [&destination] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(rz::osPath(destination)))
            names.push_back(fs::relative(entry.path(), rz::osPath(destination)).generic_string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> destinationBefore = destinationListing();
    const std::map<std::string, std::string> destinationFiles = contents(destination);
    // the 特記仕様書 that a run to the end adds on page 14
    const std::string specs = way == "ToTheEnd" ? rz::test::makeTempDir("specs") : std::string();
    for (const char* name : kSpecFiles) {
        if (!specs.empty()) rz::test::writeFile(rz::join(specs, name), std::string("仕様 ") + name);
    }
    const std::map<std::string, std::string> specsBefore =
        specs.empty() ? std::map<std::string, std::string>() : contents(specs);
    // the revised drawing a run with a revision puts in place of the first
    const std::string revised =
        way == "Revised" ? rz::join(rz::test::makeTempDir("revised"), "D0PL001A.P21") : std::string();
    if (!revised.empty()) rz::test::writeFile(revised, "revised drawing");
    {
        rz::test::ScopedEnvironment asked({{kMedium, medium.c_str()},
                                           {kMediaRoot, mediaRoot.c_str()},
                                           {kVariant, GetParam()},
                                           {kDestination, destination.c_str()},
                                           {kTnxFile, tnx.c_str()},
                                           {kSpecFolder, specs.c_str()},
                                           {kRevisedFile, revised.c_str()}});
        runShellChild(shell, "DrawingsWizardRunChild.ReadsTheDrawingsIntoTheOrderingDocuments");
    }
    EXPECT_EQ(contents(medium), before);
    if (!specs.empty()) {
        EXPECT_EQ(contents(specs), specsBefore);
    }
    EXPECT_TRUE(fs::is_directory(rz::osPath(mediaRoot + "/_ROROZ_DM")));
    const std::vector<std::string> listed =
        fs::is_directory(rz::osPath(destination)) ? destinationListing() : std::vector<std::string>();
    // the run fails before anything is written; a failed or cancelled writing, or a refused
    // replacement, leaves the destination as it was
    if (way == "TooLarge" || way == "FullDestination" || way == "CancelWhileWriting" || way == "MediumThereKept") {
        EXPECT_EQ(listed, destinationBefore);
        EXPECT_EQ(contents(destination), destinationFiles);
    }
    if (way == "FullDestination") rz::test::unmountSmallDisk(destination);
    if (way == "MediumThereReplaced") {
        // the new medium whole, nothing of the old one and nothing of the making
        for (const std::string& name : listed) EXPECT_EQ(name.rfind("DISK01", 0), 0u) << name;
        for (const char* drawing : {"D0PL001Z.P21", "D0PL002Z.P21", "D0PL003Z.P21"})
            EXPECT_NE(std::find(listed.begin(), listed.end(), std::string("DISK01/DRAWINGS/") + drawing), listed.end())
                << drawing;
        EXPECT_EQ(std::find(listed.begin(), listed.end(), "DISK01/DRAWINGS/OLD0001.P21"), listed.end());
        const std::string index = rz::join(destination, "DISK01/INDEX_C.XML");
        std::string out, err;
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xmllint", "--noout", "--valid", rz::osPath(index)}, out, err), 0)
            << err;
    }
    if (fullTnx) {
        // the medium is made; the intermediate file is not, and the work folder stays
        EXPECT_NE(std::find(listed.begin(), listed.end(), "DISK01/INDEX_C.XML"), listed.end());
        EXPECT_FALSE(fs::exists(rz::osPath(tnx)));
        bool workKept = false;
        for (const auto& entry : fs::directory_iterator(rz::osPath(rz::join(mediaRoot, "_ROROZ_DM"))))
            workKept = workKept || entry.is_directory();
        EXPECT_TRUE(workKept);
        rz::test::unmountSmallDisk(rz::parentPath(tnx));
    }
    if (way == "TwoMedia") {
        // the third drawing on the second medium, in its folder, and no 特記仕様書 folder, since
        // none was registered; the index heads both and names the drawings' folder on each
        EXPECT_EQ(listed, (std::vector<std::string>{
                              "DISK01", "DISK01/DRAWINGS", "DISK01/DRAWINGS/D0PL001Z.P21",
                              "DISK01/DRAWINGS/D0PL002Z.P21", "DISK01/DRAWINGS/DRAWINGS.XML",
                              "DISK01/DRAWINGS/DRAWS04.DTD", "DISK01/DRAWINGS/DRAWS04.XSL", "DISK01/INDEX_C.XML",
                              "DISK01/INDE_C04.DTD", "DISK01/INDE_C04.XSL", "DISK02", "DISK02/DRAWINGS",
                              "DISK02/DRAWINGS/D0PL003Z.P21", "DISK02/INDEX_C.XML",
                              "DISK02/INDE_C04.DTD",
                              "DISK02/INDE_C04.XSL"}));
        for (int disk : {1, 2}) {
            const std::string index = rz::join(destination, "DISK0" + std::to_string(disk) + "/INDEX_C.XML");
            std::string out, err;
            EXPECT_EQ(rz::test::runProcess({"/usr/bin/xmllint", "--noout", "--valid", rz::osPath(index)}, out, err), 0)
                << index << "\n" << err;
            const std::string text = rz::test::readFile(index);
            EXPECT_NE(text.find("<メディア番号>" + std::to_string(disk) + "</メディア番号>"), std::string::npos) << disk;
            EXPECT_NE(text.find("<メディア総枚数>2</メディア総枚数>"), std::string::npos) << disk;
            EXPECT_NE(text.find("<発注図フォルダ名>DRAWINGS</発注図フォルダ名>"), std::string::npos) << disk;
            EXPECT_EQ(text.find("特記仕様書オリジナルファイルフォルダ名"), std::string::npos) << disk;
        }
    }
    if (way == "AfterAReading") {
        // the register's Ctrl+S wrote the intermediate work file the test named; a new run of the
        // shell opens it on page 10 and reaches the register with the rows as they were saved
        EXPECT_NE(rz::test::readFile(tnx).find("<dennodata"), std::string::npos);
        rz::test::ScopedEnvironment asked(
            {{kMediaRoot, mediaRoot.c_str()}, {kTnxAgain, tnx.c_str()}, {kTnxOfRegister, "1"}});
        runShellChild(shell, "DrawingsWizardRunChild.OpensTheIntermediateFileOnPage10");
        EXPECT_EQ(contents(medium), before);
    }
    if (way == "Revised") {
        // the revised file in the first drawing's place, the old one as its discarded copy with
        // the first mark, the second drawing renumbered; the user's files untouched
        EXPECT_EQ(listed, (std::vector<std::string>{"DISK01", "DISK01/DRAWINGS", "DISK01/DRAWINGS/C0PL0010.P21",
                                                    "DISK01/DRAWINGS/C0PL001Z.P21", "DISK01/DRAWINGS/C0PL0030.P21",
                                                    "DISK01/DRAWINGS/C0PL0050.P21", "DISK01/DRAWINGS/DRAWINGS.XML",
                                                    "DISK01/DRAWINGS/DRAWS04.DTD", "DISK01/DRAWINGS/DRAWS04.XSL",
                                                    "DISK01/INDEX_C.XML", "DISK01/INDE_C04.DTD",
                                                    "DISK01/INDE_C04.XSL"}));
        EXPECT_EQ(rz::test::readFile(rz::join(destination, "DISK01/DRAWINGS/C0PL0010.P21")), "revised drawing");
        // the discarded copy is the old drawing stamped as disposed by the markup program, with
        // the comment of the file dialog after its first line
        const std::string old = rz::test::readFile(rz::join(medium, "DRAWING/D0PL001Z.P21"));
        const std::string copy = rz::test::readFile(rz::join(destination, "DISK01/DRAWINGS/C0PL001Z.P21"));
        const size_t firstLine = old.find('\n') + 1;
        EXPECT_EQ(copy, old.substr(0, firstLine) + "/* 抹消 第1回設計変更により抹消 */\r\n" + old.substr(firstLine));
        EXPECT_EQ(rz::test::readFile(revised), "revised drawing");
        const std::string drawings = rz::join(destination, "DISK01/DRAWINGS/DRAWINGS.XML");
        std::string out, err;
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xmllint", "--noout", "--valid", rz::osPath(drawings)}, out, err), 0)
            << err;
        const std::string text = rz::test::readFile(drawings);
        for (const char* held : {"<図面ファイル名>C0PL0050.P21</図面ファイル名>", "<図面番号>5</図面番号>",
                                 "<図面ファイル名>C0PL001Z.P21</図面ファイル名>", "<改訂履歴>Z</改訂履歴>"}) {
            EXPECT_NE(text.find(held), std::string::npos) << held;
        }
        // the work taken up again from the intermediate work file saved at the end: the discarded
        // copy is still one, painted grey in the register
        EXPECT_NE(rz::test::readFile(tnx).find("<dennodata"), std::string::npos);
        rz::test::ScopedEnvironment asked(
            {{kMediaRoot, mediaRoot.c_str()}, {kTnxAgain, tnx.c_str()}, {kTnxOfRevision, "1"}});
        runShellChild(shell, "DrawingsWizardRunChild.OpensTheIntermediateFileOnPage10");
        return;
    }
    if (way != "ToTheEnd") return;
    // one medium: the index with its DTD and style sheet, the drawings' folder with its own and
    // the three drawings, the 特記仕様書 named by their places after the swap
    EXPECT_EQ(listed, (std::vector<std::string>{"DISK01", "DISK01/DRAWINGS", "DISK01/DRAWINGS/D0PL001Z.P21",
                                                "DISK01/DRAWINGS/D0PL002Z.P21", "DISK01/DRAWINGS/D0PL003Z.P21",
                                                "DISK01/DRAWINGS/DRAWINGS.XML", "DISK01/DRAWINGS/DRAWS04.DTD",
                                                "DISK01/DRAWINGS/DRAWS04.XSL", "DISK01/DRAWINGS/SPEC",
                                                "DISK01/DRAWINGS/SPEC/SPEC01.XLS", "DISK01/DRAWINGS/SPEC/SPEC02.PDF",
                                                "DISK01/INDEX_C.XML", "DISK01/INDE_C04.DTD", "DISK01/INDE_C04.XSL"}));
    EXPECT_EQ(rz::test::readFile(rz::join(destination, "DISK01/DRAWINGS/SPEC/SPEC01.XLS")),
              rz::test::readFile(rz::join(specs, kSpecFiles[1])));
    EXPECT_EQ(rz::test::readFile(rz::join(destination, "DISK01/DRAWINGS/SPEC/SPEC02.PDF")),
              rz::test::readFile(rz::join(specs, kSpecFiles[0])));
    const std::string index = rz::join(destination, "DISK01/INDEX_C.XML");
    const std::string drawings = rz::join(destination, "DISK01/DRAWINGS/DRAWINGS.XML");
    for (const std::string& file : {index, drawings}) {
        std::string out, err;
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xmllint", "--noout", "--valid", rz::osPath(file)}, out, err), 0)
            << file << "\n" << err;
    }
    const std::string indexText = rz::test::readFile(index);
    // the folders the medium holds named by the index: the drawings', the 特記仕様書'
    for (const char* held : {"<工事名称>石狩川護岸工事</工事名称>", "<メディア番号>1</メディア番号>",
                             "<メディア総枚数>1</メディア総枚数>", "<発注図フォルダ名>DRAWINGS</発注図フォルダ名>",
                             "<特記仕様書オリジナルファイルフォルダ名>DRAWINGS/SPEC</特記仕様書オリジナルファイルフォルダ名>"}) {
        EXPECT_NE(indexText.find(held), std::string::npos) << held;
    }
    // the index goes with the shipped DTD, as published
    EXPECT_EQ(rz::test::readFile(rz::join(destination, "DISK01/INDE_C04.DTD")),
              rz::test::readFile(appDir() + "/Master/4001/DOBOKU/KOUJI/H20_05/INDE_C04.DTD"));
    const std::string drawingsText = rz::test::readFile(drawings);
    // the tool bar's 移動(下) put the second drawing first, and the work type chosen for it by a
    // double click stands in its record
    const size_t movedUp = drawingsText.find("<図面ファイル名>D0PL002Z.P21</図面ファイル名>");
    const size_t movedDown = drawingsText.find("<図面ファイル名>D0PL001Z.P21</図面ファイル名>");
    ASSERT_NE(movedUp, std::string::npos) << drawingsText;
    EXPECT_LT(movedUp, movedDown) << drawingsText;
    const size_t record = drawingsText.rfind("<図面情報>", movedUp);
    const size_t recordEnd = drawingsText.find("</図面情報>", movedUp);
    ASSERT_NE(record, std::string::npos);
    EXPECT_NE(drawingsText.substr(record, recordEnd - record).find("<対象工種-数値>2</対象工種-数値>"), std::string::npos)
        << drawingsText;
    // 適用要領基準 once, in 共通情報: the update sent for a drawing is not in its record
    size_t guidelines = 0;
    for (size_t at = drawingsText.find("<適用要領基準>"); at != std::string::npos;
         at = drawingsText.find("<適用要領基準>", at + 1))
        ++guidelines;
    EXPECT_EQ(guidelines, 1u) << drawingsText;
    for (const char* drawing : {"D0PL001Z.P21", "D0PL002Z.P21", "D0PL003Z.P21"}) {
        EXPECT_NE(drawingsText.find(std::string("<図面ファイル名>") + drawing + "</図面ファイル名>"), std::string::npos)
            << drawing;
    }
    // the items of the names, set in the register after the record's others, stand where the DTD
    // has them (the file is valid above)
    for (const char* item : {"<ライフサイクル>D</ライフサイクル>", "<整理番号>0</整理番号>", "<改訂履歴>Z</改訂履歴>",
                             "<図面種類>PL</図面種類>"}) {
        EXPECT_NE(drawingsText.find(item), std::string::npos) << item;
    }
    // the intermediate work file of the ticked box
    EXPECT_NE(rz::test::readFile(tnx).find("<dennodata"), std::string::npos);
    // a new run of the shell takes the work up again from it
    {
        rz::test::ScopedEnvironment asked({{kMediaRoot, mediaRoot.c_str()}, {kTnxAgain, tnx.c_str()}});
        runShellChild(shell, "DrawingsWizardRunChild.OpensTheIntermediateFileOnPage10");
    }
    // and from the same work in the form of earlier versions: the contractor's name is taken
    // by its element's name, the wrapper and the item the grammar no longer has are passed over
    {
        std::string text = rz::test::readFile(tnx);
        const std::string from = "<請負者情報>", to = "</請負者情報>";
        const size_t open = text.find(from), close = text.find(to);
        ASSERT_NE(open, std::string::npos);
        ASSERT_NE(close, std::string::npos);
        text.replace(close, to.size(), "</受注者情報>");
        // the saved work's own (empty) items follow the values and take nothing from them
        text.replace(open, from.size(),
                     "<受注者情報><請負者名>旧版建設</請負者名><請負者コード>654321</請負者コード>");
        const size_t base = text.find("</基礎情報>");
        ASSERT_NE(base, std::string::npos);
        text.insert(base, "<台帳フォルダ名>DAICHO</台帳フォルダ名>");
        const std::string older = rz::join(rz::test::makeTempDir("tnxold"), "OLDER.TNX");
        rz::test::writeFile(older, text);
        rz::test::ScopedEnvironment asked({{kMediaRoot, mediaRoot.c_str()}, {kTnxAgain, older.c_str()}, {kTnxOldForm, "1"}});
        runShellChild(shell, "DrawingsWizardRunChild.OpensTheIntermediateFileOnPage10");
    }
    // and once more after one of the 特記仕様書 was deleted where it was chosen (the work keeps a
    // copy of its own) and an entry naming a file outside the work folder was slipped into the file
    ASSERT_TRUE(fs::remove(rz::osPath(rz::join(specs, kSpecFiles[0]))));
    std::string text = rz::test::readFile(tnx);
    const size_t firstFile = text.find("<dennofile ");
    ASSERT_NE(firstFile, std::string::npos);
    text.insert(firstFile, "<dennofile dennoid=\"1003\" parentid=\"1000\" path=\"/etc/passwd\" name=\"\" save=\"1\"/>");
    rz::test::writeFile(tnx, text);
    {
        rz::test::ScopedEnvironment asked(
            {{kMediaRoot, mediaRoot.c_str()}, {kTnxAgain, tnx.c_str()}, {kOutsideEntry, "/etc/passwd"}});
        runShellChild(shell, "DrawingsWizardRunChild.OpensTheIntermediateFileOnPage10");
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, DrawingsWizardRun,
                         ::testing::Values("AfterAReading", "FromTheStartPage", "ToTheEnd", "TwoMedia", "TooLarge",
                                           "Revised", "MediumThereKept", "MediumThereReplaced", "FullDestination",
                                           "CancelWhileWriting", "TnxOntoAFullDisk"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// What the Dm tree holds: the objects by kind, and the names of the files below the ordering
// drawings' folder (kind 2003, with their parent's kind) and what each one's record holds.
struct DrawingRecord {
    std::string name, number, fileName;
    bool operator==(const DrawingRecord& other) const {
        return name == other.name && number == other.number && fileName == other.fileName;
    }
};
std::ostream& operator<<(std::ostream& out, const DrawingRecord& record) {
    return out << "{" << record.name << ", " << record.number << ", " << record.fileName << "}";
}
struct DmTree {
    std::map<unsigned int, int> kinds;
    std::map<std::string, unsigned int> drawingFiles;
    std::map<std::string, DrawingRecord> drawingRecords;
    std::map<std::string, int> drawingCounts;
};
DmTree dmTree() {
    DmTree tree;
    TreeNode* root = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot();
    if (root == nullptr) return tree;
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr) continue;
        ++tree.kinds[object->getType().rorozID];
        if (object->getType().rorozID != 2003) continue;
        TreeNode* parent = node->getParentNode();
        tree.drawingFiles[object->getName()] =
            parent != nullptr && parent->getReference() != nullptr ? parent->getReference()->getType().rorozID : 0;
        ++tree.drawingCounts[object->getName()];
        DrawingRecord& record = tree.drawingRecords[object->getName()];
        if (object->hasRole(ROLE_XMLDATA)) {
            if (auto* data = dynamic_cast<DmRorozXmlData*>(&object->getRole(ROLE_XMLDATA))) {
                record = {data->getData("図面名"), data->getData("図面番号"), data->getData("図面ファイル名")};
            }
        }
    }
    return tree;
}

// The files of the Dm tree's 特記仕様書 folder in tree order: each one's kind and name.
std::vector<std::pair<unsigned int, std::string>> specFolderFiles() {
    std::vector<std::pair<unsigned int, std::string>> files;
    TreeNode* root = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot();
    if (root == nullptr) return files;
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* folder = node->getReference();
        if (folder == nullptr || !folder->hasRole(ROLE_FOLDER) || folder->getName() != "SPEC") continue;
        for (TreeNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
            if (IRoroz* file = child->getReference()) files.emplace_back(file->getType().rorozID, file->getName());
        }
        break;
    }
    return files;
}

// The register's 図面ファイル名 column, row by row.
std::vector<std::string> registerNames(CHacchuzuXmlViewDlg& editor) {
    CVSFlexGrid& grid = editor.m_grid;
    long name = -1;
    for (long c = 0; c < grid.GetCols(); ++c)
        if (std::string(grid.GetTextMatrix(0, c)) == "図面ファイル名") name = c;
    std::vector<std::string> names;
    for (long r = 1; r < grid.GetRows(); ++r) names.push_back(name > 0 ? std::string(grid.GetTextMatrix(r, name)) : "?");
    return names;
}

// The register shows the drawings' own items, none of the management file's 共通情報; an update
// of 共通情報's 適用要領基準 sent for the first drawing is refused, as an item of another
// section, and the drawing's record holds no such element (the written DRAWINGS.XML is checked
// with xmllint --valid).
void commonItemRefused(CHacchuzuXmlViewDlg& editor) {
    CVSFlexGrid& grid = editor.m_grid;
    for (long c = 0; c < grid.GetCols(); ++c)
        EXPECT_NE(std::string(grid.GetTextMatrix(0, c)), "適用要領基準") << "column " << c;
    ASSERT_GT(grid.GetRows(), 1);
    IRoroz* drawing = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT)
                          .getIRoroz(static_cast<unsigned int>(grid.GetRowData(1).asLong()));
    auto* data = getRole<DmRorozXmlData>(drawing, ROLE_XMLDATA);
    ASSERT_NE(data, nullptr);
    auto* bag = new CommandParameter(COMMAND_TYPE{tarrow_test::kProduct, Command::XmlUpdate, 0});
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(drawing));
    bag->setParameter("ElementName", new TParameter<std::string>("適用要領基準"));
    bag->setParameter("ElementData", new TParameter<std::string>("土木200805-01"));
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::XmlUpdate, bag));
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(runInProcessCommand(command.get()));
    EXPECT_EQ(data->getData("適用要領基準"), "");
}

// The register as a person works it: the first drawing moved below the second by a click on the
// tool bar's 移動(下), then the work type of the row now first set by a double click on its cell
// (the work-type dialog chooses 2, see the modal script).
void moveAndSetWorkType(CHacchuzuXmlViewDlg& editor) {
    CVSFlexGrid& grid = editor.m_grid;
    ASSERT_GT(grid.GetRows(), 2);
    for (long r = 1; r < grid.GetRows(); ++r) grid.SetIsSelected(r, r == 1 ? TRUE : FALSE);
    CToolBar& bar = editor.m_toolBar;
    const int index = bar.CommandToIndex(Command::RegisterMoveDown);
    ASSERT_GE(index, 0);
    RECT button{};
    bar.GetItemRect(index, &button);
    ui::click(bar.GetSafeHwnd(), POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    ui::pumpUntilIdle();
    long workType = -1;
    for (long c = 2; c < grid.GetCols(); ++c)
        if (std::string(grid.GetTextMatrix(0, c)) == "対象工種-数値") workType = c;
    ASSERT_GT(workType, 1);
    grid.SetRow(1);
    grid.SetCol(workType);
    grid.ShowCell(1, workType);
    const long left = grid.InvokeHelper(rz::grid::kCellLeft).asLong() / 15;
    const long top = grid.InvokeHelper(rz::grid::kCellTop).asLong() / 15;
    const POINT cell{static_cast<LONG>(left + 10), static_cast<LONG>(top + 6)};
    ui::click(grid.GetSafeHwnd(), cell);
    ui::pumpUntilIdle();
    // the grid's double-click event, as the grid gives it for a double click on the cell
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.x, cell.y));
    editor.OnControlEvent(1054, rz::grid::kDblClick, {});
    ui::pumpUntilIdle();
}

// The ways of DrawingsWizardRun, as its child takes them: a table of the steps each way takes and
// of what it answers and shows on its way, and the run that the steps share.

// What the register of drawings is put through as it first opens.
enum class RegisterWork {
    // the drawings named for the documents: life cycle D and revision Z (their serial number 0
    // comes from the delivered names)
    Name,
    // an item of 共通情報 refused, the first drawing moved below the second and the work type of
    // the one now first set by a double click, then named as above
    RefuseMoveAndName,
    // the register after a reading: its rows as it opens, the CAD check, Next refused while the
    // names lack their life cycle and revision, the names made by the bulk-change steps, the second
    // row unticked and the third moved up, the XML check with its report, Ctrl+S cancelled and then
    // saved, and Next on to page 14, from which the sheet's 図面情報入力 reopens it: Cancel, Yes
    WorkThroughAndReopen,
    // ライフサイクル "C" and 改訂履歴 "0" for all, "5" typed into the second row's 図面番号, a
    // revised file added for the first row, the XML check, Next
    Revise,
};

// How far the ordering wizard goes.
enum class DrawingsEnd {
    OnPage14,       // page 14 ends the work: Cancel (after a reading, the reopened register's Cancel)
    Made,           // pages 15 and 16: the documents made, the intermediate work file saved, page 1 again
    StopsOnPage15,  // the making fails, is refused or cancelled: page 15 stays, Cancel ends the work
    StopsOnPage16,  // the intermediate work file cannot be saved: page 16 stays, Cancel, 終了 Yes
};

// The failure that the run's message boxes are to say.
enum class DrawingsFailure {
    None,
    DrawingTooLarge,  // the first drawing larger than a medium, with its size
    DestinationFull,  // a drawing that could not be copied, for want of space
    TnxDiskFull,      // the intermediate work file that could not be saved, for want of space
};

struct DrawingsRun;
using DrawingsStep = void (DrawingsRun::*)();

// One way of the run: its steps in order, what it answers on its way and what it shows.
struct DrawingsWay {
    const char* name;
    std::vector<DrawingsStep> steps;
    RegisterWork registerWork;
    bool addSpecs;  // page 14: the two files of the spec folder added, the first moved below the second
    // typed on page 15 over the size offered: media of 11 MB, of 100 MB for the cancel (one drawing
    // on each); nullptr keeps the 650 MB offered
    const char* mediaSize;
    // the answer to the question of replacing the medium already in the destination; 0: not asked
    int replacement;
    DrawingsEnd end;
    DrawingsFailure failure;
    std::vector<int> pages;          // the ordering wizard's pages (by index) as they show
    std::vector<std::string> media;  // page 16's size and count of the media made; empty: none made
};

// The run of one way: the shell's application object, the answers of its message boxes and
// modal dialogs, and what they saw.
struct DrawingsRun {
    explicit DrawingsRun(const DrawingsWay& way);
    ~DrawingsRun();

    // the steps of the table
    void startAfterAReading();
    void startWithoutAReading();
    void holdTheFirstDrawingCopied();
    void runTheOrderingWizard();
    void checkWhatEveryRunShows();
    void checkTheRegisterWork();
    void checkTheCadCheck();
    void checkTheRevision();
    void checkTheCancelledWriting();
    void checkTheSpecs();
    void endTheShell();

    // the answers
    int answerBox(const rz::MessageBoxCall& call);
    void answerReadingWizard(const rz::ModalEvent& event);
    void answerOrderingWizard(const rz::ModalEvent& event);
    bool answerProgress(const rz::ModalEvent& event);
    void answerDialog(HWND sheet);
    bool answerRepeatDialog(HWND dialog);
    bool answerWorkTypeDialog(HWND sheet);
    bool answerBulkChange(HWND sheet);
    void answerRegister(CHacchuzuXmlViewDlg& editor);
    void answerFileDialogs(HWND sheet);
    void answerPage(const PageWatch::Seen& seen);
    void answerDrawingsPage(HWND sheet, HWND page, bool newPage);
    void answerPageStill(HWND sheet, HWND page, int index);
    void answerNewPage(HWND sheet, HWND page, int index);
    void constructionPage(HWND page);
    void constructionChecks(HWND page, CDmIndexPage& construction, DmRorozXmlData& xml);
    void specificationPage(HWND page);
    bool driveRegister(CHacchuzuXmlViewDlg& editor);
    void checkAndSaveTheRegister(CHacchuzuXmlViewDlg& editor, HacchuzuXmlWndController& controller);
    bool reviseInRegister(CHacchuzuXmlViewDlg& editor);
    bool setForAll(HacchuzuXmlWndController* controller, bool (HacchuzuXmlWndController::*step)(), const char* value);
    void release();
    bool drawingIsHeld();
    bool beingWritten();

    // what the way leaves on its way, and what the checks after compare
    void checkTheAnswers();
    void checkTheDrawingFolderPage();
    void checkTheOrderingWork();
    void checkPages13And14();

    const DrawingsWay& way;
    const std::string medium, destination, tnxFile, revisedFile;
    // page 14 of a run to the end: the two files of this folder added, the first moved below the second
    const std::string specFolder;
    // without a reading: the ordering work from the start page, the delivery's DRAWING folder picked
    bool fromStart = false;
    // the first drawing copied into a medium being made held until Cancel was pressed
    bool holding = false;
    CWnd* main = nullptr;
    HWND mainWindow = nullptr;

    std::vector<std::string> boxes;
    bool closing = false, imageFailed = false;
    // the replacement asked about; the full destination's and the full disk's failures as said
    bool replaceAsked = false, copyFailureSaid = false, tnxFailureSaid = false;
    // the reading wizard as the start opens it: the design page, the documents, the start page;
    // without a reading Cancel on the design page
    PageWatch reading;

    // 発注図書作成 (or the start page's 1046): page 10, the delivery's DRAWING folder picked when
    // nothing is read, then the reading of its ticked drawings, then page 13
    const std::string drawingFolder;
    bool picked = false, next = false;
    PageWatch ordering;
    std::string caption, listed;
    long ticked = -1;
    DmTree tree;
    // the drafting-standard check pressed in the register: each finding's drawing and text, and
    // the report it wrote
    std::vector<std::pair<std::string, std::string>> cadFindings;
    std::string cadReport;
    std::string completed, workPath, flag;
    // page 13: the index's shown elements, a name typed into 工事名称 as the grid's edit ends, the
    // data check's findings and the jump from one of them to its row
    std::vector<std::string> elements;
    std::string typedName;
    std::vector<std::pair<std::string, std::string>> findings;
    long jumpedTo = -1, findingRow = -2;
    // page 13's repeated values: two values of 予備 in its dialog, a second occurrence of
    // 水系-路線情報 in the group dialog; what the index's XML and the page's grid hold after
    std::list<std::string> facilities;
    std::vector<std::string> rivers;
    long riverRows = 0;
    bool valuesShown = false, groupShown = false;
    // page 14 as the register's step 2 shows it: its guidance, no file listed yet
    std::string specGuidance;
    long specRows = -1;
    bool registerShown = false;
    // its two files: added through the open dialog (step 1), the first row moved down (2), the
    // grid's names and the Dm tree's folder SPEC read (3)
    int specStep = 0;
    std::vector<std::string> specNames, specNumbered;
    std::vector<std::pair<unsigned int, std::string>> specTree;
    // the save the register makes as it opens, before it takes input
    int openingSaves = 0;
    // the register after a reading: its rows as it opens, then the second row unticked and the
    // third moved up, the XML check with its report, and Next on to page 14
    struct RegisterRow {
        long tick;
        std::string name;
    };
    std::vector<RegisterRow> registerOpened, registerMoved, registerTwoItems, registerNamed;
    std::vector<std::string> registerBoxes;
    // as it opens: the items that the drawings' file names give, and Next refused while the names
    // lack their life cycle and revision (the message, the row whose name cell is selected)
    std::vector<std::string> derivedSerials, derivedKinds;
    bool refusedNext = false;
    std::string refusal;
    // the work-type column and the CAD check that the drawings' work type enables
    std::string workTypeHeading;
    bool cadCheckOn = false;
    // the headings of the items that make a drawing's name, in the order shown, each once
    std::vector<std::string> nameHeadings;
    long refusedRow = -1;
    // the value that the bulk-change dialog (CDlg_Replace) is answered with, while one is asked
    std::string replaceWith;
    int replaceShown = 0;
    // the sheet's 図面情報入力 reopens the register; its Cancel, answered Yes, ends the work: the
    // drawings' objects are gone from the Dm managers
    bool reopened = false, cancelledRegister = false;
    std::vector<unsigned int> drawingIds;
    bool registerLeft = false, registerChecked = false, reportWritten = false;
    // the XML check's findings as its list shows them (the message column), and those the report
    // written beside it does not hold
    std::vector<std::string> listedFindings, unreported;
    // Ctrl+S in the register: its save dialog cancelled once, then answered with the TNX name
    int registerSaving = 0;
    bool cancelledSave = true, keptAfterCancel = true, saved = false, keptAfterSave = false;
    // the register with a revision: the boxes it showed, its rows after, the comment offered
    std::vector<std::string> revisionBoxes;
    std::vector<RegisterRow> revisedRows;
    bool revisionLeft = false;
    int revisionDialogs = 0;
    // the making's progress after page 15: Cancel once its first medium is being written, and
    // how long the job takes to stop after it. Being written is a medium's folder made in the
    // folder the medium is made in (".rzmedium-" in the destination), never the medium once it is
    // in place: a cancel after that comes too late and proves nothing.
    bool onFifteen = false;
    DWORD cancelledAt = 0, stoppedAt = 0;
    HWND progressWindow = nullptr;
    // the first drawing copied into a medium being made is held until Cancel was pressed: a
    // making of a few files takes less time than a loaded machine takes to run the dialog's loop
    std::mutex holdLock;
    std::condition_variable holdChanged;
    bool drawingHeld = false, drawingReleased = false;
    std::atomic<HWND> progressShown{nullptr};
    // the work folder after the sheet closed
    bool workKept = false;
    // pages 15 and 16
    bool finished = false, tnxSaved = false;
    std::vector<std::string> summary;
};

std::string environment(const char* name) { return std::getenv(name) != nullptr ? std::getenv(name) : ""; }

DrawingsRun::DrawingsRun(const DrawingsWay& way)
    : way(way), medium(environment(kMedium)), destination(environment(kDestination)), tnxFile(environment(kTnxFile)),
      revisedFile(environment(kRevisedFile)), specFolder(environment(kSpecFolder)),
      drawingFolder(medium + "/DRAWING") {
    rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) { return answerBox(call); });
}

// A run that ended early leaves no hook on what is gone.
DrawingsRun::~DrawingsRun() {
    rz::setModalHook(nullptr);
    rz::setCopyHook(nullptr);
    release();
    rz::setMessageBoxScript({});
}

int DrawingsRun::answerBox(const rz::MessageBoxCall& call) {
    const std::string makingFailed = "発注図書を作成できませんでした。作成先は元のままです。\n\n";
    const std::string noSpace = "ディスクに十分な空き領域がありません。";
    boxes.push_back(call.text);
    if (call.text.rfind("発注図書作成先[" + destination + "]には既に発注図書があります(DISK01, DISK02)。", 0) == 0) {
        replaceAsked = true;
        return way.replacement == IDNO ? IDNO : IDYES;
    }
    // the drawing that could not be copied, and why
    if (call.text.rfind(makingFailed + "ファイルのコピーに失敗しました。[", 0) == 0 &&
        call.text.find("D0PL00") != std::string::npos && call.text.find("\n" + noSpace) != std::string::npos)
        copyFailureSaid = true;
    if (call.text.rfind("中間ファイル(TNX)の保存に失敗しました。\nファイル：" + tnxFile + "\n理由：" + noSpace, 0) == 0)
        tnxFailureSaid = true;
    // a failure says what failed: the drawing too large for the medium, with its size
    if (call.text.rfind("発注図書を作成できませんでした。作成先は元のままです。", 0) == 0 &&
        call.text.find("[D0PL001Z.P21]ファイルサイズがメディアサイズを超えています。") != std::string::npos &&
        call.text.find("バイト / メディアの空き") != std::string::npos)
        imageFailed = true;
    // the reading wizard's cancel question and the ordering work's closing question: Yes
    if (closing || call.text.find("中止") != std::string::npos) return IDYES;
    // page 13's data check
    if (call.text == "データチェックを行います。") return IDYES;
    if (call.text.find("に対して修正図面を追加します。") != std::string::npos) return IDYES;
    return rz::defaultMessageBoxAnswer(call.type);
}

// The reading wizard as the start opens it: the design page, the documents, the start page;
// without a reading Cancel on the design page.
void DrawingsRun::answerReadingWizard(const rz::ModalEvent& event) {
    PageWatch::Seen seen;
    if (!reading.see(event, seen) || seen.page == nullptr || !seen.newPage) return;
    HWND sheet = seen.sheet, page = seen.page;
    const int index = seen.index;
    if (index == 0) {
        click(page, 1047);
    } else if (index == 1 && fromStart) {
        click(sheet, IDCANCEL);
    } else if (index == 1) {
        SendMessage(page, WM_COMMAND, MAKEWPARAM(1015, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, 1015)));
        SetDlgItemText(page, 1016, medium.c_str());
        click(sheet, ID_WIZNEXT);
    } else if (index == 17 || index == 2) {
        click(sheet, ID_WIZNEXT);
    }
}

// The shell started, its start's wizard reading the delivery: the ordering work comes after.
void DrawingsRun::startAfterAReading() {
    rz::setModalHook([this](const rz::ModalEvent& event) { answerReadingWizard(event); });
    theApp.m_hInstance = GetModuleHandle(nullptr);
    static char noFile[] = "";
    theApp.m_lpCmdLine = noFile;
    ASSERT_TRUE(theApp.InitInstance());
    ASSERT_EQ(reading.lastLine, kReadDone);
    main = theApp.m_pMainWnd;
    ASSERT_NE(main, nullptr);
    mainWindow = main->GetSafeHwnd();
}

// The shell started, its start's wizard cancelled on the design page: the ordering work from the
// start page of 媒体読込, the delivery's DRAWING folder picked on page 10.
void DrawingsRun::startWithoutAReading() {
    fromStart = true;
    rz::setModalHook([this](const rz::ModalEvent& event) { answerReadingWizard(event); });
    theApp.m_hInstance = GetModuleHandle(nullptr);
    static char noFile[] = "";
    theApp.m_lpCmdLine = noFile;
    ASSERT_TRUE(theApp.InitInstance());
    main = theApp.m_pMainWnd;
    ASSERT_NE(main, nullptr);
    mainWindow = main->GetSafeHwnd();
}

// A making cancelled while it writes: the first drawing copied into the destination is held until
// Cancel was pressed on the making's progress.
void DrawingsRun::holdTheFirstDrawingCopied() {
    holding = true;
    rz::setCopyHook([this](const std::string&, const std::string& to) {
        const std::string name = rz::fileName(to);
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".P21") != 0 || !rz::isSameOrInside(to, destination))
            return;
        std::unique_lock<std::mutex> guard(holdLock);
        if (drawingHeld) return;
        drawingHeld = true;
        // the dialog's loop is woken to see it
        if (HWND shown = progressShown) PostMessage(shown, WM_NULL, 0, 0);
        holdChanged.wait_for(guard, std::chrono::seconds(60), [&] { return drawingReleased; });
    });
}

void DrawingsRun::release() {
    std::lock_guard<std::mutex> guard(holdLock);
    drawingReleased = true;
    holdChanged.notify_all();
}

bool DrawingsRun::drawingIsHeld() {
    std::lock_guard<std::mutex> guard(holdLock);
    return drawingHeld;
}

bool DrawingsRun::beingWritten() {
    std::error_code failed;
    for (fs::recursive_directory_iterator entry(rz::osPath(destination), failed), end; !failed && entry != end;
         entry.increment(failed)) {
        const fs::path relative = fs::relative(entry->path(), rz::osPath(destination), failed);
        if (failed || relative.begin() == relative.end()) continue;
        const std::string top = relative.begin()->string();
        if (top.rfind(".rzmedium-", 0) == 0 && top.rfind(".rzmedium-old-", 0) != 0 &&
            entry->path().parent_path().filename().string().rfind("DISK", 0) == 0)
            return true;
    }
    return false;
}

// 発注図書作成 of the tools menu, or 媒体読込 again for its start page, answered to its end.
void DrawingsRun::runTheOrderingWizard() {
    rz::setModalHook([this](const rz::ModalEvent& event) { answerOrderingWizard(event); });
    SendMessage(mainWindow, WM_COMMAND, MAKEWPARAM(fromStart ? MenuCommand::MediaRead : MenuCommand::DrawingsMaker, 0),
                0);
    rz::setModalHook(nullptr);
    rz::setCopyHook(nullptr);
    release();
    workKept = !workPath.empty() && rz::folderExists(workPath);
}

// The making's progress while its first medium is written: Cancel once the first drawing is
// held. Whether the event was the progress's.
bool DrawingsRun::answerProgress(const rz::ModalEvent& event) {
    // (the progress window may be gone when its loop ends)
    if (event.kind == rz::ModalKind::Dialog && event.phase == rz::ModalPhase::Ended && event.window == progressWindow &&
        stoppedAt == 0) {
        stoppedAt = GetTickCount();
        return true;
    }
    if (!onFifteen || event.kind != rz::ModalKind::Dialog || GetDlgItem(event.window, 1003) == nullptr) return false;
    char title[64] = {};
    GetWindowText(event.window, title, sizeof title);
    if (std::string(title) != "発注図書作成") return true;
    if (event.phase == rz::ModalPhase::Started) progressShown = event.window;
    if ((event.phase == rz::ModalPhase::Started || event.phase == rz::ModalPhase::Idle) && cancelledAt == 0 &&
        drawingIsHeld()) {
        EXPECT_TRUE(beingWritten()) << "held while its medium is written";
        cancelledAt = GetTickCount();
        progressWindow = event.window;
        press(event.window, IDCANCEL);
        release();
    }
    return true;
}

void DrawingsRun::answerOrderingWizard(const rz::ModalEvent& event) {
    if (holding && answerProgress(event)) return;
    PageWatch::Seen seen;
    if (!ordering.see(event, seen)) return;
    if (seen.page == nullptr) {
        answerDialog(seen.sheet);
        return;
    }
    answerPage(seen);
}

// The dialogs of page 13's repeated values: two values of 予備, a second occurrence of
// 水系-路線情報. Whether the dialog was one of them.
bool DrawingsRun::answerRepeatDialog(HWND dialog) {
    CWnd* window = CWnd::FromHandlePermanent(dialog);
    if (auto* values = dynamic_cast<CommentDlg*>(window)) {
        if (valuesShown) return true;
        valuesShown = true;
        values->m_grid.SetTextMatrix(1, 1, "一の橋");
        values->m_grid.SetRow(1);
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(1066, BN_CLICKED), 0);
        values->m_grid.SetTextMatrix(2, 1, "二の橋");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
        return true;
    }
    if (auto* group = dynamic_cast<CRepeatParentDlg*>(window)) {
        if (groupShown) return true;
        groupShown = true;
        CVSFlexGrid& grid = group->m_grid;
        auto nameRows = [&] {
            std::vector<long> rows;
            for (long row = 1; row < grid.GetRows(); ++row)
                if (std::string(grid.GetTextMatrix(row, 0)) == "対象水系路線名") rows.push_back(row);
            return rows;
        };
        if (!nameRows().empty()) grid.SetTextMatrix(nameRows().front(), 1, "石狩川");
        grid.Select(1, 1, 1, 1);
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(1066, BN_CLICKED), 0);
        if (nameRows().size() == 2) grid.SetTextMatrix(nameRows().back(), 1, "空知川");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
        return true;
    }
    return false;
}

// The register's work-type dialog: work type 2 chosen, OK.
bool DrawingsRun::answerWorkTypeDialog(HWND sheet) {
    auto* kinds = dynamic_cast<CDlg_Koshu*>(CWnd::FromHandlePermanent(sheet));
    if (kinds == nullptr) return false;
    CVSFlexGrid& offered = kinds->m_grid;
    for (long r = 1; r < offered.GetRows(); ++r) {
        const bool chosen = std::string(offered.GetTextMatrix(r, 1)) == "2";
        offered.SetCell(rz::grid::kCellChecked, r, 0, r, 0,
                        COleVariant::i4(chosen ? rz::grid::kChecked : rz::grid::kUnchecked));
    }
    PostMessage(sheet, WM_COMMAND, IDOK, 0);
    return true;
}

// The register's bulk change: the choice whose value is the one asked for.
bool DrawingsRun::answerBulkChange(HWND sheet) {
    if (dynamic_cast<CDlg_Replace*>(CWnd::FromHandlePermanent(sheet)) == nullptr) return false;
    if (replaceWith.empty()) return true;
    ++replaceShown;
    HWND choices = GetDlgItem(sheet, 1063);
    const int count = static_cast<int>(SendMessage(choices, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[128] = {};
        SendMessage(choices, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        const std::string choice = text;
        if (choice == replaceWith ||
            (choice.size() > replaceWith.size() &&
             choice.compare(choice.size() - replaceWith.size(), replaceWith.size(), replaceWith) == 0 &&
             choice.find("：") != std::string::npos)) {
            SendMessage(choices, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            break;
        }
    }
    replaceWith.clear();
    PostMessage(sheet, WM_COMMAND, IDOK, 0);
    return true;
}

// A dialog of the ordering work (no page of its sheet).
void DrawingsRun::answerDialog(HWND sheet) {
    if (answerRepeatDialog(sheet) || answerWorkTypeDialog(sheet) || answerBulkChange(sheet)) return;
    // the register of drawings that Next on page 13 opens: on to the 特記仕様書 step
    if (auto* editor = dynamic_cast<CHacchuzuXmlViewDlg*>(CWnd::FromHandlePermanent(sheet))) {
        answerRegister(*editor);
        return;
    }
    answerFileDialogs(sheet);
}

HacchuzuXmlWndController* registerController() {
    for (const WindowManager::WindowType& open : brume::activeManager<WindowManager>(MANAGER_WINDOW).getWndList())
        if (open.type == WndType::HacchuzuXml) return dynamic_cast<HacchuzuXmlWndController*>(open.mvc.controller);
    return nullptr;
}

// The register as it opens, by the way's work; reopened, its Cancel after a reading, else 次へ.
void DrawingsRun::answerRegister(CHacchuzuXmlViewDlg& editor) {
    const bool first = !registerShown;
    registerShown = true;
    const RegisterWork work = way.registerWork;
    if (first && work == RegisterWork::WorkThroughAndReopen && driveRegister(editor)) return;
    if (first && work == RegisterWork::Revise && reviseInRegister(editor)) return;
    // reopened from page 14 by the sheet's 図面情報入力: Cancel, Yes
    if (!first && work == RegisterWork::WorkThroughAndReopen) {
        reopened = true;
        HacchuzuXmlWndController* controller = registerController();
        closing = true;
        cancelledRegister = controller != nullptr && controller->onCancel();
        if (cancelledRegister) return;
    }
    if (first && work == RegisterWork::RefuseMoveAndName) {
        commonItemRefused(editor);
        moveAndSetWorkType(editor);
    }
    if (first && (work == RegisterWork::Name || work == RegisterWork::RefuseMoveAndName)) {
        if (HacchuzuXmlWndController* controller = registerController()) {
            setForAll(controller, &HacchuzuXmlWndController::onStepLifeCycle, "D");
            setForAll(controller, &HacchuzuXmlWndController::onStepRevision, "Z");
        }
    }
    editor.setStepResult(CHacchuzuXmlViewDlg::kNext);
    editor.EndDialog(CHacchuzuXmlViewDlg::kNext);
}

// The file dialogs of the work: the revision's, the folder browser of page 10, page 14's open
// dialog and the save dialogs.
void DrawingsRun::answerFileDialogs(HWND sheet) {
    // the revision's open dialog: the revised file and the comment
    if (way.registerWork == RegisterWork::Revise && GetDlgItem(sheet, RZ_OFN_CHILD) != nullptr) {
        ++revisionDialogs;
        SetDlgItemText(GetDlgItem(sheet, RZ_OFN_CHILD), 1073, "第1回設計変更により抹消");
        SetDlgItemText(sheet, RZ_OFN_NAME, revisedFile.c_str());
        SendMessage(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return;
    }
    // the folder browser of 参照 on page 10; the progress dialog of the reading is no sheet
    if (isFolderBrowser(sheet) && !picked) {
        picked = true;
        pickFolder(sheet, drawingFolder);
    }
    // the open dialog of page 14's 追加
    if (specStep == 1 && GetDlgItem(sheet, RZ_OFN_NAME) != nullptr) {
        specStep = 2;
        chooseTheSpecFiles(sheet, specFolder);
        return;
    }
    // the register's save as it opens: its dialog cancelled (the work stays unsaved)
    if (!registerShown && isSaveDialog(sheet)) {
        ++openingSaves;
        EndDialog(sheet, IDCANCEL);
        return;
    }
    // the register's Ctrl+S: cancelled, then the TNX named
    if (registerSaving != 0 && isSaveDialog(sheet)) {
        if (registerSaving == 1) {
            EndDialog(sheet, IDCANCEL);
        } else {
            saveAs(sheet, tnxFile);
        }
        registerSaving = -1;
        return;
    }
    // the save dialog of the intermediate work file
    if (way.end != DrawingsEnd::OnPage14 && finished && !tnxSaved && isSaveDialog(sheet)) {
        tnxSaved = true;
        saveAs(sheet, tnxFile);
    }
}

// A page of the ordering wizard, newly shown or shown still.
void DrawingsRun::answerPage(const PageWatch::Seen& seen) {
    if (seen.index == 9) {
        answerDrawingsPage(seen.sheet, seen.page, seen.newPage);
        return;
    }
    if (!seen.newPage) {
        answerPageStill(seen.sheet, seen.page, seen.index);
        return;
    }
    answerNewPage(seen.sheet, seen.page, seen.index);
}

// Page 10: without a reading 参照 opens the folder browser; once its folder is there, what it
// lists, then 次へ.
void DrawingsRun::answerDrawingsPage(HWND sheet, HWND page, bool newPage) {
    if (newPage && fromStart) {
        click(page, 1091);
        return;
    }
    if (next || (fromStart && !picked)) return;
    next = true;
    char text[128] = {};
    GetWindowText(sheet, text, sizeof text);
    caption = text;
    auto* drawings = dynamic_cast<CDmDSelectPage*>(CWnd::FromHandlePermanent(page));
    if (drawings != nullptr && drawings->m_grid.GetRows() > 1) {
        listed = std::string(drawings->m_grid.GetTextMatrix(1, 3));
        ticked = drawings->m_grid.GetCell(5, 1, 0, 1, 0).asLong();
    }
    click(sheet, ID_WIZNEXT);
}

// A page shown still: the failures that leave pages 15 and 16 in place, page 14's files once
// added.
void DrawingsRun::answerPageStill(HWND sheet, HWND page, int index) {
    // a failed, refused or cancelled making leaves page 15 in place: Cancel ends the work
    const bool keptMedium = way.replacement == IDNO;
    if (index == 14 && way.end == DrawingsEnd::StopsOnPage15 && !closing &&
        (imageFailed || copyFailureSaid || (keptMedium && replaceAsked) || (holding && stoppedAt != 0))) {
        closing = true;
        click(sheet, IDCANCEL);
        return;
    }
    // the intermediate file that could not be saved leaves page 16 in place: Cancel, 終了 Yes
    if (index == 15 && way.end == DrawingsEnd::StopsOnPage16 && tnxFailureSaid && !closing) {
        closing = true;
        click(sheet, IDCANCEL);
        return;
    }
    if (index != 13 || (specStep != 2 && specStep != 3)) return;
    auto* specs = dynamic_cast<CDmSpecSelectPage*>(CWnd::FromHandlePermanent(page));
    ASSERT_NE(specs, nullptr);
    if (specStep == 2) {
        // page 14 once its files are added: both listed, the first row selected, ↓
        specStep = 3;
        if (specs->m_grid.GetRows() != 3) {
            ADD_FAILURE() << "the two files are not listed";
            closing = true;
            click(sheet, IDCANCEL);
            return;
        }
        specs->m_grid.Select(1, 0, 1, 0);
        press(page, 1075);
        return;
    }
    // then the names read and 次へ
    specStep = 4;
    for (long row = 1; row < specs->m_grid.GetRows(); ++row) {
        specNames.push_back(std::string(specs->m_grid.GetTextMatrix(row, 0)));
        specNumbered.push_back(std::string(specs->m_grid.GetTextMatrix(row, 1)));
    }
    specTree = specFolderFiles();
    click(sheet, ID_WIZNEXT);
}

// A page newly shown: 1 (the start page, or back after 完了), 13, 14, 15 and 16.
void DrawingsRun::answerNewPage(HWND sheet, HWND page, int index) {
    const bool toEnd = way.end != DrawingsEnd::OnPage14;
    if (index == 0 && finished) {
        // after 完了 the wizard is back at its start
        closing = true;
        click(sheet, IDCANCEL);
    } else if (index == 0 && fromStart) {
        click(page, 1046);
    } else if (index == 12) {
        tree = dmTree();
        constructionPage(page);
        click(sheet, ID_WIZNEXT);
    } else if (index == 13) {
        specificationPage(page);
        Properties& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getProperties();
        completed = work.isExistPropety("DmReadCompleted") ? work.getProperty("DmReadCompleted").toString() : "";
        workPath = work.isExistPropety("WorkPath") ? work.getProperty("WorkPath").toString() : "";
        flag = work.isExistPropety("DmFlagExist") ? work.getProperty("DmFlagExist").toString() : "";
        closing = !toEnd;
        if (way.registerWork == RegisterWork::WorkThroughAndReopen && !reopened) {
            // 図面情報入力 of the sheet's step bar
            closing = false;
            reopened = true;
            click(sheet, 1212);
        } else if (way.addSpecs) {
            specStep = 1;
            click(page, 1066);
        } else {
            click(sheet, toEnd ? ID_WIZNEXT : IDCANCEL);
        }
    } else if (index == 14 && toEnd) {
        // page 15: the destination, the size offered first
        onFifteen = true;
        SetDlgItemText(page, 1133, destination.c_str());
        if (way.mediaSize != nullptr) {
            auto* create = dynamic_cast<CDmCreateSelectPage*>(CWnd::FromHandlePermanent(page));
            ASSERT_NE(create, nullptr);
            create->m_mediaSize.SetWindowText(way.mediaSize);
        }
        click(sheet, ID_WIZNEXT);
    } else if (index == 15 && toEnd) {
        finished = true;
        finishKeepingTheWork(sheet, page, summary);
    } else {
        ADD_FAILURE() << "page index " << index;
        EndDialog(sheet, IDCANCEL);
    }
}

// Page 14 as the register's step 2 shows it.
void DrawingsRun::specificationPage(HWND page) {
    auto* specs = dynamic_cast<CDmSpecSelectPage*>(CWnd::FromHandlePermanent(page));
    ASSERT_NE(specs, nullptr);
    char text[256] = {};
    GetDlgItemText(page, 1078, text, sizeof text);
    specGuidance = text;
    specRows = specs->m_grid.GetRows();
}

// Page 13: its elements, 工事名称 typed, the repeated values, then its checks.
void DrawingsRun::constructionPage(HWND page) {
    auto* construction = dynamic_cast<CDmIndexPage*>(CWnd::FromHandlePermanent(page));
    ASSERT_NE(construction, nullptr);
    CVSFlexGrid& grid = construction->m_grid;
    long nameRow = -1;
    for (long row = 1; row < grid.GetRows(); ++row) {
        elements.push_back(std::string(grid.GetTextMatrix(row, 0)));
        if (elements.back() == "工事名称") nameRow = row;
    }
    ASSERT_GT(nameRow, 0);
    grid.SetTextMatrix(nameRow, 1, "石狩川護岸工事");
    construction->OnControlEvent(1083, rz::grid::kAfterEdit, {COleVariant::i4(nameRow), COleVariant::i4(1)});
    IRoroz* index = nullptr;
    NodeIterator walk(brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot(), true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (node->getReference() != nullptr && node->getReference()->getType().rorozID == 7001)
            index = node->getReference();
    }
    ASSERT_NE(index, nullptr);
    auto* xml = dynamic_cast<DmRorozXmlData*>(&index->getRole(ROLE_XMLDATA));
    ASSERT_NE(xml, nullptr);
    typedName = xml->getData("工事名称");
    constructionChecks(page, *construction, *xml);
}

// Page 13's repeated values by double clicks, then XMLチェック and the jump from a finding.
void DrawingsRun::constructionChecks(HWND page, CDmIndexPage& construction, DmRorozXmlData& xml) {
    CVSFlexGrid& grid = construction.m_grid;
    // a double click on a repeating value, then on a member of a repeating group
    auto doubleClick = [&](const char* element) {
        for (long row = 1; row < grid.GetRows(); ++row) {
            if (std::string(grid.GetTextMatrix(row, 0)) != element) continue;
            grid.SetRow(row);
            grid.SetCol(1);
            grid.ShowCell(row, 1);
            const long left = grid.InvokeHelper(rz::grid::kCellLeft).asLong() / 15;
            const long top = grid.InvokeHelper(rz::grid::kCellTop).asLong() / 15;
            ui::click(grid.GetSafeHwnd(), POINT{static_cast<LONG>(left + 10), static_cast<LONG>(top + 6)});
            ui::pumpUntilIdle();
            construction.OnControlEvent(1083, rz::grid::kDblClick, {});
            return;
        }
        ADD_FAILURE() << element << " is not listed";
    };
    doubleClick("予備");
    xml.getData("予備", facilities);
    doubleClick("対象水系路線名");
    for (unsigned int at = 0; at < 2; ++at) rivers.push_back(xml.getData("水系-路線情報", at, "対象水系路線名"));
    for (long row = 1; row < grid.GetRows(); ++row)
        riverRows += std::string(grid.GetTextMatrix(row, 0)) == "対象水系路線名" ? 1 : 0;
    long nameRow = -1;
    for (long row = 1; row < grid.GetRows(); ++row)
        if (std::string(grid.GetTextMatrix(row, 0)) == "工事名称") nameRow = row;
    // XMLチェック, answered Yes
    press(page, 1117);
    CListCtrl& list = construction.m_checkList;
    for (int item = 0; item < list.GetItemCount(); ++item)
        findings.emplace_back(std::string(list.GetItemText(item, 1)), std::string(list.GetItemText(item, 2)));
    if (findings.empty()) return;
    const std::string named = findings.front().second;
    for (long row = 1; row < grid.GetRows(); ++row)
        if (std::string(grid.GetTextMatrix(row, 0)) == named && findingRow < 0) findingRow = row;
    grid.Select(nameRow, 1, nameRow, 1);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    NMHDR header{list.GetSafeHwnd(), 1005, static_cast<UINT>(NM_DBLCLK)};
    SendMessage(page, WM_NOTIFY, 1005, reinterpret_cast<LPARAM>(&header));
    jumpedTo = grid.GetRow();
}

std::vector<DrawingsRun::RegisterRow> registerRows(CHacchuzuXmlViewDlg& editor) {
    CVSFlexGrid& grid = editor.m_grid;
    long name = -1;
    for (long c = 0; c < grid.GetCols(); ++c)
        if (std::string(grid.GetTextMatrix(0, c)) == "図面ファイル名") name = c;
    std::vector<DrawingsRun::RegisterRow> rows;
    for (long r = 1; r < grid.GetRows(); ++r)
        rows.push_back({grid.GetCell(rz::grid::kCellChecked, r, 0, r, 0).deref().asLong(),
                        name > 0 ? std::string(grid.GetTextMatrix(r, name)) : "?"});
    return rows;
}

std::vector<std::string> columnTexts(CHacchuzuXmlViewDlg& editor, const char* heading) {
    CVSFlexGrid& grid = editor.m_grid;
    std::vector<std::string> texts;
    for (long c = 2; c < grid.GetCols(); ++c) {
        if (std::string(grid.GetTextMatrix(0, c)) != heading) continue;
        for (long r = 1; r < grid.GetRows(); ++r) texts.push_back(std::string(grid.GetTextMatrix(r, c)));
        break;
    }
    return texts;
}

// One of the register's bulk-change steps, its dialog answered with `value`.
bool DrawingsRun::setForAll(HacchuzuXmlWndController* controller, bool (HacchuzuXmlWndController::*step)(),
                            const char* value) {
    replaceWith = value;
    const bool done = (controller->*step)();
    replaceWith.clear();
    return done;
}

// The register with a revision.
bool DrawingsRun::reviseInRegister(CHacchuzuXmlViewDlg& editor) {
    HacchuzuXmlWndController* controller = registerController();
    if (controller == nullptr) return false;
    const size_t before = boxes.size();
    CVSFlexGrid& grid = editor.m_grid;
    long number = -1;
    for (long c = 0; c < grid.GetCols(); ++c)
        if (std::string(grid.GetTextMatrix(0, c)) == "図面番号") number = c;
    if (number < 0 || grid.GetRows() < 4) return false;
    // the life cycle and the revision of every drawing as the replacement steps set them
    controller->setElementOnAllDrawings("ライフサイクル", "C");
    controller->setElementOnAllDrawings("改訂履歴", "0");
    // typed, not chosen from a list
    grid.SetComboList("");
    grid.SetTextMatrix(2, number, "5");
    controller->onGridAfterEdit(2, number);
    for (long r = 1; r < grid.GetRows(); ++r) grid.SetIsSelected(r, r == 1 ? TRUE : FALSE);
    controller->onAddRevisionDrawing();
    revisedRows = registerRows(editor);
    controller->onStepXmlCheck();
    revisionLeft = controller->onNext();
    revisionBoxes.assign(boxes.begin() + static_cast<long>(before), boxes.end());
    return revisionLeft;
}

// The register after a reading as it opens: what it shows, the CAD check, Next refused, the
// names made, then its checks and saves.
bool DrawingsRun::driveRegister(CHacchuzuXmlViewDlg& editor) {
    HacchuzuXmlWndController* controller = registerController();
    if (controller == nullptr) return false;
    registerOpened = registerRows(editor);
    derivedSerials = columnTexts(editor, "整理番号");
    derivedKinds = columnTexts(editor, "図面種類");
    workTypeHeading = std::string(editor.m_grid.GetTextMatrix(0, 2));
    for (long c = 2; c < editor.m_grid.GetCols(); ++c) {
        const std::string heading(editor.m_grid.GetTextMatrix(0, c));
        for (const char* item : {"ライフサイクル", "整理番号", "図面種類", "図面番号", "改訂履歴", "図面ファイル名"})
            if (heading == item) nameHeadings.push_back(heading);
    }
    cadCheckOn = editor.GetDlgItem(1056) != nullptr && editor.GetDlgItem(1056)->IsWindowEnabled();
    CVSFlexGrid& grid = editor.m_grid;
    // CAD製図基準チェック on every drawing, the button pressed as a person presses it (its
    // question answered Yes): the pack's checker and the checker stand-in on the sample's
    // drawings
    std::vector<bool> selectedBefore;
    for (long r = 1; r < grid.GetRows(); ++r) {
        selectedBefore.push_back(grid.GetIsSelected(r) != FALSE);
        grid.SetIsSelected(r, TRUE);
    }
    if (CWnd* check = editor.GetDlgItem(1056))
        editor.SendMessage(WM_COMMAND, MAKEWPARAM(1056, BN_CLICKED), reinterpret_cast<LPARAM>(check->GetSafeHwnd()));
    for (int item = 0; item < editor.m_checkList.GetItemCount(); ++item)
        cadFindings.emplace_back(std::string(editor.m_checkList.GetItemText(item, 1)),
                                 std::string(editor.m_checkList.GetItemText(item, 2)));
    rz::readWholeFile(CHacchuzuXmlViewDlg::reportPath(), cadReport);
    for (long r = 1; r < grid.GetRows(); ++r)
        grid.SetIsSelected(r, selectedBefore[static_cast<size_t>(r - 1)] ? TRUE : FALSE);
    for (long r = 1; r < grid.GetRows(); ++r)
        drawingIds.push_back(static_cast<unsigned int>(grid.GetRowData(r).deref().asLong()));
    const size_t before = boxes.size();
    refusedNext = !controller->onNext();
    if (boxes.size() > before) refusal = boxes.back();
    refusedRow = grid.GetRow();
    setForAll(controller, &HacchuzuXmlWndController::onStepLifeCycle, "C");
    setForAll(controller, &HacchuzuXmlWndController::onStepRevision, "0");
    registerTwoItems = registerRows(editor);
    setForAll(controller, &HacchuzuXmlWndController::onStepSerialNumber, "1");
    registerNamed = registerRows(editor);
    checkAndSaveTheRegister(editor, *controller);
    return registerLeft;
}

// The second row unticked and the third moved up, the XML check with its report, Ctrl+S
// cancelled and then saved, 次へ.
void DrawingsRun::checkAndSaveTheRegister(CHacchuzuXmlViewDlg& editor, HacchuzuXmlWndController& controller) {
    CVSFlexGrid& grid = editor.m_grid;
    const size_t before = boxes.size();
    if (grid.GetRows() > 3) {
        grid.SetCell(rz::grid::kCellChecked, 2, 0, 2, 0, COleVariant::i4(rz::grid::kUnchecked));
        for (long r = 1; r < grid.GetRows(); ++r) grid.SetIsSelected(r, r == 3 ? TRUE : FALSE);
        controller.onMoveUp();
    }
    registerMoved = registerRows(editor);
    registerChecked =
        controller.onStepXmlCheck() && brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).IsXmlChecked();
    std::string report;
    reportWritten = rz::readWholeFile(CHacchuzuXmlViewDlg::reportPath(), report) && !report.empty();
    for (int item = 0; item < editor.m_checkList.GetItemCount(); ++item)
        listedFindings.push_back(std::string(editor.m_checkList.GetItemText(item, 1)));
    for (const std::string& finding : listedFindings) {
        const std::string shown = finding == "エラーはありませんでした。" ? std::string("エラー・注意は検出されませんでした。")
                                                                         : "<td>" + rz::escapeHtml(finding) + "</td>";
        if (report.find(shown) == std::string::npos) unreported.push_back(finding);
    }
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    registerSaving = 1;
    cancelledSave = controller.saveIntermediateFile();
    keptAfterCancel = work.getTNXSaveMode();
    registerSaving = 2;
    saved = controller.saveIntermediateFile();
    keptAfterSave = work.getTNXSaveMode();
    registerSaving = 0;
    registerLeft = controller.onNext();
    registerBoxes.assign(boxes.begin() + static_cast<long>(before), boxes.end());
}

// What every way shows: the answers its boxes gave, the pages, page 10, the ordering work and
// pages 13 and 14.
void DrawingsRun::checkWhatEveryRunShows() {
    checkTheAnswers();
    checkTheDrawingFolderPage();
    checkTheOrderingWork();
    checkPages13And14();
}

void DrawingsRun::checkTheAnswers() {
    EXPECT_TRUE(registerShown);
    EXPECT_EQ(replaceAsked, way.replacement != 0);
    EXPECT_EQ(copyFailureSaid, way.failure == DrawingsFailure::DestinationFull) << ::testing::PrintToString(boxes);
    EXPECT_EQ(tnxFailureSaid, way.failure == DrawingsFailure::TnxDiskFull) << ::testing::PrintToString(boxes);
    if (way.end == DrawingsEnd::StopsOnPage16) {
        EXPECT_NE(std::find_if(boxes.begin(), boxes.end(),
                               [&](const std::string& box) {
                                   return box.find("\n作業フォルダは削除せずに残します：" + workPath) !=
                                          std::string::npos;
                               }),
                  boxes.end())
            << ::testing::PrintToString(boxes);
        EXPECT_TRUE(workKept) << "終了 after the failed save keeps the work folder";
    } else if (way.end == DrawingsEnd::StopsOnPage15) {
        EXPECT_FALSE(workKept) << "the work folder goes with the work";
    }
    EXPECT_EQ(ordering.pages, way.pages);
    if (way.end == DrawingsEnd::Made || way.end == DrawingsEnd::StopsOnPage16) {
        EXPECT_EQ(way.media.size(), 2u);
        if (way.media.size() == 2) {
            EXPECT_EQ(summary, (std::vector<std::string>{destination, "2008/05 国土交通省 CAD製図基準(案)", way.media[0],
                                                         way.media[1]}));
        }
        EXPECT_TRUE(tnxSaved);
    }
    EXPECT_EQ(imageFailed, way.failure == DrawingsFailure::DrawingTooLarge);
    // 完了 closed the ordering work: the sheet's Cancel on page 1 asks for the reading's end
    EXPECT_NE(std::find(boxes.begin(), boxes.end(),
                        way.end == DrawingsEnd::Made ? "媒体読込を中止します。よろしいですか？"
                                                     : "発注図書作成を終了しますか？"),
              boxes.end());
}

// Page 10: the folder picked without a reading, the work area's copy after one.
void DrawingsRun::checkTheDrawingFolderPage() {
    EXPECT_EQ(caption, "発注図書作成");
    EXPECT_EQ(picked, fromStart);
    if (fromStart) {
        // the picked folder's own file
        EXPECT_TRUE(rz::mbEqualsNoCase(listed, drawingFolder + "/DRAWING.XML")) << listed;
    } else {
        // the drawing file as the work area keeps the medium's copy
        const std::string work =
            brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getProperties().getProperty("WorkPath").toString();
        EXPECT_TRUE(rz::liesInside(listed, work)) << listed;
        EXPECT_TRUE(rz::mbEqualsNoCase(rz::fileName(rz::parentPath(listed)) + "/" + rz::fileName(listed),
                                       "DRAWING/DRAWING.XML"))
            << listed;
    }
    EXPECT_EQ(ticked, 1);
    EXPECT_EQ(flag, fromStart ? "1" : "2");
}

// The construction index (a management file), the ordering drawings' management file in its
// folder, and each drawing file below that folder.
void DrawingsRun::checkTheOrderingWork() {
    EXPECT_EQ(tree.kinds[7001], 1);
    EXPECT_EQ(tree.kinds[7010], 1);
    EXPECT_EQ(tree.kinds[7011], 1);
    for (const char* drawing : {"D0PL001Z.P21", "D0PL002Z.P21", "D0PL003Z.P21"}) {
        const auto found = tree.drawingFiles.find(drawing);
        ASSERT_NE(found, tree.drawingFiles.end()) << drawing;
        EXPECT_EQ(found->second, 7010u) << drawing;
    }
    // one object per drawing, each holding its own drawing-information record, whether the work
    // area's copy was registered before (after a reading) or not
    const std::map<std::string, DrawingRecord> records{{"D0PL001Z.P21", {"平面図", "1", "D0PL001Z.P21"}},
                                                       {"D0PL002Z.P21", {"平面図", "2", "D0PL002Z.P21"}},
                                                       {"D0PL003Z.P21", {"平面図", "3", "D0PL003Z.P21"}}};
    for (const auto& drawing : records) {
        EXPECT_EQ(tree.drawingCounts[drawing.first], 1) << drawing.first;
        EXPECT_EQ(tree.drawingRecords[drawing.first], drawing.second) << drawing.first;
    }
    EXPECT_EQ(completed, "1");
    EXPECT_TRUE(rz::liesInside(workPath, rz::join(std::getenv(kMediaRoot), "_ROROZ_DM"))) << workPath;
}

void DrawingsRun::checkPages13And14() {
    // page 13 on the construction index of the shipped ordering guideline
    for (const char* element : {"メディア番号", "適用要領基準", "発注年度", "工事名称", "工種", "住所", "測地系",
                                "発注者コード", "請負者名"}) {
        EXPECT_NE(std::find(elements.begin(), elements.end(), element), elements.end()) << element;
    }
    EXPECT_EQ(std::find(elements.begin(), elements.end(), "工事件名等"), elements.end()) << "a group has no row";
    EXPECT_EQ(typedName, "石狩川護岸工事");
    // both values in order; the group's two occurrences as the grid held them, listed on the page
    EXPECT_TRUE(valuesShown);
    EXPECT_EQ(facilities, (std::list<std::string>{"一の橋", "二の橋"}));
    EXPECT_TRUE(groupShown);
    EXPECT_EQ(rivers, (std::vector<std::string>{"石狩川", "空知川"}));
    EXPECT_EQ(riverRows, 2);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "データチェックを行います。"), boxes.end());
    // fresh work is saved once as the register opens
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "中間ファイルの保存を行います。"), boxes.end());
    EXPECT_GE(openingSaves, 1);
    // the required items still empty are found; 工事名称, now typed, is not
    EXPECT_FALSE(findings.empty());
    for (const auto& finding : findings) EXPECT_NE(finding.second, "工事名称") << finding.first;
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(),
                            [](const std::pair<std::string, std::string>& f) { return f.second == "工事番号"; }));
    EXPECT_GT(findingRow, 0);
    EXPECT_EQ(jumpedTo, findingRow);
    // Next on page 13 asks the register of drawings, whose step 2 shows page 14
    EXPECT_EQ(specGuidance,
              "特記仕様書、または特別仕様書を登録してください。\n特に必要でなければ「次へ」をクリックしてください。");
    EXPECT_EQ(specRows, 1);
}

// The register after a reading.
void DrawingsRun::checkTheRegisterWork() {
    auto described = [](const std::vector<RegisterRow>& rows) {
        std::vector<std::string> out;
        for (const RegisterRow& row : rows) out.push_back(row.name + (row.tick == rz::grid::kChecked ? " ticked" : ""));
        return out;
    };
    // the delivered names give serial number and kind; without life cycle and revision no
    // name is composed
    EXPECT_EQ(described(registerOpened), (std::vector<std::string>{" ticked", " ticked", " ticked"}));
    EXPECT_EQ(derivedSerials, (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(derivedKinds, (std::vector<std::string>{"PL", "PL", "PL"}));
    EXPECT_EQ(workTypeHeading, "対象工種-数値");
    EXPECT_EQ(nameHeadings, (std::vector<std::string>{"図面ファイル名", "ライフサイクル", "整理番号", "図面番号",
                                                      "改訂履歴", "図面種類"}));
    EXPECT_TRUE(cadCheckOn);
    EXPECT_TRUE(refusedNext);
    EXPECT_EQ(refusal.find("空の図面ファイル名か不正なファイル名が見つかりました。"), 0u) << refusal;
    EXPECT_EQ(refusedRow, 1) << "the first empty name's row is selected";
    EXPECT_EQ(replaceShown, 3) << "one bulk-change dialog per step";
    EXPECT_EQ(described(registerTwoItems),
              (std::vector<std::string>{"C0PL0010.P21 ticked", "C0PL0020.P21 ticked", "C0PL0030.P21 ticked"}));
    EXPECT_EQ(described(registerNamed),
              (std::vector<std::string>{"C1PL0010.P21 ticked", "C1PL0020.P21 ticked", "C1PL0030.P21 ticked"}));
    EXPECT_EQ(described(registerMoved),
              (std::vector<std::string>{"C1PL0010.P21 ticked", "C1PL0030.P21 ticked", "C1PL0020.P21"}))
        << "the unticked row moved down with its tick";
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(cancelledRegister);
    EXPECT_EQ(dmTree().kinds, (std::map<unsigned int, int>{})) << "the Dm tree is emptied";
    EXPECT_TRUE(registerChecked);
    EXPECT_TRUE(reportWritten);
    EXPECT_FALSE(listedFindings.empty()) << "the list shows the findings, or that there are none";
    EXPECT_EQ(unreported, std::vector<std::string>{}) << "the report holds what the list shows";
    EXPECT_TRUE(registerLeft) << "a checked register leaves without a question";
    EXPECT_EQ(registerBoxes, (std::vector<std::string>{"データチェックを行います。"}));
    EXPECT_FALSE(cancelledSave) << "a cancelled save dialog";
    EXPECT_FALSE(keptAfterCancel) << "the keep flag as it was";
    EXPECT_TRUE(saved);
    EXPECT_TRUE(keptAfterSave);
    ASSERT_EQ(drawingIds.size(), 3u);
    for (unsigned int id : drawingIds)
        EXPECT_EQ(brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id), nullptr) << id;
}

// The drafting-standard check ran on each drawing: its findings are listed and reported per
// drawing, none of them saying that the check did not run.
void DrawingsRun::checkTheCadCheck() {
    std::set<std::string> checked;
    for (const auto& finding : cadFindings) {
        checked.insert(finding.first);
        EXPECT_NE(finding.second, "エラーはありませんでした。");
        EXPECT_EQ(finding.second.find("実行できませんでした"), std::string::npos) << finding.second;
        EXPECT_EQ(finding.second.find("チェック結果取得に失敗"), std::string::npos) << finding.second;
        EXPECT_NE(cadReport.find(rz::escapeHtml(finding.second)), std::string::npos) << finding.second;
    }
    EXPECT_EQ(checked, (std::set<std::string>{"D0PL001Z.P21", "D0PL002Z.P21", "D0PL003Z.P21"}));
    EXPECT_EQ(cadReport.find("エラー・注意は検出されませんでした"), std::string::npos);
}

void DrawingsRun::checkTheRevision() {
    std::vector<std::string> names;
    for (const RegisterRow& row : revisedRows) names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"C0PL0010.P21", "C0PL0050.P21", "C0PL0030.P21", "C0PL001Z.P21"}));
    EXPECT_EQ(revisionDialogs, 1);
    EXPECT_NE(std::find(revisionBoxes.begin(), revisionBoxes.end(),
                        "\"C0PL0010.P21\"は\"C0PL001Z.P21\"(破棄図面)としてファイル名を変更しました。"),
              revisionBoxes.end())
        << ::testing::PrintToString(revisionBoxes);
    EXPECT_TRUE(revisionLeft);
}

void DrawingsRun::checkTheCancelledWriting() {
    ASSERT_NE(cancelledAt, 0u) << "the medium was never being written";
    ASSERT_NE(stoppedAt, 0u);
    EXPECT_LT(stoppedAt - cancelledAt, 1000u) << "the cancel stops the making within a second";
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "イメージ作成処理を中止します。"), boxes.end());
    for (const std::string& box : boxes)
        EXPECT_EQ(box.rfind("発注図書を作成できませんでした。", 0), std::string::npos) << box;
}

// Added in the dialog's order, then swapped: the grid and the folder SPEC agree, each file
// numbered by its place.
void DrawingsRun::checkTheSpecs() {
    EXPECT_FALSE(specFolder.empty());
    EXPECT_EQ(specStep, 4);
    EXPECT_EQ(specNames, (std::vector<std::string>{kSpecsSwapped[0].second, kSpecsSwapped[1].second}));
    EXPECT_EQ(specTree, kSpecsSwapped);
    EXPECT_EQ(specNumbered, (std::vector<std::string>{"SPEC01.XLS", "SPEC02.PDF"}));
}

void DrawingsRun::endTheShell() {
    main->SendMessage(WM_CLOSE);
    ui::pumpUntil([&] { return !IsWindow(mainWindow); }, 30000);
    EXPECT_FALSE(IsWindow(mainWindow));
    rz::setMessageBoxScript({});
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

using R = DrawingsRun;
const std::vector<int> kPagesToPage14 = {0, 9, 12, 13}, kPagesMade = {0, 9, 12, 13, 14, 15, 0},
                       kPagesToPage15 = {0, 9, 12, 13, 14}, kPagesToPage16 = {0, 9, 12, 13, 14, 15};
const std::vector<std::string> kOneMedium = {"650　MB", "1　枚"};

// The ways of DrawingsWizardRun (INSTANTIATE_TEST_SUITE_P(Ways, ...) names them).
const DrawingsWay kDrawingsWays[] = {
    {"AfterAReading",
     {&R::startAfterAReading, &R::runTheOrderingWizard, &R::checkWhatEveryRunShows, &R::checkTheRegisterWork,
      &R::checkTheCadCheck, &R::endTheShell},
     RegisterWork::WorkThroughAndReopen, false, nullptr, 0, DrawingsEnd::OnPage14, DrawingsFailure::None,
     {9, 12, 13}, {}},
    {"FromTheStartPage",
     {&R::startWithoutAReading, &R::runTheOrderingWizard, &R::checkWhatEveryRunShows, &R::endTheShell},
     RegisterWork::Name, false, nullptr, 0, DrawingsEnd::OnPage14, DrawingsFailure::None, kPagesToPage14, {}},
    // from the start page through pages 15 and 16, the documents made and the intermediate work
    // file saved
    {"ToTheEnd",
     {&R::startWithoutAReading, &R::runTheOrderingWizard, &R::checkWhatEveryRunShows, &R::checkTheSpecs,
      &R::endTheShell},
     RegisterWork::RefuseMoveAndName, true, nullptr, 0, DrawingsEnd::Made, DrawingsFailure::None, kPagesMade,
     kOneMedium},
    {"TwoMedia",
     {&R::startWithoutAReading, &R::runTheOrderingWizard, &R::checkWhatEveryRunShows, &R::endTheShell},
     RegisterWork::Name, false, "11", 0, DrawingsEnd::Made, DrawingsFailure::None, kPagesMade, {"11　MB", "2　枚"}},
    {"TooLarge",
     {&R::startWithoutAReading, &R::runTheOrderingWizard, &R::checkWhatEveryRunShows, &R::endTheShell},
     RegisterWork::Name, false, "11", 0, DrawingsEnd::StopsOnPage15, DrawingsFailure::DrawingTooLarge, kPagesToPage15,
     {}},
    {"Revised",
     {&R::startWithoutAReading, &R::runTheOrderingWizard, &R::checkWhatEveryRunShows, &R::checkTheRevision,
      &R::endTheShell},
     RegisterWork::Revise, false, nullptr, 0, DrawingsEnd::Made, DrawingsFailure::None, kPagesMade, kOneMedium},
    // a destination holding a medium, its replacement refused or accepted
    {"MediumThereKept",
     {&R::startWithoutAReading, &R::runTheOrderingWizard, &R::checkWhatEveryRunShows, &R::endTheShell},
     RegisterWork::Name, false, nullptr, IDNO, DrawingsEnd::StopsOnPage15, DrawingsFailure::None, kPagesToPage15, {}},
    {"MediumThereReplaced",
     {&R::startWithoutAReading, &R::runTheOrderingWizard, &R::checkWhatEveryRunShows, &R::endTheShell},
     RegisterWork::Name, false, nullptr, IDYES, DrawingsEnd::Made, DrawingsFailure::None, kPagesMade, kOneMedium},
    // a destination that fills, a cancel while the medium is written, an intermediate file onto a
    // full disk
    {"FullDestination",
     {&R::startWithoutAReading, &R::runTheOrderingWizard, &R::checkWhatEveryRunShows, &R::endTheShell},
     RegisterWork::Name, false, nullptr, 0, DrawingsEnd::StopsOnPage15, DrawingsFailure::DestinationFull,
     kPagesToPage15, {}},
    {"CancelWhileWriting",
     {&R::startWithoutAReading, &R::holdTheFirstDrawingCopied, &R::runTheOrderingWizard, &R::checkWhatEveryRunShows,
      &R::checkTheCancelledWriting, &R::endTheShell},
     RegisterWork::Name, false, "100", 0, DrawingsEnd::StopsOnPage15, DrawingsFailure::None, kPagesToPage15, {}},
    {"TnxOntoAFullDisk",
     {&R::startWithoutAReading, &R::runTheOrderingWizard, &R::checkWhatEveryRunShows, &R::endTheShell},
     RegisterWork::Name, false, nullptr, 0, DrawingsEnd::StopsOnPage16, DrawingsFailure::TnxDiskFull, kPagesToPage16,
     kOneMedium},
};

TEST(DrawingsWizardRunChild, ReadsTheDrawingsIntoTheOrderingDocuments) {
    if (std::getenv(kMedium) == nullptr) GTEST_SKIP() << "started by DrawingsWizardRun";
    const std::string variant = environment(kVariant);
    const DrawingsWay* way = nullptr;
    for (const DrawingsWay& candidate : kDrawingsWays)
        if (variant == candidate.name) way = &candidate;
    ASSERT_NE(way, nullptr) << "no way " << variant;
    // a medium-information root chosen earlier: the storage dialog does not ask
    ASSERT_NO_FATAL_FAILURE(registerMediaRoot(std::getenv(kMediaRoot)));
    DrawingsRun run(*way);
    for (DrawingsStep step : way->steps) {
        (run.*step)();
        if (HasFatalFailure()) return;
    }
}

// A new run of the shell after a run to the end: 発注図書作成 from the start page, the
// intermediate work file that the open dialog of page 10 proposes, 次へ. The ordering work comes
// back as it was saved: page 13 shows the construction name typed before, the index's XML holds
// it, the Dm tree holds the construction index below its top and the drawings' folder, and the
// work is kept as one read from such a file. Its Next opens the register on the same drawings in
// the same order, each with its record, and the register's 次へ shows page 14 with the same
// 特記仕様書 in the same order, also one whose chosen file was deleted since (the work keeps its
// copy); an entry naming a file outside the work folder is left out and named. Cancel there ends
// the work.
TEST(DrawingsWizardRunChild, OpensTheIntermediateFileOnPage10) {
    const char* tnx = std::getenv(kTnxAgain);
    if (tnx == nullptr) GTEST_SKIP() << "started by DrawingsWizardRun";
    ASSERT_NO_FATAL_FAILURE(registerMediaRoot(std::getenv(kMediaRoot)));
    std::vector<std::string> boxes;
    bool closing = false;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        if (closing || call.text.find("中止") != std::string::npos) return IDYES;
        return rz::defaultMessageBoxAnswer(call.type);
    });
    // the start's wizard: cancelled on the design page
    PageWatch start;
    cancelTheStartWizard(start);
    HWND mainWindow = startShell();
    ASSERT_NE(mainWindow, nullptr);

    PageWatch watch;
    const std::vector<int>& pages = watch.pages;
    std::string shownName, heldName;
    std::map<std::string, std::string> heldContractor;
    const bool oldForm = std::getenv(kTnxOldForm) != nullptr;
    bool opened = false, nextPressed = false, kept = false;
    int answers = 0;
    DmTree tree;
    std::vector<std::string> registered, specNames;
    std::vector<long> registeredTicks, registeredColours;
    std::vector<std::pair<unsigned int, std::string>> specTree;
    const bool ofRegister = std::getenv(kTnxOfRegister) != nullptr;
    const bool ofRevision = std::getenv(kTnxOfRevision) != nullptr;
    rz::setModalHook([&](const rz::ModalEvent& event) {
        PageWatch::Seen seen;
        if (!watch.see(event, seen)) return;
        HWND sheet = seen.sheet, page = seen.page;
        if (page == nullptr) {
            // the register that Next on page 13 opens: its rows as it shows them, then its 次へ
            if (auto* editor = dynamic_cast<CHacchuzuXmlViewDlg*>(CWnd::FromHandlePermanent(sheet))) {
                if (registered.empty()) {
                    registered = registerNames(*editor);
                    for (long r = 1; r < editor->m_grid.GetRows(); ++r) {
                        registeredTicks.push_back(
                            editor->m_grid.GetCell(rz::grid::kCellChecked, r, 0, r, 0).deref().asLong());
                        registeredColours.push_back(
                            editor->m_grid.GetCell(rz::grid::kCellForeColor, r, 2, r, 2).deref().asLong());
                    }
                }
                editor->setStepResult(CHacchuzuXmlViewDlg::kNext);
                editor->EndDialog(CHacchuzuXmlViewDlg::kNext);
                return;
            }
            // the open dialog of 参照: the file typed (a new process proposes none: the path of the
            // last one is kept in the loaded master only); a dialog still open after that is cancelled
            if (GetDlgItem(sheet, RZ_OFN_NAME) == nullptr) return;
            ++answers;
            if (answers == 1) SetDlgItemText(sheet, RZ_OFN_NAME, tnx);
            opened = true;
            PostMessage(sheet, WM_COMMAND, MAKEWPARAM(answers > 1 ? IDCANCEL : IDOK, BN_CLICKED), 0);
            return;
        }
        const int index = seen.index;
        const bool newPage = seen.newPage;
        if (index == 0 && newPage) {
            click(page, 1046);
        } else if (index == 9 && newPage) {
            click(page, 1093);
        } else if (index == 9 && opened && !nextPressed) {
            nextPressed = true;
            click(sheet, ID_WIZNEXT);
        } else if (index == 9 && nextPressed && !closing) {
            // refused: the page stays, the work ends
            closing = true;
            click(sheet, IDCANCEL);
        } else if (index == 12 && newPage) {
            auto* construction = dynamic_cast<CDmIndexPage*>(CWnd::FromHandlePermanent(page));
            ASSERT_NE(construction, nullptr);
            CVSFlexGrid& grid = construction->m_grid;
            for (long row = 1; row < grid.GetRows(); ++row) {
                if (std::string(grid.GetTextMatrix(row, 0)) == "工事名称") shownName = grid.GetTextMatrix(row, 1);
            }
            tree = dmTree();
            NodeIterator walk(brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot(), true, nullptr);
            for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
                IRoroz* object = node->getReference();
                if (object == nullptr || object->getType().rorozID != 7001 || !object->hasRole(ROLE_XMLDATA)) continue;
                if (auto* xml = dynamic_cast<DmRorozXmlData*>(&object->getRole(ROLE_XMLDATA))) {
                    heldName = xml->getData("工事名称");
                    for (const char* item : {"請負者名", "請負者コード", "台帳フォルダ名"})
                        heldContractor[item] = xml->getData(item);
                }
            }
            kept = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getTNXSaveMode();
            click(sheet, ID_WIZNEXT);
        } else if (index == 13 && newPage) {
            auto* specs = dynamic_cast<CDmSpecSelectPage*>(CWnd::FromHandlePermanent(page));
            ASSERT_NE(specs, nullptr);
            for (long row = 1; row < specs->m_grid.GetRows(); ++row)
                specNames.push_back(std::string(specs->m_grid.GetTextMatrix(row, 0)));
            specTree = specFolderFiles();
            closing = true;
            click(sheet, IDCANCEL);
        } else if (newPage) {
            ADD_FAILURE() << "page index " << index;
            EndDialog(sheet, IDCANCEL);
        }
    });
    // 媒体読込 again for its start page
    SendMessage(mainWindow, WM_COMMAND, MAKEWPARAM(MenuCommand::MediaRead, 0), 0);
    rz::setModalHook(nullptr);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(pages, (std::vector<int>{0, 9, 12, 13}));
    // the entry naming a file outside the work folder: left out, named once, never read
    const char* outside = std::getenv(kOutsideEntry);
    std::vector<std::string> warned;
    for (const std::string& box : boxes) {
        if (box.find("作業フォルダの外にあるファイルか、見つからないファイルが登録されていました。") !=
            std::string::npos) {
            warned.push_back(box);
            continue;
        }
        EXPECT_EQ(box.find("中間ファイル"), std::string::npos) << box;
    }
    EXPECT_EQ(warned.size(), outside != nullptr ? 1u : 0u);
    if (outside != nullptr && !warned.empty()) {
        EXPECT_NE(warned.front().find(std::string("\n\n") + outside), std::string::npos) << warned.front();
    }
    // the drawings in their saved order, each with its own record; the 特記仕様書 as they were
    // swapped on page 14, in the grid and in the folder SPEC
    if (ofRevision) {
        // the revised drawing in the first one's place, the old one after the others as its
        // discarded copy, grey as the register paints a discarded drawing, the others not
        EXPECT_EQ(registered, (std::vector<std::string>{"C0PL0010.P21", "C0PL0050.P21", "C0PL0030.P21", "C0PL001Z.P21"}));
        const long grey = 0xC0C0C0;
        ASSERT_EQ(registeredColours.size(), 4u);
        for (size_t row = 0; row < 3; ++row) EXPECT_NE(registeredColours[row], grey) << registered[row];
        EXPECT_EQ(registeredColours[3], grey) << "the discarded copy";
    } else if (ofRegister) {
        // named in the register, the third moved above the second, which was unticked
        EXPECT_EQ(registered, (std::vector<std::string>{"C1PL0010.P21", "C1PL0030.P21", "C1PL0020.P21"}));
        EXPECT_EQ(registeredTicks, (std::vector<long>{rz::grid::kChecked, rz::grid::kChecked, rz::grid::kUnchecked}));
        const std::map<std::string, DrawingRecord> records{{"D0PL001Z.P21", {"平面図", "1", "C1PL0010.P21"}},
                                                           {"D0PL002Z.P21", {"平面図", "2", "C1PL0020.P21"}},
                                                           {"D0PL003Z.P21", {"平面図", "3", "C1PL0030.P21"}}};
        EXPECT_EQ(tree.drawingRecords, records);
    } else {
        // the second moved above the first by the tool bar
        EXPECT_EQ(registered, (std::vector<std::string>{"D0PL002Z.P21", "D0PL001Z.P21", "D0PL003Z.P21"}));
        const std::map<std::string, DrawingRecord> records{{"D0PL001Z.P21", {"平面図", "1", "D0PL001Z.P21"}},
                                                           {"D0PL002Z.P21", {"平面図", "2", "D0PL002Z.P21"}},
                                                           {"D0PL003Z.P21", {"平面図", "3", "D0PL003Z.P21"}}};
        EXPECT_EQ(tree.drawingRecords, records);
    }
    // no 特記仕様書 were added after the reading
    // (the one deleted where it was chosen comes back from the work's own copy)
    const std::vector<std::pair<unsigned int, std::string>> specsLeft =
        ofRegister || ofRevision ? std::vector<std::pair<unsigned int, std::string>>{} : kSpecsSwapped;
    std::vector<std::string> namesLeft;
    for (const auto& spec : specsLeft) namesLeft.push_back(spec.second);
    EXPECT_EQ(specNames, namesLeft);
    EXPECT_EQ(specTree, specsLeft);
    EXPECT_EQ(shownName, "石狩川護岸工事");
    EXPECT_EQ(heldName, "石狩川護岸工事");
    if (oldForm) {
        EXPECT_EQ(heldContractor, (std::map<std::string, std::string>{
                                      {"請負者名", "旧版建設"}, {"請負者コード", "654321"}, {"台帳フォルダ名", ""}}));
    }
    EXPECT_TRUE(kept);
    // one top, one index, one drawings' folder: the two packs' items share their top folders
    EXPECT_EQ(tree.kinds[0], 1);
    EXPECT_EQ(tree.kinds[7000], 1);
    EXPECT_EQ(tree.kinds[7001], 1);
    EXPECT_EQ(tree.kinds[7010], 1);
    EXPECT_EQ(tree.kinds[7011], 1);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "発注図書作成を終了しますか？"), boxes.end());
    endShell(mainWindow);
}

// The ordering-documents sample from end to end, headless: 発注図書作成 on the start page, the
// sample's DRAWINGS folder picked, 次へ reads its register; the sample's index values typed on
// page 13; the register of drawings checked and left by its 次へ; two 特記仕様書 added on page 14; the
// destination and 650 on page 15, 作成開始; page 16 with the box ticked, 完了, the intermediate
// work file saved, page 1. The destination then holds one medium with the sample's drawings (its
// index and register valid and holding the sample's values, メディア番号 1 of 1), opened by
// "explore"; the sample and the 特記仕様書 are left as they were. Each page and dialog the run
// meets is logged to its error output, which a failing run shows.
const char kOrderSample[] = "order_h20_05";

// The elements of an XML text that hold a value and no element, in the text's order. CP932
// second bytes never take the values of '<', '>' or '/'.
std::vector<std::pair<std::string, std::string>> leafValues(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> leaves;
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        const size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        const std::string name = text.substr(open + 1, close - open - 1);
        if (name.empty() || name[0] == '/' || name[0] == '?' || name[0] == '!' || name.find(' ') != std::string::npos)
            continue;
        const size_t end = text.find("</" + name + ">", close);
        if (end == std::string::npos) continue;
        const std::string value = text.substr(close + 1, end - close - 1);
        if (!value.empty() && value.find('<') == std::string::npos) leaves.emplace_back(name, value);
    }
    return leaves;
}
const char kOrderSpecs[] = "ROROZ_ORDER_SPECS";
// the made medium that a second process reads back and checks
const char kCheckBack[] = "ROROZ_ORDER_CHECK_BACK";
const char kCheckClean[] = "ROROZ_ORDER_CHECK_CLEAN";

// The run above, then the second process on the medium it made; `clean`: the check log of that
// process must hold no エラー or 注意.
void makeAndCheckTheOrderSample(bool clean);

TEST(OrderSampleWizardRun, MakesTheOrderingDocumentsOfTheSample) { makeAndCheckTheOrderSample(false); }

// The records of a read object are laid out from the guideline's template, with the optional
// groups the made files leave out (追加対象工種, 追加図面種類, 追加レイヤ) in place and empty: the
// check takes them for absent, and the medium we made checks clean.
TEST(OrderSampleWizardRun, TheMadeMediumChecksClean) { makeAndCheckTheOrderSample(true); }

// The point of a grid cell a click goes to, in the grid's client area; the cell is scrolled
// into view first.
POINT cellPoint(CVSFlexGrid& grid, long row, long col) {
    grid.ShowCell(row, col);
    const long keptRow = grid.GetRow(), keptCol = grid.GetCol();
    grid.SetRow(row);
    grid.SetCol(col);
    const long left = grid.InvokeHelper(rz::grid::kCellLeft).asLong() / 15;
    const long top = grid.InvokeHelper(rz::grid::kCellTop).asLong() / 15;
    grid.SetRow(keptRow);
    grid.SetCol(keptCol);
    return POINT{static_cast<LONG>(left + 10), static_cast<LONG>(top + 6)};
}

// A value typed into a data cell as a person does it: a click on the cell, F2 when no editor opened,
// the text's characters (CP932, a double-byte character as its two bytes) to the editor, Return.
void typeIntoCell(CVSFlexGrid& grid, long row, const std::string& text) {
    ui::click(grid.GetSafeHwnd(), cellPoint(grid, row, 1));
    ui::pumpUntilIdle();
    if (grid.GetEditWindow() == nullptr) {
        SendMessage(grid.GetSafeHwnd(), WM_KEYDOWN, VK_F2, 0);
        SendMessage(grid.GetSafeHwnd(), WM_KEYUP, VK_F2, 0);
    }
    HWND editor = grid.GetEditWindow();
    ASSERT_NE(editor, nullptr) << "no editor on row " << row;
    for (char c : text) SendMessage(editor, WM_CHAR, static_cast<unsigned char>(c), 0);
    SendMessage(editor, WM_KEYDOWN, VK_RETURN, 0);
    SendMessage(editor, WM_KEYUP, VK_RETURN, 0);
    ui::pumpUntil([&] { return grid.GetEditWindow() == nullptr; }, 2000);
}

void makeAndCheckTheOrderSample(bool clean) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "driven in the general edition";
    const std::string medium = copySample(kOrderSample, "medium");
    const std::map<std::string, std::string> before = contents(medium);
    const Roots shell;
    const std::string mediaRoot = rz::test::makeTempDir("mediaroot");
    const std::string destination = rz::test::makeTempDir("dest");
    const std::string tnx = rz::join(rz::test::makeTempDir("tnx"), "ORDER.TNX");
    const std::string specs = rz::test::makeTempDir("specs");
    for (const char* name : kSpecFiles) rz::test::writeFile(rz::join(specs, name), std::string("仕様 ") + name);
    const std::map<std::string, std::string> specsBefore = contents(specs);
    {
        rz::test::ScopedEnvironment asked({{kMedium, medium.c_str()},
                                           {kMediaRoot, mediaRoot.c_str()},
                                           {kDestination, destination.c_str()},
                                           {kTnxFile, tnx.c_str()},
                                           {kOrderSpecs, specs.c_str()}});
        runShellChild(shell, "OrderSampleWizardRunChild.MakesTheOrderingDocumentsOfTheSample");
    }
    EXPECT_EQ(contents(medium), before);
    EXPECT_EQ(contents(specs), specsBefore);
    std::vector<std::string> listed;
    for (const auto& entry : fs::recursive_directory_iterator(rz::osPath(destination)))
        listed.push_back(fs::relative(entry.path(), rz::osPath(destination)).generic_string());
    std::sort(listed.begin(), listed.end());
    // the 特記仕様書 numbered in the order they were added
    EXPECT_EQ(listed, (std::vector<std::string>{"DISK01", "DISK01/DRAWINGS", "DISK01/DRAWINGS/D0PL001Z.P21",
                                                "DISK01/DRAWINGS/D0PL002Z.P21", "DISK01/DRAWINGS/D0PL003Z.P21",
                                                "DISK01/DRAWINGS/DRAWINGS.XML", "DISK01/DRAWINGS/DRAWS04.DTD",
                                                "DISK01/DRAWINGS/DRAWS04.XSL", "DISK01/DRAWINGS/SPEC",
                                                "DISK01/DRAWINGS/SPEC/SPEC01.PDF", "DISK01/DRAWINGS/SPEC/SPEC02.XLS",
                                                "DISK01/INDEX_C.XML", "DISK01/INDE_C04.DTD", "DISK01/INDE_C04.XSL"}));
    EXPECT_EQ(rz::test::readFile(rz::join(destination, "DISK01/DRAWINGS/SPEC/SPEC01.PDF")),
              rz::test::readFile(rz::join(specs, kSpecFiles[0])));
    for (const char* drawing : {"D0PL001Z.P21", "D0PL002Z.P21", "D0PL003Z.P21"}) {
        EXPECT_EQ(rz::test::readFile(rz::join(destination, std::string("DISK01/DRAWINGS/") + drawing)),
                  rz::test::readFile(rz::join(medium, std::string("DRAWINGS/") + drawing)))
            << drawing;
    }
    const std::string index = rz::join(destination, "DISK01/INDEX_C.XML");
    const std::string drawings = rz::join(destination, "DISK01/DRAWINGS/DRAWINGS.XML");
    for (const std::string& file : {index, drawings}) {
        std::string out, err;
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xmllint", "--noout", "--valid", rz::osPath(file)}, out, err), 0)
            << file << "\n" << err;
    }
    // the sample's values as typed, one medium of one
    const std::string indexText = rz::test::readFile(index);
    for (const char* held :
         {"<工事名称>石狩川護岸工事</工事名称>", "<メディア番号>1</メディア番号>", "<メディア総枚数>1</メディア総枚数>",
          "<発注図フォルダ名>DRAWINGS</発注図フォルダ名>", "<工事番号>0123456789</工事番号>",
          "<対象水系路線名>石狩川</対象水系路線名>", "<発注者コード>81110000</発注者コード>",
          "<請負者名>株式会社高橋建設</請負者名>", "<工期終了日>2009-03-19</工期終了日>",
          "<工事実績システムバージョン番号>4</工事実績システムバージョン番号>",
          "<特記仕様書オリジナルファイルフォルダ名>DRAWINGS/SPEC</特記仕様書オリジナルファイルフォルダ名>",
          // the repeating groups' members entered in their dialogs on page 13
          "<工種>護岸工</工種>", "<工法型式>ブロック積</工法型式>", "<住所コード>01100</住所コード>",
          "<住所>北海道札幌市</住所>", "<工事分野>河川</工事分野>", "<工事業種>一般土木</工事業種>"}) {
        EXPECT_NE(indexText.find(held), std::string::npos) << held;
    }
    // the shipped DTD, which is the published grammar, takes the index as made
    {
        std::string out, err;
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xmllint", "--noout", "--dtdvalid",
                                        rz::osPath(appDir() + "/Master/4001/DOBOKU/KOUJI/H20_05/INDE_C04.DTD"),
                                        rz::osPath(index)},
                                       out, err),
                  0)
            << err;
    }
    const std::string drawingsText = rz::test::readFile(drawings);
    size_t at = 0;
    for (const char* drawing : {"D0PL001Z.P21", "D0PL002Z.P21", "D0PL003Z.P21"}) {
        const size_t found = drawingsText.find(std::string("<図面ファイル名>") + drawing + "</図面ファイル名>", at);
        EXPECT_NE(found, std::string::npos) << drawing << " in the register's order";
        if (found != std::string::npos) at = found;
    }
    for (const char* held : {"<作成者名>株式会社高橋設計</作成者名>", "<尺度>1:500</尺度>", "<図面番号>3</図面番号>",
                             "<適用要領基準>土木200805-01</適用要領基準>"}) {
        EXPECT_NE(drawingsText.find(held), std::string::npos) << held;
    }
    EXPECT_NE(rz::test::readFile(tnx).find("<dennodata"), std::string::npos);
    // a second process reads the medium back as ordering documents and checks every object
    const std::string disk = rz::join(destination, "DISK01");
    const std::map<std::string, std::string> made = contents(disk);
    {
        const Roots again;
        const std::string checkRoot = rz::test::makeTempDir("mediaroot");
        rz::test::ScopedEnvironment asked(
            {{kCheckBack, disk.c_str()}, {kMediaRoot, checkRoot.c_str()}, {kCheckClean, clean ? "1" : "0"}});
        runShellChild(again, "OrderSampleWizardRunChild.ChecksTheMadeMediumBack");
    }
    EXPECT_EQ(contents(disk), made) << "a medium is read, never written";
}

// The medium made above read back by the ordering documents' reading on the ordering
// guideline's records (the drawings' register, the construction index), then each object of
// the ordering tree checked by its rule's check driver: the reading succeeds (2), the tree holds
// the index, the register and its three drawings, every object has its driver and each run
// completes; asked for a clean medium, the check log holds no エラー or 注意.
TEST(OrderSampleWizardRunChild, ChecksTheMadeMediumBack) {
    const char* disk = std::getenv(kCheckBack);
    if (disk == nullptr) GTEST_SKIP() << "started by OrderSampleWizardRun";
    ASSERT_NO_FATAL_FAILURE(registerMediaRoot(std::getenv(kMediaRoot)));
    rz::setMessageBoxScript([](const rz::MessageBoxCall& call) {
        if (call.text.find("中止") != std::string::npos) return IDYES;
        return rz::defaultMessageBoxAnswer(call.type);
    });
    PageWatch start;
    cancelTheStartWizard(start);
    HWND mainWindow = startShell();
    ASSERT_NE(mainWindow, nullptr);
    rz::setModalHook(nullptr);

    DmLoggingManager& logging = brume::activeManager<DmLoggingManager>(MANAGER_DM_LOGGING);
    std::vector<moldo_test::CapturedEvent> checks;
    logging.removeCategory(DmLoggingManager::CHECK_LOG);
    logging.setAppender(DmLoggingManager::CHECK_LOG, new moldo_test::CaptureAppender(checks, true));

    auto record = [](const char* file, const char* dtd, const char* folder, const char* rule) {
        SPEC_INFO spec;
        spec.fileName = file;
        spec.dtdFileName = dtd;
        spec.dtdVersion = "04";
        spec.folderName = folder;
        spec.specClass = "国土交通省/土木/工事";
        spec.specKey = "H20_05";
        spec.controlName = file;
        spec.ruleID = rule;
        return spec;
    };
    SPEC_INFO active = record("DRAWINGS.XML", "DRAWS04.DTD", "DRAWINGS", "2");
    SPEC_INFO create = active;
    SPEC_INFO index = record("INDEX_C.XML", "INDE_C04.DTD", "", "1");
    auto* properties = new Properties();
    properties->setProperty("ImagePath", MasterItem(rz::join(disk, "DRAWINGS")));
    properties->setProperty("SpecClass", MasterItem(active.specClass));
    properties->setProperty("SpecKey", MasterItem(active.specKey));
    properties->setProperty("DmSpecClass", MasterItem(active.specClass));
    properties->setProperty("DmSpecKey", MasterItem(active.specKey));
    properties->setProperty("WorkPath", MasterItem(rz::join(std::getenv(kMediaRoot), "_ROROZ_DM/CHECK")));
    properties->setProperty("DataCheck", MasterItem(true));
    int read = 0;
    {
        DmImageOperator job(&active, &create, &index, properties);
        moldo_test::ScriptedThread thread;
        read = thread.runJob([&](IThread* worker) { return job.readImage(worker); });
        // the work area keeps no job that is gone
        DmWorkAreaManager& workArea = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
        if (workArea.getParent() == &job) workArea.setParent(nullptr);
    }
    EXPECT_EQ(read, 2);

    std::map<unsigned int, int> kinds;
    std::vector<std::string> unchecked;
    NodeIterator walk(brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot(), true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr || object->getTreeMainRef() != node) continue;
        ++kinds[object->getType().rorozID];
        IRule* rule = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getDmIRuleByRorozID(object->getType().rorozID);
        std::unique_ptr<IRuleOperator> made(rule != nullptr ? rule->getOperator(OPERATOR_DM_RULE_CHECKER) : nullptr);
        auto* driver = dynamic_cast<DmRuleCheckerImpl*>(made.get());
        if (driver == nullptr) {
            unchecked.push_back(object->getName());
            continue;
        }
        driver->setIRoroz(object);
        EXPECT_TRUE(driver->action()) << object->getName();
    }
    EXPECT_EQ(kinds[7001], 1);
    EXPECT_EQ(kinds[7011], 1);
    EXPECT_EQ(kinds[2003], 3);
    EXPECT_EQ(unchecked, std::vector<std::string>{}) << "objects without a check driver";
    std::vector<std::string> findings;
    for (const moldo_test::CapturedEvent& event : checks) {
        const auto evaluation = event.record.find("評価");
        if (evaluation == event.record.end()) continue;
        if (evaluation->second == Evaluation::Error || evaluation->second == Evaluation::Warning) {
            std::string line = evaluation->second;
            for (const auto& field : event.record) line += " " + field.first + "=" + field.second;
            findings.push_back(line);
        }
    }
    if (std::string(std::getenv(kCheckClean) != nullptr ? std::getenv(kCheckClean) : "") == "1") {
        EXPECT_EQ(findings, std::vector<std::string>{});
    }
    endShell(mainWindow);
}

// The ordering source as a person may pick it, headless: the sample's DRAWINGS folder without its
// register (five drawings, nothing else), or with its register cut in half or empty. 発注図書作成
// on the start page, the folder picked on page 10, 次へ (and the first guideline on page 12 for
// the plain folder). The plain folder is told as such, naming the folder and the register files
// looked for, and each drawing becomes one object of the ordering documents (page 13 shows); the
// broken or empty register is refused on page 10 with the file and the parser's reason, before
// anything is read. The source is never written.
const char kOrderSource[] = "ROROZ_ORDER_SOURCE";
const char kOrderSourceKind[] = "ROROZ_ORDER_SOURCE_KIND";

class OrderSourceWizardRun : public ::testing::TestWithParam<const char*> {};

TEST_P(OrderSourceWizardRun, TheSourceIsReadAsItIsOrRefusedWithItsReason) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "driven in the general edition";
    const std::string medium = copySample(kOrderSample, "medium");
    const std::string drawings = rz::join(medium, "DRAWINGS");
    const std::string kind = GetParam();
    if (kind == "plain" || kind == "cancelled") {
        fs::remove(rz::osPath(rz::join(drawings, "DRAWINGS.XML")));
        fs::remove(rz::osPath(rz::join(drawings, "DRAWS04.DTD")));
        // five drawings, or 1,000 of 500 kB for a reading cancelled while it runs (fewer were
        // read whole on a quick machine before the cancel's question was answered)
        if (kind == "cancelled") {
            const std::string first = rz::join(drawings, "D0PL001Z.P21");
            rz::test::writeFile(first, rz::test::readFile(first) + std::string(500000, '\n'));
        }
        for (int n = 4; n <= (kind == "plain" ? 5 : 1000); ++n)
            fs::copy_file(rz::osPath(rz::join(drawings, "D0PL001Z.P21")),
                          rz::osPath(rz::join(drawings, formatString("D0PL%03dZ.P21", n))));
    } else {
        const std::string text = rz::test::readFile(rz::join(drawings, "DRAWINGS.XML"));
        rz::test::writeFile(rz::join(drawings, "DRAWINGS.XML"),
                            kind == "empty" ? std::string() : text.substr(0, text.size() / 2));
    }
    const std::map<std::string, std::string> before = contents(medium);
    const Roots shell;
    const std::string mediaRoot = rz::test::makeTempDir("mediaroot");
    {
        rz::test::ScopedEnvironment asked(
            {{kOrderSource, drawings.c_str()}, {kOrderSourceKind, kind.c_str()}, {kMediaRoot, mediaRoot.c_str()}});
        runShellChild(shell, "OrderSourceWizardRunChild.ReadsOrRefusesTheSource");
    }
    EXPECT_EQ(contents(medium), before);
}

INSTANTIATE_TEST_SUITE_P(Sources, OrderSourceWizardRun, ::testing::Values("plain", "broken", "empty", "cancelled"));

TEST(OrderSourceWizardRunChild, ReadsOrRefusesTheSource) {
    const char* source = std::getenv(kOrderSource);
    if (source == nullptr) GTEST_SKIP() << "started by OrderSourceWizardRun";
    const std::string folder = source;
    const std::string kind = std::getenv(kOrderSourceKind);
    const bool plain = kind == "plain", cancelling = kind == "cancelled";
    ASSERT_NO_FATAL_FAILURE(registerMediaRoot(std::getenv(kMediaRoot)));
    std::vector<std::string> boxes;
    bool closing = false;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        std::fprintf(stderr, "wizard run: box %s\n", rz::toUtf8(call.text).c_str());
        if (closing || call.text.find("中止") != std::string::npos || call.text.find("終了") != std::string::npos)
            return IDYES;
        return rz::defaultMessageBoxAnswer(call.type);
    });
    PageWatch start;
    cancelTheStartWizard(start);
    HWND mainWindow = startShell();
    ASSERT_NE(mainWindow, nullptr);
    PageWatch watch;
    const std::vector<int>& pages = watch.pages;
    std::vector<std::string> offered;
    bool picked = false, nextPressed = false, stuck = false, cancelPressed = false;
    size_t boxesAtNext = 0;
    DmTree tree, afterCancel;
    bool workAreaKept = true;
    HWND progress = nullptr;
    DWORD cancelledAt = 0, stoppedAt = 0;
    const DWORD started = GetTickCount();
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog) return;
        // the reading's progress as it opens: キャンセル, which comes before the reading is done;
        // when its loop ends the job has stopped (its window may be gone by then)
        if (cancelling && event.phase == rz::ModalPhase::Started && !cancelPressed &&
            caption(event.window) == "発注図書作成" && GetDlgItem(event.window, 1003) != nullptr) {
            cancelPressed = true;
            progress = event.window;
            cancelledAt = GetTickCount();
            PostMessage(event.window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return;
        }
        if (event.phase == rz::ModalPhase::Ended && event.window == progress && stoppedAt == 0) {
            stoppedAt = GetTickCount();
            return;
        }
        if (event.phase != rz::ModalPhase::Idle) return;
        if (GetTickCount() - started > 120000) {
            stuck = closing = true;
            EndDialog(event.window, IDCANCEL);
            return;
        }
        PageWatch::Seen seen;
        if (!watch.see(event, seen)) return;
        HWND sheet = seen.sheet, page = seen.page;
        if (page == nullptr) {
            // the folder browser of 参照 on page 10
            if (isFolderBrowser(sheet) && !picked) {
                picked = true;
                pickFolder(sheet, folder);
            }
            return;
        }
        const int index = seen.index;
        const bool newPage = seen.newPage;
        if (index == 0 && newPage) {
            if (pages.size() > 1) {
                closing = true;
                click(sheet, IDCANCEL);
            } else {
                click(page, 1046);
            }
        } else if (index == 9 && newPage) {
            click(page, 1091);
        } else if (index == 9 && picked && !nextPressed) {
            nextPressed = true;
            boxesAtNext = boxes.size();
            click(sheet, ID_WIZNEXT);
        } else if (index == 9 && nextPressed && !closing) {
            // the reading refused: the work ends here
            closing = true;
            click(sheet, IDCANCEL);
        } else if (index == 11 && newPage) {
            chooseGuideline(page, sheet, "", offered);
        } else if (index == 11 && cancelPressed && !closing) {
            // the cancelled reading left page 12 in place, and nothing of itself
            afterCancel = dmTree();
            DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
            workAreaKept = work.isProperties() && work.getProperties().isExistPropety("WorkPath") &&
                           rz::folderExists(work.getProperties().getProperty("WorkPath").toString());
            closing = true;
            click(sheet, IDCANCEL);
        } else if (index == 12 && newPage) {
            tree = dmTree();
            closing = true;
            click(sheet, IDCANCEL);
        } else if (newPage) {
            ADD_FAILURE() << "page index " << index;
            closing = true;
            EndDialog(sheet, IDCANCEL);
        }
    });
    SendMessage(mainWindow, WM_COMMAND, MAKEWPARAM(MenuCommand::MediaRead, 0), 0);
    rz::setModalHook(nullptr);
    EXPECT_FALSE(stuck);
    ASSERT_TRUE(nextPressed);
    if (cancelling) {
        EXPECT_TRUE(cancelPressed);
        ASSERT_NE(stoppedAt, 0u);
        EXPECT_LT(stoppedAt - cancelledAt, 1000u) << "the cancel stops the reading within a second";
        EXPECT_EQ(pages, (std::vector<int>{0, 9, 11})) << ::testing::PrintToString(boxes);
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), "発注図書の読込み処理を中止します。"), boxes.end())
            << ::testing::PrintToString(boxes);
        EXPECT_TRUE(afterCancel.kinds.empty()) << "the reading undone";
        EXPECT_FALSE(workAreaKept) << "its work folder removed";
        const std::string dm = rz::join(std::getenv(kMediaRoot), "_ROROZ_DM");
        std::vector<rz::FolderEntry> left;
        rz::listFolder(dm, left);
        EXPECT_TRUE(left.empty()) << left.front().name;
    } else if (plain) {
        // told once, with the folder and the names looked for
        ASSERT_GE(boxesAtNext, 1u);
        EXPECT_EQ(boxes[boxesAtNext - 1].rfind("選択されたフォルダ[" + folder + "]には図面管理ファイル(", 0), 0u)
            << boxes[boxesAtNext - 1];
        EXPECT_NE(boxes[boxesAtNext - 1].find("DRAWINGS.XML"), std::string::npos) << boxes[boxesAtNext - 1];
        EXPECT_EQ(pages, (std::vector<int>{0, 9, 11, 12})) << ::testing::PrintToString(boxes);
        EXPECT_EQ(tree.drawingCounts, (std::map<std::string, int>{{"D0PL001Z.P21", 1},
                                                                   {"D0PL002Z.P21", 1},
                                                                   {"D0PL003Z.P21", 1},
                                                                   {"D0PL004Z.P21", 1},
                                                                   {"D0PL005Z.P21", 1}}));
    } else {
        EXPECT_EQ(pages, (std::vector<int>{0, 9})) << ::testing::PrintToString(boxes);
        std::vector<std::string> told;
        for (size_t i = boxesAtNext; i < boxes.size(); ++i)
            if (boxes[i].find("管理ファイル[") != std::string::npos) told.push_back(boxes[i]);
        ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(boxes);
        EXPECT_EQ(
            told[0].rfind("図面管理ファイル[" + rz::join(folder, "DRAWINGS.XML") + "]を読み込めませんでした。\n", 0),
            0u)
            << told[0];
        if (std::string(std::getenv(kOrderSourceKind)) == "broken") {
            EXPECT_NE(told[0].find("行目："), std::string::npos) << told[0];
        }
        EXPECT_TRUE(tree.drawingCounts.empty()) << "nothing read";
    }
    endShell(mainWindow);
}

TEST(OrderSampleWizardRunChild, MakesTheOrderingDocumentsOfTheSample) {
    const char* medium = std::getenv(kMedium);
    if (medium == nullptr || std::getenv(kOrderSpecs) == nullptr) GTEST_SKIP() << "started by OrderSampleWizardRun";
    const std::string destination = std::getenv(kDestination);
    const std::string tnxFile = std::getenv(kTnxFile);
    const std::string specFolder = std::getenv(kOrderSpecs);
    ASSERT_NO_FATAL_FAILURE(registerMediaRoot(std::getenv(kMediaRoot)));
    std::vector<std::string> boxes;
    bool closing = false;
    // the wizard's sheet once it shows an ordering page: an error box that refuses a step
    // leaves the page waiting, so the run ends there instead
    HWND wizard = nullptr;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        std::fprintf(stderr, "wizard run: box %s\n", rz::toUtf8(call.text).c_str());
        if (!closing && wizard != nullptr && (call.type & MB_ICONMASK) == MB_ICONERROR) {
            ADD_FAILURE() << "refused: " << rz::toUtf8(call.text);
            closing = true;
            PostMessage(wizard, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
        if (closing || call.text.find("中止") != std::string::npos) return IDYES;
        if (call.text == "データチェックを行います。") return IDYES;
        return rz::defaultMessageBoxAnswer(call.type);
    });
    // the start's wizard: cancelled on the design page
    PageWatch start;
    cancelTheStartWizard(start);
    HWND mainWindow = startShell();
    ASSERT_NE(mainWindow, nullptr);
    rz::shell::clearRecordedOpens();

    const std::string drawingFolder = std::string(medium) + "/DRAWINGS";
    PageWatch watch;
    const std::vector<int>& pages = watch.pages;
    // what the run met, for a run that stops where nothing answers
    std::vector<std::string> met;
    auto meet = [&](const std::string& step) {
        met.push_back(step);
        std::fprintf(stderr, "wizard run: %s\n", rz::toUtf8(step).c_str());
    };
    const DWORD started = GetTickCount();
    bool picked = false, readNext = false, registerShown = false, registerLeft = false, finished = false,
         tnxSaved = false, stuck = false;
    int specStep = 0, openingSaves = 0;
    std::string typedName;
    std::vector<std::string> registered, specNames;
    std::vector<std::string> summary;
    HWND shownDialog = nullptr;
    // page 13's repeating groups: their members' sample values, entered in the groups' dialogs,
    // which a double click, F2 and typing open in turn (groupAt counts the ways used)
    std::map<std::string, std::string> groupValues{{"工種", ""}, {"工法型式", ""}, {"住所コード", ""}, {"住所", ""},
                                                   {"対象水系路線名", ""}};
    std::map<std::string, std::string> typedInGroups, heldInGroups;
    // the page's own items typed by keys: what the grid shows after each, what the index holds
    std::map<std::string, std::string> typedOnPage, heldOnPage;
    std::vector<std::string> groupsFilled, indexFindings;
    int groupAt = 0;
    auto openGroup = [&](CDmIndexPage& construction, int way) {
        static const char* const members[] = {"工種", "住所", "対象水系路線名"};
        CVSFlexGrid& grid = construction.m_grid;
        long row = -1;
        for (long r = 1; r < grid.GetRows() && row < 0; ++r)
            if (std::string(grid.GetTextMatrix(r, 0)) == members[way]) row = r;
        groupAt = way + 1;
        if (row < 0) {
            ADD_FAILURE() << members[way] << " is not listed";
            return;
        }
        const POINT at = cellPoint(grid, row, 1);
        ui::click(grid.GetSafeHwnd(), at);
        ui::pumpUntilIdle();
        if (way == 0) {
            // the second press of a double click, as a window class with double clicks gets it
            SendMessage(grid.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            SendMessage(grid.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        } else {
            // queued for the wizard's own loop, which hands keys to the page first
            ::SetFocus(grid.GetSafeHwnd());
            PostMessage(grid.GetSafeHwnd(), way == 1 ? WM_KEYDOWN : WM_CHAR, way == 1 ? VK_F2 : 'a', 0);
        }
    };
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        if (GetTickCount() - started > 120000) {
            if (!stuck)
                ADD_FAILURE() << "unanswered: " << caption(event.window) << " after " << ::testing::PrintToString(met);
            stuck = closing = true;
            EndDialog(event.window, IDCANCEL);
            return;
        }
        PageWatch::Seen seen;
        watch.see(event, seen);
        HWND sheet = seen.sheet, page = seen.page;
        if (page == nullptr) {
            if (sheet != shownDialog) {
                shownDialog = sheet;
                meet("dialog " + caption(sheet));
            }
            CWnd* window = CWnd::FromHandlePermanent(sheet);
            // the dialog of a repeating group that page 13 opened: each of the sample's values of
            // the group typed into its data cell, then OK
            if (auto* group = dynamic_cast<CRepeatParentDlg*>(window)) {
                if (groupAt == static_cast<int>(groupsFilled.size())) return;
                groupsFilled.push_back(caption(sheet));
                CVSFlexGrid& cells = group->m_grid;
                for (auto& [name, value] : groupValues) {
                    if (value.empty()) continue;
                    long row = -1;
                    for (long r = 1; r < cells.GetRows() && row < 0; ++r)
                        if (std::string(cells.GetTextMatrix(r, 0)) == name) row = r;
                    if (row < 0) continue;
                    typeIntoCell(cells, row, value);
                    typedInGroups[name] = std::string(cells.GetTextMatrix(row, 1));
                    value.clear();
                }
                PostMessage(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(sheet, IDOK)));
                return;
            }
            // the register of drawings that Next on page 13 opens: checked, then its 次へ
            if (auto* editor = dynamic_cast<CHacchuzuXmlViewDlg*>(window)) {
                if (registerShown) return;
                registerShown = true;
                meet("register");
                registered = registerNames(*editor);
                HacchuzuXmlWndController* controller = nullptr;
                for (const WindowManager::WindowType& open :
                     brume::activeManager<WindowManager>(MANAGER_WINDOW).getWndList())
                    if (open.type == WndType::HacchuzuXml)
                        controller = dynamic_cast<HacchuzuXmlWndController*>(open.mvc.controller);
                ASSERT_NE(controller, nullptr);
                EXPECT_TRUE(controller->onStepXmlCheck());
                registerLeft = controller->onNext();
                if (!registerLeft) {
                    std::string objects;
                    NodeIterator walk(brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot(), true,
                                      nullptr);
                    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
                        IRoroz* object = node->getReference();
                        if (object == nullptr || object->getType().rorozID != 2003) continue;
                        auto* file = object->hasRole(ROLE_REALFILE)
                                         ? dynamic_cast<RorozRealFile*>(&object->getRole(ROLE_REALFILE))
                                         : nullptr;
                        objects += " [" + object->getName() + " " + (file != nullptr ? file->getPath() : "") + "]";
                    }
                    ADD_FAILURE() << "the register's 次へ stays on " << ::testing::PrintToString(registered) << objects;
                    editor->EndDialog(IDCANCEL);
                }
                return;
            }
            // the folder browser of 参照 on page 10
            if (isFolderBrowser(sheet) && !picked) {
                picked = true;
                meet("folder browser");
                pickFolder(sheet, drawingFolder);
                return;
            }
            // the open dialog of page 14's 追加
            if (specStep == 1 && GetDlgItem(sheet, RZ_OFN_NAME) != nullptr) {
                specStep = 2;
                meet("open dialog");
                chooseTheSpecFiles(sheet, specFolder);
                return;
            }
            if (isSaveDialog(sheet)) {
                if (finished && !tnxSaved) {
                    // the save dialog of the intermediate work file
                    tnxSaved = true;
                    meet("tnx save");
                    saveAs(sheet, tnxFile);
                } else if (!registerShown) {
                    // the register's save as it opens: not now
                    ++openingSaves;
                    meet("opening save");
                    EndDialog(sheet, IDCANCEL);
                }
            }
            return;
        }
        wizard = sheet;
        const int index = seen.index;
        const bool newPage = seen.newPage;
        if (newPage) meet("page " + std::to_string(index));
        if (index == 0 && newPage && finished) {
            closing = true;
            click(sheet, IDCANCEL);
        } else if (index == 0 && newPage) {
            click(page, 1046);
        } else if (index == 9 && newPage) {
            click(page, 1091);
        } else if (index == 9 && picked && !readNext) {
            readNext = true;
            click(sheet, ID_WIZNEXT);
        } else if (index == 12 && groupAt > 0 && groupAt < 3) {
            // the dialog that the last way opened has been answered; the next group by the next way
            auto* construction = dynamic_cast<CDmIndexPage*>(CWnd::FromHandlePermanent(page));
            ASSERT_NE(construction, nullptr);
            if (static_cast<int>(groupsFilled.size()) != groupAt) {
                ADD_FAILURE() << "no dialog after way " << groupAt << " " << ::testing::PrintToString(groupsFilled);
                groupsFilled.resize(static_cast<size_t>(groupAt));
            }
            openGroup(*construction, groupAt);
        } else if (index == 12 && groupAt == 3) {
            groupAt = 4;
            auto* construction = dynamic_cast<CDmIndexPage*>(CWnd::FromHandlePermanent(page));
            ASSERT_NE(construction, nullptr);
            EXPECT_EQ(groupsFilled.size(), 3u) << ::testing::PrintToString(groupsFilled);
            NodeIterator walk(brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot(), true, nullptr);
            for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
                IRoroz* object = node->getReference();
                if (object == nullptr || object->getType().rorozID != 7001 || !object->hasRole(ROLE_XMLDATA)) continue;
                if (auto* xml = dynamic_cast<DmRorozXmlData*>(&object->getRole(ROLE_XMLDATA))) {
                    typedName = xml->getData("工事名称");
                    for (const char* name : {"工種", "工法型式"}) heldInGroups[name] = xml->getData("工種-工法型式", 0, name);
                    for (const char* name : {"住所コード", "住所"}) heldInGroups[name] = xml->getData("住所情報", 0, name);
                    heldInGroups["対象水系路線名"] = xml->getData("水系-路線情報", 0, "対象水系路線名");
                    for (const auto& typed : typedOnPage) heldOnPage[typed.first] = xml->getData(typed.first);
                }
            }
            // XMLチェック, answered Yes: the index holds every required value
            click(page, 1117);
            CListCtrl& list = construction->m_checkList;
            for (int item = 0; item < list.GetItemCount(); ++item)
                if (!std::string(list.GetItemText(item, 2)).empty())
                    indexFindings.push_back(std::string(list.GetItemText(item, 2)) + " " +
                                            std::string(list.GetItemText(item, 1)));
            click(sheet, ID_WIZNEXT);
        } else if (index == 12 && newPage) {
            auto* construction = dynamic_cast<CDmIndexPage*>(CWnd::FromHandlePermanent(page));
            ASSERT_NE(construction, nullptr);
            CVSFlexGrid& grid = construction->m_grid;
            long nameRow = -1;
            for (long row = 1; row < grid.GetRows(); ++row)
                if (std::string(grid.GetTextMatrix(row, 0)) == "工事名称") nameRow = row;
            ASSERT_GT(nameRow, 0);
            // the sample's own values typed in, each into the row of its name by a click, F2 and
            // the keys; the medium's numbers and folder are the image's to write; the two items
            // chosen from a list set as the list would; the members of repeating groups go through
            // their groups' dialogs below
            for (const auto& item : leafValues(rz::test::readFile(std::string(medium) + "/INDEX_C.XML"))) {
                if (item.first == "メディア番号" || item.first == "メディア総枚数" || item.first == "発注図フォルダ名")
                    continue;
                if (groupValues.count(item.first) != 0) {
                    groupValues[item.first] = item.second;
                    continue;
                }
                const bool chosen = item.first == "適用要領基準" || item.first == "測地系";
                for (long row = 1; row < grid.GetRows(); ++row) {
                    if (std::string(grid.GetTextMatrix(row, 0)) != item.first) continue;
                    if (!chosen) {
                        typeIntoCell(grid, row, item.second);
                        typedOnPage[item.first] = std::string(grid.GetTextMatrix(row, 1));
                        break;
                    }
                    grid.SetTextMatrix(row, 1, item.second.c_str());
                    construction->OnControlEvent(1083, rz::grid::kAfterEdit,
                                                 {COleVariant::i4(row), COleVariant::i4(1)});
                    break;
                }
            }
            grid.SetTextMatrix(nameRow, 1, "石狩川護岸工事");
            construction->OnControlEvent(1083, rz::grid::kAfterEdit, {COleVariant::i4(nameRow), COleVariant::i4(1)});
            // the three groups, each by another way into its dialog
            openGroup(*construction, 0);
        } else if (index == 13 && newPage) {
            specStep = 1;
            click(page, 1066);
        } else if (index == 13 && specStep == 2) {
            specStep = 3;
            auto* list = dynamic_cast<CDmSpecSelectPage*>(CWnd::FromHandlePermanent(page));
            ASSERT_NE(list, nullptr);
            for (long row = 1; row < list->m_grid.GetRows(); ++row)
                specNames.push_back(std::string(list->m_grid.GetTextMatrix(row, 0)));
            click(sheet, ID_WIZNEXT);
        } else if (index == 14 && newPage) {
            SetDlgItemText(page, 1133, destination.c_str());
            click(sheet, ID_WIZNEXT);
        } else if (index == 15 && newPage) {
            finished = true;
            finishKeepingTheWork(sheet, page, summary);
        } else if (newPage && index != 9) {
            ADD_FAILURE() << "page index " << index << " after " << ::testing::PrintToString(met);
            closing = true;
            EndDialog(sheet, IDCANCEL);
        }
    });
    SendMessage(mainWindow, WM_COMMAND, MAKEWPARAM(MenuCommand::MediaRead, 0), 0);
    rz::setModalHook(nullptr);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(pages, (std::vector<int>{0, 9, 12, 13, 14, 15, 0})) << ::testing::PrintToString(met);
    EXPECT_EQ(typedName, "石狩川護岸工事");
    // each member of a repeating group typed in its dialog, held by the index, checked clean
    const std::map<std::string, std::string> members{{"工種", "護岸工"}, {"工法型式", "ブロック積"}, {"住所コード", "01100"},
                                                     {"住所", "北海道札幌市"}, {"対象水系路線名", "石狩川"}};
    EXPECT_EQ(typedInGroups, members);
    EXPECT_EQ(heldInGroups, members);
    // 工事分野, 工事業種 and the other items of the page, typed, shown and held alike
    EXPECT_EQ(typedOnPage.count("工事分野"), 1u);
    EXPECT_EQ(typedOnPage.count("工事業種"), 1u);
    EXPECT_EQ(typedOnPage.count("工事実績システムバージョン番号"), 1u);
    EXPECT_EQ(typedOnPage.count("請負者名"), 1u);
    EXPECT_EQ(heldOnPage, typedOnPage);
    {
        std::map<std::string, std::string> sample;
        for (const auto& item : leafValues(rz::test::readFile(std::string(medium) + "/INDEX_C.XML")))
            if (typedOnPage.count(item.first) != 0) sample[item.first] = item.second;
        EXPECT_EQ(typedOnPage, sample);
    }
    EXPECT_EQ(groupsFilled, (std::vector<std::string>{"工種-工法型式設定", "住所情報設定", "水系-路線情報設定"}));
    EXPECT_EQ(indexFindings, std::vector<std::string>{});
    EXPECT_GE(openingSaves, 1) << "fresh work is saved as the register opens";
    EXPECT_TRUE(registerShown);
    EXPECT_TRUE(registerLeft);
    EXPECT_EQ(registered, (std::vector<std::string>{"D0PL001Z.P21", "D0PL002Z.P21", "D0PL003Z.P21"}));
    EXPECT_EQ(specNames, (std::vector<std::string>{"特記仕様書.PDF", "数量表.XLS"}));
    EXPECT_EQ(summary, (std::vector<std::string>{destination, "2008/05 国土交通省 CAD製図基準(案)", "650　MB", "1　枚"}));
    EXPECT_TRUE(tnxSaved);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "媒体読込を中止します。よろしいですか？"), boxes.end());
    // the made documents' folder opened on the desktop
    const std::vector<rz::shell::OpenRequest> opened = rz::shell::recordedOpens();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().verb, "explore");
    EXPECT_TRUE(rz::mbEqualsNoCase(opened.front().target, destination)) << opened.front().target;
    endShell(mainWindow);
}
#if TARROW_CLIENT_EDITION
const char kRegisterRun[] = "ROROZ_REGISTER_RUN";

// The client's register as its own shell makes it: the shell started in a child process from the
// built application folder, its start wizard cancelled, then the register's command (which no
// menu of the client issues) through the shell's own command factory. Without the wizard's window
// the command fails at its boundary; with it, the window factory of the shell's tables opens the
// client's register, whose 次へ with no drawing registered asks for one and keeps it open (nothing
// is read for ordering here).
TEST(ClientRegisterRun, TheShellsOwnTablesOpenTheClientsRegister) {
    const Roots shell;
    rz::test::ScopedEnvironment asked({{kRegisterRun, "1"}});
    runShellChild(shell, "ClientRegisterRunChild.TheShellsOwnTablesOpenTheClientsRegister");
}

TEST(ClientRegisterRunChild, TheShellsOwnTablesOpenTheClientsRegister) {
    if (std::getenv(kRegisterRun) == nullptr) GTEST_SKIP() << "started by ClientRegisterRun";
    ASSERT_NO_FATAL_FAILURE(registerMediaRoot(rz::test::makeTempDir("mediaroot")));
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return call.text == "媒体読込を中止します。よろしいですか？" ? IDYES : rz::defaultMessageBoxAnswer(call.type);
    });
    WizardWatch watch;
    bool clientClasses = false, shownOnce = false;
    long rows = -1;
    std::vector<std::string> nextBoxes;
    bool left = true;
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        HWND window = event.window;
        if (auto* shown = dynamic_cast<CHacchuzuXmlViewDlgEx*>(CWnd::FromHandlePermanent(window))) {
            if (shownOnce) return;
            shownOnce = true;
            HacchuzuXmlWndControllerClient* controller = nullptr;
            for (const WindowManager::WindowType& open : brume::activeManager<WindowManager>(MANAGER_WINDOW).getWndList())
                if (open.type == WndType::HacchuzuXml) {
                    controller = dynamic_cast<HacchuzuXmlWndControllerClient*>(open.mvc.controller);
                    clientClasses =
                        controller != nullptr && dynamic_cast<HacchuzuXmlObserverClient*>(open.mvc.observer) != nullptr;
                }
            rows = 0;
            for (long r = 1; r < shown->m_grid.GetRows(); ++r)
                rows += shown->m_grid.GetRowData(r).deref().asLong() != 0 ? 1 : 0;
            const size_t before = boxes.size();
            if (controller != nullptr) left = controller->onNext();
            nextBoxes.assign(boxes.begin() + static_cast<long>(before), boxes.end());
            shown->EndDialog(CHacchuzuXmlViewDlg::kCancelled);
            return;
        }
        auto page = reinterpret_cast<HWND>(SendMessage(window, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (page == nullptr) return;
        bool opened = false;
        if (watch.newPage(window, page, opened) >= 0 && opened) click(window, IDCANCEL);
    });
    HWND mainWindow = startShell();
    ASSERT_NE(mainWindow, nullptr);
    ui::pumpUntilIdle();
    ASSERT_EQ(watch.wizards, 1) << "the start's wizard";
    const unsigned int product = tarrow_test::kProduct;

    std::unique_ptr<ICommand> bare(
        createCommandWithParameter(Command::HacchuzuXml, new CommandParameter(COMMAND_TYPE{product, Command::HacchuzuXml, 0})));
    ASSERT_NE(bare, nullptr) << "the client's tables hold no register command";
    EXPECT_FALSE(runInProcessCommand(bare.get()));
    EXPECT_FALSE(shownOnce);

    CMediaReadSheet sheet;
    auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::HacchuzuXml, 0});
    bag->setParameter("CWnd", new TParameter<CWnd*>(&sheet));
    std::unique_ptr<ICommand> show(createCommandWithParameter(Command::HacchuzuXml, bag));
    ASSERT_NE(show, nullptr);
    runInProcessCommand(show.get());
    EXPECT_TRUE(shownOnce) << "no register was shown";
    EXPECT_TRUE(clientClasses) << "the register is not the client's";
    EXPECT_EQ(rows, 0) << "no drawing's row: nothing is read for ordering";
    // the unchecked register is let go (the question's default), then the empty one is kept
    EXPECT_FALSE(left);
    EXPECT_EQ(nextBoxes, (std::vector<std::string>{
                             "図面情報のXMLチェックが最新情報で実行されていません。\n\n"
                             "XMLチェックを一度も行わずに他の画面に移動しますか？",
                             "発注図書として作成する図面ファイルをひとつ以上登録してください。"}));
    EXPECT_FALSE(sheet.isReached(13));
    for (const WindowManager::WindowType& open : brume::activeManager<WindowManager>(MANAGER_WINDOW).getWndList())
        EXPECT_NE(open.type, WndType::HacchuzuXml) << "the register's window stays listed";
    endShell(mainWindow);
}

// The sample's three drawings read for ordering into the client's work area, then the register
// through the shell's command factory: the names the client builds once the drawings are set to
// the construction's life cycle, and one drawing revised, whose old file goes to the CAD program's
// stand-in (installed in the test registry) with the comment.
const char kRegisterSample[] = "ROROZ_REGISTER_SAMPLE";
const char kRevisionComment[] = "第1回設計変更により抹消";

TEST(ClientRegisterRun, TheSamplesDrawingsAreNamedAndOneIsRevisedThroughTheCadProgram) {
    const std::string app = rz::test::makeTempDir("app") + "/app";
    fs::copy(rz::osPath(appDir()), rz::osPath(app), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // the ordering drawings' guideline records of the general edition, which the build lays
    // below the client's own master files: the copy's client master must hold them as the general
    // master has them, or nothing could be read for ordering
    const std::string general = app + "/Master/4001";
    const std::string client = tarrow_test::productFolder(app + "/Master");
    for (const char* part : {"DOBOKU/DRAWINGS/H20_05", "DOBOKU/INDEX/H20_05", "SPEC/SPECDEF_DOBOKU_ORDERDRAW.XML"}) {
        const std::string from = rz::join(general, part);
        const std::string to = rz::join(client, part);
        ASSERT_TRUE(fs::exists(rz::osPath(from))) << part;
        ASSERT_TRUE(fs::exists(rz::osPath(to))) << part;
        if (fs::is_directory(rz::osPath(from))) {
            const auto relative = [](const std::string& folder) {
                std::map<std::string, std::string> files;
                for (const auto& file : contents(folder))
                    files[fs::relative(file.first, rz::osPath(folder)).generic_string()] = file.second;
                return files;
            };
            EXPECT_FALSE(relative(from).empty()) << part;
            EXPECT_EQ(relative(to), relative(from)) << part;
        } else {
            EXPECT_EQ(rz::test::readFile(to), rz::test::readFile(from)) << part;
        }
    }
    const std::string medium = copySample(kDrawingsMedium, "medium");
    const std::map<std::string, std::string> before = contents(medium);
    const std::string mediaRoot = rz::test::makeTempDir("mediaroot");
    const std::string revised = rz::join(rz::test::makeTempDir("revised"), "D0PL001A.P21");
    rz::test::writeFile(revised, "revised drawing");
    const Roots shell;
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string sanitizerOptions = std::string(sanitizer != nullptr ? sanitizer : "") +
                                         (sanitizer != nullptr ? ":" : "") + "detect_odr_violation=0:detect_leaks=0";
    {
        rz::test::ScopedEnvironment asked({{"ROROZ_APP_DIR", app.c_str()},
                                           {"ASAN_OPTIONS", sanitizerOptions.c_str()},
                                           {kRegisterSample, "1"},
                                           {kMedium, medium.c_str()},
                                           {kMediaRoot, mediaRoot.c_str()},
                                           {kRevisedFile, revised.c_str()}});
        runShellChild(shell, "ClientRegisterRunChild.TheSamplesDrawingsAreNamedAndOneIsRevisedThroughTheCadProgram");
    }
    EXPECT_EQ(contents(medium), before) << "the medium is read only";
    EXPECT_EQ(rz::test::readFile(revised), "revised drawing");
}

TEST(ClientRegisterRunChild, TheSamplesDrawingsAreNamedAndOneIsRevisedThroughTheCadProgram) {
    if (std::getenv(kRegisterSample) == nullptr) GTEST_SKIP() << "started by ClientRegisterRun";
    const std::string medium = std::getenv(kMedium);
    const std::string mediaRoot = std::getenv(kMediaRoot);
    const std::string revised = std::getenv(kRevisedFile);
    ASSERT_NO_FATAL_FAILURE(registerMediaRoot(mediaRoot));
    tarrow_test::DrovakInstall drovak;
    ASSERT_TRUE(drovak.ok);
    ASSERT_TRUE(tarrow_test::DrovakInstall::write(HKEY_CURRENT_USER, DrovakRegstoryUtil::GetRegPath_Red(), "Mode", "1"));
    ASSERT_TRUE(
        tarrow_test::DrovakInstall::write(HKEY_CURRENT_USER, DrovakRegstoryUtil::GetRegPath_Splash(), "ScreenOff", "5"));
    rz::test::ScopedEnvironment stubOut({{"ROROZ_DROVAK_STUB_OUT", drovak.out.c_str()}});

    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        if (call.text == "媒体読込を中止します。よろしいですか？") return IDYES;
        if (call.text.find("に対して修正図面を追加します。") != std::string::npos) return IDYES;
        return rz::defaultMessageBoxAnswer(call.type);
    });
    WizardWatch watch;
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        auto page = reinterpret_cast<HWND>(SendMessage(event.window, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (page == nullptr) return;
        bool opened = false;
        if (watch.newPage(event.window, page, opened) >= 0 && opened) click(event.window, IDCANCEL);
    });
    HWND mainWindow = startShell();
    ASSERT_NE(mainWindow, nullptr);
    ui::pumpUntilIdle();
    ASSERT_EQ(watch.wizards, 1) << "the start's wizard";
    rz::setModalHook(nullptr);
    const unsigned int product = tarrow_test::kProduct;

    // the design delivery's drawings read for ordering, as the ordering wizard's drawing-folder
    // page has them read: the delivered guideline, the ordering one and its index
    auto record = [](const char* file, const char* dtd, const char* folder, const char* specClass, const char* rule) {
        SPEC_INFO spec;
        spec.fileName = file;
        spec.dtdFileName = dtd;
        spec.dtdVersion = "04";
        spec.folderName = folder;
        spec.specClass = specClass;
        spec.specKey = "H20_05";
        spec.controlName = file;
        spec.ruleID = rule;
        return spec;
    };
    SPEC_INFO active = record("DRAWING.XML", "DRAW04.DTD", "DRAWING", "国土交通省/土木/設計", "2");
    SPEC_INFO create = record("DRAWINGS.XML", "DRAWS04.DTD", "DRAWINGS", "国土交通省/土木/工事", "2");
    SPEC_INFO index = record("INDEX_C.XML", "INDE_C04.DTD", "", "国土交通省/土木/工事", "1");
    auto* properties = new Properties();
    properties->setProperty("ImagePath", MasterItem(rz::join(medium, "DRAWING")));
    properties->setProperty("SpecClass", MasterItem(active.specClass));
    properties->setProperty("SpecKey", MasterItem(active.specKey));
    properties->setProperty("DmSpecClass", MasterItem(create.specClass));
    properties->setProperty("DmSpecKey", MasterItem(create.specKey));
    properties->setProperty("DmCtrlName", MasterItem(create.controlName));
    properties->setProperty("DmFlagExist", MasterItem(std::string("1")));
    properties->setProperty("WorkPath", MasterItem(rz::join(mediaRoot, "_ROROZ_DM/ORDER")));
    int read = 0;
    {
        DmImageOperator job(&active, &create, &index, properties);
        moldo_test::ScriptedThread thread;
        read = thread.runJob([&](IThread* worker) { return job.readImage(worker); });
        DmWorkAreaManager& workArea = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
        if (workArea.getParent() == &job) workArea.setParent(nullptr);
    }
    ASSERT_EQ(read, 2) << "the sample's drawings are not read for ordering";
    std::vector<IRoroz*> drawings;
    NodeIterator walk(brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot(), true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object != nullptr && object->getTreeMainRef() == node && object->getType().rorozID == 2003)
            drawings.push_back(object);
    }
    ASSERT_EQ(drawings.size(), 3u);

    auto runCommand = [&](unsigned int id, CommandParameter* bag) {
        std::unique_ptr<ICommand> command(createCommandWithParameter(id, bag));
        return command != nullptr && runInProcessCommand(command.get());
    };
    auto fileNames = [](CHacchuzuXmlViewDlg* shown) {
        long named = -1;
        for (long col = 0; col < shown->m_grid.GetCols(); ++col)
            if (std::string(shown->m_grid.GetTextMatrix(0, col)) == "図面ファイル名") named = col;
        std::vector<std::string> names;
        for (long r = 1; r < shown->m_grid.GetRows() && named >= 0; ++r)
            names.push_back(std::string(shown->m_grid.GetTextMatrix(r, named)));
        return names;
    };
    bool shownOnce = false, revisedOk = false;
    int fileDialogs = 0;
    std::vector<std::string> named, after;
    std::vector<std::string> revisionBoxes;
    IRoroz* first = nullptr;
    IRoroz* discarded = nullptr;
    std::string firstPath, discardedPath;
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        HWND window = event.window;
        if (GetDlgItem(window, RZ_OFN_NAME) != nullptr) {
            // the revised drawing picked, with its comment
            ++fileDialogs;
            HWND child = GetDlgItem(window, RZ_OFN_CHILD);
            if (child != nullptr) SetDlgItemText(child, COpenFileDialog::IDC_COMMENT, kRevisionComment);
            SetDlgItemText(window, RZ_OFN_NAME, revised.c_str());
            SendMessage(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
        auto* shown = dynamic_cast<CHacchuzuXmlViewDlgEx*>(CWnd::FromHandlePermanent(window));
        if (shown == nullptr || shownOnce) return;
        shownOnce = true;
        HacchuzuXmlWndControllerClient* controller = nullptr;
        for (const WindowManager::WindowType& open : brume::activeManager<WindowManager>(MANAGER_WINDOW).getWndList())
            if (open.type == WndType::HacchuzuXml)
                controller = dynamic_cast<HacchuzuXmlWndControllerClient*>(open.mvc.controller);
        for (IRoroz* drawing : drawings)
            for (const auto& edit : std::vector<std::pair<const char*, const char*>>{{"ライフサイクル", "C"}, {"改訂履歴", "0"}}) {
                auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::XmlUpdate, 0});
                bag->setParameter("IRoroz", new TParameter<IRoroz*>(drawing));
                bag->setParameter("ElementName", new TParameter<std::string>(edit.first));
                bag->setParameter("ElementData", new TParameter<std::string>(edit.second));
                EXPECT_TRUE(runCommand(Command::XmlUpdate, bag)) << edit.first;
            }
        named = fileNames(shown);
        if (controller != nullptr && shown->m_grid.GetRows() > 1) {
            first = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT)
                        .getIRoroz(static_cast<unsigned int>(shown->m_grid.GetRowData(1).deref().asLong()));
            for (long r = 1; r < shown->m_grid.GetRows(); ++r) shown->m_grid.SetIsSelected(r, r == 1 ? TRUE : FALSE);
            const size_t from = boxes.size();
            revisedOk = controller->onAddRevisionDrawing();
            revisionBoxes.assign(boxes.begin() + static_cast<long>(from), boxes.end());
            after = fileNames(shown);
            if (first != nullptr && first->hasRole(ROLE_REALFILE))
                if (auto* file = dynamic_cast<RorozRealFile*>(&first->getRole(ROLE_REALFILE))) firstPath = file->getPath();
            for (long r = 1; r < shown->m_grid.GetRows(); ++r) {
                IRoroz* row = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT)
                                  .getIRoroz(static_cast<unsigned int>(shown->m_grid.GetRowData(r).deref().asLong()));
                if (row == nullptr || !row->hasRole(ROLE_DM_CANCELDRAWINGFILE)) continue;
                auto* cancel = dynamic_cast<DmRorozCancelDrawingFile*>(&row->getRole(ROLE_DM_CANCELDRAWINGFILE));
                if (cancel == nullptr || cancel->getMotoRoroz() != first || row == first) continue;
                discarded = row;
                if (row->hasRole(ROLE_REALFILE))
                    if (auto* file = dynamic_cast<RorozRealFile*>(&row->getRole(ROLE_REALFILE))) discardedPath = file->getPath();
            }
        }
        shown->EndDialog(CHacchuzuXmlViewDlg::kCancelled);
    });
    CMediaReadSheet sheet;
    auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::HacchuzuXml, 0});
    bag->setParameter("CWnd", new TParameter<CWnd*>(&sheet));
    std::unique_ptr<ICommand> show(createCommandWithParameter(Command::HacchuzuXml, bag));
    ASSERT_NE(show, nullptr);
    runInProcessCommand(show.get());
    rz::setModalHook(nullptr);
    ASSERT_TRUE(shownOnce) << "no register was shown";
    EXPECT_EQ(named, (std::vector<std::string>{"C0PL0010.P21", "C0PL0020.P21", "C0PL0030.P21"}));
    EXPECT_TRUE(revisedOk);
    EXPECT_EQ(fileDialogs, 1);
    // the question names the drawing's file as read, the answer its names in the register
    EXPECT_EQ(revisionBoxes, (std::vector<std::string>{"\"D0PL001Z.P21\"に対して修正図面を追加します。よろしいですか？",
                                                       "\"C0PL0010.P21\"は\"C0PL001Z.P21\"(破棄図面)としてファイル名を変更しました。"}));
    ASSERT_NE(discarded, nullptr) << "the replaced drawing is no discarded row";
    EXPECT_EQ(after.size(), 4u) << ::testing::PrintToString(after);
    EXPECT_NE(std::find(after.begin(), after.end(), "C0PL001Z.P21"), after.end()) << ::testing::PrintToString(after);
    EXPECT_FALSE(discardedPath.empty());

    // the stand-in's record: its program, one show request, the job message (its "wparam=" line is
    // written on that message only) and the job file's lines
    const std::vector<std::string> got = drovak.record();
    ASSERT_GE(got.size(), 4u) << ::testing::PrintToString(got);
    EXPECT_EQ(got.front(), "arg=" + drovak.program());
    EXPECT_EQ(std::count(got.begin(), got.end(), std::string("show")), 1) << ::testing::PrintToString(got);
    EXPECT_NE(std::find_if(got.begin(), got.end(), [](const std::string& l) { return l.rfind("wparam=", 0) == 0; }),
              got.end())
        << ::testing::PrintToString(got);
    // the job: the discarded copy's file, as it lies on disk (the work area keeps its path in
    // capitals), holding the drawing as read, and the comment
    const std::string jobPath = got[got.size() - 2].rfind("line=", 0) == 0 ? got[got.size() - 2].substr(5) : "";
    EXPECT_TRUE(rz::mbEqualsNoCase(jobPath, discardedPath)) << jobPath << " / " << discardedPath;
    EXPECT_EQ(rz::test::readFile(jobPath), rz::test::readFile(rz::join(medium, "DRAWING/D0PL001Z.P21")));
    EXPECT_EQ(got.back(), std::string("line=") + kRevisionComment);
    EXPECT_TRUE(rz::mbEqualsNoCase(firstPath, revised)) << "the picked file takes the drawing's place: " << firstPath;
    // the CAD options as they were, the program left in its own mode
    EXPECT_EQ(tarrow_test::DrovakInstall::read(DrovakRegstoryUtil::GetRegPath_Splash(), "ScreenOff"), "5");
    EXPECT_EQ(tarrow_test::DrovakInstall::read(DrovakRegstoryUtil::GetRegPath_Red(), "Mode"), "0");
    endShell(mainWindow);
}
#endif  // TARROW_CLIENT_EDITION

}  // namespace
