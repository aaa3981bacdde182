// The registration helpers: sizes and times as the file lists show them, paths made relative to
// the medium image or the work folder, the search for a file's registered object, and the overlap
// report.
#include "ReaderFixture.h"

#include <moldo/FileRegistCheckErrorCommonFunction.h>
#include <moldo/FileRegistCommonFunction.h>

#include <brume/BrumeException.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

#include <chrono>
#include <ctime>
#include <filesystem>

using namespace moldo_test;

namespace {

class MoldoFileRegistHelpers : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        work = setUpWorkArea();
        image = rz::test::makeTempDir("image");
        workArea->getProperties().setProperty("ImagePath", MasterItem(image));
        workArea->getProperties().setProperty("MediaNum", MasterItem(std::string("1")));
    }

    IRoroz* object(unsigned int kind, unsigned int roles, const std::string& name) {
        IRoroz* made = objects->create(ROROZ_TYPE{product, kind, roles}, 0);
        made->setName(name);
        return made;
    }
};

}  // namespace

TEST_F(MoldoFileRegistHelpers, SizesInKilobytesRoundUpAndTimesAreLocal) {
    const std::pair<size_t, int64_t> sizes[] = {{0, 0}, {1, 1}, {1024, 1}, {1025, 2}, {4096, 4}};
    for (const auto& size : sizes) {
        const std::string path = rz::join(image, "S" + std::to_string(size.first));
        rz::test::writeFile(path, std::string(size.first, 'x'));
        EXPECT_EQ(FileRegistCommonFunction::getFileSize(path), size.second) << size.first;
    }
    EXPECT_EQ(FileRegistCommonFunction::getFileSize(rz::join(image, "MISSING")), 0);

    const std::string dated = rz::join(image, "DATED.CSV");
    rz::test::writeFile(dated, "x");
    // 5 March 2004, 9:07:30 local time
    std::tm local = {};
    local.tm_year = 104;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_sec = 30;
    local.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
    namespace fs = std::filesystem;
    fs::last_write_time(rz::osPath(dated), fs::file_time_type::clock::now() + (when - std::chrono::system_clock::now()));
    EXPECT_EQ(FileRegistCommonFunction::getFileUpdateTime(dated), "2004/03/05 9:07");
    EXPECT_EQ(FileRegistCommonFunction::getFileUpdateTime(rz::join(image, "MISSING")), "");
}

TEST_F(MoldoFileRegistHelpers, ImageOrWorkFolderComesOffTheFrontOfAPath) {
    const std::string upperImage = rz::upperPath(image);
    const std::string upperWork = rz::upperPath(work);
    const std::pair<std::string, std::string> cases[] = {
        {upperImage + "/DATA/A.CSV", "DATA/A.CSV"},
        {upperWork + "/WORK/DISK1/INDEX_T.XML", "DISK1/INDEX_T.XML"},
        {image + "/DATA/A.CSV", image + "/DATA/A.CSV"},  // the search is exact: another case is kept
        {"/ELSEWHERE/A.CSV", "/ELSEWHERE/A.CSV"},
        {upperImage, upperImage},  // the folder alone has no separator after it
    };
    for (const auto& c : cases) EXPECT_EQ(FileRegistCommonFunction::removeImagePath(c.first), c.second) << c.first;

    CoreMain::getInstance()->appendManager(workArea->getType(), nullptr);
    EXPECT_THROW(FileRegistCommonFunction::removeImagePath(upperImage + "/A"), BrumeException);
    CoreMain::getInstance()->appendManager(workArea->getType(), workArea);
}

TEST_F(MoldoFileRegistHelpers, ARegisteredFileIsFoundByItsFolderChainOnThisMedium) {
    TreeNode* root = hierarchy->appendChild(object(0, 0, ""), nullptr);
    TreeNode* top = hierarchy->appendChild(object(kRootFolder, ROLE_FOLDER | ROLE_ROOTFOLDER, ""), root);
    TreeNode* data = hierarchy->appendChild(object(kDataFolder, ROLE_FOLDER | ROLE_REGURATIONFOLDER, "DATA"), top);
    IRoroz* file = object(kDataFile, ROLE_REALFILE | ROLE_MEDIA, "A.CSV");
    dynamic_cast<RorozRealFile&>(file->getRole(ROLE_REALFILE)).setOnlyPath("A.CSV");
    TreeNode* fileNode = hierarchy->appendChild(file, data);
    auto* entry = new WorkAreaManager::WorkAreaObject();
    entry->path = rz::upperPath(image) + "/DATA/A.CSV";
    entry->mediaNo = 1;
    entry->kind = 3;
    workArea->appendObject(entry);

    const std::string upperImage = rz::upperPath(image);
    const std::string upperWork = rz::upperPath(work);
    struct Case {
        const char* name;
        std::string path;
        TreeNode* expected;
    };
    const Case cases[] = {
        {"another folder", upperImage + "/OTHER/A.CSV", nullptr},
        {"names compare exactly", upperImage + "/DATA/a.csv", nullptr},
        {"a folder by its own chain", upperImage + "/DATA", data},
        {"the work copy of this medium", upperWork + "/WORK/DISK1/DATA/A.CSV", fileNode},
        {"another medium's work copy", upperWork + "/WORK/DISK2/DATA/A.CSV", nullptr},
    };
    // a real file stored under a bare name takes the path and the medium, and the work area its id
    const std::string path = upperImage + "/DATA/A.CSV";
    EXPECT_EQ(FileRegistCommonFunction::isRegistTreeNode(path, root), fileNode);
    EXPECT_EQ(dynamic_cast<RorozRealFile&>(file->getRole(ROLE_REALFILE)).getPath(), path);
    EXPECT_EQ(dynamic_cast<RorozMedia&>(file->getRole(ROLE_MEDIA)).getMediaNum(), 1u);
    EXPECT_EQ(entry->objectID, file->getID());
    for (const Case& c : cases) EXPECT_EQ(FileRegistCommonFunction::isRegistTreeNode(c.path, root), c.expected) << c.name;
}

TEST_F(MoldoFileRegistHelpers, TheOverlapReportTakesTheMastersTextOrSaysItPlainly) {
    FileRegistCheckErrorCommonFunction::loggingFileRegistOverlapCheckError("A.CSV", 12, 2, "6");
    FileRegistCheckErrorCommonFunction::loggingFileRegistOverlapCheckError("B.CSV", 13, 1, "5");
    const std::vector<Properties> records = checkRecords();
    ASSERT_EQ(records.size(), 2u);
    const std::pair<const char*, std::string> first[] = {
        {"CheckType", "0"}, {"ファイル名", "A.CSV"}, {"メディア番号", "2"}, {"評価", Evaluation::Error},
        {"メッセージ", "前の媒体と同じファイルが格納されています。"}, {"ObjectID", "12"}};
    Properties one = records[0];
    for (const auto& key : first) EXPECT_EQ(one.getProperty(key.first).toString(), key.second) << key.first;
    Properties two = records[1];
    EXPECT_EQ(two.getProperty("メッセージ").toString(), "ファイルが重複して登録されています。");
    EXPECT_EQ(two.getProperty("ObjectID").toString(), "13");
}
