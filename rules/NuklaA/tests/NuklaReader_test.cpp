// The reading of core photographs: it waits for the boring logs' folder, places its folders from
// below that folder, finds the photographs below BORING, relates each photograph to the boring
// record of the serial number in its name through the boring logs' relation master, leaves the
// soil-test and other folders to their packs, and names the BORING folder in the image view. The
// other files' pack takes the unlisted files of OTHRS and leaves the photographs' and soil tests'.
#include "BoringFixture.h"
#include "IrregularCandidates.h"

#include <nuklaa/ImageReader.h>
#include <nuklaa/ImageViewCreater.h>
#include <nuklaa/IrregularImageReader.h>
#include <nuklaa/RuleFileRegisterOperator.h>
#include <nuklad/IrregularImageReader.h>

#include <moldo/RuleImpl.h>

#include <brume/MasterData.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace a = mlit_doboku_kouji_BORING_PIC_H15_07;
using boring_test::BoringFixture;
using boring_test::boringRecord;

class ReaderProbe : public a::ImageReader {
public:
    using a::ImageReader::ImageReader;
    TreeNode* specNode() { return m_specNode; }
};

class OperatorProbe : public a::RuleFileRegisterOperator {
public:
    using a::RuleFileRegisterOperator::RuleFileRegisterOperator;
    using a::RuleFileRegisterOperator::doRelate;
    using a::RuleFileRegisterOperator::getAcceptorIRoroz;
    void at(TreeNode* node, const std::string& path) {
        m_specNode = node;
        m_path = path;
    }
};

class ViewProbe : public a::ImageViewCreater {
public:
    using a::ImageViewCreater::ImageViewCreater;
    using a::ImageViewCreater::getRegulationName;
};

class NuklaReader : public BoringFixture {
protected:
    void SetUp() override {
        BoringFixture::SetUp();
        boring = loadBoringRule();
        rule = loadBoringRule("COREPIC.XML");
        ASSERT_NE(boring, nullptr);
        ASSERT_NE(rule, nullptr);
    }
    IRoroz* photo(const std::string& name) {
        IRoroz* object = objects->create(ROROZ_TYPE{product, 5011, ROLE_REALFILE | ROLE_XMLDATA | ROLE_RELATE}, 0);
        object->setName(name);
        hierarchy->appendChild(object, root());
        return object;
    }
    RuleImpl* boring = nullptr;
    RuleImpl* rule = nullptr;
};

TEST_F(NuklaReader, FoldersFromBelowTheBoringFolder) {
    ReaderProbe reader(rule);
    reader.setMediaNum(1);
    StructMasterOperator structure(rule->getMaster(MASTER_STRUCT), false);
    ASSERT_TRUE(structure.initData());
    // the PIC folder's own path, not that of BORING
    EXPECT_EQ(reader.makeFolderPath(5002, &structure), "PIC");
    EXPECT_EQ(reader.makeFolderPath(5026, &structure), "PIC/COREPIC.XML");
    EXPECT_EQ(reader.makeFolderPath(5000, &structure), "");
    EXPECT_EQ(reader.makeParentFolderPath(5011, &structure), "DISK1/BORING/PIC");
    EXPECT_EQ(reader.makeParentFolderPath(5002, &structure), "DISK1/BORING");
    EXPECT_EQ(reader.makeParentFolderPath(5000, &structure), "");

    // a record below the boring folder makes its node's parent the guideline's node
    TreeNode* folder = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, 5000, ROLE_FOLDER}, 0), root());
    TreeNode* pic = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, 5002, ROLE_FOLDER}, 0), folder);
    EXPECT_TRUE(reader.setSpecNode(structure.getDataByID(5026), pic));
    EXPECT_EQ(reader.specNode(), nullptr);
    EXPECT_TRUE(reader.setSpecNode(structure.getDataByID(5002), pic));
    EXPECT_EQ(reader.specNode(), folder);
}

TEST_F(NuklaReader, NothingIsReadBeforeTheBoringFolderStands) {
    ReaderProbe reader(rule);
    EXPECT_TRUE(reader.action());
    root();
    EXPECT_TRUE(reader.action());
    EXPECT_EQ(reader.specNode(), nullptr);
}

