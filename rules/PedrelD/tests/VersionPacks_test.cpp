// The soil-test version packs as the engine meets them: each pack's role table and check factory
// (its own classes where its edition changes them, July 2003's or the engine's for the rest), and
// the sheet checks each edition changes, one table of cases run over every pack.
#include "PackEntryChecks.h"
#include "SoilFixture.h"

#include <pedrela/BoringTestOverlapChecker.h>
#include <pedrela/CompareBoringTestDataChecker.h>
#include <pedrela/DataChecker.h>
#include <pedrela/ExistBoringTestChecker.h>
#include <pedrela/FixedBoringTestDataChecker.h>
#include <pedrela/ImageViewCreater.h>
#include <pedrela/InspectListCreater.h>
#include <pedrela/InspectViewCreater.h>
#include <pedrela/ImageReader.h>
#include <pedrela/NamingBoringTestChecker.h>
#include <pedrela/NumRangeBoringTestChecker.h>
#include <pedrela/RelateExtend.h>
#include <pedrela/TSFileChecker.h>
#include <pedrela/TSGRPChecker.h>
#include <pedrela/TSINDChecker.h>
#include <pedrelb/CompareBoringTestDataChecker.h>
#include <pedrelb/DataChecker.h>
#include <pedrelb/IrregularImageReader.h>
#include <pedrelb/Rule.h>
#include <pedrelb/TSFileChecker0200.h>
#include <pedrelb/TSGRPChecker0200.h>
#include <pedrelb/TSINDChecker0200.h>
#include <pedrelc/CompareBoringTestDataChecker.h>
#include <pedrelc/DataChecker.h>
#include <pedrelc/ImageReader.h>
#include <pedrelc/ImageViewCreater.h>
#include <pedrelc/InspectViewCreater.h>
#include <pedrelc/IrregularImageReader.h>
#include <pedrelc/NamingBoringTestChecker.h>
#include <pedrelc/Rule.h>
#include <pedrelc/TSFileChecker0300.h>
#include <pedrelc/TSGRPChecker0300.h>
#include <pedrelc/TSINDChecker0300.h>
#include <pedreld/CompareBoringTestDataChecker.h>
#include <pedreld/DataChecker.h>
#include <pedreld/ImageReader.h>
#include <pedreld/ImageViewCreater.h>
#include <pedreld/InspectViewCreater.h>
#include <pedreld/IrregularImageReader.h>
#include <pedreld/NamingBoringTestChecker.h>
#include <pedreld/Rule.h>
#include <pedreld/TSFileChecker0400.h>
#include <pedreld/TSGRPChecker0400.h>
#include <pedreld/TSINDChecker0400.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckMessage.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleCheckerImpl.h>
#include <moldo/RuleImpl.h>

#include <axiomet/IDataDiskLastChecker.h>
#include <axiomet/IDataLastChecker.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/OperatorRole.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>

#include <testkit/testkit.h>
#include <win32/path.h>

#include <map>
#include <memory>
#include <string>
#include <vector>
#include <typeinfo>

namespace {

namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;
namespace pb = mlit_doboku_kouji_BORING_TEST_H16_06;
namespace pc = mlit_doboku_kouji_BORING_TEST_H20_08;
namespace pd = mlit_doboku_kouji_BORING_TEST_H28_10;

// Deriving from RuleCheckerImpl lets these helpers name its create functions where a plain outside
// call could be refused. The member pointer is formed through FactoryAccess, as protected access
// demands, yet it can be applied to a plain RuleCheckerImpl reference. A virtual function called
// this way still dispatches to the pack's override. The raw pointers go back unowned, so the
// caller has to wrap them.
struct FactoryAccess : RuleCheckerImpl {
    static IDataChecker* common(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::createCommonDataChecker))(id);
    }
    static IDataLastChecker* last(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::createLastChecker))(id);
    }
    static IDataDiskLastChecker* diskLast(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::createDiskLastChecker))(id);
    }
};

