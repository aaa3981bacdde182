// The wizard's medium page in the wizard sheet: the list of medium roots, typing and Browse, the
// management file found on Next (or a folder accepted as data outside every guideline), the space
// estimate, and the page that follows by the guideline candidates, with the messages that keep
// the page. Boxes, the folder picker and the sheet's modal loop are scripted.
#include "TarrowFixture.h"
#include "support/WizardFactory.h"

#include <tarrow/MediaReadDesignPageController.h>
#include <tarrow/MediaReadDesignPageObserver.h>
#include <tarrow/MediaReadDesignPageSubject.h>

#include <brume/CoreMain.h>
#include <fennix/ICommand.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/registry.h>

#include <testkit/uidriver.h>

#include <algorithm>
#include <functional>

namespace ui = rz::test::ui;
using namespace tarrow_test;

namespace {

const char* const kCommonMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/></masteritem></example>
  <masteritem><対象>INDEX管理ファイル</対象><データ>INDEX_D.XML</データ></masteritem>
  <masteritem><対象>INDEX管理ファイル</対象><データ>DISK%n/INDEX_D.XML</データ></masteritem>
  <masteritem><対象>基準外</対象><データ>%OUTSIDE%</データ></masteritem>
  <masteritem><対象>地図表示</対象><データ>0</データ></masteritem>
  <masteritem><対象>媒体イメージコピー</対象><データ>1</データ></masteritem>
  <masteritem><対象>サムネール作成</対象><データ>0</データ></masteritem>
</CommonMaster>
)";

// One guideline class installed ("業務/土木/設計") whose load map names INDEX_D.XML version 05
// once or twice.
const char* const kWorkdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<workdef>
  <example><work><class_a/><class_b/><class_c/><spec id=""/></work></example>
  <work><class_a>業務</class_a><class_b>土木</class_b><class_c>設計</class_c><spec id="1">SPECDEF_DESIGN.XML</spec></work>
</workdef>)";

const char* const kSpecdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="国土交通省">
  <example><spec><key/><control_name/></spec></example>
  <specs>
    <spec><key>KEY-A</key><control_name>INDEX_D.XML</control_name></spec>
    <spec><key>KEY-B</key><control_name>INDEX_D.XML</control_name></spec>
  </specs>
  <spec_info key="KEY-A"><name>要領A</name><date>2016/03</date><main_control_name>INDEX_D.XML</main_control_name></spec_info>
  <spec_info key="KEY-B"><name>要領B</name><date>2019/03</date><main_control_name>INDEX_D.XML</main_control_name></spec_info>
</specdef>)";

std::string loadMapOf(int guidelines) {
    std::string map = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<loadmap>
  <example><loadmapitem><管理ファイル名/><DTDファイル名/><DTDバージョン/><フォルダ名/><SPEC_CLASS/><SPEC_KEY/><CONTROL_NAME/><RULE_ID/><適用要領基準/></loadmapitem></example>
)";
    for (int i = 0; i < guidelines; ++i) {
        map += std::string(R"(  <loadmapitem><管理ファイル名>INDEX_D.XML</管理ファイル名><DTDファイル名>INDEX_D05.DTD</DTDファイル名><DTDバージョン>05</DTDバージョン>
    <フォルダ名></フォルダ名><SPEC_CLASS>業務/土木/設計</SPEC_CLASS><SPEC_KEY>)") +
               (i == 0 ? "KEY-A" : "KEY-B") +
               "</SPEC_KEY><CONTROL_NAME>INDEX_D.XML</CONTROL_NAME><RULE_ID>1</RULE_ID></loadmapitem>\n";
    }
    return map + "</loadmap>\n";
}

