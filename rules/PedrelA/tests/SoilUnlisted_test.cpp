// The soil tests' reader of unlisted files: among the objects below BORING/TEST it registers the
// list files lying directly in BORING/TEST, test folders (named like a data sheet of a data folder)
// with the graphs and sketches in them, and the exchange-data DTDs of data folders whose names the
// naming rules take; everything else it declines, for the engine to register.
#include "SoilFixture.h"

#include "BenchRootItem.h"

#include <pedrela/IrregularImageReader.h>

#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>

#include <testkit/testkit.h>
#include <win32/path.h>

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;
using soil_test::folderRecord;

class UnlistedProbe : public pa::IrregularImageReader {
public:
    using pa::IrregularImageReader::IrregularImageReader;
    using pa::IrregularImageReader::chackDataFolderName;
    using pa::IrregularImageReader::getNode;
    using pa::IrregularImageReader::getSelectFolderName;
    bool offer(BenchRootItem& root, WorkAreaManager::WorkAreaObject* object) {
        return registXmlNotWrittenRegulationData(&root, root.children(), object);
    }
};

class SoilUnlisted : public soil_test::SoilFixture {
protected:
    void SetUp() override {
        SoilFixture::SetUp();
        boring = object(5000, ROLE_FOLDER | ROLE_REGURATIONFOLDER, "BORING", nullptr);
        test = object(5003, ROLE_FOLDER | ROLE_REGURATIONFOLDER, "TEST", boring->getTreeMainRef());
        folder = dataFolder(folderRecord("BRG0001"), "BRG0001");
        registered("BORING/", boring);
        registered("BORING/TEST/", test);
        registered("BORING/TEST/BRG0001/", folder);
        // the data sheet T0001.XML of BRG0001, which the test folder T0001 belongs to and relates to
        object(5019, ROLE_REALFILE | ROLE_RELATE, "T0001.XML", folder->getTreeMainRef());
    }
    void registered(const std::string& relative, IRoroz* object) {
        WorkAreaManager::WorkAreaObject* made = entry(relative);
        workArea->setObjectID(object->getID(), made->path);
    }
    // The objects of the kind below the root, main nodes only, as (name, name of the parent).
    std::vector<std::pair<std::string, std::string>> placed(unsigned int kind) {
        std::vector<std::pair<std::string, std::string>> found;
        RorozIDFilter filter(kind, true);
        NodeIterator walk(hierarchy->getRoot(), true, &filter);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            found.emplace_back(node->getReference()->getName(), node->getParentNode()->getReference()->getName());
        }
        return found;
    }
    IRoroz* firstOf(unsigned int kind) {
        RorozIDFilter filter(kind, true);
        NodeIterator walk(hierarchy->getRoot(), true, &filter);
        TreeNode* node = walk.getNext();
        return node == nullptr ? nullptr : node->getReference();
    }
    IRoroz* boring = nullptr;
    IRoroz* test = nullptr;
    IRoroz* folder = nullptr;
};

}  // namespace