// What one pack hands out.
struct PackTable {
    const char* name;
    // A function rather than an instance, so getInstance runs inside the test and not while the
    // static table is being initialized.
    RuleImpl* (*rule)();
    // A type_info lives until the program ends, so the table can hold references and pointers to
    // it without owning anything.
    const std::type_info& reader;
    const std::type_info& checks;
    const std::type_info& irregular;
    const std::type_info& naming;
    // Expected dynamic type of the disk-last checker made for id 1003.
    const std::type_info& sheets;
    const std::type_info& compare;
    // A null here, or in imageView, leaves that role out of the expected map instead of naming a
    // class for it.
    const std::type_info* inspectView;  // null: the engine's
    const std::type_info* imageView;
};

// The June 2004 row mixes namespaces: its reader, naming checker and both view creators are still
// July 2003's classes, while the two later rows name their own class in every column. The casts
// fix each lambda's return type at RuleImpl*, which must match the function pointer's type exactly
// for the conversion to compile.
const PackTable kPacks[] = {
    {"PedrelB", [] { return static_cast<RuleImpl*>(pb::Rule::getInstance()); }, typeid(pa::ImageReader),
     typeid(pb::DataChecker), typeid(pb::IrregularImageReader), typeid(pa::NamingBoringTestChecker),
     typeid(pb::TSFileChecker0200), typeid(pb::CompareBoringTestDataChecker), &typeid(pa::InspectViewCreater), &typeid(pa::ImageViewCreater)},
    {"PedrelC", [] { return static_cast<RuleImpl*>(pc::Rule::getInstance()); }, typeid(pc::ImageReader),
     typeid(pc::DataChecker), typeid(pc::IrregularImageReader), typeid(pc::NamingBoringTestChecker),
     typeid(pc::TSFileChecker0300), typeid(pc::CompareBoringTestDataChecker), &typeid(pc::InspectViewCreater),
     &typeid(pc::ImageViewCreater)},
    {"PedrelD", [] { return static_cast<RuleImpl*>(pd::Rule::getInstance()); }, typeid(pd::ImageReader),
     typeid(pd::DataChecker), typeid(pd::IrregularImageReader), typeid(pd::NamingBoringTestChecker),
     typeid(pd::TSFileChecker0400), typeid(pd::CompareBoringTestDataChecker), &typeid(pd::InspectViewCreater),
     &typeid(pd::ImageViewCreater)},
};

class VersionPacks : public soil_test::SoilFixture {};

}  // namespace

