// The client edition's settings in a started product on the shipped master: the drawing-file-type
// choice (its dialog opening on the form the drawing guideline's extension masters name, OK
// rewriting their drawing-file list, Cancel and a faulty section or master writing nothing),
// the management-item settings offering only the guidelines of the indication master, and the
// extension settings offering the versions with an extension master but no survey guideline.
#include <tarrow/Command.h>
#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION

#include "support/DrawingExtensions.h"
#include "support/RealRead.h"
#include "support/SavedFindings.h"
#include "support/SpecTreeVersion.h"

#include "CSchemaMstDlg.h"
#include "CExtSettingDlg.h"

#include <tarrow/ExtSettingObserver.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/CommonMasterManager.h>

#include <testkit/uidriver.h>
#include <win32/dialog.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/text.h>
#include <win32/treeview.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <regex>
#include <functional>
#include <list>
#include <string>
#include <vector>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

void click(HWND dialog, int id) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::string masterFile(const char* relative) { return rz::join(CoreMain::getMasterPath(kProduct), relative); }

const char* const kH19 = "VESK/DRAWING/H19_04/EXT.XML";
const char* const kH21 = "VESK/DRAWING/H21_04/EXT.XML";
const char* const kAgency = "VESK/DRAWING/VESK_H19_04/EXT.XML";

// The common master replaced by the shipped one with its drawing-file-type section swapped for
// `section` (records in the common layout), and read again.
void useChoiceSection(const std::string& section) {
    const std::string path = masterFile("CONF/COMMON.XML");
    const std::string text = rz::test::readFile(path);
    std::string kept;
    size_t at = 0;
    for (size_t line = text.find('\n'); line != std::string::npos; at = line + 1, line = text.find('\n', at)) {
        const std::string one = text.substr(at, line + 1 - at);
        if (one.find("<対象>図面ファイルタイプ選択</対象>") != std::string::npos) continue;
        if (one.find("</items>") != std::string::npos) kept += section;
        kept += one;
    }
    kept += text.substr(at);
    rz::test::writeFile(path, kept);
    CommonMasterManager& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    masters.unloadMaster(MASTER_TYPE{kProduct, MASTER_COMMON});
    ASSERT_TRUE(masters.setMasterType(MASTER_COMMON, path));
}

std::string choice(const char* data, const char* condition, const char* display) {
    return std::string("    <masteritem><対象>図面ファイルタイプ選択</対象><条件>") + condition + "</条件><データ>" +
           data + "</データ><表示>" + display + "</表示></masteritem>\n";
}

std::string shippedSection() {
    return choice("CAPTION_SFC", "", "SXF(SFC)形式") + choice("CAPTION_P21", "", "SXF(P21)形式") +
           choice("CONTROL_NAME", "", "DRAWING.XML") + choice("APPEND_DATA", "SFC", "SFC") +
           choice("APPEND_DATA", "P21", "P21");
}

// What one run of the choice showed: the checked radio ("SFC", "P21" or "none" without a dialog),
// the captions, and the boxes.
struct ChoiceRun {
    std::string checked = "none";
    std::string sfcCaption, p21Caption;
    std::vector<std::string> boxes;
    LRESULT again = -1;  // the answer to the command sent while the dialog is open
};

// Posts the command to the frame; `answer` picks the form (1154 or 1156) and the button.
ChoiceRun runChoice(RealReadFrame& real, int pick, int button) {
    ChoiceRun run;
    rz::setMessageBoxScript([&run](const rz::MessageBoxCall& call) {
        run.boxes.push_back(call.text);
        return IDOK;
    });
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        run.checked = IsDlgButtonChecked(d, 1154) ? "SFC" : IsDlgButtonChecked(d, 1156) ? "P21" : "neither";
        char text[64] = {};
        GetDlgItemText(d, 1154, text, sizeof text);
        run.sfcCaption = text;
        GetDlgItemText(d, 1156, text, sizeof text);
        run.p21Caption = text;
        if (pick != 0) CWnd::FromHandle(d)->CheckRadioButton(1154, 1156, pick);
        // the command again while its dialog is open: nothing more opens
        run.again = SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::DrawFileTypeChoice, 0);
        click(d, button);
    }});
    SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::DrawFileTypeChoice, 0);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    return run;
}

}  // namespace