std::string indexFile(bool mediaNumbers) {
    std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE INDEX SYSTEM \"INDEX_D05.DTD\">\n"
                       "<INDEX DTD_version=\"05\"><業務件名>試験</業務件名>";
    if (mediaNumbers) text += "<メディア番号>1</メディア番号><メディア総枚数>3</メディア総枚数>";
    return text + "</INDEX>\n";
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class DesignApp : public CWinApp, public CHostApp {
public:
    DesignApp() : CWinApp("DesignPage") {}
};

// The observer with its space check reachable.
class DesignObserver : public MediaReadDesignPageObserver {
public:
    using MediaReadDesignPageObserver::checkDiskSize;
};

class DesignPage : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        app = std::make_unique<DesignApp>();
        ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "主画面", WS_OVERLAPPEDWINDOW, 10, 10, 400, 300, nullptr, nullptr));
        app->m_pMainWnd = &main;
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        media = new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        media->setMediaInfoRootPath(rz::test::makeTempDir("mediaroot"));
        setMasters("0", 1);
        wizard = std::make_unique<WizardFactory>(product, &pageLog);
        wizard->realPage = [this](unsigned int number, RealPage& real) {
            if (number != 2) return false;
            subject = new MediaReadDesignPageSubject(product);
            observer = new DesignObserver;
            subject->attachObserver(observer);
            controller = new MediaReadDesignPageController(product, observer);
            real = RealPage{subject, observer, controller, controller->getVisitorWnd()};
            return true;
        };
        windows->setExtendWndFactory(20, wizard.get());
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            if (answers.empty()) return rz::defaultMessageBoxAnswer(call.type);
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
        medium = rz::test::makeTempDir("medium");
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
        RegDeleteKey(HKEY_CURRENT_USER, "Software\\RzWin32\\MediumRoots");
        wizard->release();
        main.DestroyWindow();
        app.reset();
        MediaReadPageBaseSubject::resetWizardChoices();
        MediaReadPageBaseSubject::setActiveSpecIndex(-1);
        TarrowFixture::TearDown();
    }
    // The common master (with "基準外" as given) and a load map of that many guidelines.
    void setMasters(const char* outside, int guidelines) {
        if (masters != nullptr) drop(MANAGER_COMMON_MASTER);
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string dir = rz::test::makeTempDir("common");
        rz::test::writeFile(dir + "/COMMONMST.XML", replaced(kCommonMaster, "%OUTSIDE%", outside));
        ASSERT_TRUE(masters->setMasterType(1, dir + "/COMMONMST.XML"));
        const std::string masterFolder = CoreMain::getMasterPath(product);
        ASSERT_TRUE(rz::createFolderTree(masterFolder + "/SPEC"));
        rz::test::writeFile(masterFolder + "/WORKDEF.XML", kWorkdef);
        rz::test::writeFile(masterFolder + "/SPEC/SPECDEF_DESIGN.XML", kSpecdef);
        rz::test::writeFile(dir + "/LOADMAP.XML", loadMapOf(guidelines));
        ASSERT_TRUE(masters->setMasterType(MASTER_LOADMAP, dir + "/LOADMAP.XML"));
        ASSERT_TRUE(masters->setMasterType(MASTER_WORKDEF, masterFolder + "/WORKDEF.XML"));
    }
    // Runs 0x6001 (with the start file when given) on the start page; each step is followed by a
    // wake-up of the loop.
    bool open(const std::string& startFile, std::vector<std::function<void(HWND)>> steps) {
        for (auto& step : steps) {
            step = [step](HWND d) {
                step(d);
                PostMessage(d, WM_NULL, 0, 0);
            };
        }
        ui::driveModal(std::move(steps));
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(0x6001));
        if (!command) return false;
        auto* bag = new CommandParameter(COMMAND_TYPE{product, 0x6001, 0});
        if (!startFile.empty()) bag->setParameter("GeneralStr", new TParameter<std::string>(startFile));
        command->setParameter(bag);
        const bool answer = command->execute();
        pump();
        return answer;
    }
    CMediaReadSheet* sheet() { return wizard->sheet; }
    int active() { return sheet()->GetActiveIndex(); }
    HWND pageWindow() { return controller->getVisitorWnd()->GetSafeHwnd(); }
    static void click(HWND parent, int id) {
        PostMessage(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(parent, id)));
    }
    // The start page's check button: page 2 in design mode 1.
    std::function<void(HWND)> toDesignPage() {
        return [this](HWND) { click(wizard->startPage->GetSafeHwnd(), 1047); };
    }
    // Names the file or folder in 1016 as typing would.
    std::function<void(HWND)> typed(const std::string& text) {
        return [this, text](HWND) {
            SendMessage(pageWindow(), WM_COMMAND, MAKEWPARAM(1015, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(pageWindow(), 1015)));
            SetDlgItemText(pageWindow(), 1016, text.c_str());
        };
    }
    std::function<void(HWND)> next() {
        return [](HWND d) { click(d, ID_WIZNEXT); };
    }
    std::function<void(HWND)> cancelled() {
        return [this](HWND d) {
            answers.push_back(IDYES);
            click(d, IDCANCEL);
        };
    }
    std::vector<std::string> activations() const {
        std::vector<std::string> found;
        for (const std::string& entry : pageLog)
            if (entry.find(":A00C") != std::string::npos) found.push_back(entry);
        return found;
    }

    std::unique_ptr<DesignApp> app;
    CWnd main;
    WorkAreaManager* workArea = nullptr;
    MediaInfoManager* media = nullptr;
    CommonMasterManager* masters = nullptr;
    std::unique_ptr<WizardFactory> wizard;
    MediaReadDesignPageSubject* subject = nullptr;
    DesignObserver* observer = nullptr;
    MediaReadDesignPageController* controller = nullptr;
    PageLog pageLog;
    std::string medium;
    std::vector<std::string> boxes;
    std::vector<int> answers;
};

TEST_F(DesignPage, AWizardStartedFromAnIndexGoesOnByItself) {
    rz::test::writeFile(medium + "/INDEX_D.XML", indexFile(true));
    int reached = -1;
    std::string shown, checkFile;
    EXPECT_TRUE(open(medium + "/INDEX_D.XML", {toDesignPage(), [&](HWND) {}, [&](HWND) {
                                                    reached = active();
                                                    char text[MAX_PATH] = {};
                                                    GetDlgItemText(pageWindow(), 1016, text, sizeof text);
                                                    shown = text;
                                                    checkFile = subject->getCheckFile();
                                                },
                                                cancelled()}));
    EXPECT_EQ(reached, 17);
    EXPECT_EQ(shown, medium + "/INDEX_D.XML");
    EXPECT_EQ(activations(), std::vector<std::string>{"18:A00C+1"});
    EXPECT_EQ(checkFile, medium + "/INDEX_D.XML");
    EXPECT_EQ(MediaReadPageBaseSubject::getActiveSpecIndex(), 0);  // the one candidate is active
    EXPECT_EQ(boxes.size(), 1u);  // the cancel question only
}

}  // namespace