// For each pack the role table is compared first, then the check factory is taken from the
// rule-checker role and asked for checkers by id. A failed ASSERT leaves the whole test, so the
// packs after it in the table are not reached.
TEST_F(VersionPacks, RolesAndChecksAreTheEditionsOwnAndTheEarlierPacksOrTheEnginesForTheRest) {
    for (const PackTable& pack : kPacks) {
        SCOPED_TRACE(pack.name);
        RuleImpl* rule = pack.rule();
        ASSERT_NE(rule, nullptr);
        // Keys are role numbers. Roles 5 and 7 are expected to be July 2003's classes in every
        // pack, so they are written here and have no column in PackTable.
        std::map<unsigned int, const std::type_info*> own = {{1, &pack.reader}, {2, &pack.checks},
                                                             {5, &typeid(pa::RelateExtend)}, {6, &pack.irregular},
                                                             {7, &typeid(pa::InspectListCreater)}};
        if (pack.inspectView != nullptr) own[3] = pack.inspectView;
        if (pack.imageView != nullptr) own[4] = pack.imageView;
        rulepack_test::expectRoleTable(rule, product, own);
        // Both operators are kept alive together, since an address freed by the first could be
        // reused by the second and make the comparison meaningless. Each is owned by its own
        // unique_ptr, so getOperator has to hand out a new object per call; a shared one would be
        // deleted twice.
        std::unique_ptr<IRuleOperator> first(rule->getOperator(OPERATOR_IMAGE_READER)), second(rule->getOperator(OPERATOR_IMAGE_READER));
        EXPECT_NE(first.get(), second.get());

        std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_RULE_CHECKER));
        // A non-owning view of the object held by role. The checkers below are declared after role
        // and are therefore destroyed before it.
        auto* factory = dynamic_cast<RuleCheckerImpl*>(role.get());
        ASSERT_NE(factory, nullptr);
        std::unique_ptr<IDataChecker> naming(FactoryAccess::common(*factory, 3));
        std::unique_ptr<IDataChecker> range(FactoryAccess::common(*factory, 7));
        std::unique_ptr<IDataDiskLastChecker> sheets(FactoryAccess::diskLast(*factory, 1003));
        // The null test has to come before the typeid lines: typeid of a dereferenced null pointer
        // to a polymorphic class throws std::bad_typeid.
        ASSERT_TRUE(naming && range && sheets);
        // typeid on the dereferenced pointer gives the dynamic type and compares it exactly, so a
        // class merely derived from the expected one fails here.
        EXPECT_EQ(typeid(*naming), pack.naming);
        EXPECT_EQ(typeid(*range), typeid(pa::NumRangeBoringTestChecker));
        std::unique_ptr<IDataChecker> compare(FactoryAccess::common(*factory, 8));
        ASSERT_TRUE(compare);
        EXPECT_EQ(typeid(*compare), pack.compare);
        std::unique_ptr<IDataChecker> fixed(FactoryAccess::common(*factory, 5));
        // The last-checkers come from a different create function than the common ones, so ids 1
        // and 2 here are separate from the ids passed to common().
        std::unique_ptr<IDataLastChecker> overlap(FactoryAccess::last(*factory, 1)), exist(FactoryAccess::last(*factory, 2));
        ASSERT_TRUE(fixed && overlap && exist);
        EXPECT_EQ(typeid(*fixed), typeid(pa::FixedBoringTestDataChecker));
        EXPECT_EQ(typeid(*overlap), typeid(pa::BoringTestOverlapChecker));
        EXPECT_EQ(typeid(*exist), typeid(pa::ExistBoringTestChecker));
        EXPECT_EQ(typeid(*sheets), pack.sheets);
        // Ids on either side of 1003 for which the factory must return null. The unique_ptr frees
        // the object if one is created after all.
        for (uint32_t id : {1001u, 1009u}) {
            EXPECT_EQ(std::unique_ptr<IDataDiskLastChecker>(FactoryAccess::diskLast(*factory, id)), nullptr) << id;
        }
    }
}

