// The work-area factory: naming the work folder, the folder-name check, removing only the
// system's own work folders, copying a medium into DISK1 and listing it, the lent folder lists,
// the data-check hand-over files, the folder work area with its selection, and walks that meet
// symbolic links; the include lists of top-level folders.
#include "ObjectModelFixture.h"
#include "child_process.h"

#include <garnox/CommonMasterManager.h>
#include <garnox/LentList.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaFactory.h>
#include <garnox/includeFolder.h>

#include <brume/BrumeException.h>
#include <brume/CRegistryKey.h>

#include <testkit/processes.h>
#include <testkit/registry.h>
#include <testkit/testkit.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/text.h>

#include <cstdlib>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

using garnox_test::ObjectModelFixture;

namespace {

class TestFactory : public WorkAreaFactory {
public:
    using WorkAreaFactory::WorkAreaFactory;
    using WorkAreaFactory::checkFolderName;
    using WorkAreaFactory::copySelectOrgFiles;
    using WorkAreaFactory::getWorkAreaPath;
    using WorkAreaFactory::getWorkAreaPathFolder;
    using WorkAreaFactory::isSpecFolder;
    std::string getCurrentDate() override { return "09202405060708"; }
};

class GarnoxWorkAreaFactory : public ObjectModelFixture {
protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        root = rz::test::makeTempDir("mediaroot");
        media = add(new MediaInfoManager(MANAGER_TYPE{product, 12}));
        media->setMediaInfoRootPath(root);
        settings = &setUpWorkArea();
        item = media->createMediaInfo();
        workArea->setMediaInfo(item);
    }

    // An index file, a drawings folder with a few files, a photo folder and the book folder.
    std::string makeMedium() {
        const std::string medium = rz::test::makeTempDir("medium");
        for (const char* folder : {"/DRAWING/SUB", "/PHOTO", "/K_BOOK/PART1", "/K_BOOK/PART2", "/OWN"}) {
            EXPECT_TRUE(rz::createFolderTree(medium + folder));
        }
        rz::test::writeFile(medium + "/INDEX_D.XML", "<INDEX/>");
        rz::test::writeFile(medium + "/DRAWING/A.P21", "a");
        rz::test::writeFile(medium + "/DRAWING/b.p21", "b");
        rz::test::writeFile(medium + "/DRAWING/SUB/C.P21", "c");
        rz::test::writeFile(medium + "/PHOTO/P1.JPG", "p");
        rz::test::writeFile(medium + "/K_BOOK/BOOK.TXT", "k");
        rz::test::writeFile(medium + "/K_BOOK/PART1/X.TXT", "1");
        rz::test::writeFile(medium + "/K_BOOK/PART2/Y.TXT", "2");
        rz::test::writeFile(medium + "/OWN/O.TXT", "o");
        return medium;
    }

    void startReading(const std::string& medium, const std::string& name = "abc") {
        settings->setProperty("WorkName", MasterItem(name));
        settings->setProperty("MediaNum", MasterItem("1"));
        settings->setProperty("ImagePath", MasterItem(medium));
        settings->setProperty("SpecClass", MasterItem("国土交通省/土木/設計"));
    }

    std::string entries() {
        WorkAreaManager::WorkAreaObjectList list;
        workArea->getAllFileList(&list);
        std::string out;
        const std::string work = rz::upperPath(settings->getProperty("WorkPath").toString());
        const std::string medium = rz::upperPath(settings->getProperty("ImagePath").toString());
        for (auto* entry : list) {
            std::string path = entry->path;
            if (path.compare(0, work.size(), work) == 0) {
                path = "W" + path.substr(work.size());
            } else if (path.compare(0, medium.size(), medium) == 0) {
                path = "M" + path.substr(medium.size());
            }
            out += path + ":" + std::to_string(entry->kind) + ":" + std::to_string(entry->mediaNo) + ";";
        }
        return out;
    }

    std::string root;
    MediaInfoManager* media = nullptr;
    Properties* settings = nullptr;
    MediaInfoItem* item = nullptr;
};

