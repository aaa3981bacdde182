// Fuzz target: the photograph check's date pass over a delivered file and the shooting date of its
// management record (the input's two parts): the Exif data read with libexif and compared with
// the record. The check must end and report only the findings of its category.
#include "PhotoRecords.h"

#include <sentrel/ExifChecker.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/CoreMain.h>
#include <garnox/CheckerItem.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <moldo/CheckMessage.h>

#include <win32/path.h>

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

const unsigned kProduct = 7997;
const unsigned kPhotoKind = 1301;

const char kMessages[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ErrMsgMaster>"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>"
    "<masteritem><対象>EXIFチェック</対象><条件>1</条件><データ>機種名がありません。</データ><表示/></masteritem>"
    "<masteritem><対象>EXIFチェック</対象><条件>2</条件><データ>撮影日がありません。</データ><表示/></masteritem>"
    "<masteritem><対象>EXIFチェック</対象><条件>3</条件><データ>撮影日 %s と %s が違います。</データ><表示/></masteritem>"
    "</items></ErrMsgMaster>\n";

// The date pass alone.
const char kSettings[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonMaster>"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>"
    "<masteritem><対象>詳細設定</対象><条件>12</条件><データ>1</データ><表示/></masteritem>"
    "<masteritem><対象>詳細設定</対象><条件>13</条件><データ>0</データ><表示/></masteritem>"
    "</items></CommonMaster>\n";

using sentrel_test::OneRuleFactory;
using sentrel_test::SchemaRule;
using sentrel_test::TableXmlData;

class Findings : public CheckErrReporter {
public:
    explicit Findings(std::vector<std::string>& kinds) : m_kinds(kinds) {}
    bool createReport_FileContents(IRoroz*, const std::string& kind, const std::string&) override {
        m_kinds.push_back(kind);
        return true;
    }

private:
    std::vector<std::string>& m_kinds;
};

// The managers of one product, made once per process. No logging manager is registered:
// failures log nothing.
struct Product {
    static Product& instance() {
        static Product* product = new Product();  // lives as long as the core
        return *product;
    }

    std::string folder;
    ObjectManager* objects;
    std::unique_ptr<IMaster> schema;
    std::unique_ptr<SchemaRule> rule;  // the core frees its managers as the program ends, not their rules

private:
    Product() {
        folder = rz::fuzz::folder("photo");
        const std::string masters = rz::fuzz::folder("photo-masters");
        CoreMain* core = CoreMain::getInstance();
        core->setActiveProductID(kProduct);
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{kProduct, MANAGER_WORKAREA});
        objects = new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT});
        auto* common = new CommonMasterManager(MANAGER_TYPE{kProduct, MANAGER_COMMON_MASTER});
        rz::fuzz::writeFile(rz::join(masters, "ERRMSG.XML"), kMessages);
        rz::fuzz::writeFile(rz::join(masters, "SETTINGS.XML"), kSettings);
        rz::fuzz::writeFile(rz::join(masters, "SCHEMA.XML"), sentrel_test::kPhotoSchema);
        common->setMasterType(7, rz::join(masters, "ERRMSG.XML"));
        common->setMasterType(1, rz::join(masters, "SETTINGS.XML"));
        schema = std::make_unique<IMaster>(MASTER_TYPE{kProduct, MASTER_SCHEMA});
        if (!schema->load(rz::join(masters, "SCHEMA.XML"), true)) rz::fuzz::fail("the schema master does not load");
        rule = std::make_unique<SchemaRule>(schema.get());
        auto* rules = new OneRuleFactory(MANAGER_TYPE{kProduct, MANAGER_RULES_FACTORY}, rule.get());
        for (RorozManager* manager : {static_cast<RorozManager*>(workArea), static_cast<RorozManager*>(objects),
                                      static_cast<RorozManager*>(common), static_cast<RorozManager*>(rules)})
            core->appendManager(manager->getType(), manager);
        workArea->initialize();
        workArea->initWorkArea(new Properties());
        CheckMessage::clearCache();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Product& product = Product::instance();
    const std::vector<std::string> parts = rz::fuzz::writeParts(product.folder, {"PHOTO.JPG", "DATE"}, data, size);
    product.objects->reInitialize();
    IRoroz* photo = product.objects->create(ROROZ_TYPE{kProduct, kPhotoKind, ROLE_REALFILE}, 0);
    dynamic_cast<RorozRealFile&>(photo->getRole(ROLE_REALFILE)).setOnlyPath(rz::join(product.folder, "PHOTO.JPG"));
    photo->setName("PHOTO.JPG");
    photo->addRole(new TableXmlData({{"撮影年月日", parts[1]}}));

    std::vector<std::string> kinds;
    {
        ExifChecker checker(nullptr, new Findings(kinds));
        auto* group = new CheckerItems();
        group->append(new CheckerItem("チェック対象", std::to_string(kPhotoKind)));
        auto* param = new CheckerParam();
        param->append(group);
        checker.setParam(param);
        checker.setTarget(photo);
        checker.action();
    }
    if (kinds.size() > 3) rz::fuzz::fail("more findings than the date pass has");
    for (const std::string& kind : kinds)
        if (kind != Evaluation::Warning) rz::fuzz::fail("a finding that is no caution: " + kind);
    product.objects->reInitialize();
    return 0;
}