TEST(RealRead, TheDrawingFileTypeChoiceRewritesTheDrawingGuidelinesExtensionMasters) {
    runRealReadChild("RealReadChild.TheDrawingFileTypeChoiceRewritesTheDrawingGuidelinesExtensionMasters");
}

TEST(RealReadChild, TheDrawingFileTypeChoiceRewritesTheDrawingGuidelinesExtensionMasters) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    const std::string agency = rz::test::readFile(masterFile(kAgency));
    // shipped: P21 first, so P21 is chosen; SFC and OK leave SFC alone in both masters
    ChoiceRun run = runChoice(real, 1154, IDOK);
    EXPECT_EQ(run.checked, "P21");
    EXPECT_EQ(run.sfcCaption, "SXF(SFC)形式");
    EXPECT_EQ(run.p21Caption, "SXF(P21)形式");
    EXPECT_TRUE(run.boxes.empty()) << ::testing::PrintToString(run.boxes);
    EXPECT_EQ(run.again, 0);
    EXPECT_EQ(drawingExtensions(kH19), (std::vector<std::string>{"SFC"}));
    EXPECT_EQ(drawingExtensions(kH21), (std::vector<std::string>{"SFC"}));
    EXPECT_EQ(rz::test::readFile(masterFile(kAgency)), agency) << "the agency's own guideline is another control";

    // the list read back: SFC; Cancel writes nothing
    const std::string h19 = rz::test::readFile(masterFile(kH19)), h21 = rz::test::readFile(masterFile(kH21));
    run = runChoice(real, 1156, IDCANCEL);
    EXPECT_EQ(run.checked, "SFC");
    EXPECT_EQ(rz::test::readFile(masterFile(kH19)), h19);
    EXPECT_EQ(rz::test::readFile(masterFile(kH21)), h21);

    // the first of the two forms in the list of the master read (the last version's) decides;
    // a list with neither opens on SFC
    const struct {
        const char* name;
        const char* list;
        const char* checked;
    } lists[] = {{"P21 first", "<ext note=\"\">P21</ext><ext note=\"\">SFC</ext>", "P21"},
                 {"SFC first", "<ext note=\"\">SFC</ext><ext note=\"\">P21</ext>", "SFC"},
                 {"neither", "<ext note=\"\">DWG</ext>", "SFC"}};
    for (const auto& c : lists) {
        rz::test::writeFile(masterFile(kH21),
                            std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<extmaster>\n"
                                        "  <example><object><rorozID/><ext note=\"\"/></object></example>\n"
                                        "  <object><rorozID>3003</rorozID>") +
                                c.list + "</object>\n</extmaster>\n");
        EXPECT_EQ(runChoice(real, 0, IDCANCEL).checked, c.checked) << c.name;
    }

    // several extensions for one form, in their order
    useChoiceSection(shippedSection() + choice("APPEND_DATA", "SFC", "SAF"));
    run = runChoice(real, 1154, IDOK);
    EXPECT_EQ(drawingExtensions(kH19), (std::vector<std::string>{"SFC", "SAF"}));
    EXPECT_EQ(drawingExtensions(kH21), (std::vector<std::string>{"SFC", "SAF"}));
    run = runChoice(real, 1156, IDOK);
    EXPECT_EQ(run.checked, "SFC");
    EXPECT_EQ(drawingExtensions(kH19), (std::vector<std::string>{"P21"}));
}

namespace {

// The findings of a reading of the client's drawing sample printed one a line ("finding: " and
// the saved record in UTF-8, without its object number), sorted.
void printDrawingSampleFindings() {
    readcheck::ReadRequest request;
    request.media.push_back(std::getenv(kRealReadMedium));
    request.specClass = "発注者/土木/設計";
    readcheck::ReadResult result;
    ASSERT_TRUE(readcheck::readMedia(request, result));
    std::vector<std::string> found;
    const std::regex objectID("<ObjectID>[^<]*</ObjectID>"), lines("[\r\n]+");
    for (const std::string& record : savedFindings(rz::join(result.workFolder, "WORK/CHECKRESULT.DXML")))
        found.push_back(std::regex_replace(std::regex_replace(rz::toUtf8(record), objectID, ""), lines, " "));
    std::sort(found.begin(), found.end());
    for (const std::string& record : found) std::printf("finding: %s\n", record.c_str());
}

}  // namespace

