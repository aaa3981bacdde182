// The files a work area is saved in and loaded from: the information file and the registry
// value, the delivery tree with its objects, the file list and the check results.
#include "WorkAreaFilesFixture.h"

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CheckResultFile.h>
#include <garnox/FileListFile.h>
#include <garnox/TreeListFile.h>
#include <garnox/WorkAreaInfoFile.h>

#include <quenta/XmlDocumentFactory.h>
#include <win32/path.h>

#include <memory>
#include <string>
#include <vector>

using garnox_test::WorkAreaFilesFixture;

namespace {

class GarnoxWorkAreaFiles : public WorkAreaFilesFixture {
protected:
    CheckLogAppender& checkList() {
        return *dynamic_cast<CheckLogAppender*>(
            logging->getCategory(LoggingManager::CHECK_LOG)->getAppender(LoggingManager::CHECK_LOG));
    }

    std::string entries() {
        WorkAreaManager::WorkAreaObjectList list;
        workArea->getAllFileList(&list);
        std::string out;
        for (auto* entry : list) {
            out += entry->path + "|" + std::to_string(entry->objectID) + "|" + std::to_string(entry->kind) + "|" +
                   std::to_string(entry->mediaNo) + ";";
        }
        return out;
    }

    void entry(const std::string& path, unsigned int id, unsigned int kind, unsigned int mediaNo) {
        auto* object = new WorkAreaManager::WorkAreaObject();
        object->path = path;
        object->objectID = id;
        object->kind = kind;
        object->mediaNo = mediaNo;
        workArea->appendObject(object);
    }
};

// --- WORKAREA.DXML and "ResentWorkArea" ---

TEST_F(GarnoxWorkAreaFiles, InformationFileKeepsEveryPropertyAndNeverReplacesTheWorkPath) {
    settings->setProperty("WorkName", MasterItem("工事A"));
    settings->setProperty("Empty", MasterItem(""));
    settings->setProperty("MediaNum", MasterItem("2"));
    settings->setProperty("CheckID:12", MasterItem("1"));
    ASSERT_TRUE(WorkAreaInfoFile(*settings).saveWorkAreaInfo());
    const std::string saved = rz::test::readFile(workFile("WORKAREA.DXML"));
    // one element per key in key order, laid out on lines of their own
    EXPECT_LT(saved.find("<CheckID:12>"), saved.find("<Empty"));
    EXPECT_LT(saved.find("<MediaNum>"), saved.find("<WorkName>"));
    EXPECT_NE(saved.find("\r\n"), std::string::npos);

    Properties same;
    same.setProperty("WorkPath", MasterItem(work));
    same.setProperty("MediaNum", MasterItem("9"));
    same.setProperty("Extra", MasterItem("kept"));
    ASSERT_TRUE(WorkAreaInfoFile(same).loadWorkAreaInfo());
    EXPECT_EQ(same.getProperty("MediaNum").toString(), "2");
    EXPECT_EQ(same.getProperty("WorkName").toString(), "工事A");
    EXPECT_EQ(same.getProperty("CheckID:12").toString(), "1");
    EXPECT_EQ(same.getProperty("Extra").toString(), "kept");
    ASSERT_TRUE(same.isExistPropety("Empty"));
    EXPECT_EQ(same.getProperty("Empty").toString(), "");
    EXPECT_FALSE(same.isExistPropety("OldWorkPath"));

    // the folder moved: the stored path becomes "OldWorkPath"
    const std::string moved = work + "-moved";
    ASSERT_TRUE(MoveFileA(work.c_str(), moved.c_str()));
    Properties elsewhere;
    elsewhere.setProperty("WorkPath", MasterItem(moved));
    ASSERT_TRUE(WorkAreaInfoFile(elsewhere).loadWorkAreaInfo());
    EXPECT_EQ(elsewhere.getProperty("WorkPath").toString(), moved);
    EXPECT_EQ(elsewhere.getProperty("OldWorkPath").toString(), work);

    // a file without "WorkPath" marks nothing as moved
    rz::test::writeFile(moved + "/WORK/WORKAREA.DXML",
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<WorkAreaInfo>\r\n"
                        "  <!-- kept by hand -->\r\n  <MediaNum>4</MediaNum>\r\n</WorkAreaInfo>\r\n");
    Properties withoutPath;
    withoutPath.setProperty("WorkPath", MasterItem(moved));
    ASSERT_TRUE(WorkAreaInfoFile(withoutPath).loadWorkAreaInfo());
    EXPECT_EQ(withoutPath.getProperty("MediaNum").toString(), "4");
    EXPECT_FALSE(withoutPath.isExistPropety("OldWorkPath"));
}

TEST_F(GarnoxWorkAreaFiles, AMissingInformationFileFailsWithItsPath) {
    Properties properties;
    properties.setProperty("WorkPath", MasterItem(work));
    properties.setProperty("MediaNum", MasterItem("1"));
    EXPECT_FALSE(WorkAreaInfoFile(properties).loadWorkAreaInfo());
    EXPECT_EQ(logLinesWith(workFile("WORKAREA.DXML") + "のデシリアライズに失敗しました。").size(), 1u);
    EXPECT_EQ(properties.getProperty("MediaNum").toString(), "1");

    // without a usable work folder nothing is read or written relative to the current folder
    Properties relative;
    relative.setProperty("WorkPath", MasterItem("relative/folder"));
    EXPECT_FALSE(WorkAreaInfoFile(relative).saveWorkAreaInfo());
    EXPECT_FALSE(rz::pathExists("relative/folder/WORK/WORKAREA.DXML"));
}

TEST_F(GarnoxWorkAreaFiles, RegistryRemembersTheWorkAreaSavedLast) {
    ASSERT_TRUE(WorkAreaInfoFile(*settings).saveRegistory());
    Properties reopened;
    ASSERT_TRUE(WorkAreaInfoFile(reopened).loadRegistry());
    EXPECT_EQ(reopened.getProperty("WorkPath").toString(), work);

    // an emptied value (the work area was let go of) names no work area
    CoreMain* core = CoreMain::getInstance();
    CRegistryKey key =
        CRegistryKey(HKEY_CURRENT_USER).CreateOrOpenKey(core->getProductRegistryKey(product).c_str());
    key.SetValue("ResentWorkArea", "");
    Properties none;
    none.setProperty("WorkPath", MasterItem("/kept"));
    EXPECT_FALSE(WorkAreaInfoFile(none).loadRegistry());
    EXPECT_EQ(none.getProperty("WorkPath").toString(), "/kept");

    key.DeleteValue("ResentWorkArea");
    EXPECT_FALSE(WorkAreaInfoFile(none).loadRegistry());
    EXPECT_EQ(logLinesWith("レジストリ情報取得に失敗しました。").size(), 2u);
    EXPECT_EQ(none.getProperty("WorkPath").toString(), "/kept");

    // application type 2 writes nothing and succeeds
    CoreMain::setHokan(product, 2, "", "");
    EXPECT_TRUE(WorkAreaInfoFile(*settings).saveRegistory());
    const char* text = nullptr;
    EXPECT_THROW(key.QueryValue("ResentWorkArea", &text), CRegistryKey::Exception);
}

// --- DTREELIST.DXML and DOBJECTLIST.DXML ---

TEST_F(GarnoxWorkAreaFiles, TreeAndObjectsComeBackUnderTheirIds) {
    buildTree();
    const std::string before = shape(hierarchy->getRoot());
    ASSERT_TRUE(TreeListFile(*settings).saveTreeList());

    // the tree file nests the nodes as the tree does; B follows the deep branch under the root
    std::unique_ptr<XmlDOMDocument> tree(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(tree->load(workFile("DTREELIST.DXML"), false));
    Xcs270XmlNodeList nodes = tree->getDocument().getElementsByTagName("Node");
    ASSERT_EQ(nodes.getLength(), 5);
    EXPECT_EQ(nodes.item(4).getAttribute("id"), "3");
    EXPECT_EQ(nodes.item(4).getParentNode().getAttribute("id"), "1");
    // roles in bit order
    std::unique_ptr<XmlDOMDocument> objectsFile(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(objectsFile->load(workFile("DOBJECTLIST.DXML"), false));
    Xcs270XmlNodeList files = objectsFile->getDocument().getElementsByTagName("File");
    ASSERT_EQ(files.getLength(), 5);
    EXPECT_EQ(files.item(2).getAttribute("id"), "7");
    Xcs270XmlNodeList roles = files.item(2).getElementsByTagName("Role");
    ASSERT_EQ(roles.getLength(), 2);
    EXPECT_EQ(roles.item(0).getAttribute("id"), "1");
    EXPECT_EQ(roles.item(1).getAttribute("id"), "64");

    hierarchy->removeAll();
    objects->removeAll();
    ASSERT_TRUE(TreeListFile(*settings).loadTreeList());
    EXPECT_EQ(shape(hierarchy->getRoot()), before);
    IRoroz* a1 = objects->getIRoroz(7);
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(dynamic_cast<RorozRealFile&>(a1->getRole(ROLE_REALFILE)).getPath(), work + "/WORK/DISK1/A1.P21");
    EXPECT_EQ(dynamic_cast<RorozRelate&>(a1->getRole(ROLE_RELATE)).getRelateCount(), 1u);
    // the numbering goes on above the ids read
    EXPECT_EQ(make(1, 0)->getID(), 9u);
}

// The object list is streamed as the walk reaches each object; built as document parts (a save
// hook's way) it holds the same bytes, also when the two ways take turns object by object.
TEST_F(GarnoxWorkAreaFiles, StreamedObjectsAreTheBytesOfBuiltOnes) {
    buildTree();
    IRoroz* a1 = objects->getIRoroz(7);
    a1->setName("A&1 <\"図面\">");
    dynamic_cast<RorozRealFile&>(a1->getRole(ROLE_REALFILE)).setUpdateTime("line\r\nnext & <more>");
    const auto withoutSaveId = [&](const char* name) {
        std::string text = rz::test::readFile(workFile(name));
        const size_t at = text.find("saveId=\"");
        return at == std::string::npos ? text : text.erase(at, text.find('"', at + 8) + 1 - at);
    };
    ASSERT_TRUE(TreeListFile(*settings).saveTreeList());
    const std::string streamed = withoutSaveId("DOBJECTLIST.DXML");
    EXPECT_NE(streamed.find("<Role id=\"1\"><Path>"), std::string::npos);

    ASSERT_TRUE(TreeListFile(*settings, [](IRoroz* object, Xcs270XmlNode* root, XmlStreamWriter*) {
                    return object->serialize(root);
                }).saveTreeList());
    EXPECT_EQ(withoutSaveId("DOBJECTLIST.DXML"), streamed);

    ASSERT_TRUE(TreeListFile(*settings, [](IRoroz* object, Xcs270XmlNode* root, XmlStreamWriter* stream) {
                    return object->getID() % 2 == 0 ? object->streamSerialize(*stream) : object->serialize(root);
                }).saveTreeList());
    EXPECT_EQ(withoutSaveId("DOBJECTLIST.DXML"), streamed);
}

TEST_F(GarnoxWorkAreaFiles, AnEmptyHierarchySavesEmptyRootsAndLoadsNothing) {
    ASSERT_TRUE(TreeListFile(*settings).saveTreeList());
    EXPECT_NE(rz::test::readFile(workFile("DTREELIST.DXML")).find("TreeList"), std::string::npos);
    ASSERT_TRUE(TreeListFile(*settings).loadTreeList());
    EXPECT_EQ(hierarchy->getRoot(), nullptr);
}

const char kTreeHead[] = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n";

TEST_F(GarnoxWorkAreaFiles, TheFirstFileOfAnIdCountsAndNodesWithoutOneAreSkipped) {
    rz::test::writeFile(workFile("DTREELIST.DXML"), std::string(kTreeHead) +
                                                        "<TreeList>\r\n <Node id=\"1\">\r\n  <Node id=\"2\"/>\r\n"
                                                        "  <Node id=\"4\"/>\r\n </Node>\r\n</TreeList>\r\n");
    rz::test::writeFile(workFile("DOBJECTLIST.DXML"),
                        std::string(kTreeHead) +
                            "<ObjectInfo>\r\n <File id=\"1\" name=\"root\" rorozId=\"0\"/>\r\n"
                            " <File id=\"2\" name=\"first\" rorozId=\"3\"/>\r\n"
                            " <File id=\"2\" name=\"second\" rorozId=\"4\"/>\r\n</ObjectInfo>\r\n");
    ASSERT_TRUE(TreeListFile(*settings).loadTreeList());
    EXPECT_EQ(shape(hierarchy->getRoot()), "1(root,0)[2(first,3)]");
    EXPECT_EQ(objects->getIRoroz(4), nullptr);
}

// A long object list is read in parts side by side: an object is found in whichever part holds
// it, and the first "File" of an id still counts when a later part holds another.
TEST_F(GarnoxWorkAreaFiles, ALongObjectListReadInPartsKeepsTheFirstFileOfAnId) {
    rz::test::writeFile(workFile("DTREELIST.DXML"), std::string(kTreeHead) + "<TreeList><Node id=\"1\"><Node id=\"2\"/>"
                                                                             "<Node id=\"3\"/></Node></TreeList>");
    std::string list = std::string(kTreeHead) + "<ObjectInfo><File id=\"1\" name=\"root\" rorozId=\"0\"/>"
                                                "<File id=\"2\" name=\"first\" rorozId=\"3\"/>";
    // some megabytes of other objects, so that the list is cut into several parts
    const std::string filler(40, 'x');
    for (unsigned id = 1000; list.size() < (12u << 20); ++id) {
        list += "<File id=\"" + std::to_string(id) + "\" name=\"" + filler + "\" rorozId=\"3\"/>";
    }
    list += "<File id=\"2\" name=\"second\" rorozId=\"4\"/><File id=\"3\" name=\"last\" rorozId=\"5\"/>"
            "</ObjectInfo>";
    rz::test::writeFile(workFile("DOBJECTLIST.DXML"), list);
    ASSERT_TRUE(TreeListFile(*settings).loadTreeList());
    EXPECT_EQ(shape(hierarchy->getRoot()), "1(root,0)[2(first,3),3(last,5)]");
    EXPECT_EQ(objects->getIRoroz(1000), nullptr);  // objects without a node are not made
}

// A failure while objects are rebuilt is logged and leaves neither objects nor tree behind.
TEST_F(GarnoxWorkAreaFiles, AFailedRebuildLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::string tree;
        unsigned int failingID;  // the object whose reading fails; 0 for none
        std::string logged;
    };
    const std::string objectsXml = std::string(kTreeHead) +
                                   "<ObjectInfo><File id=\"1\" name=\"root\" rorozId=\"0\"/>"
                                   "<File id=\"3\" name=\"leaf\" rorozId=\"5\"/></ObjectInfo>";
    const std::vector<Case> cases = {
        {"parent object missing", "<TreeList><Node id=\"1\"><Node id=\"2\"><Node id=\"3\"/></Node></Node></TreeList>", 0,
         "オブジェクトのデシリアライズに失敗しました。(Name:,ObjectID:2,RorozID:0)"},
        {"object cannot be read", "<TreeList><Node id=\"1\"><Node id=\"3\"/></Node></TreeList>", 3,
         "オブジェクトのデシリアライズに失敗しました。(Name:leaf,ObjectID:3,RorozID:5)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        rz::test::writeFile(workFile("DTREELIST.DXML"), std::string(kTreeHead) + test.tree);
        rz::test::writeFile(workFile("DOBJECTLIST.DXML"), objectsXml);
        const unsigned int failing = test.failingID;
        TreeListFile file(*settings, nullptr, [failing](IRoroz* object, Xcs270XmlNode& element) {
            return object->deserialize(&element) && object->getID() != failing;
        });
        EXPECT_FALSE(file.loadTreeList());
        EXPECT_EQ(logLinesWith(test.logged).size(), 1u);
        EXPECT_EQ(hierarchy->getRoot(), nullptr);
        EXPECT_EQ(objects->getIRoroz(1), nullptr);
        EXPECT_EQ(objects->getIRoroz(3), nullptr);
    }

    // a missing object list is named in the log
    DeleteFileA(workFile("DOBJECTLIST.DXML").c_str());
    EXPECT_FALSE(TreeListFile(*settings).loadTreeList());
    EXPECT_EQ(logLinesWith(workFile("DOBJECTLIST.DXML") + "のデシリアライズに失敗しました。").size(), 1u);
}

TEST_F(GarnoxWorkAreaFiles, ATreeSaveThatFailsLeavesTheFormerPair) {
    buildTree();
    ASSERT_TRUE(TreeListFile(*settings).saveTreeList());
    const std::string treeBefore = rz::test::readFile(workFile("DTREELIST.DXML"));
    const std::string objectsBefore = rz::test::readFile(workFile("DOBJECTLIST.DXML"));

    hierarchy->appendChild(make(30, 0, 40), hierarchy->getRoot());
    // the tree file cannot be written where its new copy would go
    ASSERT_TRUE(rz::createFolderTree(workFile("DTREELIST.DXML.saving")));
    EXPECT_FALSE(TreeListFile(*settings).saveTreeList());
    EXPECT_EQ(logLinesWith(workFile("DTREELIST.DXML") + "のシリアライズに失敗しました。").size(), 1u);
    EXPECT_EQ(rz::test::readFile(workFile("DTREELIST.DXML")), treeBefore);
    EXPECT_EQ(rz::test::readFile(workFile("DOBJECTLIST.DXML")), objectsBefore);
    EXPECT_FALSE(rz::fileExists(workFile("DOBJECTLIST.DXML.saving")));
}

// A save cut off between its two renames has put its object list in place beside the tree of
// the save before: such a pair is never loaded as one.
TEST_F(GarnoxWorkAreaFiles, TheTwoFilesOfOneSaveLoadOnlyTogether) {
    buildTree();
    ASSERT_TRUE(TreeListFile(*settings).saveTreeList());
    const std::string formerTree = rz::test::readFile(workFile("DTREELIST.DXML"));
    hierarchy->appendChild(make(30, 0, 40), hierarchy->getRoot());
    const std::string later = shape(hierarchy->getRoot());
    ASSERT_TRUE(TreeListFile(*settings).saveTreeList());
    const std::string laterTree = rz::test::readFile(workFile("DTREELIST.DXML"));
    rz::test::writeFile(workFile("DTREELIST.DXML"), formerTree);
    hierarchy->removeAll();
    objects->removeAll();

    EXPECT_FALSE(TreeListFile(*settings).loadTreeList());
    EXPECT_EQ(logLinesWith(workFile("DTREELIST.DXML") + "のデシリアライズに失敗しました。").size(), 1u);
    EXPECT_EQ(hierarchy->getRoot(), nullptr);
    EXPECT_EQ(objects->getIRoroz(1), nullptr);
    EXPECT_EQ(rz::test::readFile(workFile("DTREELIST.DXML")), formerTree);

    // with its tree still staged beside it, the load completes that save
    rz::test::writeFile(workFile("DTREELIST.DXML.saving"), laterTree);
    ASSERT_TRUE(TreeListFile(*settings).loadTreeList());
    EXPECT_EQ(shape(hierarchy->getRoot()), later);
    EXPECT_EQ(rz::test::readFile(workFile("DTREELIST.DXML")), laterTree);
    EXPECT_FALSE(rz::fileExists(workFile("DTREELIST.DXML.saving")));

    // a staged tree of yet another save completes nothing
    hierarchy->removeAll();
    objects->removeAll();
    rz::test::writeFile(workFile("DTREELIST.DXML"), formerTree);
    rz::test::writeFile(workFile("DTREELIST.DXML.saving"), formerTree);
    EXPECT_FALSE(TreeListFile(*settings).loadTreeList());
    EXPECT_EQ(hierarchy->getRoot(), nullptr);
    EXPECT_TRUE(rz::fileExists(workFile("DTREELIST.DXML.saving")));
}

TEST_F(GarnoxWorkAreaFiles, WhatAnInterruptedSaveLeftIsRemovedByTheNextLoadOrSave) {
    buildTree();
    ASSERT_TRUE(TreeListFile(*settings).saveTreeList());
    const std::string other = workFile("OTHER.DXML.saving");
    rz::test::writeFile(other, "not ours");
    for (const char* name : {"DTREELIST.DXML.saving", "DOBJECTLIST.DXML.saving"}) {
        rz::test::writeFile(workFile(name), "<TreeList");
    }
    ASSERT_TRUE(TreeListFile(*settings).loadTreeList());
    EXPECT_FALSE(rz::fileExists(workFile("DTREELIST.DXML.saving")));
    EXPECT_FALSE(rz::fileExists(workFile("DOBJECTLIST.DXML.saving")));

    // a save that fails before it writes anything removes them too
    for (const char* name : {"DTREELIST.DXML.saving", "DOBJECTLIST.DXML.saving"}) {
        rz::test::writeFile(workFile(name), "<TreeList");
    }
    TreeListFile failing(*settings, [](IRoroz*, Xcs270XmlNode*, XmlStreamWriter*) { return false; });
    EXPECT_FALSE(failing.saveTreeList());
    EXPECT_FALSE(rz::fileExists(workFile("DTREELIST.DXML.saving")));
    EXPECT_FALSE(rz::fileExists(workFile("DOBJECTLIST.DXML.saving")));
    EXPECT_TRUE(rz::fileExists(other));
}

// A node whose id reads as 0 would be dropped and its children hung elsewhere: the file is
// refused and nothing is rebuilt.
TEST_F(GarnoxWorkAreaFiles, ATreeFileWithANodeWithoutAnIdIsRefused) {
    const struct {
        const char* name;
        const char* tree;
    } cases[] = {
        {"no id", "<Node id=\"1\"><Node><Node id=\"3\"/></Node></Node>"},
        {"empty id", "<Node id=\"1\"><Node id=\"\"/></Node>"},
        {"id 0", "<Node id=\"1\"><Node id=\"0\"/></Node>"},
        {"not a number", "<Node id=\"1\"><Node id=\"3\"><Node id=\"x3\"/></Node></Node>"},
        {"the root", "<Node><Node id=\"3\"/></Node>"},
    };
    rz::test::writeFile(workFile("DOBJECTLIST.DXML"),
                        std::string(kTreeHead) +
                            "<ObjectInfo><File id=\"1\" name=\"root\" rorozId=\"0\"/>"
                            "<File id=\"3\" name=\"leaf\" rorozId=\"5\"/><File id=\"0\" name=\"zero\" rorozId=\"5\"/>"
                            "</ObjectInfo>");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const size_t logged = logLinesWith(workFile("DTREELIST.DXML") + "のデシリアライズに失敗しました。").size();
        rz::test::writeFile(workFile("DTREELIST.DXML"), std::string(kTreeHead) + "<TreeList>" + test.tree + "</TreeList>");
        EXPECT_FALSE(TreeListFile(*settings).loadTreeList());
        EXPECT_EQ(logLinesWith(workFile("DTREELIST.DXML") + "のデシリアライズに失敗しました。").size(), logged + 1);
        EXPECT_EQ(hierarchy->getRoot(), nullptr);
        EXPECT_EQ(objects->getIRoroz(1), nullptr);
        EXPECT_EQ(objects->getIRoroz(3), nullptr);
    }
}

// One object may stand in several places of the tree; each place keeps its own children through
// a save and a load, and the object's data is read once.
TEST_F(GarnoxWorkAreaFiles, AnObjectInSeveralPlacesKeepsEachPlace) {
    IRoroz* root = make(0, ROLE_ROOTFOLDER, 1);
    root->setName("root");
    TreeNode* rootNode = hierarchy->appendChild(root, nullptr);
    IRoroz* x = make(21, ROLE_RELATE, 5);
    x->setName("X");
    dynamic_cast<RorozRelate&>(x->getRole(ROLE_RELATE)).addRelate(root);
    TreeNode* a = hierarchy->appendChild(make(11, 0, 2), rootNode);
    hierarchy->appendChild(make(12, 0, 6), hierarchy->appendChild(x, a));
    TreeNode* b = hierarchy->appendChild(make(11, 0, 3), rootNode);
    TreeNode* again = hierarchy->appendChild(x, b);
    hierarchy->appendChild(make(12, 0, 8), hierarchy->appendChild(make(12, 0, 7), again));
    // after the deep branch below the second place, one more child of that place
    hierarchy->appendChild(make(12, 0, 9), again);
    const std::string before = shape(hierarchy->getRoot());
    ASSERT_EQ(before, "1(root,0)[2(default,11)[5(X,21)[6(default,12)]],3(default,11)[5(X,21)[7(default,12)[8(default,12)],9(default,12)]]]");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(TreeListFile(*settings).saveTreeList());
        hierarchy->removeAll();
        objects->removeAll();
        ASSERT_TRUE(TreeListFile(*settings).loadTreeList());
        EXPECT_EQ(shape(hierarchy->getRoot()), before);
        IRoroz* loaded = objects->getIRoroz(5);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->getRefCount(), 2u);
        EXPECT_EQ(dynamic_cast<RorozRelate&>(loaded->getRole(ROLE_RELATE)).getRelateCount(), 1u);
    }
}