namespace {

// The using declarations make the two name checks public in the probe, whatever their access in
// the base. The helpers below default-construct the probe, so Base needs a default constructor.
template <class Base>
struct GrpProbe : Base {
    using Base::checkGraphFileName;
    using Base::checkSketchFileName;
};

template <class Base>
struct IndProbe : Base {
    using Base::checkDataRange;
    using Base::checkMust_TargetElment;
    using Base::checkSameTag_ShiryouSaishuInfo;
};

// One answer per edition: July 2003, June 2004, December 2008, October 2016.
struct Editions {
    // Filled by position, so every braced list of four must keep the order from July 2003 to
    // October 2016; swapped values would still compile.
    bool a, b, c, d;
};

// The expected values go first and the results second. EXPECT is used so that one edition's
// mismatch does not hide the others, and the enclosing SCOPED_TRACE, where there is one, adds the
// table row.
void expectPerEdition(const Editions& expected, const Editions& got) {
    EXPECT_EQ(got.a, expected.a) << "PedrelA";
    EXPECT_EQ(got.b, expected.b) << "PedrelB";
    EXPECT_EQ(got.c, expected.c) << "PedrelC";
    EXPECT_EQ(got.d, expected.d) << "PedrelD";
}

// Turns an edition index into its probe class, with 0 to 3 in the order of the Editions members.
// The primary template has no definition, so any other index fails to compile.
template <int Edition> struct GrpOf;
template <> struct GrpOf<0> { using type = GrpProbe<pa::TSGRPChecker>; };
template <> struct GrpOf<1> { using type = GrpProbe<pb::TSGRPChecker0200>; };
template <> struct GrpOf<2> { using type = GrpProbe<pc::TSGRPChecker0300>; };
template <> struct GrpOf<3> { using type = GrpProbe<pd::TSGRPChecker0400>; };

template <int Edition> struct IndOf;
template <> struct IndOf<0> { using type = IndProbe<pa::TSINDChecker>; };
template <> struct IndOf<1> { using type = IndProbe<pb::TSINDChecker0200>; };
template <> struct IndOf<2> { using type = IndProbe<pc::TSINDChecker0300>; };
template <> struct IndOf<3> { using type = IndProbe<pd::TSINDChecker0400>; };

// A new checker is built for each call, so one name's result cannot depend on a name checked
// before it.
template <int Edition>
bool sketchPasses(const std::string& element, const std::string& name) {
    typename GrpOf<Edition>::type checker;
    return checker.checkSketchFileName(element, name);
}

template <int Edition>
bool graphPasses(const std::string& name) {
    typename GrpOf<Edition>::type checker;
    return checker.checkGraphFileName(name);
}

template <int Edition>
bool required(const std::string& name) {
    typename IndOf<Edition>::type checker;
    return !checker.checkMust_TargetElment(name);
}

struct NameCase {
    const char* element;  // empty: a graph image
    const char* name;
    Editions passes;
};

// Rows come in near pairs that isolate one limit. SH01.JPG passes in the first two editions and
// SH0101.JPG in the last two, so the length after SH changed. SH01AB.JPG passes in those last two
// as well, while SK0A.JPG fails in all four. JPEG and TIFF pass in October 2016 alone, and JPEGS
// and TIFFS show that a longer extension is still refused.
const NameCase kNameCases[] = {
    {"試料状態スケッチ", "SJ01.JPG", {true, true, true, true}},
    {"試料状態スケッチ", "SK01.JPG", {true, false, false, false}},
    {"試験方法スケッチ", "SH01.JPG", {true, true, false, false}},
    {"試験方法スケッチ", "SH0101.JPG", {false, false, true, true}},
    {"試験方法スケッチ", "sh0101.jpg", {false, false, false, false}},
    {"試験方法スケッチ", "SH01AB.JPG", {false, false, true, true}},
    {"供試体スケッチ", "SH0101.JPG", {false, false, false, false}},
    {"供試体スケッチ", "SK01.JPEG", {false, false, false, true}},
    {"供試体スケッチ", "SK01.JPEGS", {false, false, false, false}},
    {"供試体スケッチ", "SK0A.JPG", {false, false, false, false}},
    {"", "GR0101.TIFF", {false, false, false, true}},
    {"", "GR0101.TIFFS", {false, false, false, false}},
    {"", "GR0101.JPG", {true, true, true, true}},
};

}  // namespace

TEST(VersionSheetChecks, SketchAndGraphNamesFollowEachEditionsLimits) {
    for (const NameCase& row : kNameCases) {
        SCOPED_TRACE(std::string(row.element) + " " + row.name);
        const std::string element = row.element, name = row.name;
        // An empty element name selects the graph check, which takes the file name alone; the
        // sketch check needs the element because the accepted prefix depends on it.
        if (element.empty()) {
            expectPerEdition(row.passes, {graphPasses<0>(name), graphPasses<1>(name), graphPasses<2>(name), graphPasses<3>(name)});
        } else {
            expectPerEdition(row.passes, {sketchPasses<0>(element, name), sketchPasses<1>(element, name),
                                          sketchPasses<2>(element, name), sketchPasses<3>(element, name)});
        }
    }
}