// The choice reaches the next reading: with SFC chosen each P21 drawing of the sample gets a
// finding of its own, and with P21 chosen again the findings are those of the shipped choice.
// Each reading runs in a child of its own, which prints its findings.
std::vector<std::string> printedFindings(const std::string& out) {
    std::vector<std::string> found;
    const std::string mark = "finding: ";
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 1)) {
        const size_t end = out.find('\n', at);
        found.push_back(out.substr(at + mark.size(), end == std::string::npos ? end : end - at - mark.size()));
    }
    return found;
}

TEST(RealRead, TheChosenDrawingFileTypeIsCheckedByTheNextReading) {
    const char* const sample = "drawing_vesk_h19_04_findings";
    const std::vector<std::string> shipped =
        printedFindings(runRealReadChild("RealReadChild.TheDrawingSampleReadAsShipped", sample));
    const std::vector<std::string> sfc =
        printedFindings(runRealReadChild("RealReadChild.TheDrawingSampleReadWithSfcChosen", sample));
    const std::vector<std::string> back =
        printedFindings(runRealReadChild("RealReadChild.TheDrawingSampleReadWithP21ChosenAgain", sample));
    ASSERT_FALSE(shipped.empty());
    std::vector<std::string> added;
    std::set_difference(sfc.begin(), sfc.end(), shipped.begin(), shipped.end(), std::back_inserter(added));
    for (const char* drawing : {"D0PL001Z.P21", "D1PL002Z.P21", "D1PL008Z.P21", "D5XX005Z.P21"}) {
        const bool named = std::any_of(added.begin(), added.end(), [drawing](const std::string& record) {
            return record.find(drawing) != std::string::npos;
        });
        EXPECT_TRUE(named) << drawing << " " << ::testing::PrintToString(added);
    }
    EXPECT_EQ(back, shipped);
}

TEST(RealReadChild, TheDrawingSampleReadAsShipped) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    printDrawingSampleFindings();
}

TEST(RealReadChild, TheDrawingSampleReadWithSfcChosen) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    runChoice(real, 1154, IDOK);
    ASSERT_EQ(drawingExtensions(kH19), (std::vector<std::string>{"SFC"}));
    printDrawingSampleFindings();
}

TEST(RealReadChild, TheDrawingSampleReadWithP21ChosenAgain) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    runChoice(real, 1154, IDOK);
    runChoice(real, 1156, IDOK);
    ASSERT_EQ(drawingExtensions(kH19), (std::vector<std::string>{"P21"}));
    printDrawingSampleFindings();
}

TEST(RealRead, AFaultyChoiceSectionOrMasterWritesNothing) {
    runRealReadChild("RealReadChild.AFaultyChoiceSectionOrMasterWritesNothing");
}

