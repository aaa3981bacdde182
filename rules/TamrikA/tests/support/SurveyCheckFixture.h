// What the survey checkers' tests of both pack generations share: the rule of SURVEY.XML of one
// edition loaded from the shipped master with its survey rule key, a root folder in the delivery
// tree, checkers over a table of rows, records made in the test, and a result record of the
// result class folder in KITEN related to a survey information record of a sub-division.
#pragma once

#include "RulePackFixture.h"

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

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

    // The rule of `control` under the test class "<ministry>/<section>/試験", whose spec 4 the test
    // writes: one spec of `key` served by `library` with the master paths, the survey file as its
    // main control. The survey rule key of the work area is the survey file's under `key`.
    RuleImpl* loadTestClassRule(const std::string& ministry, const std::string& section, const std::string& key,
                                const std::string& control, const std::string& library, const std::string& paths) {
        const std::string specFile = "SPECDEF_TEST_" + key + ".XML";
        EXPECT_TRUE(rz::writeFileAtomic(
            rz::join(masterFolder, "SPEC/" + specFile),
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<specdef ministry=\"" + ministry +
                "\"><example><spec><key/><control_name/><control_subname rule_id=\"\"/><rule_dll rule_id=\"\"/>"
                "<path id=\"\" rule_id=\"\"/></spec></example><specs><spec><key>" + key + "</key><control_name>" + control +
                "</control_name><rule_dll rule_id=\"1\">" + library + "</rule_dll>" + paths + "</spec></specs><spec_info key=\"" +
                key + "\"><name>試験</name><main_control_name>SURVEY.XML</main_control_name></spec_info></specdef>\r\n"));
        std::string workdef;
        const std::string workdefPath = rz::join(masterFolder, "WORKDEF.XML");
        EXPECT_TRUE(rz::readWholeFile(workdefPath, workdef));
        workdef.insert(workdef.find("</works>"), "<work><class_a>" + ministry + "</class_a><class_b>" + section +
                                                     "</class_b><class_c>試験</class_c><spec id=\"1\">SPECDEF_DOBOKU_SEKKEI.XML</spec>"
                                                     "<spec id=\"4\">" + specFile + "</spec></work>");
        EXPECT_TRUE(rz::writeFileAtomic(workdefPath, workdef));
        commonMasters->unloadMaster(MASTER_TYPE{product, MASTER_WORKDEF});
        EXPECT_TRUE(commonMasters->setMasterType(MASTER_WORKDEF, workdefPath));
        workArea->getProperties().setProperty("SurveyIRuleLoadKey", MasterItem(key + "_SURVEY.XML_1"));
        return loadRule(key, control, "1", ministry + "/" + section + "/試験");
    }

    RuleImpl* rule = nullptr;
    TreeNode* root = nullptr;
};

}  // namespace tamrik_test