// --- DFILELIST.CSV ---

TEST_F(GarnoxWorkAreaFiles, FileListRoundTrip) {
    const std::string disk = rz::upperPath(work) + "/WORK/DISK1";
    entry(disk, 2, 0, 1);
    entry(disk + "/INDEX_D.XML", 15, 1, 1);
    entry("/MEDIA/CD/PHOTO/P0000001.JPG", 0, 3, 2);
    ASSERT_TRUE(FileListFile(*workArea).saveFileList());
    EXPECT_EQ(rz::test::readFile(workFile("DFILELIST.CSV")),
              disk + "\t2\t0\t1\r\n" + disk + "/INDEX_D.XML\t15\t1\t1\r\n/MEDIA/CD/PHOTO/P0000001.JPG\t0\t3\t2\r\n");
    const std::string saved = entries();

    workArea->deleteObjectList();
    entry("/STALE", 1, 1, 1);
    ASSERT_TRUE(FileListFile(*workArea).loadFileList());
    EXPECT_EQ(entries(), saved);
}

TEST_F(GarnoxWorkAreaFiles, FileListLinesThatAreNotFourFieldsArePassedOver) {
    rz::test::writeFile(workFile("DFILELIST.CSV"),
                        "/A\t15\t1\t1\r\n"
                        "/THREE\t1\t1\r\n"
                        "/FIVE\t1\t1\t1\t1\r\n"
                        "\r\n"
                        "/LF\tx\t3\t2\n"
                        "/LAST\t4\t0\t1");
    ASSERT_TRUE(FileListFile(*workArea).loadFileList());
    EXPECT_EQ(entries(), "/A|15|1|1;/LF|0|3|2;/LAST|4|0|1;");

    // an empty file gives an empty list
    rz::test::writeFile(workFile("DFILELIST.CSV"), "");
    ASSERT_TRUE(FileListFile(*workArea).loadFileList());
    EXPECT_EQ(entries(), "");
}

