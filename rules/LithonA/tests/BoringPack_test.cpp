// LithonA as the engine meets it: the pack loaded through the rules factory for BORING.XML of the
// edition H15_07 with its masters, its role table and check factory, the schema path of the boring
// exchange data files' DTD and the folder chain below BORING, and what its reader of unlisted files
// leaves to the other packs of the chapter.
#include "BoringFixture.h"
#include "IrregularCandidates.h"

#include <lithona/BoringDataFileChecker.h>
#include <lithona/BoringViews.h>
#include <lithona/BoringNamingChecker.h>
#include <lithona/DataChecker.h>
#include <lithona/ImageReader.h>
#include <lithona/InspectListCreater.h>
#include <lithona/MokurokuCreater.h>
#include <lithona/IrregularImageReader.h>
#include <lithona/Rule.h>

#include <moldo/FormatChecker.h>
#include <moldo/MokurokuCreaterImpl.h>
#include <moldo/PDFFileCheckerEx.h>
#include <moldo/RelateImpl.h>
#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

#include <memory>

namespace {

namespace lithon = mlit_doboku_sekkei_BORING_H15_07;
using boring_test::BoringFixture;

// No rule has a role of this number.
const unsigned int kNoSuchRole = 99;

// The using declarations make the two creation functions public here, so a test can ask for a
// checker by its number without running a whole check.
class FactoryProbe : public lithon::DataChecker {
public:
    using lithon::DataChecker::DataChecker;
    using lithon::DataChecker::createCommonDataChecker;
    using lithon::DataChecker::createDiskLastChecker;
};

class LithonPack : public BoringFixture {
protected:
    void SetUp() override {
        BoringFixture::SetUp();
        rule = loadBoringRule();
        ASSERT_NE(rule, nullptr);
    }
    RuleImpl* rule = nullptr;
};

// Takes ownership and deletes the role before returning, so the pointer passed in must not be used
// afterwards. A null role gives false for any T.
template <class T>
bool isA(IRuleOperator* role) {
    std::unique_ptr<IRuleOperator> owned(role);
    return dynamic_cast<T*>(owned.get()) != nullptr;
}

TEST_F(LithonPack, LoadsForBoringXmlWithItsMastersAndHandsOutItsRoles) {
    EXPECT_NE(dynamic_cast<lithon::Rule*>(rule), nullptr);
    // The factory hands out the pack's single instance, not a second rule object.
    EXPECT_EQ(rule, lithon::Rule::getInstance());
    for (unsigned int master : {101u, 102u, 103u}) EXPECT_NE(rule->getMaster(master), nullptr) << master;
    EXPECT_TRUE(isA<lithon::ImageReader>(rule->getOperator(OPERATOR_IMAGE_READER)));
    EXPECT_TRUE(isA<lithon::DataChecker>(rule->getOperator(OPERATOR_RULE_CHECKER)));
    EXPECT_TRUE(isA<lithon::IrregularImageReader>(rule->getOperator(OPERATOR_IRREGULAR_IMAGE_READER)));
    EXPECT_TRUE(isA<lithon::MokurokuCreater>(rule->getOperator(OPERATOR_MOKUROKU_CREATER)));
    EXPECT_TRUE(isA<lithon::InspectViewCreater>(rule->getOperator(OPERATOR_INSPECT_VIEW_CREATER)));
    EXPECT_TRUE(isA<lithon::ImageViewCreater>(rule->getOperator(OPERATOR_IMAGE_VIEW_CREATER)));
    EXPECT_TRUE(isA<lithon::InspectListCreater>(rule->getOperator(OPERATOR_INSPECT_LIST_CREATER)));
    // the relation is the engine's
    EXPECT_TRUE(isA<RelateImpl>(rule->getOperator(OPERATOR_RELATE)));
    // Every role is an IRuleOperator, so false can only mean that null came back for the unknown
    // number.
    EXPECT_FALSE(isA<IRuleOperator>(rule->getOperator(kNoSuchRole)));
    // Both roles are kept alive until the comparison. If the first were freed before the second
    // was made, the second could get the same address and the test would fail without cause.
    std::unique_ptr<IRuleOperator> first(rule->getOperator(OPERATOR_IMAGE_READER));
    std::unique_ptr<IRuleOperator> second(rule->getOperator(OPERATOR_IMAGE_READER));
    EXPECT_NE(first.get(), second.get());
}

TEST_F(LithonPack, TheFactoryAnswersNamingAndTheBoringDataFileOnly) {
    FactoryProbe factory(rule);
    // Of the numbers tried, 3 and 1001 give the pack's own checkers, while 4 and 1008 give the
    // engine's general ones. 1002 has none and must come back as null.
    std::unique_ptr<IDataChecker> naming(factory.createCommonDataChecker(3));
    EXPECT_NE(dynamic_cast<lithon::BoringNamingChecker*>(naming.get()), nullptr);
    std::unique_ptr<IDataChecker> format(factory.createCommonDataChecker(4));
    EXPECT_NE(dynamic_cast<FormatChecker*>(format.get()), nullptr);
    std::unique_ptr<IDataDiskLastChecker> data(factory.createDiskLastChecker(1001));
    EXPECT_NE(dynamic_cast<lithon::BoringDataFileChecker*>(data.get()), nullptr);
    std::unique_ptr<IDataDiskLastChecker> pdf(factory.createDiskLastChecker(1008));
    EXPECT_NE(dynamic_cast<PDFFileCheckerEx*>(pdf.get()), nullptr);
    EXPECT_EQ(std::unique_ptr<IDataDiskLastChecker>(factory.createDiskLastChecker(1002)), nullptr);
}

TEST_F(LithonPack, TheDataFilesDtdIsTheWorkAreasEntryBelowBoring) {
    Properties& settings = workArea->getProperties();
    const std::string image = rz::test::makeTempDir("image");
    settings.setProperty("ImagePath", MasterItem(image));
    settings.setProperty("MediaNum", MasterItem(std::string("1")));
    std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_IMAGE_READER));
    // Only borrowed: role owns the reader, so it has to live until the end of the test.
    auto* reader = dynamic_cast<lithon::ImageReader*>(role.get());
    ASSERT_NE(reader, nullptr);
    reader->setMediaNum(1);
    StructMasterOperator structure(rule->getMaster(MASTER_STRUCT), false);
    ASSERT_TRUE(structure.initData());
    // The path is put together from the disk folder and the chain of parent folders in the
    // structure master. 5004 and 5005 share DATA, 5008 sits directly in BORING, and 5000 gives an
    // empty path instead of a bare disk folder.
    EXPECT_EQ(reader->makeParentFolderPath(5005, &structure), "DISK1/BORING/DATA");
    EXPECT_EQ(reader->makeParentFolderPath(5004, &structure), "DISK1/BORING/DATA");
    EXPECT_EQ(reader->makeParentFolderPath(5008, &structure), "DISK1/BORING");
    EXPECT_EQ(reader->makeParentFolderPath(5000, &structure), "");

    // not on the medium: no path
    EXPECT_EQ(reader->getSchemaPath(5004, &structure), "");
    // Handed to the work area and not deleted here, yet its path is still read in the next
    // expectation, so it must stay alive after appendObject.
    auto* own = new WorkAreaManager::WorkAreaObject();
    // Stored in upper case, unlike the image folder it is built from. The schema path has to equal
    // this stored text, so it is taken from the entry and not joined anew from ImagePath.
    own->path = rz::upperPath(rz::join(image, "BORING/DATA/BED0201.DTD"));
    own->kind = 3;
    own->mediaNo = 1;
    workArea->appendObject(own);
    EXPECT_EQ(reader->getSchemaPath(5004, &structure), own->path);
    // on another medium: no path
    settings.setProperty("MediaNum", MasterItem(std::string("2")));
    // Only the MediaNum property has changed; the entry is still there and the reader was last
    // given medium 1. So it is the property that is compared with the entry's mediaNo, here 2
    // against 1.
    EXPECT_EQ(reader->getSchemaPath(5004, &structure), "");
    // any other kind: the folder of the management file and the name its document type declares
    reader->setXmlPath(rz::join(image, "BORING/BORING.XML"));
    XMLFILE_INFO info;
    info.dtdFileName = "BRG0100.DTD";
    reader->setXmlInfo(info);
    // This kind needs no work area entry: none was added for BRG0100.DTD, and MediaNum still names
    // medium 2. The folder of the XML path and the declared name are enough.
    EXPECT_EQ(reader->getSchemaPath(5008, &structure), rz::join(image, "BORING/BRG0100.DTD"));
    info.dtdFileName.clear();
    reader->setXmlInfo(info);
    // With no declared name the result is the folder itself, not an empty string, so a caller
    // cannot take a non-empty path as proof that a DTD was declared.
    EXPECT_EQ(reader->getSchemaPath(5008, &structure), rz::join(image, "BORING"));
}

// The flag at the end of each entry tells whether this pack takes the path. PIC, TEST and OTHRS
// are left alone, but PICTURE is taken, so a folder name has to match as a whole and not just by
// its beginning. BED0001.XML lies in the same folder as X.TXT and is still refused, as its number
// is 7 and not 0.
TEST_F(LithonPack, UnlistedFilesOfTheOtherPacksFoldersAreLeftToThem) {
    boring_test::expectUnlisted<lithon::IrregularImageReader>(rule, {
        {"/W/DISK1/BORING/DATA/X.TXT", 0, true},    {"/W/DISK1/BORING/PIC/D0001001.JPG", 0, false},
        {"/W/DISK1/BORING/TEST/ST.XML", 0, false}, {"/W/DISK1/BORING/OTHRS/A.PDF", 0, false},
        {"/W/DISK1/BORING/PICTURE/X.TXT", 0, true}, {"/W/DISK1/BORING/PICTURE", 0, true},
        {"/W/DISK1/BORING/DATA/BED0001.XML", 7, false}, {"/W/DISK1/BORING/LOG/Y.PDF", 0, true},
    });
}

}  // namespace
