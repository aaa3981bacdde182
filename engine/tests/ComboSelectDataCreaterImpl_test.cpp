// Role 12: the drop-down choices of an element from "COMMBO.XML" beside the schema master
// (MINI/COMBO/SCHEMA_C.XML) or from the common master 9.
#include "MiniGuideline.h"

#include <moldo/ComboSelectDataCreaterImpl.h>
#include <moldo/RuleImpl.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmSchemaMasterManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using moldo_test::EngineFixture;

namespace {

class ComboRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

// Manager 19 answering one schema master for every record.
class OneSchemaManager : public DmSchemaMasterManager {
public:
    explicit OneSchemaManager(MANAGER_TYPE type) : DmSchemaMasterManager(type) {}
    ~OneSchemaManager() override { delete master; }
    void initialize() override {}
    void reInitialize() override {}
    SchemaMaster* getMaster(unsigned int) override { return master; }
    SchemaMaster* getMaster(const std::string&) override { return master; }
    SchemaMaster* master = nullptr;
};

using Choices = std::vector<std::pair<std::string, std::string>>;

class ComboChoices : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        schemas19 = add(new OneSchemaManager(MANAGER_TYPE{product, MANAGER_DM_SCHEMA_MASTER}));
        useSchema("MINI/COMBO/SCHEMA_C.XML");
        record = objects->create(ROROZ_TYPE{product, moldo_test::kDataRecord, 0}, 0);
        record->addRole(new DmRorozXmlData(ROROZ_TYPE{product, moldo_test::kDataRecord, ROLE_XMLDATA}));
    }

    void useSchema(const std::string& relative) {
        delete schemas19->master;
        schemas19->master = new SchemaMaster(MASTER_TYPE{product, MASTER_SCHEMA});
        ASSERT_TRUE(schemas19->master->load(rz::join(masterFolder, relative), true)) << relative;
    }

    Choices choicesOf(const std::string& element, unsigned int* count = nullptr) {
        std::list<SelectListItem> list{{"stale", "stale"}};
        const unsigned int n = combo.getSelectList(record, element, list);
        if (count != nullptr) *count = n;
        Choices out;
        for (const SelectListItem& item : list) out.emplace_back(item.data, item.disp);
        EXPECT_EQ(n, out.size()) << element;
        return out;
    }

    OneSchemaManager* schemas19 = nullptr;
    IRoroz* record = nullptr;
    ComboRule rule;
    ComboSelectDataCreaterImpl combo{&rule};
};

}  // namespace

TEST_F(ComboChoices, ComboFileFirstCommonMasterAsFallbackKeysInOrder) {
    struct Case {
        const char* element;
        Choices expected;
    };
    const Case cases[] = {
        // only the file's, though the common master also knows the key
        {"工種", {{"01", "土工"}, {"02", "舗装"}}},
        // the first key's choices, then the second's; duplicates stay
        {"区分", {{"A1", "区分A1"}, {"B1", "区分B1"}, {"A1", "区分A1"}}},
        // the file knows none of the keys
        {"種別", {{"S1", "種別1"}, {"S2", "種別2"}}},
        {"備考", {}},
        {"ない項目", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(choicesOf(c.element), c.expected) << c.element;
}

TEST_F(ComboChoices, AnAbsentOrBrokenComboFileLeavesTheCommonMaster) {
    const std::string schema = rz::test::readFile(rz::join(masterFolder, "MINI/COMBO/SCHEMA_C.XML"));
    for (const char* folder : {"COMBO_ALONE", "COMBO_BAD"}) {
        const std::string dir = rz::join(masterFolder, std::string("MINI/") + folder);
        ASSERT_TRUE(rz::createFolderTree(dir));
        rz::test::writeFile(rz::join(dir, "SCHEMA_C.XML"), schema);
        if (std::string(folder) == "COMBO_BAD") rz::test::writeFile(rz::join(dir, "COMMBO.XML"), "<CommonData><items>");
        useSchema(std::string("MINI/") + folder + "/SCHEMA_C.XML");
        EXPECT_EQ(choicesOf("工種"), (Choices{{"99", "共通の工種"}})) << folder;
    }
}

TEST_F(ComboChoices, NoDataRoleOrNoSchemaGivesNothing) {
    IRoroz* bare = objects->create(ROROZ_TYPE{product, moldo_test::kDataRecord, 0}, 0);
    std::list<SelectListItem> list{{"stale", "stale"}};
    EXPECT_EQ(combo.getSelectList(bare, "工種", list), 0u);
    EXPECT_TRUE(list.empty());
    delete schemas19->master;
    schemas19->master = nullptr;
    EXPECT_TRUE(choicesOf("工種").empty());
}
