// The management-item settings' model: a schema master edited twice is listed once and written
// by its own save; one that cannot be written is named, logged and stays listed, the others are
// written; a master replaced under its key leaves the list.
#include "TarrowFixture.h"

#include <tarrow/SchemaMstSubject.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/path.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace tarrow_test;

namespace {

const char kSchema[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <NAME>INDE_D04.DTD</NAME>
  <example><項目><項目名/><データ長/></項目></example>
  <items>
    <項目><項目名>業務名称</項目名><データ長>127</データ長></項目>
  </items>
</SCHEMAMST>
)";

class SchemaMstModel : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        // no work definitions: the model is made without them
        add(MANAGER_COMMON_MASTER, new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER}));
        model = std::make_unique<SchemaMstSubject>(product);
    }
    void TearDown() override {
        model.reset();
        TarrowFixture::TearDown();
    }
    SchemaMaster* loaded(const std::string& key, const std::string& path) {
        rz::test::writeFile(path, kSchema);
        auto* master = new SchemaMaster(MASTER_TYPE{product, MASTER_SCHEMA});
        EXPECT_TRUE(master->load(path, true)) << path;
        model->setCurrentKey(key);
        model->setSchemaMaster(master);
        return master;
    }

    std::unique_ptr<SchemaMstSubject> model;
    std::string folder = rz::test::makeTempDir("schemamodel");
};

}  // namespace

TEST_F(SchemaMstModel, EachChangedMasterIsWrittenOnceAndOneThatCannotBeStaysListed) {
    const std::string good = rz::join(folder, "A.XML"), bad = rz::join(folder, "B.XML");
    loaded("/国/土木/設計/INDEX_D.XML/2008/05", good);
    ASSERT_TRUE(model->setElementValue("業務名称", "データ長", "4"));
    EXPECT_TRUE(model->addChangedMaster(model->getSchemaMaster()));
    ASSERT_TRUE(model->setElementValue("業務名称", "データ長", "5"));
    EXPECT_FALSE(model->addChangedMaster(model->getSchemaMaster())) << "listed once";
    SchemaMaster* unwritable = loaded("/国/土木/設計/INDEX_D.XML/2004/06", bad);
    ASSERT_TRUE(model->setElementValue("業務名称", "データ長", "9"));
    model->addChangedMaster(unwritable);
    // the file's place taken by a folder: its save cannot replace it
    ASSERT_EQ(::remove(rz::osPath(bad).c_str()), 0);
    rz::createFolderTree(rz::join(bad, "x"));

    std::vector<std::string> failed;
    EXPECT_FALSE(model->saveChangedMasters(failed));
    EXPECT_EQ(failed, std::vector<std::string>{bad});
    EXPECT_TRUE(logged(bad));
    EXPECT_NE(rz::test::readFile(good).find("<データ長>5</データ長>"), std::string::npos);
    ASSERT_EQ(model->getChangedMasters().size(), 1u);
    EXPECT_EQ(model->getChangedMasters().front(), unwritable);

    // a master replaced under its key is no longer listed, and nothing is left to write
    model->setSchemaMaster(nullptr);
    EXPECT_TRUE(model->getChangedMasters().empty());
    failed.clear();
    EXPECT_TRUE(model->saveChangedMasters(failed));
    EXPECT_TRUE(failed.empty());
}
