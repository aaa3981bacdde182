// A saved work area reopens in a new process through "ResentWorkArea": the same tree, objects,
// file list and check results, also after its folder was moved elsewhere.
#include "WorkAreaFilesFixture.h"

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/RoleTypeFilter.h>

#include <brume/StringUtil.h>
#include <win32/path.h>

#include <cstdlib>
#include <string>
#include <tuple>

using garnox_test::WorkAreaFilesFixture;

namespace {

const char kChildMark[] = "ROROZ_WORKAREA_PERSIST_CHILD";

// The reopened state as one text: the tree, the file list, the check reports and the settings
// that the reopening must leave.
class PersistFixture : public WorkAreaFilesFixture {
protected:
    std::string state() {
        std::string out = shape(hierarchy->getRoot()) + "\n";
        WorkAreaManager::WorkAreaObjectList list;
        workArea->getAllFileList(&list);
        for (auto* entry : list) {
            out += entry->path + "|" + std::to_string(entry->objectID) + "|" + std::to_string(entry->kind) + "|" +
                   std::to_string(entry->mediaNo) + "\n";
        }
        auto* checks = dynamic_cast<CheckLogAppender*>(
            logging->getCategory(LoggingManager::CHECK_LOG)->getAppender(LoggingManager::CHECK_LOG));
        for (Properties& report : checks->copyErrList()) {
            for (auto& entry : report) {
                out += entry.first + "=" + entry.second.toString() + ";";
            }
            out += "\n";
        }
        Properties& properties = workArea->getProperties();
        out += realFiles(properties.getProperty("WorkPath").toString());
        out += "WorkPath=" + properties.getProperty("WorkPath").toString() + "\n";
        out += "WorkName=" + properties.getProperty("WorkName").toString() + "\n";
        out += std::string("OldWorkPath ") + (properties.isExistPropety("OldWorkPath") ? "left" : "gone") + "\n";
        return out;
    }

    // Where each real file of the tree lies: its copy in the work area, or elsewhere.
    std::string realFiles(const std::string& workPath) {
        if (hierarchy->getRoot() == nullptr) {
            return std::string();
        }
        std::string out;
        const std::string inside = rz::upperPath(workPath) + "/";
        RoleTypeFilter files(ROLE_REALFILE);
        NodeIterator walk(hierarchy->getRoot(), true, &files);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            IRoroz* object = node->getReference();
            const std::string path = dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
            const bool found = rz::upperPath(path).compare(0, inside.size(), inside) == 0 && rz::fileExists(path);
            out += std::to_string(object->getID()) + ": " + (path.empty() ? "no path" : found ? "copied" : path) + "\n";
        }
        return out;
    }

    // A work area as a reading leaves it, saved: the medium copied, its paths kept as keys.
    void buildAndSave() {
        settings->setProperty("WorkName", MasterItem("工事A"));
        settings->setProperty("MediaNum", MasterItem("1"));
        settings->setProperty("MediaCopy", MasterItem("1"));
        settings->setProperty("MediaReadCompleted", MasterItem(""));
        buildTree();
        IRoroz* copied = objects->getIRoroz(7);
        ASSERT_NE(copied, nullptr);
        dynamic_cast<RorozRealFile&>(copied->getRole(ROLE_REALFILE))
            .setPath(rz::upperPath(work + "/WORK/DISK1/A1.P21"));
        ASSERT_TRUE(rz::createFolderTree(work + "/WORK/DISK1"));
        rz::test::writeFile(work + "/WORK/DISK1/A1.P21", "drawing");
        const std::string disk = rz::upperPath(work) + "/WORK/DISK1";
        for (auto [path, id, kind] : {std::make_tuple(disk, 5u, 0u), std::make_tuple(disk + "/A1.P21", 7u, 3u),
                                      std::make_tuple(std::string("/MEDIA/CD/B.JPG"), 3u, 3u)}) {
            auto* entry = new WorkAreaManager::WorkAreaObject();
            entry->path = path;
            entry->objectID = id;
            entry->kind = kind;
            entry->mediaNo = 1;
            workArea->appendObject(entry);
        }
        report("0", "7", "ファイルがありません。");
        report("2", "3", "値が不正です。");
        ASSERT_TRUE(workArea->serialize());
    }

