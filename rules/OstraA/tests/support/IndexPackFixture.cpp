#include "IndexPackFixture.h"

#include <moldo/RuleImpl.h>

#include <garnox/HierarchyManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>

#include <win32/path.h>

#include <regex>

namespace ostra_test {

template <class Base>
void IndexPackBase<Base>::addSpecClass(const std::string& classA, const std::string& classB, const std::string& classC,
                                       const std::string& key, const std::string& control, const std::string& pack,
                                       const std::string& edition) {
    const char* const kEditionDate = "2014/03";
    const std::string workdef = rz::join(this->masterFolder, "WORKDEF.XML");
    std::string text = rz::test::readFile(workdef);
    const std::string row = "<work><class_a>" + classA + "</class_a><class_b>" + classB + "</class_b><class_c>" +
                            classC + "</class_c><spec id=\"9\">SPECDEF_TEST_" + key + ".XML</spec></work>";
    text.replace(text.find("</works>"), 0, row);
    rz::test::writeFile(workdef, text);
    std::string paths;
    for (const char* master : {"101|SCHEMAMST", "102|STRUCT", "103|CHECK", "116|VIEW_I", "117|VIEW_M"}) {
        const std::string entry = master;
        const size_t bar = entry.find('|');
        paths += "<path id=\"" + entry.substr(0, bar) + "\" rule_id=\"1\">\\DOBOKU\\INDEX\\" + edition + "\\" +
                 entry.substr(bar + 1) + ".XML</path>";
    }
    rz::test::writeFile(
        rz::join(this->masterFolder, "SPEC/SPECDEF_TEST_" + key + ".XML"),
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<specdef ministry=\"" + classA +
            "\"><example><spec><key/><control_name/><control_subname rule_id=\"\"/>"
            "<rule_dll rule_id=\"\"/><path id=\"\" rule_id=\"\"/></spec></example><specs><spec><key>" +
            key + "</key><control_name>" + control + "</control_name><rule_dll rule_id=\"1\">" + pack + "</rule_dll>" +
            paths +
            "</spec><spec><key>default</key><control_name>default</control_name>"
            "<rule_dll rule_id=\"0\">Velder.dll</rule_dll><path id=\"102\" rule_id=\"0\">"
            "\\VELDER\\STRUCT.XML</path><path id=\"116\" rule_id=\"0\">\\VELDER\\VIEW_I.XML</path>"
            "<path id=\"117\" rule_id=\"0\">\\VELDER\\VIEW_M.XML</path></spec></specs><spec_info key=\"" +
            key + "\"><name>test</name><date>" + kEditionDate + "</date><main_control_name>" + control +
            "</main_control_name></spec_info><spec_info key=\"default\"><name>基準外</name>"
            "<date>2000/01</date><main_control_name>default</main_control_name></spec_info>"
            "</specdef>\r\n");
    std::string error;
    ASSERT_TRUE(rulepack_test::admitInItemChecks(this->masterFolder, "/" + classA + "/" + classB + "/" + classC,
                                                 control, kEditionDate, error))
        << error;
}

template class IndexPackBase<rulepack_test::RulePackFixture>;
template class IndexPackBase<rulepack_test::RulePackJob>;

IRoroz* IndexPackFixture::indexObject(const std::string& xml) {
    return builder->makeRecord(kIndexKind, xml, ROLE_XMLDATA, 1, "INDEX_D.XML");
}

void writePairMaster(const std::string& masterFolder, const std::string& target, const std::string& condition) {
    rz::test::writeFile(rz::join(masterFolder, "CONF/Vesk_PAIR.XML"),
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<CommonData><example><masteritem><対象/>"
                        "<条件/><データ/><表示/></masteritem></example><items><masteritem><対象>" +
                            target + "</対象><条件>" + condition +
                            "</条件><データ>1</データ><表示/></masteritem></items></CommonData>\r\n");
}

IRoroz* IndexPackFixture::indexFromTable(const std::string& table, std::vector<Finding>& expected, RuleImpl* rule) {
    const std::string medium = rz::join(rz::test::makeTempDir("medium"), "DISK1");
    std::string edition;
    if (!writeMedium(table, medium, expected, edition)) {
        return nullptr;
    }
    if (rule == nullptr) rule = loadIndexRule(edition);
    if (rule == nullptr) return nullptr;
    // the index file as the reader leaves it: its element text without the layout between elements,
    // one object of the management-file kind under the root of the delivery tree
    std::string text = rz::test::readFile(rz::join(medium, "INDEX_D.XML"));
    text = text.substr(text.find("<gyomudata"));
    text = std::regex_replace(text, std::regex(">[ \t\r\n]+<"), "><");
    text = std::regex_replace(text, std::regex("[ \t\r\n]+$"), "");
    if (hierarchy->getRoot() == nullptr) {
        hierarchy->appendChild(objects->create(ROROZ_TYPE{product, 0, ROLE_FOLDER}, 0), nullptr);
    }
    return builder->makeRecord(kIndexKind, text, ROLE_CONTROLFILE, 1, "INDEX_D.XML");
}

}  // namespace ostra_test
