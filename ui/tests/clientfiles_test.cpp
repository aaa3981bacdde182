// The client edition's file browsing headless: its file list (one icon column, no boxes, the
// data columns from 1) and the files that Enter or a double click opens, the file-open command's
// disc prompt, and its XML preview rendered in the window's own folder.
#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION

#include "support/FileListFrames.h"
#include "support/XmlPreviewModel.h"

#include <tarrow/Command.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/IconOperator.h>
#include <tarrow/ReferenceController.h>
#include <tarrow/SearchViewReceiver.h>
#include <tarrow/FileListCtrlController.h>
#include <tarrow/WndType.h>

#include <FileListCtrl.h>

#include <brume/CoreMain.h>
#include <fennix/MacroMement.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozRelate.h>
#include <garnox/ViewHierarchy.h>

#include <mfc/cmdui.h>

#include <win32/fileapi.h>
#include <win32/header.h>
#include <win32/input.h>
#include <win32/path.h>
#include <win32/shellapi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Works on the file list in the window of type 10, where the list is part 2. The tests first hand
// over their objects with listed and then build the window with show, since the helpers below read
// the live control.
class ClientFileList : public tarrow_test::FileListFrames {
protected:
    FileListCtrl* list() { return part<FileListCtrl>(10, 2); }
    // The controller sits at the same index 2 as the list, but in the frame's window types. The
    // result is null when there is no frame or the controller is of another class, so callers
    // check it.
    FileListCtrlController* listController() {
        auto* frame = frameOf(10);
        return frame != nullptr ? dynamic_cast<FileListCtrlController*>(frame->getWindowTypes()[2].mvc.controller) : nullptr;
    }
    struct Column {
        std::string text;
        int width;
        int image;  // -1 without
    };
    // Reads the columns back from the header control, so the tests compare what is really shown
    // rather than what was asked for.
    std::vector<Column> columns() {
        std::vector<Column> out;
        CHeaderCtrl* header = list()->GetHeaderCtrl();
        for (int c = 0; c < header->GetItemCount(); ++c) {
            char text[64] = {};
            HDITEM item{};
            // The format must be requested along with the image, because its HDF_IMAGE bit decides
            // whether the image index means anything.
            item.mask = HDI_TEXT | HDI_FORMAT | HDI_IMAGE;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            header->GetItem(c, &item);
            out.push_back(Column{text, list()->GetColumnWidth(c), (item.fmt & HDF_IMAGE) ? item.iImage : -1});
        }
        return out;
    }
    void select(std::initializer_list<int> rows) {
        // Item -1 addresses every row, so the earlier selection is cleared before the new one is
        // set. The order of the given rows leaves no trace in the list.
        list()->SetItemState(-1, 0, LVIS_SELECTED);
        for (int row : rows) list()->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    // Recorded opens pile up over the whole test. Each step therefore clears them first, or it
    // would also see the files of the step before.
    std::vector<std::string> opened() {
        std::vector<std::string> targets;
        for (const auto& open : rz::shell::recordedOpens()) targets.push_back(open.target);
        return targets;
    }
};

TEST_F(ClientFileList, OneIconColumnThenTheDataAndFileColumnsWithoutBoxes) {
    IRoroz* one = file("ONE.PDF");
    IRoroz* two = file("TWO.PDF");
    listed({one, two});
    ASSERT_TRUE(show(10));
    ASSERT_NE(list(), nullptr);
    const std::vector<Column> shown = columns();
    // One icon column and three named ones. The size is asserted because the lines below index up
    // to 3.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, "");
    EXPECT_EQ(shown[0].width, 30);
    EXPECT_EQ(shown[0].image, 1);
    EXPECT_EQ(shown[1].text, "ファイル名");
    EXPECT_EQ(shown[1].width, 100);
    EXPECT_EQ(shown[2].text, "サイズ(KB)");
    EXPECT_EQ(shown[2].width, 70);
    EXPECT_EQ(shown[3].text, "更新日時");
    EXPECT_EQ(shown[3].width, 110);
    EXPECT_EQ(list()->GetExtendedStyle() & LVS_EX_CHECKBOXES, 0u);
    // The icon column takes subitem 0, so the file name is found at subitem 1.
    EXPECT_EQ(list()->GetItemText(0, 1), "ONE.PDF");
    LVITEM icon{};
    icon.mask = LVIF_IMAGE;
    // Row 1 is the second listed object, so its icon is compared with the one the operator gives
    // for two.
    icon.iItem = 1;
    icon.iSubItem = 0;
    ASSERT_TRUE(list()->GetItem(&icon));
    EXPECT_EQ(icon.iImage, static_cast<int>(IconOperator().getImageIndex(two)));
}

// Enter opens the one selected row's file, a double click the first of several; a virtual file
// opens the real file it relates to; an object holding no file opens nothing.
TEST_F(ClientFileList, EnterAndDoubleClickOpenTheRowsFile) {
    IRoroz* pdf = file("A.PDF");
    IRoroz* other = file("B.PDF");
    // The virtual file has no path of its own here. It leads to B.PDF only through its relation.
    IRoroz* virtualFile = make(tarrow_test::kRecord, ROLE_VIRTUALFILE | ROLE_RELATE, "V");
    dynamic_cast<RorozRelate&>(virtualFile->getRole(ROLE_RELATE)).addRelate(other);
    IRoroz* folderObject = make(tarrow_test::kFolder, ROLE_FOLDER, "DATA");
    listed({pdf, other, virtualFile, folderObject});
    ASSERT_TRUE(show(10));
    FileListCtrlController* controller = listController();
    ASSERT_NE(controller, nullptr);
    // The key message is built by hand and passed straight to the controller, so no focus or
    // message loop is needed.
    MSG enter{list()->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};

    select({0});
    rz::shell::clearRecordedOpens();
    // True means the key was consumed, false that it is left for normal handling.
    EXPECT_TRUE(controller->PreTranslateMessage(&enter));
    EXPECT_EQ(opened(), (std::vector<std::string>{rz::join(folder, "A.PDF")}));

    // Row 1 is named first on purpose: the double click below still opens row 0, so list order
    // counts and not the order of selecting.
    select({1, 0});
    rz::shell::clearRecordedOpens();
    EXPECT_FALSE(controller->PreTranslateMessage(&enter)) << "Enter leaves a selection of two alone";
    EXPECT_TRUE(opened().empty());
    controller->onLButtonDblClk(0, 5, 5);
    EXPECT_EQ(opened(), (std::vector<std::string>{rz::join(folder, "A.PDF")}));

    select({2});
    rz::shell::clearRecordedOpens();
    EXPECT_TRUE(controller->openSelectedFile());
    EXPECT_EQ(opened(), (std::vector<std::string>{rz::join(folder, "B.PDF")}));
    EXPECT_EQ(controller->getRealFile(virtualFile), other);

    // The folder object has no real file, so both ways of opening must end quietly, and
    // getRealFile gives null instead of the object itself.
    select({3});
    rz::shell::clearRecordedOpens();
    EXPECT_FALSE(controller->openSelectedFile());
    controller->onLButtonDblClk(0, 5, 5);
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(controller->getRealFile(folderObject), nullptr);
}

// A file on another disc is asked for three times at most, then opened; Cancel ends the command
// (true) with nothing opened.
TEST_F(ClientFileList, AFileOnAnotherDiscIsAskedForUpToThreeTimes) {
    // The file is not written yet, only its path is set. Being missing while having a disc number
    // is what brings up the prompt, and the number 2 appears in its text.
    IRoroz* onDisc = make(tarrow_test::kFile, ROLE_REALFILE | ROLE_MEDIA, "D.PDF");
    const std::string path = rz::join(folder, "D.PDF");
    dynamic_cast<RorozRealFile&>(onDisc->getRole(ROLE_REALFILE)).setPath(path);
    dynamic_cast<RorozMedia&>(onDisc->getRole(ROLE_MEDIA)).setMediaNum(2);
    workArea->known.insert(path);
    // Each call builds a fresh command, so the three prompts start again from none. The bag is
    // released to the command, while the command itself stays owned here.
    auto open = [&] {
        auto p = tarrow_test::bag(Command::FileAppOpen, onDisc->getID());
        p->setParameter("GeneralStr", new TParameter<std::string>(path));
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(Command::FileAppOpen));
        command->setParameter(p.release());
        return tarrowFactory->inProcessCommand(command.get());
    };
    boxes.clear();
    // One answer for each disc prompt. With the file still missing after the third, the command
    // goes on to the open, whose own message makes the fourth box.
    answers = {IDRETRY, IDRETRY, IDRETRY};
    rz::shell::clearRecordedOpens();
    EXPECT_FALSE(open());
    // the open is tried after the third answer: the desktop finds no file
    ASSERT_EQ(boxes.size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(boxes[i], "[2]枚目のディスクを挿入してください。");
    EXPECT_NE(boxes[3].find("が見つかりません。"), std::string::npos);
    // the disc inserted meanwhile: opened
    rz::test::writeFile(path, "x");
    boxes.clear();
    // The file now exists, so it opens at once and the unused prompt shows that presence is tested
    // before asking.
    EXPECT_TRUE(open());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(opened(), (std::vector<std::string>{path}));
    // The file has to be missing again, or the Cancel case would open it without a prompt.
    ASSERT_TRUE(DeleteFileA(path.c_str()));

    boxes.clear();
    answers = {IDCANCEL};
    rz::shell::clearRecordedOpens();
    // Cancel also answers true, so the return value alone does not tell that a file was opened.
    // The recorded opens have to be checked too.
    EXPECT_TRUE(open());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(opened().empty());

    // the object gone while its file is missing: no prompt, the open is tried
    boxes.clear();
    // No object has this id, so there is no disc number to name in a prompt.
    auto p = tarrow_test::bag(Command::FileAppOpen, 999999);
    p->setParameter("GeneralStr", new TParameter<std::string>(path));
    std::unique_ptr<ICommand> command(tarrowFactory->createCommand(Command::FileAppOpen));
    command->setParameter(p.release());
    tarrowFactory->inProcessCommand(command.get());
    // A message from the open itself is allowed here; only the disc prompt is ruled out. The test
    // for empty comes first, as boxes[0] would not exist.
    EXPECT_TRUE(boxes.empty() || boxes[0] != "[2]枚目のディスクを挿入してください。");
}

// The file search is offered only for a completed reading shown in the search view (type 2).
TEST_F(ClientFileList, TheFileSearchIsOfferedInTheSearchViewOfACompletedReading) {
    // Catches the answer without a real menu item. It starts as enabled, so a false result can
    // only come from a call to Enable.
    struct EnableUI : CCmdUI {
        void Enable(BOOL on) override { enabled = on != FALSE; }
        bool enabled = true;
    };
    ReferenceController reference(product);
    auto offered = [&] {
        EnableUI ui;
        ui.m_nID = MenuCommand::Reference;
        // The command is answered with 1 in every case; being unavailable shows in Enable, not in
        // the return value.
        EXPECT_EQ(reference.OnUpdateCmdUI(&ui), 1);
        return ui.enabled;
    };
    // The first two rows each differ from the last in one condition only, so each condition is
    // shown to be needed by itself.
    const struct {
        const char* name;
        bool completed;
        ViewHierarchy::VIEW_TYPE view;
        bool offered;
    } cases[] = {{"no reading", false, ViewHierarchy::SEARCH_VIEW, false},
                 {"the inspection view", true, ViewHierarchy::INSPECTION_VIEW, false},
                 {"the search view", true, ViewHierarchy::SEARCH_VIEW, true}};
    // both views built
    node(nullptr, 1, "検査");
    node(nullptr, 2, "検索", ViewNode::KIND_FOLDER, ViewHierarchy::SEARCH_VIEW);
    for (const auto& c : cases) {
        workArea->completed = c.completed;
        ASSERT_TRUE(views->setActiveView(c.view)) << c.name;
        EXPECT_EQ(offered(), c.offered) << c.name;
    }
}

// The search view's command without the window manager shows nothing and answers false.
TEST_F(ClientFileList, TheSearchViewWithoutTheWindowManagerIsRefused) {
    auto p = tarrow_test::bag(Command::SearchView);
    MacroMement mement;
    SearchViewReceiver receiver(&mement, p.get());
    // out of the registry for the call, kept for the fixture's end
    CoreMain::getInstance()->appendManager(MANAGER_TYPE{product, MANAGER_WINDOW}, nullptr);
    // The result is held until the manager is registered again, so the checks run with the
    // registry restored.
    const bool shown = receiver.action();
    CoreMain::getInstance()->appendManager(MANAGER_TYPE{product, MANAGER_WINDOW}, windows);
    EXPECT_FALSE(shown);
    // The bag is left without a window type, so a refused call does not look like one that named a
    // window.
    EXPECT_FALSE(p->isExistParameter("WndType"));
}

// ---- the XML preview ----

const char kSheet[] =
    "<?xml version=\"1.0\"?>\n<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
    "<xsl:template match=\"/\"><html><body>guideline <xsl:value-of select=\"a\"/></body></html></xsl:template>"
    "</xsl:stylesheet>\n";

// The stylesheet comes from the master folder and the delivered XML from the work folder, each
// preview writing into a folder of its own. PATH decides which styled form is made, so the fixture
// replaces it for the length of a test.
class ClientXmlPreview : public tarrow_test::XmlPreviewModel {
protected:
    void SetUp() override {
        XmlPreviewModel::SetUp();
        // This sheet puts the word guideline before the text of element a, so the delivered file
        // below renders as "guideline KANRI".
        rz::test::writeFile(rz::join(masterFolder, "INDEX_D.XSL"), kSheet);
        // a stylesheet the delivery brings is never the one used
        rz::test::writeFile(rz::join(workFolder, "INDEX_D.XSL"), "<not a stylesheet");
        rz::test::writeFile(rz::join(workFolder, "INDEX_D.XML"), "<?xml version=\"1.0\"?><a>KANRI</a>");
        const char* path = std::getenv("PATH");
        // The value is copied because the pointer from getenv may not survive the setenv below. An
        // unset PATH is kept as an empty string.
        oldPath = path != nullptr ? path : "";
        // The folder is made now but stays off the search path until installMsxml is called.
        msxmlFolder = rz::test::makeTempDir("msxml");
        // a search path without an MSXML parser
        ::setenv("PATH", rz::osPath(rz::test::makeTempDir("nomsxml")).c_str(), 1);
    }
    // The environment belongs to the whole process, so without this the replaced PATH would reach
    // the tests that run later.
    void TearDown() override {
        ::setenv("PATH", oldPath.c_str(), 1);
        XmlPreviewModel::TearDown();
    }
    // An empty file with the right name is enough for the styled form to change. PATH is replaced,
    // not extended, so no other folder plays a part.
    void installMsxml() {
        rz::test::writeFile(rz::join(msxmlFolder, "msxml6.dll"), "");
        ::setenv("PATH", rz::osPath(msxmlFolder).c_str(), 1);
    }
    std::string oldPath;
    std::string msxmlFolder;
};

TEST_F(ClientXmlPreview, AManagementFileIsTransformedWithTheGuidelinesStylesheet) {
    ASSERT_TRUE(preview(index));
    Window w = windowOf(index);
    ASSERT_NE(w.subject, nullptr);
    // The folder path is kept in a local string because it is checked again after the window is
    // gone.
    const std::string own = w.subject->getFolderIfMade();
    const std::string html = rz::join(own, "INDEX_D.XML.html");
    EXPECT_EQ(w.subject->getDisplayPath(), html);
    EXPECT_NE(rz::test::readFile(html).find("guideline KANRI"), std::string::npos);
    EXPECT_FALSE(rz::fileExists(rz::join(own, "INDEX_D.XML"))) << "the copy goes once transformed";
    // Equal text proves that the copy came from the master folder, since the delivered sheet of
    // the same name holds something else.
    EXPECT_EQ(rz::test::readFile(w.subject->getStyleSheetCopy()), kSheet);
    EXPECT_EQ(navigations(w).back(), uriOf(html));
    // closing takes the folder with the page and both copies
    EXPECT_TRUE(windows->destroyWnd(WndType::XmlPreview, index->getID()));
    // Messages still waiting after the close are handled before the folder is checked.
    tarrow_test::pump();
    EXPECT_FALSE(rz::folderExists(own));
}

// The raw form is a copy; going back to the styled form deletes what was shown and renders anew.
// With an MSXML parser on the search path the styled form is the XML naming the stylesheet copy.
TEST_F(ClientXmlPreview, TheFormsRenderAnewEachTime) {
    ASSERT_TRUE(preview(index));
    Window w = windowOf(index);
    ASSERT_NE(w.controller, nullptr);
    const std::string own = w.subject->getFolderIfMade();
    const std::string copy = rz::join(own, "INDEX_D.XML");
    // 32862 asks for the raw form and 32863 for the styled one; 1 means the command was handled.
    EXPECT_EQ(w.controller->OnCommand(32862, nullptr), 1);
    EXPECT_EQ(w.subject->getDisplayPath(), copy);
    EXPECT_EQ(rz::test::readFile(copy), rz::test::readFile(rz::join(workFolder, "INDEX_D.XML")));
    EXPECT_EQ(w.controller->OnCommand(32863, nullptr), 1);
    // Without a parser the styled form is a separate HTML page, named by adding .html to the
    // copy's name.
    EXPECT_EQ(w.subject->getDisplayPath(), copy + ".html");
    EXPECT_FALSE(rz::fileExists(copy)) << "the shown copy was deleted before the rendering";

    // The window stays open while the parser appears. The next styled rendering already uses it,
    // so the choice is not fixed when the window is made.
    installMsxml();
    EXPECT_EQ(w.controller->OnCommand(32862, nullptr), 1);
    EXPECT_EQ(w.controller->OnCommand(32863, nullptr), 1);
    // The page shown is now the copy itself, with a processing instruction that names the
    // stylesheet, and no HTML file takes its place.
    EXPECT_EQ(w.subject->getDisplayPath(), copy);
    EXPECT_NE(rz::test::readFile(copy).find("<?xml-stylesheet"), std::string::npos);
    EXPECT_NE(rz::test::readFile(copy).find("INDEX_D.XSL"), std::string::npos);
    EXPECT_EQ(rz::test::readFile(rz::join(workFolder, "INDEX_D.XML")).find("xml-stylesheet"), std::string::npos)
        << "the delivered file is never changed";
}

TEST_F(ClientXmlPreview, WithoutTheManagementRoleOnlyTheRawFormShows) {
    // Only the real file and inspection roles are given at creation, unlike the index object of
    // the other tests, which has a styled form.
    IRoroz* data = objects->create(ROROZ_TYPE{product, tarrow_test::kFile, ROLE_REALFILE | ROLE_INSPECTIONINFO}, 0);
    data->setName("BED0001.XML");
    data->addRole(new tarrow_test::ManagementData(indexSchema, rz::join(workFolder, "INDEX_D.XML")));
    const std::string bed = rz::join(workFolder, "BED0001.XML");
    rz::test::writeFile(bed, "<?xml version=\"1.0\"?><b/>");
    dynamic_cast<RorozRealFile&>(data->getRole(ROLE_REALFILE)).setPath(bed);
    // The preview fails but its window remains. That is why the subject can be fetched below and
    // switched to the raw form.
    EXPECT_FALSE(preview(data)) << "no styled form";
    Window w = windowOf(data);
    ASSERT_NE(w.subject, nullptr);
    w.subject->setDisplayMode(XmlPreviewSubject::XML_DISPLAY);
    EXPECT_TRUE(preview(data));
    // The shown file must equal the source byte for byte, as the raw form adds nothing.
    EXPECT_EQ(rz::test::readFile(w.subject->getDisplayPath()), rz::test::readFile(bed));
}

TEST_F(ClientXmlPreview, AStylesheetThatFailsKeepsTheCopyUntilTheWindowCloses) {
    // The start tag is never closed, so the sheet cannot even be parsed. It overwrites the good
    // one from SetUp.
    rz::test::writeFile(rz::join(masterFolder, "INDEX_D.XSL"), "<xsl:stylesheet version=\"1.0\"");
    EXPECT_FALSE(preview(index));
    Window w = windowOf(index);
    ASSERT_NE(w.subject, nullptr);
    const std::string own = w.subject->getFolderIfMade();
    // A successful rendering deletes this copy; after a failed one it stays, and no HTML page is
    // left behind.
    EXPECT_TRUE(rz::fileExists(rz::join(own, "INDEX_D.XML")));
    EXPECT_FALSE(rz::fileExists(rz::join(own, "INDEX_D.XML.html")));
    // a stylesheet that reads an outside entity is refused as well
    const std::string secret = rz::join(folder, "SECRET.TXT");
    rz::test::writeFile(secret, "secret");
    // This sheet is well formed, so it gets past the fault of the one above. Its entity points to
    // a file outside the preview's folders, whose text would land in the page if it were read.
    rz::test::writeFile(rz::join(masterFolder, "INDEX_D.XSL"),
                        "<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY s SYSTEM \"" + rz::osPath(secret) +
                            "\">]>\n<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                            "<xsl:template match=\"/\"><html>&s;</html></xsl:template></xsl:stylesheet>\n");
    EXPECT_FALSE(preview(index));
    EXPECT_FALSE(rz::fileExists(rz::join(own, "INDEX_D.XML.html")));
    // Closing must clear the folder after failed renderings too, although the copy is still in it.
    EXPECT_TRUE(windows->destroyWnd(WndType::XmlPreview, index->getID()));
    tarrow_test::pump();
    EXPECT_FALSE(rz::folderExists(own));
}

TEST_F(ClientXmlPreview, TheLabelIconFollowsTheShownFilesLabel) {
    auto* info = getRole<RorozInspectionInfo>(index, ROLE_INSPECTIONINFO);
    ASSERT_NE(info, nullptr);
    // Any text will do for the icon to show; the empty label further down takes it away again.
    info->setLabelInfo("要確認");
    ASSERT_TRUE(preview(index));
    Window w = windowOf(index);
    ASSERT_NE(w.view, nullptr);
    EXPECT_TRUE(w.view->isIconShown());
    info->setLabelInfo("");
    // The role was changed directly, so the view is told through the notice of the label command
    // before the icon is checked.
    notify(Command::FilePreviewLabelSave, index);
    EXPECT_FALSE(w.view->isIconShown());
}

// An answer of 0 passes the command on as not handled, both when it is run and when its state is
// asked for.
TEST_F(ClientXmlPreview, TheBarHasNoInspectedMarkAndItsCommandIsNotAnswered) {
    ASSERT_TRUE(preview(index));
    Window w = windowOf(index);
    ASSERT_NE(w.controller, nullptr);
    EXPECT_EQ(w.controller->OnCommand(40039, nullptr), 0);
    CCmdUI item;
    item.m_nID = 40039;
    EXPECT_EQ(w.controller->OnUpdateCmdUI(&item), 0);
    XmlPreviewToolBar* bar = toolBarOf(w);
    ASSERT_NE(bar, nullptr);
    // The three buttons must stand in exactly this order, starting at 0. A negative index means
    // the bar has no such button.
    EXPECT_EQ(bar->CommandToIndex(32862), 0);
    EXPECT_EQ(bar->CommandToIndex(32863), 1);
    EXPECT_EQ(bar->CommandToIndex(40066), 2);
    EXPECT_LT(bar->CommandToIndex(40039), 0);
}

// ---- the guidance of a dialog's controls ----

const char kGuidance[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<GuidanceMaster>\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>\n"
    "<masteritem><対象>1020</対象><条件>137</条件><データ>137</データ><表示>検索します。</表示></masteritem>\n"
    "<masteritem><対象>1004</対象><条件/><データ>138</データ><表示>他の画面</表示></masteritem>\n"
    "<masteritem><対象>1011</対象><条件/><データ>136,137</データ><表示>両方の画面</表示></masteritem>\n"
    "<masteritem><対象>1028</対象><条件/><データ>1370</データ><表示>違う番号</表示></masteritem>\n"
    "</items></GuidanceMaster>\n";

// Loads the guidance from a file of its own as master type 8, which is where the lookup finds its
// records.
class ClientGuidance : public tarrow_test::TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        auto* masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string path = rz::test::makeTempDir("guidance") + "/GUIDANCE.XML";
        rz::test::writeFile(path, kGuidance);
        // A failed load is fatal here, because the cases that expect no record would otherwise
        // pass for the wrong reason.
        ASSERT_TRUE(masters->setMasterType(8, path));
    }
};

// A record counts when its データ list holds the dialog's number, here 137. The list "136,137"
// matches, 138 does not, and 1370 does not either, so whole numbers are compared and not pieces of
// text. 1109 has no record at all.
TEST_F(ClientGuidance, ARecordAppliesToTheDialogsItsDataLists) {
    const struct {
        const char* control;
        bool found;
        const char* text;
    } cases[] = {{"1020", true, "検索します。"}, {"1004", false, "kept"}, {"1011", true, "両方の画面"},
                 {"1028", false, "kept"},        {"1109", false, "kept"}};
    for (const auto& c : cases) {
        // The text is filled beforehand to show that a lookup without a match leaves the caller's
        // string as it was.
        std::string text = "kept";
        EXPECT_EQ(tarrow::dialogGuidanceText(c.control, "137", text), c.found) << c.control;
        EXPECT_EQ(text, c.text) << c.control;
    }
}

}  // namespace

#endif