TEST_F(GarnoxWorkAreaFactory, TheWorkFolderIsNamedOnceFromTheWorkNameAndTheDateStamp) {
    const struct {
        const char* name;
        std::string workName;
        const char* expected;
    } cases[] = {
        {"plain", "abc", "abc09202405060708"},
        {"50 bytes stay", std::string(50, 'n'), nullptr},
        {"51 bytes", std::string(51, 'n'), "09202405060708"},
        {"separator", "a/b", "09202405060708"},
        {"backslash", "a\\b", "09202405060708"},
        {"control", "a\tb", "09202405060708"},
        {"japanese", "工事", "工事09202405060708"},
    };
    for (const auto& c : cases) {
        setUpWorkArea();
        Properties& fresh = workArea->getProperties();
        workArea->setMediaInfo(item);
        fresh.setProperty("WorkName", MasterItem(c.workName));
        fresh.setProperty("SpecClass", MasterItem("a/b/c"));
        TestFactory factory(workArea);
        const std::string expected = c.expected ? c.expected : c.workName + "09202405060708";
        EXPECT_EQ(factory.getWorkAreaPath(), root + "/" + expected) << c.name;
        EXPECT_EQ(item->folder, expected) << c.name;
        EXPECT_EQ(item->name, c.workName) << c.name;
        EXPECT_EQ(item->classPath, "a/b/c") << c.name;
        // once named, the folder stays whatever the name becomes
        fresh.setProperty("WorkName", MasterItem("other"));
        EXPECT_EQ(factory.getWorkAreaPath(), root + "/" + expected) << c.name;
    }

    setUpWorkArea();
    workArea->getProperties().setProperty("WorkName", MasterItem("abc"));
    const std::string productKey = CoreMain::getInstance()->getProductRegistryKey(product);
    rz::test::KeptRegistryKey kept(HKEY_CURRENT_USER, productKey);
    CRegistryKey(HKEY_CURRENT_USER)
        .CreateOrOpenKey(CoreMain::getInstance()->getProductRegistryKey(product).c_str())
        .SetValue("WorkNameType", "1");
    TestFactory factory(workArea);
    EXPECT_EQ(factory.getWorkAreaPath(), root + "/09202405060708");

    std::string name = "ok";
    EXPECT_TRUE(factory.checkFolderName(name, true));
    name = "a|b";
    EXPECT_FALSE(factory.checkFolderName(name, true));
    EXPECT_EQ(name, "09202405060708");
    name = "..";
    EXPECT_TRUE(factory.checkFolderName(name, false));
    EXPECT_EQ(name, "09202405060708");
}

TEST_F(GarnoxWorkAreaFactory, AFolderOfTheSameNameIsAnotherReadingsAndStays) {
    // two readings of one work named within the same second
    ASSERT_TRUE(CreateDirectoryA((root + "/abc09202405060708").c_str(), nullptr));
    rz::test::writeFile(root + "/abc09202405060708/KEEP.TXT", "first");
    ASSERT_TRUE(CreateDirectoryA((root + "/abc09202405060708_2").c_str(), nullptr));
    for (bool folderReading : {false, true}) {
        setUpWorkArea();
        Properties& fresh = workArea->getProperties();
        workArea->setMediaInfo(item);
        fresh.setProperty("WorkName", MasterItem(std::string("abc")));
        TestFactory factory(workArea);
        const std::string work = folderReading ? factory.getWorkAreaPathFolder() : factory.getWorkAreaPath();
        EXPECT_EQ(work, root + "/abc09202405060708_3") << folderReading;
        if (!folderReading) {
            EXPECT_EQ(item->folder, "abc09202405060708_3");
        }
    }
    EXPECT_EQ(rz::test::readFile(root + "/abc09202405060708/KEEP.TXT"), "first");
}

TEST_F(GarnoxWorkAreaFactory, NoWorkFolderIsNamedWithoutAnAbsoluteRoot) {
    media->setMediaInfoRootPath("!" + root);
    settings->setProperty("WorkName", MasterItem("abc"));
    TestFactory factory(workArea);
    EXPECT_EQ(factory.getWorkAreaPath(), "");
    EXPECT_EQ(factory.getWorkAreaPathFolder(), "");
    EXPECT_FALSE(settings->isExistPropety("WorkPath"));
}