TEST(RealReadChild, AFaultyChoiceSectionOrMasterWritesNothing) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    const std::string h19 = rz::test::readFile(masterFile(kH19)), h21 = rz::test::readFile(masterFile(kH21));
    auto unchanged = [&](const char* what) {
        EXPECT_EQ(rz::test::readFile(masterFile(kH19)), h19) << what;
        EXPECT_EQ(rz::test::readFile(masterFile(kH21)), h21) << what;
    };
    const std::string unread = "COMMON.XML 図面ファイルタイプ選択/データの取得に失敗しました。";

    // no extension to put in: said, no dialog
    useChoiceSection(choice("CAPTION_SFC", "", "S") + choice("CONTROL_NAME", "", "DRAWING.XML"));
    ChoiceRun run = runChoice(real, 1154, IDOK);
    EXPECT_EQ(run.checked, "none");
    EXPECT_EQ(run.boxes, (std::vector<std::string>{unread}));
    unchanged("no APPEND_DATA");

    // no guideline named: the dialog opens, OK writes nothing
    useChoiceSection(choice("APPEND_DATA", "SFC", "SFC") + choice("APPEND_DATA", "P21", "P21"));
    run = runChoice(real, 1154, IDOK);
    EXPECT_EQ(run.checked, "SFC");
    EXPECT_TRUE(run.boxes.empty());
    unchanged("no CONTROL_NAME");

    // a master that does not load is named, and nothing opens or is written
    useChoiceSection(shippedSection());
    rz::test::writeFile(masterFile(kH21), "not a master");
    run = runChoice(real, 1154, IDOK);
    EXPECT_EQ(run.checked, "none");
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].rfind("マスタファイルのロードに失敗しました。\n", 0), 0u) << run.boxes[0];
    EXPECT_NE(run.boxes[0].find("H21_04/EXT.XML"), std::string::npos) << run.boxes[0];
    EXPECT_EQ(rz::test::readFile(masterFile(kH19)), h19);

    // a guideline setting that names a master outside the master folder: refused like one that
    // does not load
    rz::test::writeFile(masterFile(kH21), h21);
    const std::string specs = masterFile("SPEC/SPECDEF_VESK_SEKKEI.XML");
    std::string text = rz::test::readFile(specs);
    const std::string own = "\\VESK\\DRAWING\\H19_04\\EXT.XML";
    ASSERT_NE(text.find(own), std::string::npos);
    text.replace(text.find(own), own.size(), "\\..\\outside\\EXT.XML");
    rz::test::writeFile(specs, text);
    const std::string beside =
        std::filesystem::path(CoreMain::getMasterPath(kProduct)).parent_path().string() + "/outside";
    std::filesystem::create_directories(beside);
    const std::string outside = beside + "/EXT.XML";
    rz::test::writeFile(outside, h19);
    run = runChoice(real, 1154, IDOK);
    EXPECT_EQ(run.checked, "none");
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_NE(run.boxes[0].find("outside"), std::string::npos) << run.boxes[0];
    EXPECT_EQ(rz::test::readFile(outside), h19);
    unchanged("a master outside the folder");
}

namespace {

std::vector<std::string> roots(CTreeCtrl& tree) {
    std::vector<std::string> names;
    for (HTREEITEM g = tree.GetRootItem(); g != nullptr; g = tree.GetNextSiblingItem(g))
        names.push_back(tree.GetItemText(g).GetString());
    return names;
}

std::string indication(const std::string& records) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
           "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\n<items>\n" +
           records + "</items>\n</CommonData>\n";
}

std::string indicated(const char* product, const char* guideline) {
    return std::string("<masteritem><対象>") + product + "</対象><条件/><データ>" + guideline +
           "</データ><表示/></masteritem>\n";
}

}  // namespace

TEST(RealRead, TheManagementItemSettingsOfferTheIndicatedGuidelines) {
    runRealReadChild("RealReadChild.TheManagementItemSettingsOfferTheIndicatedGuidelines");
}

TEST(RealReadChild, TheManagementItemSettingsOfferTheIndicatedGuidelines) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    const std::string file = masterFile("CONF/Vesk_INDICATIONSCHEMA.XML");
    const std::vector<std::string> client = {"発注者", "土木", "設計"};
    std::vector<std::string> shipped, otherCase, otherProduct, missing;
    std::vector<std::string> headers;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        auto* dlg = dynamic_cast<CSchemaMstDlg*>(CWnd::FromHandle(d));
        ASSERT_NE(dlg, nullptr);
        for (int col = 0; col < 5; ++col) headers.push_back(dlg->m_grid.GetTextMatrix(0, col).GetString());
        selectClass(dlg->m_categoryTree, client);
        shipped = roots(dlg->m_specTree);
        // read afresh at every fill: a guideline named in other letters, one the class lacks
        rz::test::writeFile(file, indication(indicated("4003", "drawing.xml") + indicated("4003", "REPORT.XML")));
        selectClass(dlg->m_categoryTree, client);
        otherCase = roots(dlg->m_specTree);
        rz::test::writeFile(file, indication(indicated("4001", "DRAWING.XML")));
        selectClass(dlg->m_categoryTree, client);
        otherProduct = roots(dlg->m_specTree);
        std::remove(file.c_str());
        selectClass(dlg->m_categoryTree, client);
        missing = roots(dlg->m_specTree);
        click(d, IDCANCEL);
    }});
    rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDNO; });
    SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::SchemaMst, 0);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    EXPECT_EQ(headers, (std::vector<std::string>{"カテゴリー", "項目名", "入力必須項目", "データ表現", "データ長"}));
    EXPECT_EQ(shipped, (std::vector<std::string>{"INDEX_D.XML", "DRAWING.XML", "ZUMEN.XML"}));
    EXPECT_EQ(otherCase, (std::vector<std::string>{"DRAWING.XML"}));
    EXPECT_TRUE(otherProduct.empty()) << ::testing::PrintToString(otherProduct);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// A version of the client's drawing guideline unticked and confirmed with OK leaves the item-check