namespace {

// Only the verdict is returned; the message text is dropped here and is examined separately in the
// October 2016 case of the test below.
template <int Edition>
bool codePasses(Xcs270XmlNode element) {
    typename IndOf<Edition>::type checker;
    std::string message;
    return checker.checkDataRange(element, message);
}

template <int Edition>
std::string sampleTaking(const std::string& value) {
    typename IndOf<Edition>::type checker;
    return checker.checkSameTag_ShiryouSaishuInfo(value);
}

struct CodeCase {
    const char* element;
    // Inserted into the XML as it stands, so it must not contain markup characters. An empty
    // string gives an element without content.
    const char* text;
    Editions passes;
};

// The value 04 shows the rule moving between elements: under the name ending in _コード it passes in
// July 2003 and fails later, and under the shorter name the results are reversed. For 測地系, 1
// passes up to December 2008, while October 2016 takes 01 and 02 but neither 1 nor 001. Empty
// content passes in all four editions.
const CodeCase kCodeCases[] = {
    {"経緯度取得方法_コード", "04", {true, false, false, false}},
    {"経緯度取得方法_コード", "02", {true, true, true, true}},
    {"経緯度取得方法", "04", {false, true, true, true}},
    {"測地系", "01", {false, false, false, true}},
    {"測地系", "1", {true, true, true, false}},
    {"測地系", "02", {false, false, false, true}},
    {"測地系", "001", {false, false, false, false}},
    {"測地系", "", {true, true, true, true}},
    {"試料採取情報", "1", {true, true, true, true}},
    {"試料採取情報", "01", {false, false, false, false}},
};

class VersionIndividualSheets : public soil_test::SoilFixture {};

}  // namespace

TEST_F(VersionIndividualSheets, CodesAndRequiredElementsFollowEachEdition) {
    for (const CodeCase& row : kCodeCases) {
        SCOPED_TRACE(std::string(row.element) + " [" + row.text + "]");
        // The record is rebuilt for each row and the node is fetched from the document afterwards.
        // It holds a single child under 試験, so item(0) is the element under test.
        builder->makeRecord(5019, std::string("<試験><") + row.element + ">" + row.text + "</" + row.element + "></試験>");
        Xcs270XmlNode element =
            builder->document()->getDocument().getDocumentElement().getElementsByTagName(row.element).item(0);
        expectPerEdition(row.passes, {codePasses<0>(element), codePasses<1>(element), codePasses<2>(element),
                                      codePasses<3>(element)});
    }
    // The two calls mirror each other: July 2003 requires 経緯度取得方法, and the three later editions
    // require 経緯度取得方法_コード in its place.
    expectPerEdition({false, true, true, true},
                     {required<0>("経緯度取得方法_コード"), required<1>("経緯度取得方法_コード"),
                      required<2>("経緯度取得方法_コード"), required<3>("経緯度取得方法_コード")});
    expectPerEdition({true, false, false, false}, {required<0>("経緯度取得方法"), required<1>("経緯度取得方法"),
                                                   required<2>("経緯度取得方法"), required<3>("経緯度取得方法")});
    // October 2016's geodetic rule names the element and its value
    builder->makeRecord(5019, "<試験><測地系>1</測地系></試験>");
    Xcs270XmlNode geodetic = builder->document()->getDocument().getDocumentElement().getElementsByTagName("測地系").item(0);
    IndOf<3>::type october;
    std::string message;
    EXPECT_FALSE(october.checkDataRange(geodetic, message));
    // The expected text is formatted from the message catalogue with the element name and then the
    // value, so a change of wording there does not break the test.
    EXPECT_EQ(message, CheckMessage::format(CheckMessage::find("データシート交換用データファイルチェック", "23").text, {"測地系", "1"}));
    // Searches for literal text because the comparison above takes its expectation from the
    // catalogue and would not notice if the catalogue entry itself lacked this part.
    EXPECT_NE(message.find("00"), std::string::npos);
    // the list's sample-taking text is translated only in July 2003
    EXPECT_EQ(sampleTaking<0>("乱さない試料"), "0");
    EXPECT_EQ(sampleTaking<1>("乱さない試料"), "乱さない試料");
    // Given a value that is already a code, December 2008 hands it back unchanged, just as its
    // neighbours do with the plain text.
    EXPECT_EQ(sampleTaking<2>("0"), "0");
    EXPECT_EQ(sampleTaking<3>("乱さない試料"), "乱さない試料");
}

