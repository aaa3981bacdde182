// The preview window's pane models: a real file's pages and red-pen files, the real file found
// through relations (two steps away, relations in a ring), objects with nothing to show, the
// commands each twin takes, page and file moves (file list, then view siblings), cascaded files,
// the red-pen editing state and its bar settings in the registry, and a page converted later.
#include "support/PreviewPanesModel.h"

#include <tarrow/Command.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/PreviewSubjectFilters.h>
#include <tarrow/PreviewSubjects.h>

#include <brume/CRegistryKey.h>

#include <fennix/MVC_Type.h>
#include <fennix/Observer.h>

#include <garnox/RorozCascadeFile.h>
#include <garnox/RorozControlFile.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozRealFile.h>

#include <mfc/wnd.h>
#include <win32/modal.h>

#include <testkit/registry.h>

namespace {

using tarrow_test::AttribModel;
using tarrow_test::PanesModel;
using tarrow_test::PreviewModel;
using tarrow_test::bag;
using tarrow_test::FileListModel;
using tarrow_test::kFile;
using tarrow_test::kFolder;
using tarrow_test::kRecord;
using tarrow_test::kSubRecord;

TEST_F(PanesModel, ARealFileShowsItsFirstPageAndWhichPagesHaveRedPen) {
    start();
    EXPECT_FALSE(preview->getRelateListView());
    EXPECT_TRUE(preview->getXmlAttributeView());
    EXPECT_TRUE(attrib->getXmlAttributeView());
    IRoroz* tiff = realFile("SCAN.TIF", 3, true, "要確認");
    rz::test::writeFile(rz::join(folder, "SCAN.TIF.RED(P2)"), "<svg/>");
    ASSERT_TRUE(showIn(*preview, tiff));
    EXPECT_EQ(preview->getSelectedObjectID(), tiff->getID());
    EXPECT_EQ(preview->getShownObjectID(), tiff->getID());
    EXPECT_EQ(preview->getPageImagePath(), rz::join(folder, "SCAN.TIF.EMF(P1)"));
    EXPECT_EQ(preview->getRedPath(), rz::join(folder, "SCAN.TIF.RED(P1)"));
    EXPECT_EQ(preview->getPageCount(), 3);
    EXPECT_EQ(preview->getCurrentPage(), 1);
    EXPECT_EQ(preview->getRedPenPresent(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(preview->getFileName(), "SCAN.TIF");
    EXPECT_EQ(preview->getLabel(), "要確認");
    EXPECT_TRUE(preview->getInspectedFlag());
    ASSERT_NE(preview->getViewNode(), nullptr);
    EXPECT_EQ(preview->getViewNode()->getReferenceID(), tiff->getID());

    // pages: previous refused on 1, next refused on the last
    EXPECT_FALSE(send(*preview, bag(Command::PreviousPage, tiff->getID())));
    EXPECT_TRUE(send(*preview, bag(Command::NextPage, tiff->getID())));
    EXPECT_TRUE(send(*preview, bag(Command::NextPage, tiff->getID())));
    EXPECT_EQ(preview->getCurrentPage(), 3);
    EXPECT_EQ(preview->getPageImagePath(), rz::join(folder, "SCAN.TIF.EMF(P3)"));
    EXPECT_FALSE(send(*preview, bag(Command::NextPage, tiff->getID())));
    EXPECT_EQ(preview->getCurrentPage(), 3);
    EXPECT_EQ(preview->getRedPath(), rz::join(folder, "SCAN.TIF.RED(P3)"));

    // the attribute twin: no page image; a preview path is preferred by the preview
    ASSERT_TRUE(showIn(*attrib, tiff));
    EXPECT_EQ(attrib->getPageImagePath(), "");
    EXPECT_EQ(attrib->getRedPath(), rz::join(folder, "SCAN.TIF.RED(P1)"));
    dynamic_cast<RorozRealFile&>(tiff->getRole(ROLE_REALFILE)).setPreviewPath(rz::join(folder, "SCAN.JPG"));
    ASSERT_TRUE(showIn(*preview, tiff));
    EXPECT_EQ(preview->getPageImagePath(), rz::join(folder, "SCAN.JPG(P1)"));
    // a second file rebuilds the red-pen vector with its own page count
    IRoroz* one = realFile("ONE.PNG", 1);
    ASSERT_TRUE(showIn(*preview, one));
    EXPECT_EQ(preview->getRedPenPresent().size(), 1u);
    EXPECT_EQ(preview->getPageImagePath(), rz::join(folder, "ONE.PNG.EMF(P1)"));
}

TEST_F(PanesModel, AVirtualFileShowsTheRealFileTheRelationsReach) {
    start();
    // virtual record → sub-record (owned by its kind) → real file; the sub-record also points back
    IRoroz* virtualFile = make(kRecord, ROLE_VIRTUALFILE | ROLE_RELATE | ROLE_INSPECTIONINFO, "台帳.XML");
    auto& info = dynamic_cast<RorozInspectionInfo&>(virtualFile->getRole(ROLE_INSPECTIONINFO));
    info.setLabelInfo("仮");
    info.setInspectionFlag(true);
    IRoroz* sub = make(kSubRecord, ROLE_RELATE, "副");
    IRoroz* ring = make(kSubRecord, ROLE_RELATE, "輪");
    IRoroz* file = realFile("DEEP.PDF", 2);
    relate(virtualFile, ring);
    relate(ring, virtualFile);  // a ring of relations with no file in it
    relate(ring, ring);
    relate(virtualFile, sub);
    relate(sub, virtualFile);
    relate(sub, file);
    fileNode(top, virtualFile);
    ASSERT_TRUE(showIn(*preview, virtualFile));
    EXPECT_EQ(preview->getSelectedObjectID(), virtualFile->getID());
    EXPECT_EQ(preview->getShownObjectID(), file->getID());
    EXPECT_EQ(preview->getPageCount(), 2);
    EXPECT_EQ(preview->getFileName(), "台帳.XML");
    EXPECT_EQ(preview->getLabel(), "仮");
    EXPECT_TRUE(preview->getInspectedFlag());

    // a virtual file with no real file among its relations: the label follows, the page stays
    IRoroz* lonely = make(kRecord, ROLE_VIRTUALFILE | ROLE_RELATE | ROLE_INSPECTIONINFO, "孤.XML");
    dynamic_cast<RorozInspectionInfo&>(lonely->getRole(ROLE_INSPECTIONINFO)).setLabelInfo("孤");
    relate(lonely, ring);
    fileNode(top, lonely);
    ASSERT_TRUE(showIn(*preview, lonely));
    EXPECT_EQ(preview->getSelectedObjectID(), lonely->getID());
    EXPECT_EQ(preview->getShownObjectID(), file->getID());
    EXPECT_EQ(preview->getLabel(), "孤");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PanesModel, NothingToShowIsSaidAndChangesNothingShown) {
    start();
    IRoroz* file = realFile("A.PDF", 1);
    ASSERT_TRUE(showIn(*preview, file));
    IRoroz* folderObject = make(kFolder, ROLE_FOLDER, "DATA");
    fileNode(top, folderObject);
    EXPECT_FALSE(showIn(*preview, folderObject));
    EXPECT_EQ(boxes, std::vector<std::string>{"表示するファイルが登録されていません。"});
    EXPECT_EQ(recordsWith("表示するファイルが登録されていません。").size(), 1u);
    EXPECT_EQ(preview->getShownObjectID(), file->getID());
    // a paper file: no message, its page state stays
    IRoroz* paper = make(kFile, ROLE_PAPERFILE, "紙");
    fileNode(top, paper);
    EXPECT_TRUE(showIn(*preview, paper));
    EXPECT_EQ(boxes.size(), 1u);
    // no object of that id, and an object outside the active view's tree still shows
    EXPECT_FALSE(send(*preview, bag(Command::FilePreview, 999999)));
    EXPECT_FALSE(send(*preview, bag(Command::FilePreview)));
}

TEST_F(PanesModel, EachTwinTakesItsOwnCommands) {
    start();
    IRoroz* file = realFile("A.TIF", 2);
    ASSERT_TRUE(showIn(*preview, file));
    ASSERT_TRUE(showIn(*attrib, file));
    const unsigned int id = file->getID();
    struct Case {
        unsigned int command;
        bool preview, attrib;
    } cases[] = {
        {MenuCommand::AllUpdate, true, false},
        {Command::RelateFileView, true, false},
        {Command::XmlAttributeView, true, true},
        {Command::RangeZoom, true, false},
        {Command::UpperFile, false, false},  // no higher file
        {0x1234, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(send(*preview, bag(c.command, id)), c.preview);
        EXPECT_EQ(send(*attrib, bag(c.command, id)), c.attrib);
    }
    EXPECT_TRUE(preview->getRelateListView());
    EXPECT_FALSE(preview->getXmlAttributeView());
    EXPECT_FALSE(attrib->getXmlAttributeView());
    EXPECT_TRUE(preview->getRangeZoom());
    // without an object id only the refresh passes
    EXPECT_FALSE(send(*preview, bag(Command::XmlAttributeView)));

    // Command::FilePreviewLabelSave labels the shown object in the preview only; Command::CheckItem marks the selected one in the
    // attribute pane only
    auto label = bag(Command::FilePreviewLabelSave, id);
    label->setParameter("GeneralStr", new TParameter<std::string>("abc"));
    EXPECT_TRUE(preview->getFilter()->get(label.get()));
    EXPECT_FALSE(attrib->getFilter()->get(label.get()));
    EXPECT_EQ(preview->getLabel(), "abc");
    EXPECT_FALSE(send(*preview, bag(Command::FilePreviewLabelSave, id))) << "no text: refused, not thrown";
    EXPECT_FALSE(send(*preview, bag(Command::FilePreviewLabelSave, id + 1)));
    auto check = bag(Command::CheckItem, id);
    check->setParameter("Generalbool", new TParameter<bool>(true));
    EXPECT_TRUE(attrib->getFilter()->get(check.get()));
    EXPECT_FALSE(preview->getFilter()->get(check.get()));
    EXPECT_TRUE(attrib->getInspectedFlag());
    EXPECT_FALSE(preview->getInspectedFlag());
}

TEST_F(PanesModel, FilesMoveThroughTheOpenListThenTheViewSiblings) {
    start();
    IRoroz* a = realFile("A.PNG", 1);
    IRoroz* b = realFile("B.PNG", 1);
    IRoroz* c = realFile("C.PNG", 1);
    IRoroz* d = realFile("D.PNG", 1);  // after C in the view, not in the list
    FileListViewSubject list(product);
    list.getFileList() = {b->getID(), a->getID(), c->getID()};
    windows->getWndList().push_back(WindowManager::WindowType{30, nullptr, 7, MVC_Type(nullptr, &list, nullptr)});
    ASSERT_TRUE(showIn(*preview, b));
    ASSERT_TRUE(send(*preview, bag(Command::NextFile, b->getID())));
    EXPECT_EQ(preview->getShownObjectID(), a->getID()) << "the list's order, not the view's";
    ASSERT_TRUE(send(*preview, bag(Command::NextFile, a->getID())));
    EXPECT_EQ(preview->getShownObjectID(), c->getID());
    ASSERT_TRUE(send(*preview, bag(Command::NextFile, c->getID())));
    EXPECT_EQ(preview->getShownObjectID(), d->getID()) << "past the list's end: the view's next sibling";
    EXPECT_FALSE(send(*preview, bag(Command::NextFile, d->getID()))) << "no sibling after the last";
    EXPECT_EQ(preview->getShownObjectID(), d->getID());
    ASSERT_TRUE(showIn(*preview, b));
    ASSERT_TRUE(send(*preview, bag(Command::PreviousFile, b->getID())));
    EXPECT_EQ(preview->getShownObjectID(), a->getID()) << "before the list's first: the previous sibling";

    // a cascaded file's higher and lower files
    IRoroz* high = realFile("HIGH.PDF", 1);
    dynamic_cast<RorozCascadeFile&>(c->getRole(ROLE_CASCADEFILE)).appendHigherFile(high);
    ASSERT_TRUE(showIn(*preview, c));
    ASSERT_TRUE(send(*preview, bag(Command::UpperFile, c->getID())));
    EXPECT_EQ(preview->getShownObjectID(), high->getID());
    EXPECT_FALSE(send(*preview, bag(Command::LowerFile, high->getID())));
}

// A pane whose red-pen bar reads the settings it was given.
class BarPane : public CWnd, public RedBarSettings {
public:
    bool readRedBarSettings(REDBAR_INFO& out) override {
        out = settings;
        return true;
    }
    REDBAR_INFO settings;
};

class PaneObserver : public Observer {
public:
    bool update(CommandParameter*) override { return true; }
};

TEST_F(PanesModel, RedPenStateAndItsBarSettingsInTheRegistry) {
    start();
    rz::test::KeptRegistryKey products(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Tamsk\\Rillow");
    // the product's key: the default one below the products key
    CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey("SOFTWARE\\Orvane\\Tamsk\\Rillow");
    const std::string key = CoreMain::getInstance()->getProductRegistryKey(product);
    ASSERT_FALSE(key.empty());
    IRoroz* file = realFile("R.TIF", 2);
    ASSERT_TRUE(showIn(*preview, file));
    const unsigned int id = file->getID();

    // no "RedBarFontName": the settings stay as they were
    ASSERT_TRUE(send(*preview, bag(Command::RedPenMode, id)));
    EXPECT_TRUE(preview->getRedPenMode());
    EXPECT_TRUE(preview->getRedPenPending());
    EXPECT_EQ(preview->getRedBarInfo()->fontName, "");
    // a page change with edit mode on keeps the change pending; 朱書き保存 ends it
    ASSERT_TRUE(send(*preview, bag(Command::NextPage, id)));
    EXPECT_TRUE(preview->getRedPenPending());
    ASSERT_TRUE(send(*preview, bag(Command::RedPenSave, id)));
    EXPECT_FALSE(preview->getRedPenMode());
    EXPECT_FALSE(preview->getRedPenPending());
    EXPECT_EQ(preview->getRedPenPresent(), (std::vector<bool>{false, true}));
    ASSERT_TRUE(send(*preview, bag(Command::PreviousPage, id)));
    EXPECT_FALSE(preview->getRedPenPending()) << "edit mode off: nothing pending";

    // settings read from the key; numbers that are not seven integers are ignored whole
    CRegistryKey own = CRegistryKey(HKEY_CURRENT_USER).CreateOrOpenKey(key.c_str());
    own.SetValue("redbarfontname", "ＭＳ ゴシック");
    own.SetValue("RedBarInfo", "1:2:3");
    ASSERT_TRUE(send(*preview, bag(Command::RedPenMode, id)));
    EXPECT_EQ(preview->getRedBarInfo()->fontName, "");
    ASSERT_TRUE(send(*preview, bag(Command::RedPenClear, id)));  // cleared: edit mode off, no red pen on the page
    EXPECT_EQ(preview->getRedPenPresent()[0], false);
    own.SetValue("RedBarInfo", "24:1:0:1:0:255:16777215");
    ASSERT_TRUE(send(*preview, bag(Command::RedPenMode, id)));
    const REDBAR_INFO& read = *preview->getRedBarInfo();
    EXPECT_EQ(read.fontName, "ＭＳ ゴシック");
    EXPECT_EQ(read.fontSize, 24);
    EXPECT_EQ(read.bold, 1);
    EXPECT_EQ(read.underline, 1);
    EXPECT_EQ(read.penColor, 255);
    EXPECT_EQ(read.backColor, 0xFFFFFF);

    // leaving edit mode saves the first pane's settings
    auto* pane = new BarPane;
    pane->settings.fontName = "ＭＳ 明朝";
    pane->settings.fontSize = 36;
    pane->settings.penColor = 255;
    pane->settings.backColor = 0xFFFFFF;
    auto* observer = new PaneObserver;
    observer->setTargetWindow(pane);
    preview->attachObserver(observer);
    ASSERT_TRUE(send(*preview, bag(Command::RedPenMode, id)));
    EXPECT_EQ(own.QueryValue("RedBarFontName").AsString(), "ＭＳ 明朝");
    EXPECT_EQ(own.QueryValue("RedBarInfo").AsString(), "36:0:0:0:0:255:16777215");
    EXPECT_TRUE(recordsWith("レジストリ情報設定に失敗しました。").empty());

    // a product without a key: nothing is written to the hive's top, and the failure is said
    CRegistryKey(HKEY_LOCAL_MACHINE).DeleteKeyAndSubkeys("SOFTWARE\\Orvane\\Tamsk\\Rillow");
    ASSERT_TRUE(CoreMain::getInstance()->getProductRegistryKey(product).empty());
    ASSERT_TRUE(send(*preview, bag(Command::RedPenMode, id)));
    ASSERT_TRUE(send(*preview, bag(Command::RedPenMode, id)));
    EXPECT_EQ(recordsWith("レジストリ情報設定に失敗しました。").size(), 1u);
    EXPECT_THROW(CRegistryKey(HKEY_CURRENT_USER).QueryValue("RedBarFontName"), CRegistryKey::Exception);
    delete preview->detachObserver(observer);
    delete pane;
}

TEST_F(PanesModel, APageConvertedLaterIsReadAgain) {
    start();
    IRoroz* file = realFile("LATE.PDF", 1);
    ASSERT_TRUE(showIn(*preview, file));
    auto& real = dynamic_cast<RorozRealFile&>(file->getRole(ROLE_REALFILE));
    real.setMaxPage(3);
    auto converted = [&](unsigned int object, unsigned int status) {
        auto p = bag(Command::FileConverted, object);
        p->setParameter("FileConvertStatus", new TParameter<unsigned int>(status));
        return preview->getFilter()->get(p.get());
    };
    EXPECT_FALSE(converted(file->getID(), 0));
    EXPECT_FALSE(converted(file->getID() + 1, 1));
    EXPECT_EQ(preview->getPageCount(), 1);
    ASSERT_TRUE(converted(file->getID(), 1));
    EXPECT_EQ(preview->getPageCount(), 3);
    ASSERT_TRUE(send(*preview, bag(Command::NextPage, file->getID())));
    ASSERT_TRUE(converted(file->getID(), 1));
    EXPECT_EQ(preview->getCurrentPage(), 2) << "the page kept while in range";
    EXPECT_EQ(preview->getPageImagePath(), rz::join(folder, "LATE.PDF.EMF(P2)"));

    // the HTML rendering follows the shown file
    IRoroz* control = make(kFile, ROLE_REALFILE | ROLE_CONTROLFILE, "INDEX_D.XML");
    dynamic_cast<RorozControlFile&>(control->getRole(ROLE_CONTROLFILE)).setHtmlPreviewPath("/x/INDEX_D.HTM");
    fileNode(top, control);
    ASSERT_TRUE(showIn(*preview, control));
    EXPECT_TRUE(preview->getHtmlPreview());
    EXPECT_EQ(preview->getHtmlPreviewPath(), "/x/INDEX_D.HTM");
    ASSERT_TRUE(showIn(*preview, file));
    EXPECT_FALSE(preview->getHtmlPreview());
    EXPECT_EQ(preview->getHtmlPreviewPath(), "");
}

}  // namespace