TEST_F(NuklaReader, APhotographFindsTheBoringOfTheSerialNumberInItsName) {
    IRoroz* twelve = boringObject(boringRecord("0012"));
    IRoroz* seven = boringObject(boringRecord("7"));
    OperatorProbe op(nullptr, rule, nullptr);
    // the photograph's name is that of the file being registered
    auto acceptor = [&](const std::string& name, unsigned int kind = 5005) {
        op.at(root(), "/M/BORING/PIC/" + name);
        return op.getAcceptorIRoroz(photo("X.JPG"), kind);
    };
    EXPECT_EQ(acceptor("D0012001.JPG"), twelve);
    EXPECT_EQ(acceptor("R0007002.JPG"), seven);
    EXPECT_EQ(acceptor("D0013001.JPG"), nullptr);
    EXPECT_EQ(acceptor("D"), nullptr);
    EXPECT_EQ(acceptor("D0012001.JPG", 0), nullptr);
    IRoroz* object = photo("D0012001.JPG");
    op.at(root(), "");
    EXPECT_EQ(op.getAcceptorIRoroz(object, 5005), nullptr);

    // related through the boring logs' relation master, which its own master lacks
    op.at(root(), "/M/BORING/PIC/D0012001.JPG");
    EXPECT_TRUE(op.doRelate(object, nullptr));
    const std::list<IRoroz*>& related = dynamic_cast<RorozRelate&>(object->getRole(ROLE_RELATE)).getRelateList();
    EXPECT_EQ(related, std::list<IRoroz*>{twelve});
    // a photograph without a boring: no relation, and registration goes on
    IRoroz* alone = photo("D0099001.JPG");
    op.at(root(), "/M/BORING/PIC/D0099001.JPG");
    EXPECT_TRUE(op.doRelate(alone, nullptr));
    EXPECT_EQ(dynamic_cast<RorozRelate&>(alone->getRole(ROLE_RELATE)).getRelateCount(), 0u);
    EXPECT_FALSE(op.doRelate(nullptr, nullptr));
}

TEST_F(NuklaReader, TheOtherPacksFoldersAreNotIrregularHere) {
    boring_test::expectUnlisted<a::IrregularImageReader>(rule, {
        {"/W/DISK1/BORING/PIC/X.TXT", 0, true},      {"/W/DISK1/BORING/TEST/ST.XML", 0, false},
        {"/W/DISK1/BORING/OTHRS/A.PDF", 0, false},  {"/W/DISK1/BORING/PIC/D0001001.JPG", 4, false},
        {"/W/DISK1/BORING/TESTS/X.TXT", 0, true},
    });
}

TEST_F(NuklaReader, TheOtherFilesPackTakesTheUnlistedFilesOfOthrs) {
    RuleImpl* others = loadBoringRule("OTHRFLS.XML", "H28_10");
    ASSERT_NE(others, nullptr);
    boring_test::expectUnlisted<mlit_doboku_kouji_BORING_OTHRS_H28_10::IrregularImageReader>(others, {
        {"/W/DISK1/BORING/OTHRS/A.PDF", 0, true},    {"/W/DISK1/boring/othrs/B.PDF", 0, true},
        {"/W/DISK1/BORING/OTHRS/KENTEI.PDF", 9, false}, {"/W/DISK1/BORING/PIC/X.TXT", 0, false},
        {"/W/DISK1/BORING/TEST/ST.XML", 0, false},   {"/W/DISK1/BORING/PICS/X.TXT", 0, true},
    });
}

TEST_F(NuklaReader, TheBoringFolderIsTheGeologyFolder) {
    ViewProbe view(rule);
    std::string name;
    for (const char* folder : {"BORING", "boring"}) {
        name.clear();
        EXPECT_TRUE(view.getRegulationName(folder, name)) << folder;
        EXPECT_EQ(name, "地質フォルダ") << folder;
    }
    EXPECT_FALSE(view.getRegulationName("BORINGS", name));
}

}  // namespace
