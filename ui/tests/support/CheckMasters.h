// The masters the check-settings pages read in tests: a guideline "業務/土木/設計" (key KEY-A of
// INDEX_D.XML, guideline id 2) naming the check list (111) and, as its class's common masters, the
// CAD definition (113) and CAD settings (114); a PDF settings master (112) to register apart.
#pragma once

#include <string>

namespace tarrow_test {

inline const char* const kCheckWorkdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<workdef>
  <example><work><class_a/><class_b/><class_c/><spec id=""/></work></example>
  <work><class_a>業務</class_a><class_b>土木</class_b><class_c>設計</class_c><spec id="2">SPECDEF_DESIGN.XML</spec></work>
</workdef>)";

inline const char* const kCheckSpecdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="国土交通省">
  <example><spec><key/><control_name/><path id="" rule_id=""/></spec></example>
  <specs>
    <spec><key>KEY-A</key><control_name>INDEX_D.XML</control_name><path id="111" rule_id="1">\CHK\CHECKLIST.XML</path></spec>
  </specs>
  <spec_info key="KEY-A"><name>要領A</name><date>2016/03</date><main_control_name>INDEX_D.XML</main_control_name></spec_info>
  <spec_common><path id="113">\CHK\CADDEF.XML</path><path id="114">\CHK\CADSET.XML</path></spec_common>
</specdef>)";

// Groups A/B, A/C, X/G, Y/G with the states 0 to 3, the PDF check 201 and the drawing check 202.
inline const char* const kCheckList = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<checklist>
  <example><checkitem><checkid/><対象/><データ/><表示/><説明/><realID/></checkitem></example>
  <items>
    <checkitem><checkid>1</checkid><対象>A/B</対象><データ>1</データ><表示>一番</表示><説明>一行目\n二行目</説明><realID>11</realID><realID>12</realID></checkitem>
    <checkitem><checkid>2</checkid><対象>A/C</対象><データ>0</データ><表示>二番</表示><説明>二番の説明</説明><realID>12</realID></checkitem>
    <checkitem><checkid>3</checkid><対象>X/G</対象><データ>3</データ><表示>三番</表示><説明/><realID>13</realID></checkitem>
    <checkitem><checkid>4</checkid><対象>Y/G</対象><データ>2</データ><表示>四番</表示><説明/><realID>14</realID></checkitem>
    <checkitem><checkid>201</checkid><対象>PDF</対象><データ>%PDF%</データ><表示>PDFチェック</表示><説明/></checkitem>
    <checkitem><checkid>202</checkid><対象>図面</対象><データ>%CAD%</データ><表示>図面チェック</表示><説明/></checkitem>
  </items>
</checklist>
)";

inline const char* const kPdfSettings = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>
  <masteritem><対象>PDF_SIZE_CHECK</対象><データ>1</データ></masteritem>
  <masteritem><対象>PDF_SIZE</対象><データ>%SIZE%</データ></masteritem>
  <masteritem><対象>PDF_BOOKMARK_CHECK</対象><データ>0</データ></masteritem>
  <masteritem><対象>pdf_font_check</対象><データ>x</データ></masteritem>
  <masteritem><対象>PDF_YOUSHISIZE_CHECK</対象><データ>2</データ></masteritem>
</CommonMaster>
)";

// Major class A with middle class 1 (kind K1) and the kind K2 directly under A.
inline const char* const kCadDef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>
  <masteritem><対象>工種大分類</対象><データ>A</データ><表示>大分類A</表示></masteritem>
  <masteritem><対象>工種中分類</対象><条件>A</条件><データ>1</データ><表示>中分類1</表示></masteritem>
  <masteritem><対象>対象工種</対象><条件>A/1</条件><データ>K1</データ><表示>工種K1</表示></masteritem>
  <masteritem><対象>対象工種</対象><条件>A</条件><データ>K2</データ><表示>工種K2</表示></masteritem>
  <masteritem><対象>CADチェック対象</対象><条件>KEY-A</条件><データ>SET-A</データ><表示>業務/土木/設計</表示></masteritem>
</CommonMaster>
)";

inline const char* const kCadSettings = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>
  <masteritem><対象>責任主体</対象><条件>1</条件><データ>1</データ></masteritem>
  <masteritem><対象>責任主体</対象><条件>2</条件><データ>0</データ></masteritem>
  <masteritem><対象>責任主体</対象><条件>3</条件><データ>0</データ></masteritem>
  <masteritem><対象>責任主体</対象><条件>4</条件><データ>0</データ></masteritem>
  <masteritem><対象>責任主体</対象><条件>5</条件><データ>1</データ></masteritem>
  <masteritem><対象>対象工種</対象><データ>k1</データ></masteritem>
</CommonMaster>
)";

}  // namespace tarrow_test
