// The guideline catalogue the wizard's page tests read: one class installed ("業務/土木/設計")
// whose load map names INDEX_D.XML version 05 once or twice, and index files with or without
// their medium numbers.
#pragma once

#include <string>

namespace tarrow_test {

inline const char* const kWorkdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<workdef>
  <example><work><class_a/><class_b/><class_c/><spec id=""/></work></example>
  <work><class_a>業務</class_a><class_b>土木</class_b><class_c>設計</class_c><spec id="1">SPECDEF_DESIGN.XML</spec></work>
</workdef>)";

inline const char* const kSpecdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="国土交通省">
  <example><spec><key/><control_name/></spec></example>
  <specs>
    <spec><key>KEY-A</key><control_name>INDEX_D.XML</control_name></spec>
    <spec><key>KEY-B</key><control_name>INDEX_D.XML</control_name></spec>
  </specs>
  <spec_info key="KEY-A"><name>要領A</name><date>2016/03</date><main_control_name>INDEX_D.XML</main_control_name></spec_info>
  <spec_info key="KEY-B"><name>要領B</name><date>2019/03</date><main_control_name>INDEX_D.XML</main_control_name></spec_info>
</specdef>)";

inline std::string loadMapOf(int guidelines) {
    std::string map = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<loadmap>
  <example><loadmapitem><管理ファイル名/><DTDファイル名/><DTDバージョン/><フォルダ名/><SPEC_CLASS/><SPEC_KEY/><CONTROL_NAME/><RULE_ID/><適用要領基準/></loadmapitem></example>
)";
    for (int i = 0; i < guidelines; ++i) {
        map += std::string(R"(  <loadmapitem><管理ファイル名>INDEX_D.XML</管理ファイル名><DTDファイル名>INDEX_D05.DTD</DTDファイル名><DTDバージョン>05</DTDバージョン>
    <フォルダ名></フォルダ名><SPEC_CLASS>業務/土木/設計</SPEC_CLASS><SPEC_KEY>)") +
               (i == 0 ? "KEY-A" : "KEY-B") +
               "</SPEC_KEY><CONTROL_NAME>INDEX_D.XML</CONTROL_NAME><RULE_ID>1</RULE_ID></loadmapitem>\n";
    }
    return map + "</loadmap>\n";
}

inline std::string indexFile(bool mediaNumbers) {
    std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE INDEX SYSTEM \"INDEX_D05.DTD\">\n"
                       "<INDEX DTD_version=\"05\"><業務件名>試験</業務件名>";
    if (mediaNumbers) text += "<メディア番号>1</メディア番号><メディア総枚数>3</メディア総枚数>";
    return text + "</INDEX>\n";
}

}  // namespace tarrow_test
