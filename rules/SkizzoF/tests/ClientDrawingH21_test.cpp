// The client drawing pack of guideline H21_04 under the client class: its role table and check
// factory (SkizzoE's client checks of this pack's classes over SkizzoC's), and a whole reading:
// other data before the client's folders, a raster the management file names in other letters
// taken up by its reference, SkizzoC's drawing file check among the findings.
#include "DrawingPackFixture.h"

#include <skizzob/CADDrawingStandardChecker0300.h>
#include <skizzob/CompareDrawingDataChecker.h>
#include <skizzob/FixedDrawingDataChecker.h>
#include <skizzob/ImageViewCreater.h>
#include <skizzob/MokurokuCreater.h>
#include <skizzoc/DrawingDataChecker.h>
#include <skizzoc/ExistDrawingChecker.h>
#include <skizzoe/InspectListCreater_Vesk.h>
#include <skizzoe/OverlapDrawingChecker.h>
#include <skizzof/ClientClasses.h>
#include <skizzof/Rule.h>

#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>

#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>

#include <win32/path.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

using namespace skizzo_test;

namespace F = mlit_doboku_sekkei_drawing_vi_vesk_H21_04;
namespace E = mlit_doboku_sekkei_drawing_vi_vesk_H19_04;
namespace B = mlit_doboku_sekkei_drawing_H16_06;
namespace C = mlit_doboku_sekkei_drawing_H20_05;

namespace {

const char kClientClass[] = "発注者/土木/設計";
const unsigned int kRasterFileKind = 3013;
const unsigned int kViewFolderKind = 3009;
const unsigned int kViewFileKind = 3010;

struct FactoryProbe : F::RuleChecker_Vesk {
    using F::RuleChecker_Vesk::RuleChecker_Vesk;
    using F::RuleChecker_Vesk::createCommonDataChecker;
    using F::RuleChecker_Vesk::createDiskLastChecker;
    using F::RuleChecker_Vesk::createLastChecker;
};

template <class T>
bool sameClass(IRuleOperator* made) {
    return made != nullptr && typeid(*made) == typeid(T);
}

class ClientH21 : public DrawingPackJob {
protected:
    void SetUp() override {
        DrawingPackJob::SetUp();
        rule = loadRule("H21_04", "DRAWING.XML", "2", kClientClass);
        ASSERT_NE(rule, nullptr);
    }
    // The other-data folder of the client class's H21_04 drawings named `folder`.
    void otherDataFolder(const std::string& folder) {
        rz::test::writeFile(rz::join(masterFolder, "CONF/ORGDATAFOLDERSTRING.XML"),
                            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<CommonData><example><masteritem><対象/>"
                            "<条件/><データ/><表示/></masteritem></example><items><masteritem><対象>DRAWING</対象><条件>" +
                                std::string(kClientClass) + "</条件><データ>" + folder +
                                "</データ><表示>H21_04</表示></masteritem></items></CommonData>\r\n");
    }
    int readTable(std::vector<Finding>& expected) {
        std::string edition;
        const std::vector<std::string> media =
            writeMedia(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/drawing_vesk_h21_04.tsv",
                       rz::test::makeTempDir("media"), expected, edition);
        EXPECT_EQ(media.size(), 1u);
        return read(media, kClientClass, "H21_04", {0, 1, 2, 3, 5, 8, 11, 109}, "INDEX_D.XML");
    }
    static std::vector<Finding> sorted(std::vector<Finding> findings) {
        std::sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
            return std::tie(a.item, a.content, a.evaluation, a.message) <
                   std::tie(b.item, b.content, b.evaluation, b.message);
        });
        return findings;
    }
    std::string realFileName(TreeNode* node) const {
        auto* real = getRole<RorozRealFile>(node->getReference(), ROLE_REALFILE);
        return real == nullptr ? std::string() : rz::fileName(rz::normaliseSeparators(real->getPath()));
    }

    RuleImpl* rule = nullptr;
};

}  // namespace

