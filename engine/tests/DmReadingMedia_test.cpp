// The ordering-documents reader facing hostile or broken input: a management file whose DOCTYPE
// names a place of its own (a URL, an absolute path) is read without fetching it, and trees whose
// nodes carry no object are searched without a match rather than a crash. Also the SXF properties
// of an ordering-documents drawing met for the first time, read through the stand-in SXF access
// library in a test application folder's EXTENSION.
#include "CaptureAppender.h"
#include "DmCheckerFixture.h"
#include "DmReadingFixture.h"
#include "MiniGuideline.h"
#include "ReaderFixture.h"

#include <moldo/DmFileRegistCommonFunction.h>
#include <moldo/DmImageReaderImpl.h>
#include <moldo/DmImageReaderItem.h>
#include <moldo/DmIrregularImageReaderImpl.h>
#include <moldo/RuleStructure.h>
#include <moldo/RulesFactoryImpl.h>

#include <garnox/Category.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/Properties.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <testkit/LoopbackListener.h>
#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

class OpenIrregularReader : public DmIrregularImageReaderImpl {
public:
    using DmIrregularImageReaderImpl::DmIrregularImageReaderImpl;
    using DmIrregularImageReaderImpl::isRegistTreeNode;
};

class DmReadingMedia : public DmCheckerFixture {
protected:
    // Medium 1's management file INDEX_T.XML in the work copy with the DOCTYPE's system id; the
    // file names the entity "secret" in its title, which only the named DTD could define.
    std::string writeManagementFile(const std::string& systemId) {
        dmProperties().setProperty("MediaNum", MasterItem(std::string("1")));
        const std::string disk = rz::join(work, "WORK/DISK1");
        EXPECT_TRUE(rz::createFolderTree(disk));
        const std::string xml = rz::join(disk, "INDEX_T.XML");
        rz::test::writeFile(xml, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE minidata SYSTEM \"" +
                                     systemId +
                                     "\">\n<minidata DTD_version=\"01\"><基礎情報><件名>&secret;</件名>"
                                     "<発注年度>2024</発注年度><作成日>2024-05-01</作成日>"
                                     "<適用要領基準>小型試験要領202404</適用要領基準></基礎情報></minidata>\n");
        auto* entry = new WorkAreaManager::WorkAreaObject();
        entry->path = rz::upperPath(xml);
        entry->kind = 1;
        entry->mediaNo = 1;
        dmWorkArea->appendObject(entry);
        return xml;
    }
    // Runs the reader of INDEX_T.XML over the file under the Dm tree's root.
    bool read(const std::string& xml) {
        auto* reader = new DmImageReaderImpl(indexRule);
        reader->setXmlPath(xml);
        reader->setMediaNum(1);
        TestRootItem root;
        root.children().push_back(new DmImageReaderItem(&root, reader, 20000));
        reports.clear();
        return root.action();
    }
    // Whether any Dm object's data holds the text anywhere in its title.
    bool anyTitleHolds(const std::string& text) {
        for (unsigned int id = 1; id < 100; ++id) {
            IRoroz* object = dmObjects->getIRoroz(id);
            if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) continue;
            auto& data = dynamic_cast<DmRorozXmlData&>(object->getRole(ROLE_XMLDATA));
            if (data.getData("件名").find(text) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(DmReadingMedia, ADoctypeNamingAUrlOrAnAbsolutePathIsNeverFetched) {
    LoopbackListener server;
    ASSERT_TRUE(server.ok());
    // a DTD outside the medium that would define the entity
    const std::string outside = rz::join(rz::test::makeTempDir("dmoutside"), "OUTSIDE.DTD");
    rz::test::writeFile(outside, "<!ENTITY secret \"外部の内容\">\n");
    const struct {
        const char* name;
        std::string systemId;
    } cases[] = {{"url", server.url("/INDEX_T.DTD")}, {"absolute path", outside}};
    for (const auto& c : cases) {
        dmHierarchy->appendChild(dmObjects->create(ROROZ_TYPE{product, 0, 0}, 0), nullptr);
        const std::string xml = writeManagementFile(c.systemId);
        read(xml);
        // the file does not load: its error is recorded as for any other parse error
        bool error = false;
        for (CapturedEvent& report : reports) error = error || report.record["評価"] == Evaluation::Error;
        EXPECT_TRUE(error) << c.name;
        EXPECT_TRUE(server.nobodyConnected()) << c.name;
        EXPECT_FALSE(anyTitleHolds("外部の内容")) << c.name;
        // the management file itself is left as it came
        EXPECT_NE(rz::test::readFile(xml).find(c.systemId), std::string::npos) << c.name;
        EXPECT_EQ(rz::test::readFile(outside), "<!ENTITY secret \"外部の内容\">\n") << c.name;
    }
}

TEST_F(DmReadingMedia, NodesWithoutAnObjectMatchNoFile) {
    dmProperties().setProperty("MediaNum", MasterItem(std::string("1")));
    dmProperties().setProperty("DmSpecClass", MasterItem(std::string(kDmClass)));
    const std::string disk = rz::upperPath(rz::join(work, "WORK/DISK1"));
    // a root, a folder and a file named as the path; the folder's and the file's objects are
    // deleted afterwards, which leaves their nodes without one
    TreeNode* root = dmHierarchy->appendChild(dmObjects->create(ROROZ_TYPE{product, 0, 0}, 0), nullptr);
    IRoroz* folderObject = dmObject(1203, {}, 0, "DATA");
    IRoroz* fileObject = dmObject(1205, {}, 0, "A.P21");
    ASSERT_NE(folderObject, nullptr);
    ASSERT_NE(fileObject, nullptr);
    TreeNode* folder = dmHierarchy->appendChild(folderObject, root);
    TreeNode* file = dmHierarchy->appendChild(fileObject, folder);
    ASSERT_EQ(DmFileRegistCommonFunction::isRegistTreeNode(disk + "/DATA/A.P21", root), file);
    const unsigned int fileObjectID = fileObject->getID();
    dmObjects->remove(fileObject);
    ASSERT_TRUE(dmObjects->removeInstance(fileObjectID));
    ASSERT_EQ(file->getReference(), nullptr);
    EXPECT_EQ(DmFileRegistCommonFunction::isRegistTreeNode(disk + "/DATA/A.P21", root), nullptr);
    const unsigned int folderObjectID = folderObject->getID();
    dmObjects->remove(folderObject);
    ASSERT_TRUE(dmObjects->removeInstance(folderObjectID));
    ASSERT_EQ(folder->getReference(), nullptr);
    EXPECT_EQ(DmFileRegistCommonFunction::isRegistTreeNode(disk + "/DATA/A.P21", root), nullptr);
    EXPECT_EQ(DmFileRegistCommonFunction::isRegistTreeNode(disk + "/DATA/A.P21", nullptr), nullptr);

    OpenIrregularReader reader(indexRule);
    reader.setSpecNode(root);
    reader.setMediaNum(1);
    EXPECT_FALSE(reader.isRegistTreeNode(disk + "/DATA/A.P21", root));
    EXPECT_FALSE(reader.isRegistTreeNode(disk + "/DATA/A.P21", file));
}

namespace {

// The ordering-documents rule of INDEX_D.XML with the Dm managers and a real Dm schema manager, so
// that a drawing (5205) takes the Dm schema's section with the SXF items; a test application folder
// whose EXTENSION holds the stand-in SXF access library.
class DmDrawingProperties : public DmEngineFixture {
protected:
    void SetUp() override {
        DmEngineFixture::SetUp();
        if (HasFatalFailure()) return;
        system = new CaptureAppender(systemLines, false);
        logging->setAppender(LoggingManager::SYSTEM_LOG, system);
        work = rz::test::makeTempDir("dmsxf");
        image = rz::join(work, "IMAGE");
        ASSERT_TRUE(rz::createFolderTree(image));
        auto* properties = new Properties;
        properties->setProperty("WorkPath", MasterItem(work));
        properties->setProperty("ImagePath", MasterItem(image));
        properties->setProperty("MediaNum", MasterItem(std::string("1")));
        properties->setProperty("DmSpecClass", MasterItem(std::string(kDmClass)));
        ASSERT_TRUE(dmWorkArea->initWorkArea(properties));
        SPEC_INFO info = dmSpec("INDEX_D.XML", "");
        rule = rules->loadRuleDm(kDmClass, &info);
        ASSERT_NE(rule, nullptr);
        root = dmHierarchy->appendChild(dmObjects->create(ROROZ_TYPE{product, 0, 0}, 0), nullptr);
        app = rz::test::makeTempDir("dmapp");
        ASSERT_TRUE(rz::createFolderTree(rz::join(app, "EXTENSION")));
        rz::test::writeFile(rz::join(app, "EXTENSION/Draftlink.so"),
                            rz::test::readFile(std::string(ROROZ_TEST_BINARY_DIR) + "/stubs/draftlink/Draftlink.so"));
    }
    void TearDown() override {
        if (system != nullptr) logging->getCategory(LoggingManager::SYSTEM_LOG)->removeAppender(system);
        DmEngineFixture::TearDown();
    }
    // A drawing of the medium's top folder named `name`, its data holding `values`; the drawing
    // file's lines tell the stand-in library what to answer (result, version, attribute file,
    // raster count).
    IRoroz* drawing(const std::string& name, const std::string& answer,
                    const std::vector<std::pair<std::string, std::string>>& values = {}) {
        std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(rule);
        if (!structure) return nullptr;
        const MasterData record = structure->getDataByID(5205);
        dmObjects->setMasterData(record);
        IRoroz* object = dmObjects->create(
            ROROZ_TYPE{product, 5205, record.getParam(StructMasterOperator::DRT_ROLETYPE).toUInt()}, 0);
        if (object == nullptr || !object->hasRole(ROLE_XMLDATA) || !object->hasRole(ROLE_REALFILE)) return nullptr;
        object->setName(name);
        for (const auto& value : values) data(object).setData(value.first, value.second);
        dmHierarchy->appendChild(object, root);
        rz::test::writeFile(rz::join(image, name), answer);
        return object;
    }
    // The file met for the first time, with the test application folder in place.
    TreeNode* meet(const std::string& name, bool withLibrary = true) {
        const std::string previous = std::getenv("ROROZ_APP_DIR") != nullptr ? std::getenv("ROROZ_APP_DIR") : "";
        const std::string bare = rz::test::makeTempDir("dmbare");
        setenv("ROROZ_APP_DIR", (withLibrary ? app : bare).c_str(), 1);
        TreeNode* node = DmFileRegistCommonFunction::isRegistTreeNode(rz::upperPath(rz::join(image, name)), root);
        setenv("ROROZ_APP_DIR", previous.c_str(), 1);
        return node;
    }
    DmRorozXmlData& data(IRoroz* object) { return dynamic_cast<DmRorozXmlData&>(object->getRole(ROLE_XMLDATA)); }
    bool loggedSystem(const std::string& message) const {
        for (const CapturedEvent& line : systemLines) {
            if (line.message == message) return true;
        }
        return false;
    }

    CaptureAppender* system = nullptr;
    std::vector<CapturedEvent> systemLines;
    IRule* rule = nullptr;
    TreeNode* root = nullptr;
    std::string work;
    std::string image;
    std::string app;
};

}  // namespace

TEST_F(DmDrawingProperties, TheLibraryOfTheExtensionFolderFillsTheSxfItemsOfADrawingMetFirst) {
    const struct {
        const char* name;
        const char* answer;  // the stand-in's result, version, attribute file and raster count
        const char* preset;  // "SXFのバージョン" before the search
        const char* shown;   // 1240 from common master 9
        const char* attribute;
        const char* rasters;
        const char* version;
    } cases[] = {
        {"W0001.P21", "0\nSXF3.1\nW0001.SAF\n2\n", "", "SXF Ver.3.x②", "ON", "2", "SXF3.1"},
        {"W0002.P21", "0\nSXF2.0\n\n0\n", "", "SXF Ver.2.0①", "OFF", "0", "SXF2.0"},
        // a version already given stays; a version common master 9 does not know leaves 1240 empty
        {"W0003.P21", "0\nSXF9.9\n\n1\n", "既定②", "", "OFF", "1", "既定②"},
        // the library could not read the drawing: nothing is set
        {"W0004.P21", "2\nSXF3.1\nW0004.SAF\n3\n", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        IRoroz* object = drawing(c.name, c.answer, {{"SXFのバージョン", c.preset}});
        ASSERT_NE(object, nullptr) << c.name;
        TreeNode* node = meet(c.name);
        ASSERT_NE(node, nullptr) << c.name;
        EXPECT_EQ(node->getReference(), object) << c.name;
        DmRorozXmlData& values = data(object);
        EXPECT_EQ(values.getData("SXF版表示"), c.shown) << c.name;
        EXPECT_EQ(values.getData("属性ファイル有無"), c.attribute) << c.name;
        EXPECT_EQ(values.getData("ラスタファイル数"), c.rasters) << c.name;
        EXPECT_EQ(values.getData("SXFのバージョン"), c.version) << c.name;
        // the real file took the path as registration stores it
        EXPECT_EQ(dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).getPath(),
                  rz::upperPath(rz::join(image, c.name)))
            << c.name;
    }
    EXPECT_FALSE(loggedSystem("CommonMasterの初期化に失敗しました｡"));
}

TEST_F(DmDrawingProperties, WithoutTheLibraryNothingIsSetAndNothingSaid) {
    IRoroz* object = drawing("W0001.P21", "0\nSXF3.1\nW0001.SAF\n2\n");
    ASSERT_NE(object, nullptr);
    ASSERT_NE(meet("W0001.P21", false), nullptr);
    for (const char* item : {"SXF版表示", "属性ファイル有無", "ラスタファイル数", "SXFのバージョン"}) {
        EXPECT_EQ(data(object).getData(item), "") << item;
    }
    EXPECT_TRUE(systemLines.empty());
}

TEST_F(DmDrawingProperties, AnUnreadableCommonMaster9IsLoggedAndSetsNothingOfTheVersion) {
    rz::test::writeFile(rz::join(masterFolder, "CONF/COMMONDATA.XML"), "<?xml version=\"1.0\"?><CommonData><items>");
    IRoroz* object = drawing("W0001.P21", "0\nSXF3.1\nW0001.SAF\n2\n");
    ASSERT_NE(object, nullptr);
    // the file is still found; only its SXF properties are missing
    ASSERT_NE(meet("W0001.P21"), nullptr);
    EXPECT_TRUE(loggedSystem("CommonMasterの初期化に失敗しました｡"));
    EXPECT_EQ(data(object).getData("SXF版表示"), "");
    EXPECT_EQ(data(object).getData("SXFのバージョン"), "");
}