    // Runs the child over the expected state; its exit status.
    int reopenInChild(const std::string& expected) {
        const std::string file = rz::test::makeTempDir("expect") + "/state.txt";
        rz::test::writeFile(file, expected);
        setenv(kChildMark, file.c_str(), 1);
        const int status = rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=GarnoxWorkAreaPersistChild.*"});
        unsetenv(kChildMark);
        return status;
    }
};

class GarnoxWorkAreaPersist : public PersistFixture {};

TEST_F(GarnoxWorkAreaPersist, ASavedWorkAreaReopensInANewProcess) {
    buildAndSave();
    std::string expected = state();
    EXPECT_EQ(reopenInChild(expected), 0);
}

TEST_F(GarnoxWorkAreaPersist, AMovedWorkAreaReopensWithItsPathsRelocated) {
    buildAndSave();
    const std::string moved = work + "-Moved";
    std::string expected = replaceAll(state(), rz::upperPath(work) + "/", rz::upperPath(moved) + "/");
    expected = replaceAll(expected, "WorkPath=" + work + "\n", "WorkPath=" + moved + "\n");
    ASSERT_TRUE(MoveFileA(work.c_str(), moved.c_str()));
    // the user points the application at the moved folder
    CoreMain* core = CoreMain::getInstance();
    CRegistryKey(HKEY_CURRENT_USER)
        .CreateOrOpenKey(core->getProductRegistryKey(product).c_str())
        .SetValue("ResentWorkArea", moved.c_str());
    EXPECT_EQ(reopenInChild(expected), 0);
}

TEST_F(GarnoxWorkAreaPersist, LoadingStopsAtTheFirstMissingFile) {
    buildAndSave();
    DeleteFileA(workFile("DTREELIST.DXML").c_str());
    hierarchy->removeAll();
    objects->removeAll();
    EXPECT_FALSE(workArea->deserialize());
    EXPECT_EQ(logLinesWith(workFile("DTREELIST.DXML") + "のデシリアライズに失敗しました。").size(), 1u);
    EXPECT_EQ(hierarchy->getRoot(), nullptr);
    // the entries from before the load are back, and found as before
    WorkAreaManager::WorkAreaObject* file = workArea->getWorkAreaObject(7u);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->path, rz::upperPath(work) + "/WORK/DISK1/A1.P21");
    EXPECT_EQ(workArea->getWorkAreaObject(std::string("/MEDIA/CD/B.JPG")), workArea->getWorkAreaObject(3u));
    EXPECT_NE(workArea->getWorkAreaObject(3u), nullptr);
    // the check results were not reached: the list still holds what was logged
    auto* checks = dynamic_cast<CheckLogAppender*>(
        logging->getCategory(LoggingManager::CHECK_LOG)->getAppender(LoggingManager::CHECK_LOG));
    EXPECT_EQ(checks->copyErrList().size(), 2u);
}