TEST_F(GarnoxWorkAreaFactory, AWholeMediumIsCopiedIntoDisk1AndListed) {
    const std::string medium = makeMedium();
    startReading(medium);
    settings->setProperty("MediaCopy", MasterItem("1"));
    SetFileAttributesA((medium + "/PHOTO/P1.JPG").c_str(), FILE_ATTRIBUTE_READONLY);
    std::list<std::string> names{"INDEX_D.XML"};
    ASSERT_TRUE(workArea->constructWorkArea(names));

    const std::string work = settings->getProperty("WorkPath").toString();
    EXPECT_EQ(work, root + "/" + item->folder);
    EXPECT_EQ(rz::test::readFile(work + "/DISK1/DRAWING/SUB/C.P21"), "c");
    EXPECT_EQ(rz::test::readFile(work + "/DISK1/INDEX_D.XML"), "<INDEX/>");
    // a read-only file of the medium is writable in the copy; the medium is left as it was
    EXPECT_EQ(GetFileAttributesA((work + "/DISK1/PHOTO/P1.JPG").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_NE(GetFileAttributesA((medium + "/PHOTO/P1.JPG").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_TRUE(rz::folderExists(work + "/WORK/DISK1/DRAWING/SUB"));
    EXPECT_TRUE(rz::folderExists(work + "/WORK/DISK1/K_BOOK/PART2"));
    const std::string listed = entries();
    EXPECT_NE(listed.find("W/WORK/DISK1/DRAWING:0:1;W/DISK1/DRAWING/A.P21:3:1;W/DISK1/DRAWING/B.P21:3:1;"
                          "W/WORK/DISK1/DRAWING/SUB:0:1;W/DISK1/DRAWING/SUB/C.P21:3:1;"),
              std::string::npos)
        << listed;
    EXPECT_NE(listed.find("W/WORK/DISK1/PHOTO:0:1;W/DISK1/PHOTO/P1.JPG:3:1;"), std::string::npos) << listed;

    // the first medium starts afresh: an earlier work folder of the same name goes
    rz::test::writeFile(work + "/WORK/stale.txt", "s");
    workArea->deleteAllListObject();
    ASSERT_TRUE(workArea->constructWorkArea(names));
    EXPECT_FALSE(rz::test::fileExists(work + "/WORK/stale.txt"));
}

// The walk of the copy skips the look for a read-only mark only where the copy filled a folder
// from empty: a file that was in the work copy's folder before is still made writable.
TEST_F(GarnoxWorkAreaFactory, AFileTheCopyDidNotMakeIsMadeWritableByTheWalk) {
    const std::string medium = makeMedium();
    startReading(medium);
    settings->setProperty("MediaCopy", MasterItem("1"));
    SetFileAttributesA((medium + "/DRAWING/A.P21").c_str(), FILE_ATTRIBUTE_READONLY);
    const std::string work = root + "/kept";
    settings->setProperty("WorkPath", MasterItem(work));
    ASSERT_TRUE(rz::createFolderTree(work + "/DISK1/PHOTO"));
    rz::test::writeFile(work + "/DISK1/PHOTO/OLD.JPG", "o");
    ASSERT_TRUE(SetFileAttributesA((work + "/DISK1/PHOTO/OLD.JPG").c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(workArea->createWorkAreaFileCopy(0));
    std::list<std::string> controls{"INDEX_D.XML"};
    ASSERT_TRUE(workArea->createWorkAreaFileList(work + "/DISK1", controls));
    for (const char* file : {"/DISK1/PHOTO/OLD.JPG", "/DISK1/PHOTO/P1.JPG", "/DISK1/DRAWING/A.P21"}) {
        EXPECT_EQ(GetFileAttributesA((work + file).c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << file;
    }
    EXPECT_NE(entries().find("W/DISK1/PHOTO/OLD.JPG:3:1;"), std::string::npos) << entries();
}

TEST_F(GarnoxWorkAreaFactory, ManagementFilesAreCopiedAndKindedThroughTheLoadMap) {
    const std::string masterFolder = rz::test::makeTempDir("loadmap");
    rz::test::writeFile(masterFolder + "/LOADMAP.XML",
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<loadmap>"
                        "<example><loadmapitem><管理ファイル名/><DTDファイル名/><XSLファイル名/><フォルダ名/>"
                        "<SPEC_CLASS/></loadmapitem></example>"
                        "<loadmapitem><管理ファイル名>INDEX_D.XML</管理ファイル名><DTDファイル名>INDE_D05.DTD</DTDファイル名>"
                        "<XSLファイル名>INDE_D05.XSL</XSLファイル名><フォルダ名/><SPEC_CLASS>国土交通省/土木/設計</SPEC_CLASS>"
                        "</loadmapitem>"
                        "<loadmapitem><管理ファイル名>DRAWING.XML</管理ファイル名><DTDファイル名>DRAW04.DTD</DTDファイル名>"
                        "<フォルダ名>DRAWING</フォルダ名><SPEC_CLASS>国土交通省/土木/設計</SPEC_CLASS></loadmapitem>"
                        "</loadmap>\n");
    auto* masters = add(new CommonMasterManager(MANAGER_TYPE{product, 3}));
    ASSERT_TRUE(masters->setMasterType(3, masterFolder + "/LOADMAP.XML"));

    const std::string medium = makeMedium();
    rz::test::writeFile(medium + "/inde_d05.dtd", "<!ELEMENT INDEX ANY>");
    rz::test::writeFile(medium + "/INDE_D05.XSL", "<xsl/>");
    rz::test::writeFile(medium + "/DRAWING/DRAW04.DTD", "<!ELEMENT DRAWING ANY>");  // without its XML
    rz::test::writeFile(medium + "/OTHER.XML", "<OTHER/>");
    startReading(medium);
    std::list<std::string> names{"INDEX_D.XML", "INDE_D05.DTD", "INDE_D05.XSL", "DRAW04.DTD", "OTHER.XML"};
    ASSERT_TRUE(workArea->constructWorkArea(names));
    const std::string work = settings->getProperty("WorkPath").toString();
    EXPECT_EQ(rz::test::readFile(work + "/WORK/DISK1/INDEX_D.XML"), "<INDEX/>");
    EXPECT_TRUE(rz::test::fileExists(work + "/WORK/DISK1/INDE_D05.DTD"));
    EXPECT_FALSE(rz::test::fileExists(work + "/WORK/DISK1/DRAWING/DRAW04.DTD"));
    const std::string listed = entries();
    EXPECT_NE(listed.find("W/WORK/DISK1/INDEX_D.XML:1:1;"), std::string::npos) << listed;
    EXPECT_NE(listed.find("W/WORK/DISK1/INDE_D05.DTD:2:1;"), std::string::npos) << listed;
    EXPECT_NE(listed.find("M/DRAWING/DRAW04.DTD:3:1;"), std::string::npos) << listed;
    EXPECT_NE(listed.find("M/OTHER.XML:3:1;"), std::string::npos) << listed;
    EXPECT_NE(listed.find("M/DRAWING/A.P21:3:1;"), std::string::npos) << listed;
    // a style sheet is no management file of its own: it stays on the medium
    EXPECT_NE(listed.find("M/INDE_D05.XSL:3:1;"), std::string::npos) << listed;

    TestFactory factory(workArea);
    LoadMapMasterOperator loadMap(masters->getMaster(MASTER_TYPE{product, MASTER_LOADMAP}), false);
    EXPECT_TRUE(factory.isSpecFolder(&loadMap, "DRAWING", medium + "/DRAWING"));
    EXPECT_TRUE(factory.isSpecFolder(&loadMap, "SUB", medium + "/DRAWING/SUB"));
    EXPECT_TRUE(factory.isSpecFolder(&loadMap, "", medium));
    EXPECT_FALSE(factory.isSpecFolder(&loadMap, "PHOTO", medium + "/PHOTO"));
    EXPECT_FALSE(factory.isSpecFolder(nullptr, "DRAWING", medium + "/DRAWING"));
}

TEST_F(GarnoxWorkAreaFactory, ReadingInPlaceListsFilesOnTheMediumAndHonoursTheSelection) {
    const std::string medium = makeMedium();
    startReading(medium);
    std::list<std::string> selected{"DRAWING", "K_BOOK/PART1"};
    std::list<std::string> spec{"DRAWING", "PHOTO"};
    LentList lentSelected(&selected);
    LentList lentSpec(&spec);
    settings->setProperty("SelectSpecList", MasterItem(lentSelected.getId()));
    settings->setProperty("SpecList", MasterItem(lentSpec.getId()));
    std::list<std::string> names;
    ASSERT_TRUE(workArea->constructWorkArea(names));
    const std::string listed = entries();
    EXPECT_NE(listed.find("M/DRAWING/SUB/C.P21:3:1;"), std::string::npos) << listed;
    // a guideline folder that was not selected: its folder, none of its files
    EXPECT_NE(listed.find("W/WORK/DISK1/PHOTO:0:1;"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("P1.JPG"), std::string::npos) << listed;
    // a folder of the contractor's own is walked; the book folder always
    EXPECT_NE(listed.find("M/OWN/O.TXT:3:1;"), std::string::npos) << listed;
    EXPECT_NE(listed.find("M/K_BOOK/PART2/Y.TXT:3:1;"), std::string::npos) << listed;
    EXPECT_FALSE(rz::folderExists(settings->getProperty("WorkPath").toString() + "/DISK1"));
}

TEST_F(GarnoxWorkAreaFactory, TheSelectiveCopyTakesTheFilesAndOnlyTheSelectedFolders) {
    const std::string medium = makeMedium();
    startReading(medium);
    std::list<std::string> selected{"K_BOOK/PART1"};
    LentList lent(&selected);
    settings->setProperty("SelectSpecList", MasterItem(lent.getId()));
    TestFactory factory(workArea);
    const std::string work = factory.getWorkAreaPath();
    ASSERT_TRUE(rz::createFolderTree(work));
    ASSERT_EQ(factory.copySelectOrgFiles(""), work + "/DISK1");
    EXPECT_TRUE(rz::test::fileExists(work + "/DISK1/INDEX_D.XML"));
    EXPECT_TRUE(rz::test::fileExists(work + "/DISK1/K_BOOK/BOOK.TXT"));
    EXPECT_TRUE(rz::test::fileExists(work + "/DISK1/K_BOOK/PART1/X.TXT"));
    EXPECT_FALSE(rz::test::fileExists(work + "/DISK1/K_BOOK/PART2"));
    EXPECT_FALSE(rz::test::fileExists(work + "/DISK1/DRAWING"));
    EXPECT_FALSE(rz::test::fileExists(work + "/DISK1/OWN"));
}

TEST_F(GarnoxWorkAreaFactory, LentListsAreFoundOnlyWhileLentAndOnlyByTheirId) {
    std::list<std::string> selected{"DRAWING"};
    std::list<std::string> out{"before"};
    std::string id;
    {
        LentList lent(&selected);
        id = lent.getId();
        EXPECT_TRUE(LentList::copy(id, out));
        EXPECT_EQ(out, selected);
    }
    out = {"before"};
    EXPECT_FALSE(LentList::copy(id, out));
    EXPECT_FALSE(LentList::copy("1", out));
    EXPECT_FALSE(LentList::copy(std::to_string(reinterpret_cast<uintptr_t>(&selected)), out));
    EXPECT_EQ(out, std::list<std::string>{"before"});
}

TEST_F(GarnoxWorkAreaFactory, OnlyTheSystemsOwnWorkFoldersInsideTheRootAreRemoved) {
    const std::string outside = rz::test::makeTempDir("elsewhere");
    ASSERT_TRUE(rz::createFolderTree(outside + "/WORK"));
    const struct {
        const char* name;
        std::string path;
        bool work;
        bool removed;
    } cases[] = {
        {"own work folder", root + "/W1", true, true},
        {"ordering-documents folder", root + "/_ROROZ_DM/W2", true, true},
        {"no WORK inside", root + "/W3", false, false},
        {"outside the root", outside, true, false},
        {"the root itself", root, true, false},
        {"stepping out", root + "/../" + rz::fileName(outside), true, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(rz::createFolderTree(c.path));
        if (c.work) {
            ASSERT_TRUE(rz::createFolderTree(c.path + "/WORK"));
        }
        rz::test::writeFile(c.path + "/keep.txt", "k");
        setUpWorkArea();
        workArea->getProperties().setProperty("WorkPath", MasterItem(c.path));
        workArea->getProperties().setProperty("ModeSystem", MasterItem(""));
        EXPECT_EQ(workArea->destroyWorkArea(), c.removed) << c.name;
        EXPECT_EQ(rz::test::fileExists(c.path + "/keep.txt"), !c.removed) << c.name;
    }
    EXPECT_TRUE(rz::test::fileExists(root + "/DOrder.XML") || rz::folderExists(root));
    setUpWorkArea();
    workArea->getProperties().setProperty("WorkPath", MasterItem(root + "/never-made"));
    EXPECT_TRUE(workArea->destroyWorkArea());
}

// A reading's work folder stays marked incomplete until the register keeps it; the next reading
// removes the marked folders that killed readings left in the root, and nothing else.
TEST_F(GarnoxWorkAreaFactory, AbandonedWorkFoldersOfTheRootGoWithTheNextReading) {
    const std::string outside = rz::test::makeTempDir("outside");
    rz::test::writeFile(outside + "/.incomplete", "");
    rz::test::writeFile(outside + "/KEEP.TXT", "k");
    ASSERT_TRUE(rz::test::makeSymlink(outside, root + "/LINKED"));
    for (const char* name : {"KILLED", "REGISTERED", "FINISHED"}) {
        ASSERT_TRUE(rz::createFolderTree(root + "/" + name + "/WORK"));
        rz::test::writeFile(root + "/" + name + "/WORK/KEEP.TXT", "k");
        if (std::string(name) != "FINISHED") {
            rz::test::writeFile(root + "/" + name + "/.incomplete", "");  // as a killed reading leaves it
        }
    }
    media->createMediaInfo()->folder = "registered";  // the register names it, in any case

    startReading(makeMedium());
    std::list<std::string> names{"INDEX_D.XML"};
    ASSERT_TRUE(workArea->constructWorkArea(names));
    const std::string work = settings->getProperty("WorkPath").toString();
    EXPECT_FALSE(rz::folderExists(root + "/KILLED"));
    EXPECT_EQ(logLinesWith("中断された媒体読込の作業フォルダを削除しました。:" + root + "/KILLED").size(), 1u);
    for (const char* kept : {"REGISTERED", "FINISHED", "LINKED"}) {
        EXPECT_TRUE(rz::test::fileExists(root + "/" + kept + "/WORK/KEEP.TXT") ||
                    rz::test::fileExists(root + "/" + kept + "/KEEP.TXT"))
            << kept;
    }
    EXPECT_TRUE(rz::test::fileExists(outside + "/.incomplete"));
    EXPECT_TRUE(rz::isMarkedIncomplete(work)) << "not registered yet";
    EXPECT_FALSE(rz::removeAbandonedFolder(work, root)) << "this reading holds it";

    ASSERT_TRUE(media->serialize());
    EXPECT_FALSE(rz::isMarkedIncomplete(work));
    EXPECT_TRUE(rz::folderExists(work + "/WORK"));
}

// A folder another reading is making (the root held shared, its mark made but not locked yet) is
// left to it; once no reading is making one, the half-made folder a kill left goes with the next
// reading.
TEST_F(GarnoxWorkAreaFactory, AFolderAnotherReadingIsMakingIsLeftToIt) {
    const std::string making = root + "/.making-other";
    ASSERT_TRUE(rz::createFolderTree(making));
    rz::test::writeFile(making + "/.incomplete", "");
    auto held = std::make_unique<rz::test::SharedFolderLock>(root);
    ASSERT_TRUE(held->held());
    std::list<std::string> names{"INDEX_D.XML"};
    const std::string medium = makeMedium();
    startReading(medium);
    ASSERT_TRUE(workArea->constructWorkArea(names));
    EXPECT_TRUE(rz::test::fileExists(making + "/.incomplete")) << "another reading's folder stays";
    held.reset();
    ASSERT_TRUE(workArea->destroyWorkArea());

    settings = &setUpWorkArea();
    startReading(medium);
    ASSERT_TRUE(workArea->constructWorkArea(names));
    EXPECT_FALSE(rz::folderExists(making)) << "a kill's half-made folder goes";
}

// Child side: a reading into the root named by RZ_MEDIA_ROOT whose register save does not
// complete, then the process ends as a kill ends it (nothing of ours runs after).
TEST_F(GarnoxWorkAreaFactory, ChildReadingCutOffWhileTheRegisterIsSaved) {
    if (!rz::test::isChild("cut-off-save")) GTEST_SKIP() << "runs only as a child process";
    media->setMediaInfoRootPath(std::getenv("RZ_MEDIA_ROOT"));
    ASSERT_TRUE(media->deserialize());
    item = media->createMediaInfo();
    workArea->setMediaInfo(item);
    startReading(makeMedium(), "killed");
    std::list<std::string> names{"INDEX_D.XML"};
    ASSERT_TRUE(workArea->constructWorkArea(names));
    item->folder = rz::fileName(settings->getProperty("WorkPath").toString());
    workArea->setMediaInfo(nullptr);  // the save stops before the register holds the record
    const bool saved = media->serialize();
    std::_Exit(saved ? 30 : 10);
}

// A reading killed while it saves the register leaves its folder marked until the register names
// it; the next reading removes it and the register stays whole.
TEST_F(GarnoxWorkAreaFactory, AReadingKilledWhileTheRegisterIsSavedLeavesNoFolderBehind) {
    item->folder = "KEPT";
    ASSERT_TRUE(rz::createFolderTree(root + "/KEPT/WORK"));
    ASSERT_TRUE(media->serialize());
    const std::string registerBefore = rz::test::readFile(root + "/DOrder.XML");
    {
        rz::test::Child child(rz::test::childCommandLine("GarnoxWorkAreaFactory.ChildReadingCutOffWhileTheRegisterIsSaved"),
                              {"RZ_CHILD_ROLE=cut-off-save", "RZ_MEDIA_ROOT=" + root});
        ASSERT_TRUE(child.started);
        ASSERT_EQ(child.exitCode(), 10u);
    }
    std::vector<rz::FolderEntry> before;
    ASSERT_TRUE(rz::listFolder(root, before));
    std::string orphan;
    for (const rz::FolderEntry& entry : before) {
        if (entry.folder && entry.name.find("killed") == 0) orphan = root + "/" + entry.name;
    }
    ASSERT_FALSE(orphan.empty()) << "the child made its work folder";
    EXPECT_TRUE(rz::isMarkedIncomplete(orphan)) << "the register does not name it";

    startReading(makeMedium());
    std::list<std::string> names{"INDEX_D.XML"};
    ASSERT_TRUE(workArea->constructWorkArea(names));
    EXPECT_FALSE(rz::folderExists(orphan));
    EXPECT_TRUE(rz::folderExists(root + "/KEPT/WORK"));
    EXPECT_EQ(rz::test::readFile(root + "/DOrder.XML"), registerBefore);
    ASSERT_TRUE(media->deserialize());
    EXPECT_EQ(std::distance(media->begin(), media->end()), 1);
}

TEST_F(GarnoxWorkAreaFactory, WalksNeverFollowLinksNorEnterTheWorkFolder) {
    const std::string medium = makeMedium();
    const std::string secret = rz::test::makeTempDir("secret") + "/SECRET.TXT";
    rz::test::writeFile(secret, "s");
    std::filesystem::create_directory_symlink("..", medium + "/DRAWING/LOOP");
    std::filesystem::create_directory_symlink(medium, medium + "/PHOTO/BACK");
    std::filesystem::create_symlink(secret, medium + "/OWN/LINKED.TXT");
    // special files: a named pipe would hold the copy up for good
    ASSERT_TRUE(rz::test::makeFifo(medium + "/DRAWING/PIPE.P21"));
    ASSERT_TRUE(rz::test::makeSocketFile(medium + "/OWN/SOCKET.TXT"));
    // a name in raw CP932 bytes, as a Windows archive unpacks, is read under that name
    rz::test::writeFile(medium + "/OWN/\x82\xA0.TXT", "sjis");
    ::rename((medium + "/OWN/" + rz::toUtf8("\x82\xA0.TXT")).c_str(), (medium + "/OWN/\x82\xA0.TXT").c_str());
    // the same name in both spellings: one file is taken, under that name
    rz::test::writeFile(medium + "/PHOTO/\x82\xA2.JPG", "utf-8");
    rz::test::writeFile(medium + "/PHOTO/RAW.JPG", "raw");
    ::rename((medium + "/PHOTO/RAW.JPG").c_str(), (medium + "/PHOTO/\x82\xA2.JPG").c_str());
    startReading(medium);
    settings->setProperty("MediaCopy", MasterItem("1"));
    std::list<std::string> names;
    ASSERT_TRUE(workArea->constructWorkArea(names));
    const std::string work = settings->getProperty("WorkPath").toString();
    EXPECT_FALSE(rz::test::fileExists(work + "/DISK1/DRAWING/LOOP"));
    EXPECT_FALSE(rz::test::fileExists(work + "/DISK1/OWN/LINKED.TXT"));
    EXPECT_FALSE(rz::test::fileExists(work + "/DISK1/DRAWING/PIPE.P21"));
    EXPECT_FALSE(rz::test::fileExists(work + "/DISK1/OWN/SOCKET.TXT"));
    EXPECT_EQ(rz::test::readFile(work + "/DISK1/OWN/\x82\xA0.TXT"), "sjis");
    EXPECT_NE(entries().find("W/DISK1/OWN/\x82\xA0.TXT:3:1;"), std::string::npos) << entries();
    const std::string twin = "W/DISK1/PHOTO/\x82\xA2.JPG:3:1;";
    EXPECT_NE(entries().find(twin), std::string::npos) << entries();
    EXPECT_EQ(entries().find(twin, entries().find(twin) + 1), std::string::npos) << entries();
    EXPECT_EQ(logLinesWith(medium + "/PHOTO/\x82\xA2.JPGと同じ名前のファイルが他にもあるため、一つだけを読み込みます。").size(), 1u);
    EXPECT_EQ(entries().find("LOOP"), std::string::npos);
    for (const char* left : {"/DRAWING/LOOP", "/PHOTO/BACK", "/OWN/LINKED.TXT", "/DRAWING/PIPE.P21", "/OWN/SOCKET.TXT"}) {
        EXPECT_EQ(logLinesWith(medium + left + "は通常のファイルまたはフォルダではないため、読み込みません。").size(), 1u)
            << left;
    }

    // a folder taken as the medium that holds the root: the work folder is not walked
    setUpWorkArea();
    settings = &workArea->getProperties();
    ASSERT_TRUE(rz::createFolderTree(root + "/DRAWING"));
    rz::test::writeFile(root + "/DRAWING/D.P21", "d");
    startReading(rz::parentPath(root), "folder");
    ASSERT_TRUE(workArea->constructWorkAreaFolder(names));
    const std::string listed = entries();
    EXPECT_NE(listed.find("/DRAWING/D.P21:3:1;"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("FOLDER09"), listed.rfind("FOLDER09")) << listed;
}

TEST_F(GarnoxWorkAreaFactory, CopiesNeverWriteThroughALinkNorIntoALinkedWorkFolder) {
    const std::string medium = makeMedium();
    startReading(medium);
    settings->setProperty("MediaCopy", MasterItem("1"));
    const std::string outside = rz::test::makeTempDir("outside");
    rz::test::writeFile(outside + "/target.txt", "keep");
    // links put at two copies' names in a work folder that exists already
    const std::string work = root + "/planted";
    settings->setProperty("WorkPath", MasterItem(work));
    ASSERT_TRUE(rz::createFolderTree(work + "/DISK1/DRAWING"));
    std::filesystem::create_symlink(outside + "/target.txt", work + "/DISK1/INDEX_D.XML");
    std::filesystem::create_symlink(outside + "/target.txt", work + "/DISK1/DRAWING/A.P21");
    EXPECT_FALSE(workArea->createWorkAreaFileCopy(0));
    EXPECT_EQ(rz::test::readFile(outside + "/target.txt"), "keep");
    EXPECT_EQ(logLinesWith("オリジナルファイルのコピーに失敗しました。").size(), 1u);

    // a work folder that is itself a link: refused before anything is made or copied
    const std::string linked = root + "/linked";
    std::filesystem::create_directory_symlink(outside, linked);
    settings->setProperty("WorkPath", MasterItem(linked));
    EXPECT_FALSE(workArea->createWorkAreaFileCopy(0));
    settings->setProperty("MediaNum", MasterItem("2"));
    std::list<std::string> names{"INDEX_D.XML"};
    EXPECT_FALSE(workArea->constructWorkArea(names));
    std::list<std::string> controls{"INDEX_D.XML"};
    EXPECT_FALSE(workArea->createWorkAreaFileList(medium, controls));
    std::vector<rz::FolderEntry> entries;
    ASSERT_TRUE(rz::listFolder(outside, entries));
    EXPECT_EQ(entries.size(), 1u) << "only the file that was there";
    EXPECT_TRUE(rz::isSymbolicLink(linked)) << "the link itself is left alone";
    EXPECT_EQ(logLinesWith("作業フォルダがシンボリックリンクのため使用できません。").size(), 3u);
}

TEST_F(GarnoxWorkAreaFactory, TheFolderWorkAreaMirrorsFoldersAndListsFilesWhereTheyLie) {
    const std::string medium = makeMedium();
    rz::test::writeFile(medium + "/BED0400.DTD", "<!ELEMENT x ANY>");
    startReading(medium);
    std::list<std::string> selected{"DRAWING"};
    LentList lent(&selected);
    settings->setProperty("SelectSpecList", MasterItem(lent.getId()));
    settings->setProperty("IncludeFolder0", MasterItem("0"));
    settings->setProperty("IncludeFolder1", MasterItem("own"));
    std::list<std::string> names{"INDEX_D.XML", "BED0400.DTD"};
    ASSERT_TRUE(workArea->constructWorkAreaFolder(names));
    const std::string listed = entries();
    EXPECT_NE(listed.find("M/INDEX_D.XML:1:1;"), std::string::npos) << listed;
    EXPECT_NE(listed.find("M/BED0400.DTD:3:1;"), std::string::npos) << listed;
    EXPECT_NE(listed.find("W/WORK/DISK1/DRAWING/SUB:0:1;M/DRAWING/SUB/C.P21:3:1;"), std::string::npos) << listed;
    EXPECT_NE(listed.find("W/WORK/DISK1/PHOTO:0:1;"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("P1.JPG"), std::string::npos) << listed;
    // the book folder is walked; a folder in it only when selected
    EXPECT_NE(listed.find("M/K_BOOK/BOOK.TXT:3:1;W/WORK/DISK1/K_BOOK/PART1:0:1;W/WORK/DISK1/K_BOOK/PART2:0:1;"),
              std::string::npos)
        << listed;
    EXPECT_EQ(listed.find("OWN"), std::string::npos) << listed;
    EXPECT_TRUE(rz::folderExists(settings->getProperty("WorkPath").toString() + "/WORK/DISK1/DRAWING/SUB"));
}

TEST_F(GarnoxWorkAreaFactory, DataCheckModeReadsTheHandOverFilesOnly) {
    const std::string beside = rz::test::makeTempDir("handover");
    const std::string medium = beside + "/MEDIUM";
    ASSERT_TRUE(rz::createFolderTree(medium));
    startReading(medium);
    settings->setProperty("QuilletDataCheck", MasterItem("1"));
    std::list<std::string> names;
    EXPECT_THROW(workArea->constructWorkArea(names), BrumeException);

    rz::test::writeFile(beside + "/RorozCheckList.xml",
                        "<?xml version=\"1.0\"?>\n<list><group><FilePath><a>12</a><b>1</b><c>ALIAS.XML</c>"
                        "<d>C:\\data\\INDEX_D.XML</d></FilePath></group><FilePath><a>x</a></FilePath></list>\n");
    SetFileAttributesA((beside + "/RorozCheckList.xml").c_str(), FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(workArea->constructWorkArea(names));
    WorkAreaManager::WorkAreaObjectList list;
    ASSERT_EQ(workArea->getAllFileList(&list), 2u);
    EXPECT_EQ(list[0]->quilletObjectID, 12u);
    EXPECT_EQ(list[0]->kind, 1u);
    EXPECT_EQ(list[0]->aliasPath, "ALIAS.XML");
    EXPECT_EQ(list[0]->path, "C:/data/INDEX_D.XML");
    EXPECT_EQ(list[0]->mediaNo, 1u);
    EXPECT_EQ(list[1]->quilletObjectID, 0u);
    EXPECT_TRUE(workArea->getBrastelTargetList().empty());
    // the hand-over file keeps its read-only mark
    EXPECT_NE(GetFileAttributesA((beside + "/RorozCheckList.xml").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);

    rz::test::writeFile(beside + "/BRASTELTARGET.TXT", "3\r\n5\n" + std::string(600, '7') + "\n9");
    workArea->deleteAllListObject();
    ASSERT_TRUE(workArea->constructWorkArea(names));
    const std::list<uint32_t> expected{3, 5, 4294967295u, 9};
    EXPECT_EQ(workArea->getBrastelTargetList(), expected);
}

TEST(GarnoxIncludeFolder, TheSwitchAndTheListDecideWhichTopFoldersAreTaken) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> keys;
        std::vector<std::pair<std::string, bool>> asked;
    } cases[] = {
        {"nothing set", {}, {{"ANY", true}}},
        {"switch on, empty list", {{"IncludeFolder0", "1"}}, {{"DRAWING", false}}},
        {"switch on, one name",
         {{"IncludeFolder0", "1"}, {"IncludeFolder1", "drawing"}},
         {{"DRAWING", true}, {"Drawing", true}, {"PHOTO", false}}},
        {"switch off", {{"IncludeFolder0", "0"}, {"IncludeFolder1", "PHOTO"}}, {{"PHOTO", false}, {"DRAWING", true}}},
        {"stops at the first gap",
         {{"IncludeFolder0", "1"}, {"IncludeFolder1", "A"}, {"IncludeFolder2", "B"}, {"IncludeFolder3", "C"},
          {"IncludeFolder5", "E"}},
         {{"C", true}, {"E", false}}},
    };
    for (const auto& c : cases) {
        WorkAreaManager manager(MANAGER_TYPE{7999, 7});
        manager.initWorkArea(new Properties());
        for (const auto& key : c.keys) {
            manager.getProperties().setProperty(key.first, MasterItem(key.second));
        }
        includeFolder include(&manager);
        for (const auto& ask : c.asked) {
            EXPECT_EQ(include.isInclude(ask.first), ask.second) << c.name << " " << ask.first;
            EXPECT_EQ(include.isExclude(ask.first), !ask.second) << c.name << " " << ask.first;
        }
    }

    WorkAreaManager manager(MANAGER_TYPE{7999, 7});
    manager.initWorkArea(new Properties());
    manager.getProperties().setProperty("IncludeThumbnail0", MasterItem("1"));
    for (int n = 1; n <= 101; ++n) {
        manager.getProperties().setProperty("IncludeThumbnail" + std::to_string(n), MasterItem(std::to_string(n)));
    }
    includeThumbnail thumbnails;
    thumbnails.set(&manager);
    EXPECT_TRUE(thumbnails.isIncludeThumbnail(100));
    EXPECT_FALSE(thumbnails.isIncludeThumbnail(101));  // the list holds 100 entries at most
}

}  // namespace