TEST_F(GarnoxWorkAreaFiles, FileListThatCannotBeReadFails) {
    entry("/KEPT", 1, 1, 1);
    EXPECT_FALSE(FileListFile(*workArea).loadFileList());
    EXPECT_EQ(entries(), "/KEPT|1|1|1;");
    EXPECT_EQ(logLinesWith("ファイルリスト取得に失敗しました。").size(), 1u);

    // a line longer than any the writer makes: the file is not taken
    rz::test::writeFile(workFile("DFILELIST.CSV"), "/A\t1\t1\t1\r\n/" + std::string(FileListFile::MAX_LINE, 'X') +
                                                       "\t2\t3\t1\r\n/B\t1\t1\t1\r\n");
    EXPECT_FALSE(FileListFile(*workArea).loadFileList());
    EXPECT_EQ(entries(), "");
    EXPECT_EQ(logLinesWith("ファイルリスト取得に失敗しました。").size(), 2u);

    // and the writer never makes one
    entry("/" + std::string(FileListFile::MAX_LINE, 'Y'), 1, 1, 1);
    rz::test::writeFile(workFile("DFILELIST.CSV"), "former");
    EXPECT_FALSE(FileListFile(*workArea).saveFileList());
    EXPECT_EQ(rz::test::readFile(workFile("DFILELIST.CSV")), "former");
    EXPECT_EQ(logLinesWith("ファイルリスト保存に失敗しました。").size(), 1u);
}