// The tree and object files are read while the file list loads; what fails is logged in the
// order of the steps, and nothing past the step that stopped the load.
TEST_F(GarnoxWorkAreaPersist, OnlyTheFirstMissingFileIsLogged) {
    const struct {
        const char* missing;
        size_t fileList, tree, objects;
    } cases[] = {
        {"DFILELIST.CSV", 1, 0, 0},
        {"DTREELIST.DXML", 0, 1, 0},
        {"DOBJECTLIST.DXML", 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        buildAndSave();
        DeleteFileA(workFile(c.missing).c_str());
        hierarchy->removeAll();
        objects->removeAll();
        const auto logged = [&](const char* name) {
            return logLinesWith(workFile(name) + "のデシリアライズに失敗しました。").size();
        };
        const auto fileListLogged = [&] { return logLinesWith("ファイルリスト取得に失敗しました。").size(); };
        const size_t fileList = fileListLogged(), tree = logged("DTREELIST.DXML");
        const size_t objectList = logged("DOBJECTLIST.DXML");
        EXPECT_FALSE(workArea->deserialize());
        EXPECT_EQ(fileListLogged() - fileList, c.fileList);
        EXPECT_EQ(logged("DTREELIST.DXML") - tree, c.tree);
        EXPECT_EQ(logged("DOBJECTLIST.DXML") - objectList, c.objects);
        EXPECT_EQ(hierarchy->getRoot(), nullptr);
    }
}

TEST_F(GarnoxWorkAreaPersist, AFailedLoadLeavesTheWorkAreaAsItWasAndDeletesNothing) {
    // the medium-information root holds the work folder: a reset may delete what lies there
    auto* media = add(new MediaInfoManager(MANAGER_TYPE{product, 12}));
    media->setMediaInfoRootPath(rz::parentPath(work));
    buildAndSave();
    const std::string info = rz::test::readFile(workFile("WORKAREA.DXML"));
    const struct {
        const char* name;
        const char* file;
        const char* content;  // null: the file is missing
        bool earlier;         // the manager held properties of its own before the load
    } cases[] = {
        {"no information file", "WORKAREA.DXML", nullptr, false},
        {"damaged information file", "WORKAREA.DXML", "<WorkAreaInfo><WorkName>", false},
        {"damaged information file over earlier settings", "WORKAREA.DXML", "<WorkAreaInfo>", true},
        {"no tree file", "DTREELIST.DXML", nullptr, false},
    };
    for (const auto& c : cases) {
        const std::string saved = rz::test::readFile(workFile(c.file));
        if (c.content == nullptr) {
            DeleteFileA(workFile(c.file).c_str());
        } else {
            rz::test::writeFile(workFile(c.file), c.content);
        }
        // a new manager, as a new process has
        drop(workArea);
        workArea = add(new WorkAreaManager(MANAGER_TYPE{product, 7}));
        workArea->initialize();
        Properties* earlier = nullptr;
        if (c.earlier) {
            earlier = new Properties();
            earlier->setProperty("WorkName", MasterItem("前の作業"));
            workArea->setProperties(earlier);
        }
        CRegistryKey(HKEY_CURRENT_USER)
            .CreateOrOpenKey(CoreMain::getInstance()->getProductRegistryKey(product).c_str())
            .SetValue("ResentWorkArea", work.c_str());
        EXPECT_FALSE(workArea->deserialize()) << c.name;
        EXPECT_EQ(workArea->isProperties(), c.earlier) << c.name;
        if (c.earlier) {
            EXPECT_EQ(&workArea->getProperties(), earlier) << c.name;
            EXPECT_FALSE(workArea->getProperties().isExistPropety("WorkPath")) << c.name;
        }
        WorkAreaManager::WorkAreaObjectList entries;
        EXPECT_EQ(workArea->getAllFileList(&entries), 0u) << c.name;
        // the end of the program resets the managers
        workArea->reInitialize();
        EXPECT_TRUE(rz::fileExists(workFile("DFILELIST.CSV"))) << c.name;
        EXPECT_TRUE(rz::fileExists(work + "/WORK/DISK1/A1.P21")) << c.name;
        rz::test::writeFile(workFile(c.file), saved);
    }
    EXPECT_EQ(rz::test::readFile(workFile("WORKAREA.DXML")), info);
}

class GarnoxWorkAreaPersistChild : public PersistFixture {};

// Runs in the process that the tests above start.
TEST_F(GarnoxWorkAreaPersistChild, ReopensTheRecentWorkArea) {
    const char* expectedFile = std::getenv(kChildMark);
    if (!expectedFile) GTEST_SKIP() << "started by GarnoxWorkAreaPersist";
    ASSERT_TRUE(workArea->deserialize());
    EXPECT_EQ(state(), rz::test::readFile(expectedFile));
}

}  // namespace
