// The index packs' checkers driven directly on index-file objects: the fixed-value check of
// OstraA on the river-system/route code (kind "SRC"), and the standard checkers' character and
// required tests reached through a class of the test.
#pragma once

#include "IndexPackFixture.h"

#include <ostraa/FixedIndexDataChecker.h>
#include <ostraa/Rule.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CommonXmlDataChecker.h>

#include <garnox/Evaluation.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>

#include <brume/IMaster.h>
#include <brume/MasterData.h>

#include <win32/path.h>

#include <string>
#include <vector>

namespace ostra_test {

const char* const kCodeItem = "対象水系路線コード";
const char* const kNameItem = "対象水系路線名";
const char* const kFixed = "固定データチェック";

inline Row sourceRow(const std::string& harbour = "\\DOBOKU\\INDEX\\CODE\\KOUWAN.CSV") {
    return {{"項目名", kCodeItem},
            {"チェックタイプ", "SRC"},
            {"チェック対象", "1001"},
            {"定義元", "水系・路線コード表"},
            {"水系", "\\DOBOKU\\INDEX\\CODE\\SUIKEI.TXT"},
            {"路線", "\\DOBOKU\\INDEX\\CODE\\ROSEN.TXT"},
            {"港湾定義元", "港湾コード表"},
            {"比較対象項目名", kNameItem},
            {"港湾", harbour}};
}

// The standard checkers' character test, reached through a class of the test.
struct CharAccess : CommonXmlDataChecker {
    static bool checkChars(const CommonXmlDataChecker& checker, IRoroz* object, const std::string& item,
                           const std::string& value, MasterData& record) {
        return (checker.*(&CharAccess::checkCharData))(object, item, value, 400, 4, record);
    }
    static bool prohibited(const CommonXmlDataChecker& checker, IRoroz* object, const std::string& item,
                           const std::string& value) {
        return (checker.*(&CharAccess::checkProhibitionChar))(object, item, value);
    }
    static bool required(const CommonXmlDataChecker& checker, IRoroz* object, unsigned int required,
                         const std::string& item, const std::string& value) {
        return (checker.*(&CharAccess::isRequired))(object, required, item, value);
    }
};

class IndexCheckers : public IndexPackFixture {
protected:
    // The fixed-value check of OstraA on an index file holding the code (and the name when given).
    std::vector<Finding> checkCode(const std::string& code, const std::string& name = "", const Row& row = sourceRow()) {
        std::string xml = "<業務管理ファイル><" + std::string(kCodeItem) + ">" + code + "</" + kCodeItem + ">";
        if (!name.empty()) xml += "<" + std::string(kNameItem) + ">" + name + "</" + kNameItem + ">";
        IRoroz* object = indexObject(xml + "</業務管理ファイル>");
        EXPECT_NE(object, nullptr);
        namespace A = mlit_doboku_sekkei_inded_h13_08;
        A::FixedIndexDataChecker checker(A::Rule::getInstance(), new CheckErrReporterImpl);
        checker.setParam(makeParam({row}));
        lastResult = checker.check(object);
        return takeFindings();
    }
    Finding codeFinding(const std::string& code, const std::string& source = "水系・路線コード表") {
        return Finding{kCodeItem, code, Evaluation::Error, messageOf(kFixed, "2", source)};
    }
    // Prohibited characters in "業務概要", a free text element of the 2001 edition, whose schema
    // entry gets the specials 1016, 1017, 1067, 1068 and none: a pack that `exempts` free text
    // finds nothing from 1017 to 1067 (and tests the next value again); the engine's standard
    // checker reports each.
    void expectFreeTextCharacters(const CommonXmlDataChecker& checker, bool exempts) {
        IMaster schema(MASTER_TYPE{product, MASTER_SCHEMA});
        ASSERT_TRUE(schema.load(rz::join(masterFolder, "DOBOKU/INDEX/H13_08/SCHEMAMST.XML"), true));
        SchemaMasterOperator entries(&schema, true);
        ASSERT_TRUE(entries.initData());
        MasterData record;
        for (unsigned int i = 1; i <= entries.getCount(); ++i) {
            MasterData entry = entries.indexOf(i);
            if (entry.getParam("項目名").toString() == "業務概要") record = entry;
        }
        IRoroz* object = indexObject("<業務管理ファイル><業務概要>全角１２３</業務概要></業務管理ファイル>");
        ASSERT_NE(object, nullptr);
        const struct {
            const char* special;
            bool freeText;
        } cases[] = {{"1016", false}, {"1017", true}, {"1067", true}, {"1068", false}, {"", false}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.special);
            ASSERT_TRUE(record.setParam(SchemaMasterOperator::SCM_SPECIAL, MasterItem(std::string(c.special))));
            const bool exempt = exempts && c.freeText;
            EXPECT_EQ(CharAccess::checkChars(checker, object, "業務概要", "全角１２３", record), exempt);
            const std::vector<Finding> findings = takeFindings();
            EXPECT_EQ(findings.empty(), exempt);
            for (const Finding& finding : findings) {
                EXPECT_EQ(finding.item, "業務概要");
                EXPECT_FALSE(finding.message.empty());
            }
            if (!exempts) continue;
            // the switch is on again after the entry
            EXPECT_FALSE(CharAccess::prohibited(checker, object, "業務概要", "１"));
            EXPECT_EQ(takeFindings().size(), 1u);
        }
    }

    bool lastResult = false;
};

}  // namespace ostra_test
