// Role 5 on the mini guideline: a data record (1204) accepts the data files (1205) that its
// structure master lists as related.
#include "DeliveryTree.h"
#include "MiniGuideline.h"

#include <moldo/RelateImpl.h>
#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>
#include <garnox/GarnoxException.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>

#include <win32/path.h>

#include <memory>
#include <string>
#include <vector>

using moldo_test::DeliveryTree;
using moldo_test::EngineFixture;

namespace {

class RelateRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

class Relations : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* structure = new IMaster(MASTER_TYPE{product, MASTER_STRUCT});
        ASSERT_TRUE(structure->load(rz::join(masterFolder, "MINI/STRUCT_T.XML"), true));
        rule.setMaster(MASTER_STRUCT, structure);
        DeliveryTree tree(product, *objects, *hierarchy);
        TreeNode* root = tree.add(nullptr, 0, 0, "ROOT");
        acceptor = tree.add(root, moldo_test::kDataRecord, ROLE_RELATE, "記録")->getReference();
        other = tree.add(root, moldo_test::kDataRecord, ROLE_RELATE, "記録2")->getReference();
        TreeNode* data = tree.add(root, moldo_test::kDataFolder, ROLE_FOLDER, "DATA");
        for (const char* name : {"F1", "F2", "F3"}) {
            files.push_back(tree.add(data, moldo_test::kDataFile, ROLE_REALFILE | ROLE_RELATE, name)->getReference());
        }
        folder = data->getReference();
    }

    std::vector<std::string> acceptorList() {
        std::vector<std::string> names;
        for (IRoroz* object : dynamic_cast<RorozRelate&>(acceptor->getRole(ROLE_RELATE)).getRelateList()) {
            names.push_back(object->getName());
        }
        return names;
    }

    RelateRule rule;
    IRoroz* acceptor = nullptr;
    IRoroz* other = nullptr;
    IRoroz* folder = nullptr;
    std::vector<IRoroz*> files;
};

}  // namespace

TEST_F(Relations, SendersJoinInTreeOrderOnceAndOnlyOneAcceptorEach) {
    RelateImpl relate(&rule);
    relate.setAcceptor(acceptor);
    EXPECT_TRUE(relate.doRelate(files[2], nullptr));
    EXPECT_TRUE(relate.doRelate(files[0], nullptr));
    EXPECT_TRUE(relate.doRelate(files[1], nullptr));
    EXPECT_EQ(acceptorList(), (std::vector<std::string>{"F1", "F2", "F3"}));
    // a second relation of the same sender changes nothing
    EXPECT_FALSE(relate.doRelate(files[0], nullptr));
    EXPECT_EQ(acceptorList(), (std::vector<std::string>{"F1", "F2", "F3"}));
    EXPECT_EQ(relate.getSender(files[0]).getRelateCount(), 1u);
    // a sender related elsewhere is refused by another acceptor
    relate.setAcceptor(other);
    EXPECT_FALSE(relate.doRelate(files[1], nullptr));
    EXPECT_EQ(relate.getAcceptor().getRelateCount(), 0u);
    // a kind the structure master does not relate
    EXPECT_FALSE(relate.doRelate(folder, nullptr));
}

TEST_F(Relations, LimitsAndRefusals) {
    RelateImpl relate(&rule);
    EXPECT_THROW(relate.getAcceptor(), GarnoxException);
    relate.setAcceptor(acceptor);
    EXPECT_THROW(relate.getSender(nullptr), GarnoxException);
    try {
        relate.getSender(nullptr);
    } catch (const GarnoxException& e) {
        EXPECT_STREQ(e.what(), "変数に値がありません。");
    }
    EXPECT_EQ(relate.getRelateMaxCount(files[0], nullptr), 0u);  // the fixture sets no "max"
    IMaster unreadable(MASTER_TYPE{product, MASTER_STRUCT});
    EXPECT_EQ(relate.getRelateMaxCount(files[0], &unreadable), 0u);
    EXPECT_FALSE(relate.typeCheck(files[0]->getType(), &unreadable));
    RelateRule bare;  // no structure master at all
    RelateImpl orphan(&bare);
    orphan.setAcceptor(acceptor);
    EXPECT_FALSE(orphan.doRelate(files[0], nullptr));
}