namespace {

template <class Base>
class SheetFileProbe : public Base {
public:
    // Supplies the reporter argument, so a test has to name just the checker class and the rule.
    explicit SheetFileProbe(IRule* rule) : Base(rule, new CheckErrReporterImpl()) {}
};

class VersionSheetFiles : public soil_test::SoilFixture {
protected:
    // Checks the sheet with the checker of the class; the system-log lines of a failed load.
    template <class Checker>
    std::vector<std::string> loadFailures(IRoroz* sheet) {
        SheetFileProbe<Checker> checker(soil);
        EXPECT_TRUE(checker.check(sheet));
        EXPECT_EQ(checker.getReturnValue(), 12u);
        return logLinesWith("ファイルの読込に失敗しました。");
    }
};

}  // namespace

TEST_F(VersionSheetFiles, ASheetThatDoesNotLoadIsLoggedFromDecember2008On) {
    IRoroz* folder = dataFolder(soil_test::folderRecord("BRG0001"), "BRG0001");
    const std::string path = rz::join(rz::test::makeTempDir("sheets"), "BROKEN.XML");
    // The root element is opened and not closed, so the text is not well-formed XML and parsing
    // must fail.
    rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                              "<!DOCTYPE グループ試験データシート SYSTEM \"T_GRP_01.DTD\"><グループ試験データシート>");
    IRoroz* sheet = object(5032, ROLE_REALFILE, "BROKEN.XML", folder->getTreeMainRef());
    // Points the file role at the broken file; it has to happen before check() is called, which is
    // handed just the sheet object.
    getRole<RorozRealFile>(sheet, ROLE_REALFILE)->setOnlyPath(path);

    // The two editions expected to log nothing run first, before any run that writes such a line.
    // December 2008 then gives one line, and the count expected after October 2016's run is two.
    EXPECT_TRUE(loadFailures<pa::TSFileChecker>(sheet).empty());
    EXPECT_TRUE(loadFailures<pb::TSFileChecker0200>(sheet).empty());
    const std::vector<std::string> lines = loadFailures<pc::TSFileChecker0300>(sheet);
    ASSERT_EQ(lines.size(), 1u);
    // the sheet's own path, then the parser's first message
    const std::string head = "ファイルの読込に失敗しました。" + path + ":";
    // Searched for rather than compared from the start, so whatever the log puts before the text
    // does not matter.
    const size_t at = lines[0].find(head);
    // Stops the test before the sum below, where npos plus the length would wrap round to a small
    // number and could let the comparison pass.
    ASSERT_NE(at, std::string::npos) << lines[0];
    // Strictly greater, so at least one character must follow the colon; the parser's wording
    // itself is left open.
    EXPECT_GT(lines[0].size(), at + head.size());
    EXPECT_EQ(loadFailures<pd::TSFileChecker0400>(sheet).size(), 2u);
}

