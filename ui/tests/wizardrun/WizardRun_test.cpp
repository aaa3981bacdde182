// A reading as a person does it, headless: the shell's own application object starts the shipped
// product in a child process of this program, its start command opens the reading wizard, and a
// modal script names a copy of the H20_05 design sample with findings on the design page, takes
// the national guideline, passes the document and start pages and waits for the reading to end.
// The check-result window then lists what the work area's CHECKRESULT.DXML holds; closing the
// main window saves the work area and ends the shell. The parent compares the reading with the
// batch reading of another copy (RorozReadCheck --convert): the same reading properties and the
// same findings, and the medium read only.
#include "OmbrelApp.h"

#include <readcheck/MediumReading.h>

#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/DataCheckResultSubjects.h>

#include <DataCheckResultPage.h>
#include <DataCheckResultTabCtrl.h>

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/WindowManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <mfc/propsheet.h>
#include <win32/listview.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/prsht.h>
#include <win32/registry.h>
#include <win32/tab.h>
#include <win32/timeapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

COmbrelApp theApp;

namespace {

namespace fs = std::filesystem;
namespace ui = rz::test::ui;

const char kMedium[] = "ROROZ_WIZARD_MEDIUM";
const char kMediaRoot[] = "ROROZ_WIZARD_MEDIA_ROOT";
const char kProductKey[] = "SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderVesk";
const char kNational[] = "国土交通省";
const char kReadDone[] = "媒体読込が完了しました。";
const char kSampleClass[] = "国土交通省/土木/設計";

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
        if (entry.is_regular_file()) files[entry.path().string()] = rz::test::readFile(rz::programPath(entry.path().string()));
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
    return found == record.end() || found->second != "情報";
}

// What makes a finding the same in two readings (not its object number).
std::string findingKey(const Record& record) {
    std::string key;
    for (const char* name : {"CheckType", "NO", "評価", "ファイル名", "項目名", "要素内容", "メッセージ", "メディア番号"}) {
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
    std::string log() const { return data + "/ROROZ/4003/Roroz.log"; }
};

std::string copySample(const char* hint) {
    const std::string medium = rz::test::makeTempDir(hint) + "/design_h20_05_findings";
    fs::copy(rz::osPath(samplesDir() + "/design_h20_05_findings"), rz::osPath(medium), fs::copy_options::recursive);
    return medium;
}

TEST(WizardReading, AReadingFromTheShellShowsItsFindingsAsTheBatchReadingDoes) {
    // the batch reading of one copy, with conversion as the wizard's defaults ask for it
    const std::string batchMedium = copySample("batchmedium");
    const Roots batch;
    {
        rz::test::ScopedEnvironment roots({{"HOME", batch.home.c_str()},
                                           {"XDG_CONFIG_HOME", batch.config.c_str()},
                                           {"XDG_DATA_HOME", batch.data.c_str()},
                                           {"TMPDIR", batch.temp.c_str()}});
        std::string out, err;
        ASSERT_EQ(rz::test::runProcess({"/usr/bin/timeout", "-s", "KILL", "300", appDir() + "/RorozReadCheck", "--convert",
                                        "--class", kSampleClass, batchMedium},
                                       out, err),
                  0)
            << out << err;
    }
    const std::string batchWork = workFolderBelow(batch.temp);
    ASSERT_FALSE(batchWork.empty());

    // the wizard's reading of another copy, in a child process that is the shell
    const std::string medium = copySample("medium");
    const std::map<std::string, std::string> before = contents(medium);
    const Roots shell;
    const std::string mediaRoot = rz::test::makeTempDir("mediaroot");
    {
        rz::test::ScopedEnvironment roots({{"HOME", shell.home.c_str()},
                                           {"XDG_CONFIG_HOME", shell.config.c_str()},
                                           {"XDG_DATA_HOME", shell.data.c_str()},
                                           {"TMPDIR", shell.temp.c_str()},
                                           {"ROROZ_START_WAIT", "0"},
                                           {kMedium, medium.c_str()},
                                           {kMediaRoot, mediaRoot.c_str()}});
        std::string out, err;
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/timeout", "-s", "KILL", "300", rz::test::selfExe(),
                                        "--gtest_filter=WizardReadingChild.TheShellReadsThroughItsWizard"},
                                       out, err),
                  0)
            << out << err;
        EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out << err;
    }

    // the same request and the same findings as the batch reading
    const std::string work = workFolderBelow(mediaRoot);
    ASSERT_FALSE(work.empty());
    std::map<std::string, std::string> wizardRequest = readingRecord(shell.log());
    std::map<std::string, std::string> batchRequest = readingRecord(batch.log());
    ASSERT_FALSE(wizardRequest.empty());
    ASSERT_FALSE(batchRequest.empty());
    EXPECT_EQ(wizardRequest["ImagePath"], medium);
    EXPECT_EQ(batchRequest["ImagePath"], batchMedium);
    for (const char* key : {"SpecClass", "SpecKey", "WorkName", "DataCheck", "InspectCreate", "MediaCopy", "NoConvert",
                            "ConvertWait"}) {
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
    // read, never written
    EXPECT_EQ(contents(medium), before);
}