TEST_F(GarnoxWorkAreaFiles, FileListOfAMovedWorkAreaIsRelocated) {
    // stored under the old folder, upper case as every entry is
    const std::string old = rz::upperPath(work);
    rz::test::writeFile(workFile("DFILELIST.CSV"), old + "/WORK/DISK1/INDEX_D.XML\t15\t1\t1\r\n" + old +
                                                       "0/WORK/X\t0\t3\t1\r\n/MEDIA/CD/A.JPG\t0\t3\t1\r\n");
    const std::string newWork = work + "-Moved";
    ASSERT_TRUE(MoveFileA(work.c_str(), newWork.c_str()));
    // the folder names keep their spelling while the stored paths are upper case
    settings->setProperty("OldWorkPath", MasterItem(work));
    settings->setProperty("WorkPath", MasterItem(newWork));
    ASSERT_TRUE(FileListFile(*workArea).loadFileList());
    EXPECT_EQ(entries(), rz::upperPath(newWork) + "/WORK/DISK1/INDEX_D.XML|15|1|1;" + old +
                             "0/WORK/X|0|3|1;/MEDIA/CD/A.JPG|0|3|1;");
}

// --- CHECKRESULT.DXML ---

TEST_F(GarnoxWorkAreaFiles, CheckResultsReplaceTheListWhenLoaded) {
    report("0", "12", "ファイルがありません。");
    report("0", "12", "ファイルがありません。");
    report("2", "", "値が不正です。");
    const std::vector<Properties> saved = checkList().copyErrList();
    ASSERT_EQ(saved.size(), 3u);
    ASSERT_TRUE(CheckResultFile(*settings).saveCheckResult());
    const std::string file = rz::test::readFile(workFile("CHECKRESULT.DXML"));
    EXPECT_NE(file.find("<備考/>"), std::string::npos) << "an empty value has no text node";

    logging->reset();
    report("1", "99", "前の結果");
    ASSERT_TRUE(CheckResultFile(*settings).loadCheckResult());
    const std::vector<Properties> loaded = checkList().copyErrList();
    ASSERT_EQ(loaded.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        Properties expected = saved[i];
        Properties actual = loaded[i];
        std::string expectedText, actualText;
        for (auto& entry : expected) expectedText += entry.first + "=" + entry.second.toString() + ";";
        for (auto& entry : actual) actualText += entry.first + "=" + entry.second.toString() + ";";
        EXPECT_EQ(actualText, expectedText) << "report " << i;
    }

    // an empty list saves a bare root, and loading it empties the list
    logging->reset();
    ASSERT_TRUE(CheckResultFile(*settings).saveCheckResult());
    report("1", "99", "前の結果");
    ASSERT_TRUE(CheckResultFile(*settings).loadCheckResult());
    EXPECT_TRUE(checkList().copyErrList().empty());
}

TEST_F(GarnoxWorkAreaFiles, CheckResultsNeedTheCheckList) {
    EXPECT_FALSE(CheckResultFile(*settings).loadCheckResult());
    EXPECT_EQ(logLinesWith(workFile("CHECKRESULT.DXML") + "のデシリアライズに失敗しました。").size(), 1u);

    ASSERT_TRUE(CheckResultFile(*settings).saveCheckResult());
    logging->getCategory(LoggingManager::CHECK_LOG)->removeAllAppenders();
    EXPECT_FALSE(CheckResultFile(*settings).saveCheckResult());
    EXPECT_FALSE(CheckResultFile(*settings).loadCheckResult());
    EXPECT_TRUE(logLinesWith("CheckResultのシリアライズに失敗しました。").empty());
}

}  // namespace
