// The three core-photograph packs as the engine meets them: NuklaA loaded for COREPIC.XML of the
// edition H15_07, NuklaB for H16_06 and H20_08 (one at a time: a pack serves one guideline while
// it is loaded), NuklaC for H28_10, their role tables and check factories: every pack hands out
// NuklaA's readers, view and checkers, NuklaC its own comparison checker. NuklaD, loaded for the
// other geology files (OTHRFLS.XML of H28_10), hands out NuklaA's reader and view with the
// engine's checkers.
#include "BoringFixture.h"

#include <nuklaa/CompareBoringPicDataChecker.h>
#include <nuklaa/DataChecker.h>
#include <nuklaa/ImageReader.h>
#include <nuklaa/ImageViewCreater.h>
#include <nuklaa/IrregularImageReader.h>
#include <nuklaa/NamingBoringPicChecker.h>
#include <nuklaa/Rule.h>
#include <nuklaa/XslBoringPicChecker.h>
#include <nuklab/DataChecker.h>
#include <nuklab/Rule.h>
#include <nuklac/CompareBoringPicDataChecker.h>
#include <nuklac/DataChecker.h>
#include <nuklac/Rule.h>
#include <nuklad/IrregularImageReader.h>
#include <nuklad/Rule.h>

#include <moldo/FormatChecker.h>
#include <moldo/InspectListCreaterImpl.h>
#include <moldo/InspectViewCreaterImpl.h>
#include <moldo/MokurokuCreaterImpl.h>
#include <moldo/NamingChecker.h>
#include <moldo/RelateImpl.h>
#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>

#include <testkit/testkit.h>
#include <win32/path.h>

#include <garnox/OperatorRole.h>

#include <memory>
#include <typeinfo>