TEST_F(ClientH21, TheRoleTableHandsOutThePacksClassesAndTheEnginesForTheRest) {
    const auto role = [&](unsigned int kind) { return std::unique_ptr<IRuleOperator>(rule->getOperator(kind)); };
    EXPECT_TRUE(sameClass<F::ImageReader_Vesk>(role(1).get()));
    EXPECT_TRUE(sameClass<F::RuleChecker_Vesk>(role(2).get()));
    EXPECT_TRUE(sameClass<F::InspectViewCreater>(role(3).get()));
    EXPECT_TRUE(sameClass<B::ImageViewCreater>(role(4).get()));
    EXPECT_TRUE(sameClass<F::IrregularImageReader_Vesk>(role(6).get()));
    EXPECT_TRUE(sameClass<E::InspectListCreater_Vesk>(role(7).get()));
    EXPECT_TRUE(sameClass<B::MokurokuCreater>(role(8).get()));
    for (unsigned int kind : {5u, 9u, 10u, 11u, 12u, 19u}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<IRuleOperator> made = role(kind);
        std::unique_ptr<IRuleOperator> engine(rule->RuleImpl::getOperator(kind));
        ASSERT_EQ(made == nullptr, engine == nullptr);
        if (made) {
            EXPECT_EQ(typeid(*made), typeid(*engine));
        }
    }
}

TEST_F(ClientH21, TheFactoryMakesThePacksClientCheckersOverSkizzoCs) {
    FactoryProbe factory(rule);
    const auto common = [&](uint32_t id) { return std::unique_ptr<IDataChecker>(factory.createCommonDataChecker(id)); };
    const auto last = [&](uint32_t id) { return std::unique_ptr<IDataChecker>(factory.createLastChecker(id)); };
    EXPECT_EQ(typeid(*common(102)), typeid(F::CADNamingChecker_Vesk));
    EXPECT_EQ(typeid(*common(128)), typeid(F::ZumenNameChecker));
    EXPECT_EQ(typeid(*common(5)), typeid(B::FixedDrawingDataChecker));
    EXPECT_EQ(typeid(*common(8)), typeid(B::CompareDrawingDataChecker));
    EXPECT_EQ(typeid(*last(1)), typeid(E::OverlapDrawingChecker));
    EXPECT_EQ(typeid(*last(11)), typeid(F::ExtensionDrawingChecker));
    EXPECT_EQ(typeid(*last(2)), typeid(C::ExistDrawingChecker));
    EXPECT_EQ(typeid(*last(109)), typeid(C::DrawingDataChecker));
    std::unique_ptr<IDataChecker> standard(factory.createDiskLastChecker(1004));
    EXPECT_EQ(typeid(*standard), typeid(B::CADDrawingStandardChecker0300));
}

// The other-data folder named VIEW takes DRAWING/VIEW and its file before the client's view test;
// the raster named "t.tif" by the management file takes T.TIF; IMAGE and its file are the client's
// (3007, 3008, as other data); U.TIF, which no reference names, is a file outside the guideline.
TEST_F(ClientH21, OtherDataFirstAndRastersByTheirReference) {
    otherDataFolder("VIEW");
    std::vector<Finding> expected;
    ASSERT_EQ(readTable(expected), 2) << logTail();
    EXPECT_TRUE(nodesOf(kViewFolderKind).empty());
    EXPECT_TRUE(nodesOf(kViewFileKind).empty());
    // the first other-data folder is the one the reading makes at its start
    EXPECT_EQ(namesOf(kOtherFolderKind), (std::vector<std::string>{"", "IMAGE", "VIEW"}));
    EXPECT_EQ(namesOf(kOtherFileKind), (std::vector<std::string>{"D1PL009Z.TIF", "A.DXF"}));
    std::vector<std::string> rasters;
    for (TreeNode* node : nodesOf(kRasterFileKind)) rasters.push_back(realFileName(node));
    EXPECT_EQ(rasters, (std::vector<std::string>{"T.TIF", "D1PL0021.TIF", "D1PL0022.TIF"}));
    EXPECT_EQ(namesOf(kUserFileKind), std::vector<std::string>{"U.TIF"});
    EXPECT_EQ(sorted(records()), sorted(expected)) << logTail();
}

// Without other data the client's VIEW folder and its file are its own kinds.
TEST_F(ClientH21, WithoutOtherDataTheViewFolderIsTheClients) {
    std::vector<Finding> expected;
    ASSERT_EQ(readTable(expected), 2) << logTail();
    EXPECT_EQ(namesOf(kViewFolderKind), std::vector<std::string>{"VIEW"});
    EXPECT_EQ(namesOf(kViewFileKind), std::vector<std::string>{"A.DXF"});
}
