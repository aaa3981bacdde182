// What the survey checkers' tests of both pack generations share: the rule of SURVEY.XML of one
// edition loaded from the shipped master with its survey rule key, a root folder in the delivery
// tree, checkers over a table of rows, records made in the test, and a result record of the
// result class folder in KITEN related to a survey information record of a sub-division.
#pragma once

#include "RulePackFixture.h"

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <memory>
#include <string>
#include <vector>

namespace tamrik_test {

class SurveyCheckFixture : public rulepack_test::RulePackFixture {
protected:
    // Loads the edition's rule with the survey rule key of the edition; the root of the tree.
    void loadEdition(const std::string& edition) {
        rule = loadRule(edition, "SURVEY.XML", "1");
        ASSERT_NE(rule, nullptr);
        workArea->getProperties().setProperty("SurveyIRuleLoadKey", MasterItem(edition + "_SURVEY.XML_1"));
        root = hierarchy->getRoot();
        if (root == nullptr) {
            root = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, 6099, ROLE_FOLDER}, 0), nullptr);
        }
    }

    template <class Checker>
    std::unique_ptr<Checker> checker(const std::vector<rulepack_test::Row>& rows) {
        auto made = std::make_unique<Checker>(rule, new CheckErrReporterImpl());
        made->setParam(rulepack_test::makeParam(rows));
        return made;
    }

    IRoroz* record(unsigned int kind, const std::string& xml, const std::string& name = std::string(),
                   IRoroz* parent = nullptr, unsigned int roles = ROLE_XMLDATA) {
        IRoroz* made =
            builder->makeRecord(kind, xml, roles, 0, name, parent == nullptr ? nullptr : parent->getTreeMainRef());
        EXPECT_NE(made, nullptr);
        return made;
    }

    static void relate(IRoroz* a, IRoroz* b) {
        getRole<RorozRelate>(a, ROLE_RELATE)->addRelate(b);
        getRole<RorozRelate>(b, ROLE_RELATE)->addRelate(a);
    }

    // A result record named `resultName` (its 測量成果名称 too) of the result class folder,
    // related to a survey information record of the kind and sub-division.
    IRoroz* resultRecord(const std::string& subDivision, const std::string& resultName, const std::string& resultClass,
                         unsigned int infoKind) {
        IRoroz* info = record(infoKind, "<測量情報><測量細区分>" + subDivision + "</測量細区分></測量情報>", subDivision,
                              nullptr, ROLE_XMLDATA | ROLE_RELATE);
        IRoroz* result = record(6111,  // a result
                                "<測量成果情報><測量区分フォルダ名>KITEN</測量区分フォルダ名><測量成果区分フォルダ名>" +
                                    resultClass + "</測量成果区分フォルダ名><測量成果名称>" + resultName +
                                    "</測量成果名称></測量成果情報>",
                                resultName, nullptr, ROLE_XMLDATA | ROLE_RELATE);
        relate(result, info);
        return result;
    }

    RuleImpl* rule = nullptr;
    TreeNode* root = nullptr;
};

}  // namespace tamrik_test