// The child's side: the shell started as its program starts it, driven through the wizard.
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

    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return rz::defaultMessageBoxAnswer(call.type);
    });
    // page n of the wizard sits at index n - 1: 2, then 6 (two guidelines fit), 18, 3 and 4
    std::vector<int> visited;
    std::vector<std::string> guidelines;
    std::string lastLine;
    HWND shownPage = nullptr;
    const DWORD deadline = GetTickCount() + 240000;
    auto click = [](HWND parent, int id) {
        PostMessage(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(parent, id)));
    };
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        HWND sheet = event.window;
        auto page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (page == nullptr) {
            // another dialog: nobody expected it
            ADD_FAILURE() << "a dialog the reading does not ask for";
            PostMessage(sheet, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        const int index = static_cast<int>(SendMessage(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0));
        if (GetTickCount() > deadline) {
            ADD_FAILURE() << "the wizard did not end; on page index " << index;
            EndDialog(sheet, IDCANCEL);
            return;
        }
        if (index == 3) {
            // the reading page: its log, until the end finishes the wizard by itself
            const LRESULT count = SendDlgItemMessage(page, 1004, LB_GETCOUNT, 0, 0);
            if (count > 0) {
                char line[512] = {};
                if (SendDlgItemMessage(page, 1004, LB_GETTEXTLEN, static_cast<WPARAM>(count - 1), 0) < 511) {
                    SendDlgItemMessage(page, 1004, LB_GETTEXT, static_cast<WPARAM>(count - 1), reinterpret_cast<LPARAM>(line));
                    lastLine = line;
                }
            }
        }
        if (page == shownPage) {
            Sleep(5);
            return;
        }
        shownPage = page;
        visited.push_back(index);
        switch (index) {
        case 1:  // the design page: the medium's folder typed
            SendMessage(page, WM_COMMAND, MAKEWPARAM(1015, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, 1015)));
            SetDlgItemText(page, 1016, medium);
            click(sheet, ID_WIZNEXT);
            break;
        case 5: {  // the guideline choice: the national one
            HWND list = GetDlgItem(page, 1032);
            const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
            int chosen = -1;
            for (int i = 0; i < count; ++i) {
                char text[256] = {};
                SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                guidelines.push_back(text);
                if (chosen < 0 && guidelines.back().find(kNational) == 0) chosen = i;
            }
            SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
            SendMessage(page, WM_COMMAND, MAKEWPARAM(1032, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
            click(sheet, ID_WIZNEXT);
            break;
        }
        case 17:  // the documents to check, as offered
        case 2:   // the start page: "開始 >"
            click(sheet, ID_WIZNEXT);
            break;
        default: break;
        }
    });

    theApp.m_hInstance = GetModuleHandle(nullptr);
    char noFile[] = "";
    theApp.m_lpCmdLine = noFile;
    ASSERT_TRUE(theApp.InitInstance());
    rz::setModalHook(nullptr);

    EXPECT_EQ(visited, (std::vector<int>{1, 5, 17, 2, 3}));
    EXPECT_EQ(guidelines.size(), 2u);
    EXPECT_EQ(lastLine, kReadDone);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "使用する要領・基準を選択してください。"), boxes.end());

    // the check-result window, opened by the end of the wizard, lists the saved findings
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    const WindowManager::WindowType window = windows.getWndType(31, 0);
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
            if (record.at("CheckType") == std::to_string(p)) expected.push_back(record);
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
            counted += record.at("評価") == "エラー" || record.at("評価") == "注意" ? 1 : 0;
        }
        char caption[64] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        item.cchTextMax = sizeof caption;
        ASSERT_TRUE(tab->GetItem(static_cast<int>(p), &item));
        EXPECT_EQ(std::string(caption), checkresult::tabCaption(p, counted));
        if (firstCounted < 0 && counted > 0) firstCounted = static_cast<int>(p);
    }
    EXPECT_EQ(tab->GetCurSel(), firstCounted < 0 ? 0 : firstCounted);

    // closing the main window saves the work area and ends the shell
    CWnd* main = theApp.m_pMainWnd;
    ASSERT_NE(main, nullptr);
    HWND mainWindow = main->GetSafeHwnd();
    main->SendMessage(WM_CLOSE);
    ui::pumpUntil([&] { return !IsWindow(mainWindow); }, 30000);
    EXPECT_FALSE(IsWindow(mainWindow));
    rz::setMessageBoxScript({});
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

}  // namespace