// master without that key for the client's class, and every other record as it was.
TEST(RealRead, AClientVersionUntickedLeavesTheItemCheckMasterWithoutIt) {
    runRealReadChild("RealReadChild.AClientVersionUntickedLeavesTheItemCheckMasterWithoutIt");
}

TEST(RealReadChild, AClientVersionUntickedLeavesTheItemCheckMasterWithoutIt) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    const std::string file = masterFile("CONF/ITEMCHECK.XML");
    const std::string before = rz::test::readFile(file);
    const std::string key = "<対象>/発注者/土木/設計</対象><条件>DRAWING.XML/2007/04</条件>";
    ASSERT_NE(before.find(key), std::string::npos);
    ASSERT_TRUE(untickAndConfirm(real.frame->GetSafeHwnd(), "DRAWING.XML", "2007/04", [](CSchemaMstDlg& dlg) {
        selectClass(dlg.m_categoryTree, {"発注者", "土木", "設計"});
    }));
    const std::string after = rz::test::readFile(file);
    EXPECT_EQ(after.find(key), std::string::npos);
    // every other record of the class stays
    for (const char* kept :
         {"<条件>DRAWING.XML</条件>", "<条件>DRAWING.XML/2009/06</条件>", "<条件>ZUMEN.XML/2007/04</条件>",
          "<対象>/国土交通省/土木/設計</対象><条件>DRAWING.XML/2004/06</条件>"})
        EXPECT_NE(after.find(kept), std::string::npos) << kept;
}

TEST(RealRead, TheClientsExtensionSettingsOfferTheVersionsWithAnExtensionMaster) {
    runRealReadChild("RealReadChild.TheClientsExtensionSettingsOfferTheVersionsWithAnExtensionMaster");
}

TEST(RealReadChild, TheClientsExtensionSettingsOfferTheVersionsWithAnExtensionMaster) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    std::vector<std::string> national, client;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        auto* dlg = dynamic_cast<CExtSettingDlg*>(CWnd::FromHandle(d));
        ASSERT_NE(dlg, nullptr);
        selectClass(dlg->m_categoryTree, {"国土交通省", "土木", "設計"});
        national = roots(dlg->m_folderTree);
        selectClass(dlg->m_categoryTree, {"発注者", "土木", "設計"});
        client = roots(dlg->m_folderTree);
        click(d, IDCANCEL);
    }});
    rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDNO; });
    SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::ExtSetting, 0);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    // the national class's guidelines with an extension master; not the survey one, whose class
    // master has no grid in the client edition
    EXPECT_EQ(national, (std::vector<std::string>{"REPORT.XML", "PHOTO.XML", "DRAWING.XML"}));
    // the versions with an extension master; neither the index file nor "default"
    EXPECT_EQ(client, (std::vector<std::string>{"DRAWING.XML", "ZUMEN.XML"}));
}

// The drawing-management guidelines' image and view folders, by their exact names.
TEST(ClientExtensionGrid, HidesTheImageAndViewFoldersOfDrawingManagementOnly) {
    const struct {
        const char* key;
        const char* kind;
        bool hidden;
    } cases[] = {{"/発注者/土木/設計/図面管理ファイル/2007/04", "IMAGE", true},
                 {"/発注者/土木/設計/図面管理ファイル/2007/04", "VIEW", true},
                 {"/発注者/土木/設計/図面管理ファイル/2007/04", "image", false},
                 {"/発注者/土木/設計/図面管理ファイル/2007/04", "DRAWING", false},
                 {"/発注者/土木/設計/DRAWING.XML/2007/04", "IMAGE", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ExtSettingObserver::isHiddenFolderKind(c.key, c.kind), c.hidden) << c.key << " " << c.kind;
}

#endif