namespace {

namespace a = mlit_doboku_kouji_BORING_PIC_H15_07;
namespace b = mlit_doboku_kouji_BORING_PIC_H16_06;
namespace c = mlit_doboku_kouji_BORING_PIC_H28_10;
namespace d = mlit_doboku_kouji_BORING_OTHRS_H28_10;
using boring_test::BoringFixture;

// The pack's check factory asked for the checker of an id, as the engine asks it.
struct FactoryAccess : RuleCheckerImpl {
    static IDataChecker* make(IRuleOperator* role, uint32_t id) {
        auto* factory = dynamic_cast<RuleCheckerImpl*>(role);
        return factory == nullptr ? nullptr : (factory->*(&FactoryAccess::createCommonDataChecker))(id);
    }
};

template <class T>
bool isA(IRuleOperator* role) {
    std::unique_ptr<IRuleOperator> owned(role);
    return dynamic_cast<T*>(owned.get()) != nullptr;
}

template <class T>
bool makes(IRule* rule, uint32_t id) {
    std::unique_ptr<IRuleOperator> factory(rule->getOperator(OPERATOR_RULE_CHECKER));
    std::unique_ptr<IDataChecker> checker(FactoryAccess::make(factory.get(), id));
    return checker != nullptr && typeid(*checker) == typeid(T);
}

class NuklaPacks : public BoringFixture {};

TEST_F(NuklaPacks, EachPackLoadsWithItsOwnRuleAndFactory) {
    RuleImpl* nuklaA = loadBoringRule("COREPIC.XML");
    RuleImpl* nuklaB = loadBoringRule("COREPIC.XML", "H16_06");
    RuleImpl* nuklaC = loadBoringRule("COREPIC.XML", "H28_10");
    ASSERT_NE(nuklaA, nullptr);
    ASSERT_NE(nuklaB, nullptr);
    ASSERT_NE(nuklaC, nullptr);
    EXPECT_NE(dynamic_cast<a::Rule*>(nuklaA), nullptr);
    EXPECT_NE(dynamic_cast<b::Rule*>(nuklaB), nullptr);
    EXPECT_NE(dynamic_cast<c::Rule*>(nuklaC), nullptr);
    for (RuleImpl* rule : {nuklaA, nuklaB, nuklaC}) {
        EXPECT_NE(rule->getMaster(101), nullptr);
        EXPECT_TRUE(isA<a::ImageReader>(rule->getOperator(OPERATOR_IMAGE_READER)));
        EXPECT_TRUE(isA<a::ImageViewCreater>(rule->getOperator(OPERATOR_IMAGE_VIEW_CREATER)));
        EXPECT_TRUE(isA<a::IrregularImageReader>(rule->getOperator(OPERATOR_IRREGULAR_IMAGE_READER)));
        EXPECT_TRUE(isA<InspectViewCreaterImpl>(rule->getOperator(OPERATOR_INSPECT_VIEW_CREATER)));
        EXPECT_TRUE(isA<RelateImpl>(rule->getOperator(OPERATOR_RELATE)));
        EXPECT_TRUE(isA<InspectListCreaterImpl>(rule->getOperator(OPERATOR_INSPECT_LIST_CREATER)));
        EXPECT_TRUE(isA<MokurokuCreaterImpl>(rule->getOperator(OPERATOR_MOKUROKU_CREATER)));
        EXPECT_TRUE(makes<a::NamingBoringPicChecker>(rule, 3));
        EXPECT_TRUE(makes<a::XslBoringPicChecker>(rule, 14));
        EXPECT_TRUE(makes<FormatChecker>(rule, 4));
        std::unique_ptr<IRuleOperator> first(rule->getOperator(OPERATOR_RULE_CHECKER));
        std::unique_ptr<IRuleOperator> second(rule->getOperator(OPERATOR_RULE_CHECKER));
        EXPECT_NE(first.get(), second.get());
    }
    EXPECT_TRUE(isA<a::DataChecker>(nuklaA->getOperator(OPERATOR_RULE_CHECKER)));
    EXPECT_TRUE(isA<b::DataChecker>(nuklaB->getOperator(OPERATOR_RULE_CHECKER)));
    EXPECT_TRUE(isA<c::DataChecker>(nuklaC->getOperator(OPERATOR_RULE_CHECKER)));
    // NuklaB compares as July 2003 does; NuklaC with its own checker
    EXPECT_TRUE(makes<a::CompareBoringPicDataChecker>(nuklaA, 8));
    EXPECT_TRUE(makes<a::CompareBoringPicDataChecker>(nuklaB, 8));
    EXPECT_TRUE(makes<c::CompareBoringPicDataChecker>(nuklaC, 8));
}

TEST_F(NuklaPacks, TheEditionOfDecember2008ComparesAsJune2004) {
    RuleImpl* rule = loadBoringRule("COREPIC.XML", "H20_08");
    ASSERT_NE(rule, nullptr);
    EXPECT_NE(dynamic_cast<b::Rule*>(rule), nullptr);
    EXPECT_NE(rule->getMaster(101)->getPath().find("/H20_08/PIC/"), std::string::npos);
    EXPECT_TRUE(makes<a::CompareBoringPicDataChecker>(rule, 8));
}

// The other files are named freely (8.3): their names are the engine's naming check's, not the
// photographs' one, and their factory is the engine's own.
TEST_F(NuklaPacks, TheOtherFilesPackChecksWithTheEnginesCheckers) {
    RuleImpl* rule = loadBoringRule("OTHRFLS.XML", "H28_10");
    ASSERT_NE(rule, nullptr);
    EXPECT_NE(dynamic_cast<d::Rule*>(rule), nullptr);
    EXPECT_NE(rule->getMaster(101)->getPath().find("/H28_10/OTHRS/"), std::string::npos);
    EXPECT_TRUE(isA<a::ImageReader>(rule->getOperator(OPERATOR_IMAGE_READER)));
    EXPECT_TRUE(isA<a::ImageViewCreater>(rule->getOperator(OPERATOR_IMAGE_VIEW_CREATER)));
    EXPECT_TRUE(isA<d::IrregularImageReader>(rule->getOperator(OPERATOR_IRREGULAR_IMAGE_READER)));
    EXPECT_TRUE(isA<InspectViewCreaterImpl>(rule->getOperator(OPERATOR_INSPECT_VIEW_CREATER)));
    std::unique_ptr<IRuleOperator> factory(rule->getOperator(OPERATOR_RULE_CHECKER));
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(typeid(*factory), typeid(RuleCheckerImpl));
    EXPECT_TRUE(makes<NamingChecker>(rule, 3));
    EXPECT_FALSE(makes<a::XslBoringPicChecker>(rule, 14));
}

}  // namespace
