// The soil-test reader's own steps: it waits for the boring logs' folder (and says so in the log),
// places its folders from below that folder with BORING after the medium folder, takes the folder
// of BORING/TEST as its guideline node, and finds the soil-test list's DTD on the medium.
#include "SoilFixture.h"

#include <pedrela/ImageReader.h>

#include <moldo/RuleImpl.h>

#include <brume/MasterData.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>

#include <win32/path.h>

#include <list>
#include <string>

namespace {

namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;

const char* const kNoBoringFolder =
    "地質データフォルダ(BORING)が読み込まれていないため、土質試験及び地盤調査管理ファイルを読み込みません。";

class ReaderProbe : public pa::ImageReader {
public:
    using pa::ImageReader::ImageReader;
    TreeNode* specNode() { return m_specNode; }
};

class SoilReader : public soil_test::SoilFixture {};

}  // namespace

TEST_F(SoilReader, FoldersFromBelowTheBoringFolderAndTheListsDtdOnTheMedium) {
    ReaderProbe reader(soil);
    reader.setMediaNum(1);
    StructMasterOperator structure(soil->getMaster(MASTER_STRUCT), false);
    ASSERT_TRUE(structure.initData());
    EXPECT_EQ(reader.makeFolderPath(5003, &structure), "TEST");
    EXPECT_EQ(reader.makeFolderPath(5013, &structure), "TEST/GRNDTST.XML");
    EXPECT_EQ(reader.makeFolderPath(5000, &structure), "");
    EXPECT_EQ(reader.makeParentFolderPath(5018, &structure), "DISK1/BORING/TEST");
    EXPECT_EQ(reader.makeParentFolderPath(5017, &structure), "DISK1/BORING/TEST");
    EXPECT_EQ(reader.makeParentFolderPath(5003, &structure), "DISK1/BORING");

    // the record directly below the boring folder makes its own node the guideline's node
    TreeNode* boring = object(5000, ROLE_FOLDER, "BORING", nullptr)->getTreeMainRef();
    TreeNode* test = object(5003, ROLE_FOLDER, "TEST", boring)->getTreeMainRef();
    EXPECT_TRUE(reader.setSpecNode(structure.getDataByID(5013), test));
    EXPECT_EQ(reader.specNode(), nullptr);
    EXPECT_TRUE(reader.setSpecNode(structure.getDataByID(5003), test));
    EXPECT_EQ(reader.specNode(), test);

    // the list's DTD as the work area lists it on the current medium, none elsewhere
    EXPECT_EQ(reader.getSchemaPath(5017, &structure), "");
    WorkAreaManager::WorkAreaObject* dtd = entry("BORING/TEST/ST0200.DTD");
    EXPECT_EQ(reader.getSchemaPath(5017, &structure), dtd->path);
    workArea->getProperties().setProperty("MediaNum", MasterItem(std::string("2")));
    EXPECT_EQ(reader.getSchemaPath(5017, &structure), "");
    // the management file's own DTD beside it, by the name its document type declares
    reader.setXmlPath(rz::join(work, "WORK/DISK1/BORING/TEST/GRNDTST.XML"));
    XMLFILE_INFO info;
    info.dtdFileName = "GTST0100.DTD";
    reader.setXmlInfo(info);
    EXPECT_EQ(reader.getSchemaPath(5015, &structure), rz::join(work, "WORK/DISK1/BORING/TEST/GTST0100.DTD"));
}

TEST_F(SoilReader, NothingIsReadBeforeTheBoringFolderStandsAndTheLogSaysWhy) {
    ReaderProbe reader(soil);
    root();
    EXPECT_TRUE(reader.action());
    EXPECT_EQ(reader.specNode(), nullptr);
    EXPECT_EQ(logLinesWith(kNoBoringFolder).size(), 1u);
    std::list<IImageReadItem*> items;
    EXPECT_EQ(reader.createChildren(nullptr, items), 0);
    EXPECT_TRUE(items.empty());
}