TEST_F(SoilUnlisted, EachObjectIsTakenUpOrDeclinedByItsPlace) {
    UnlistedProbe reader(soil);
    reader.setSpecNode(hierarchy->getRoot());
    reader.setMediaNum(1);
    BenchRootItem root;
    const struct {
        const char* relative;
        bool taken;
        size_t items;  // queued by this object
    } cases[] = {
        {"BORING/TEST/stlist.pdf", true, 1},
        {"BORING/TEST/SUB/STLIST.PDF", false, 0},
        {"BORING/TEST/BRG0001/STLIST.XML", false, 0},
        {"BORING/TEST/BRG0001/T0001/", true, 1},
        // the test folder's item registers these two
        {"BORING/TEST/BRG0001/T0001/GR0001.JPG", true, 0},
        {"BORING/TEST/BRG0001/T0001/SK01.JPG", true, 0},
        {"BORING/TEST/BRG0001/T0002/", false, 0},
        {"BORING/TEST/BRG0001/GR0002.JPG", false, 0},
        {"BORING/TEST/BRG0001/t_ind_01.dtd", true, 1},
        {"BORING/TEST/BRG0001/T_GRP_01.DTD", true, 1},
        {"BORING/TEST/BRG0001/A1202___.DTD", true, 1},
        {"BORING/TEST/BRG0001/A1234567.DTD", false, 0},
        {"BORING/TEST/BRG0001/README.TXT", false, 0},
        {"BORING/TEST/T_IND_01.DTD", false, 0},
    };
    for (const auto& c : cases) {
        const size_t before = root.children().size();
        EXPECT_EQ(reader.offer(root, entry(c.relative)), c.taken) << c.relative;
        EXPECT_EQ(root.children().size() - before, c.items) << c.relative;
    }
    ASSERT_TRUE(root.action());
    EXPECT_EQ(placed(5016), (std::vector<std::pair<std::string, std::string>>{{"STLIST.PDF", "TEST"}}));
    EXPECT_EQ(placed(5033), (std::vector<std::pair<std::string, std::string>>{{"T0001", "BRG0001"}}));
    std::list<IRoroz*> sheets;
    getRole<RorozRelate>(firstOf(5033), ROLE_RELATE)->getRelateByRorozID(5019, sheets);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets.front()->getName(), "T0001.XML");
    EXPECT_EQ(placed(5035), (std::vector<std::pair<std::string, std::string>>{{"GR0001.JPG", "T0001"}}));
    EXPECT_EQ(placed(5037), (std::vector<std::pair<std::string, std::string>>{{"SK01.JPG", "T0001"}}));
    EXPECT_EQ(placed(5030), (std::vector<std::pair<std::string, std::string>>{{"T_IND_01.DTD", "BRG0001"}}));
    EXPECT_EQ(placed(5031), (std::vector<std::pair<std::string, std::string>>{{"T_GRP_01.DTD", "BRG0001"}}));
    EXPECT_EQ(placed(5040), (std::vector<std::pair<std::string, std::string>>{{"A1202___.DTD", "BRG0001"}}));
}

TEST_F(SoilUnlisted, TheReaderListsBoringTestOfTheMedium) {
    UnlistedProbe reader(soil);
    reader.setSpecNode(test->getTreeMainRef());
    reader.setMediaNum(2);
    std::string folder;
    EXPECT_TRUE(reader.getSelectFolderName(folder));
    EXPECT_EQ(folder, "DISK2/BORING/TEST");
}

TEST_F(SoilUnlisted, DataFolderNamesByTheNamingRules) {
    UnlistedProbe reader(soil);
    const struct {
        const char* name;
        bool taken;
    } cases[] = {
        {"BRG0001", true}, {"BRG0001A", true}, {"SIT0001", true}, {"XYZ0001", true},
        // a lower-case letter under "n" refuses the name whatever the later rules say; a name that
        // ends under an "n" is taken there, one that ends before the rule's "n" is refused
        {"BRG00a1", false}, {"BRG0001B", false}, {"BRG001", true}, {"BRG", false}, {"", false}, {"brg0001", true},
    };
    for (const auto& c : cases) EXPECT_EQ(reader.chackDataFolderName(c.name), c.taken) << c.name;
}

TEST_F(SoilUnlisted, WithoutACodeMasterNoDtdIsTheSoilTestsAndWithoutAMediumTheSpecNodeHoldsAll) {
    // the check master without its fixed-value check names no code master
    const std::string path = rz::join(masterFolder, "DOBOKU/BORING/H15_07/TEST/CHECK.XML");
    std::string text = rz::test::readFile(path);
    const size_t begin = text.find("<checkdata CheckID=\"5\">");
    ASSERT_NE(begin, std::string::npos);
    text.erase(begin, text.find("</checkdata>", begin) + 12 - begin);
    rz::test::writeFile(path, text);
    auto* checks = new IMaster(MASTER_TYPE{product, MASTER_DATACHECK});
    ASSERT_TRUE(checks->load(path, true));
    soil->setMaster(103, checks);

    UnlistedProbe reader(soil);
    reader.setSpecNode(test->getTreeMainRef());
    reader.setMediaNum(1);
    BenchRootItem root;
    EXPECT_FALSE(reader.offer(root, entry("BORING/TEST/BRG0001/T_IND_01.DTD")));
    EXPECT_TRUE(root.children().empty());

    workArea->getProperties().setProperty("MediaNum", MasterItem(std::string("0")));
    EXPECT_EQ(reader.getNode(rz::join(workDisk(), "BORING/TEST/BRG0001/X.DTD")), test->getTreeMainRef());
}