TEST(VersionPackEntry, EachPackAnswersItsOwnRuleAndLoadsWithTheEarlierPacks) {
    rulepack_test::expectOwnRulesAtOrdinalOne({{"PedrelB", [] { return static_cast<RuleImpl*>(pb::Rule::getInstance()); }},
                                               {"PedrelC", [] { return static_cast<RuleImpl*>(pc::Rule::getInstance()); }},
                                               {"PedrelD", [] { return static_cast<RuleImpl*>(pd::Rule::getInstance()); }}});
    // PedrelD brings PedrelC, PedrelB and PedrelA, each traced once
    EXPECT_FALSE(rulepack_test::expectLoadTrace(PEDREL_LOAD_PROBE, std::string(PEDREL_RULES_DIR) + "/PedrelD.so",
                                                {"PedrelA", "PedrelB", "PedrelC", "PedrelD"})
                     .empty());
    rulepack_test::expectCleanUnloadWithoutRule(PEDREL_LOAD_PROBE, std::string(PEDREL_RULES_DIR) + "/PedrelB.so", "PedrelB");
}

namespace {

template <class Base>
class CompareProbe : public Base {
public:
    // Takes the rule and adds a new reporter, as the sheet probe does, while the using line below
    // opens the DTD name to the test.
    explicit CompareProbe(IRule* rule) : Base(rule, new CheckErrReporterImpl()) {}
    using Base::getBoringDataDTDFileName;
};

}  // namespace

// All four comparisons are given the same soil rule, so the differing names come from the checker
// classes and not from the rule. June 2004's file is BED0210.DTD, so the number cannot be derived
// from the 0200 in that pack's other class names.
TEST_F(VersionPacks, EachComparisonReadsTheBoringDataOfItsEdition) {
    EXPECT_EQ(CompareProbe<pa::CompareBoringTestDataChecker>(soil).getBoringDataDTDFileName(), "BED0201.DTD");
    EXPECT_EQ(CompareProbe<pb::CompareBoringTestDataChecker>(soil).getBoringDataDTDFileName(), "BED0210.DTD");
    EXPECT_EQ(CompareProbe<pc::CompareBoringTestDataChecker>(soil).getBoringDataDTDFileName(), "BED0300.DTD");
    EXPECT_EQ(CompareProbe<pd::CompareBoringTestDataChecker>(soil).getBoringDataDTDFileName(), "BED0400.DTD");
}

TEST_F(VersionSheetFiles, ASheetOfAnotherEditionsDtdIsNotExamined) {
    // The rule is loaded for December 2008 to go with the checker used below, in place of the
    // fixture's soil rule, which leaves the sheet's DTD as the odd one out.
    RuleImpl* december = loadBoringRule("GRNDTST.XML", "H20_08");
    ASSERT_NE(december, nullptr);
    IRoroz* folder = dataFolder(soil_test::folderRecord("BRG0001"), "BRG0001");
    const std::string path = rz::join(rz::test::makeTempDir("sheets"), "T0001.XML");
    // This sheet is well-formed, unlike the broken one in the load test, so the outcome depends on
    // the DTD named in its DOCTYPE and not on a parse error.
    rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                              "<!DOCTYPE 個別試験データシート SYSTEM \"T_IND_01.DTD\"><個別試験データシート/>");
    IRoroz* sheet = object(5032, ROLE_REALFILE, "T0001.XML", folder->getTreeMainRef());
    getRole<RorozRealFile>(sheet, ROLE_REALFILE)->setOnlyPath(path);
    SheetFileProbe<pc::TSFileChecker0300> checker(december);
    EXPECT_TRUE(checker.check(sheet));
    // 10 marks a sheet turned away for its DTD, as against 12 for one that could not be loaded;
    // check() returns true in both cases.
    EXPECT_EQ(checker.getReturnValue(), 10u);
    // The whole list is compared, so the single warning must be the only report. Any further
    // finding about the empty root element would show that the sheet had been examined after all.
    EXPECT_EQ(takeReports(), (std::vector<boring_test::Report>{
                                 {Evaluation::Warning, boring_test::message("データシート交換用データファイルチェック", "1", {})}}));
}
