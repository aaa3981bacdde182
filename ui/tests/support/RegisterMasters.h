// The masters of the order-drawing register's tests and benchmark: a drawing schema (section 2)
// with the newer work type (1211) or the older (1001), and the structure master of the register
// file object (2002) and its drawings (2003, which may be discarded copies).
#pragma once

#include <string>

namespace tarrow_test {

inline const unsigned int kRegisterKind = 2002;
inline const unsigned int kDrawing = 2003;

// The drawing section (2) with the work type of the newer schemas (1211) or of the older (1001).
inline std::string drawingSchema(bool newerWorkType) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<SCHEMAMST>\n<VERSIONDATA>1</VERSIONDATA>\n"
        "<example><項目><項目名/><親項目名/><セクション/><データ型/><属性/><基準項目/><入力必須/><入力方式/>"
        "<スペシャル/></項目></example>\n"
        "<項目><項目名>図面ファイル情報</項目名><セクション>1</セクション><データ型>0</データ型></項目>\n"
        "<項目><項目名>図面数</項目名><親項目名>図面ファイル情報</親項目名><セクション>1</セクション>"
        "<データ型>2</データ型><スペシャル>1006</スペシャル></項目>\n"
        "<項目><項目名>図面情報</項目名><セクション>2</セクション><データ型>0</データ型></項目>\n";
    auto item = [&](const char* name, int type, int required, int form, const char* special, int base = 0) {
        s += std::string("<項目><項目名>") + name + "</項目名><親項目名>図面情報</親項目名><セクション>2</セクション>"
             "<データ型>" + std::to_string(type) + "</データ型><属性>0</属性><基準項目>" + std::to_string(base) +
             "</基準項目><入力必須>" + std::to_string(required) + "</入力必須><入力方式>" + std::to_string(form) +
             "</入力方式>" + (special[0] ? std::string("<スペシャル>") + special + "</スペシャル>" : "") + "</項目>\n";
    };
    if (!newerWorkType) item("工種", 1, 1, 1, "1001");
    item("図面名", 1, 1, 0, "");
    item("ライフサイクル", 1, 1, 1, "1002");
    item("整理番号", 1, 2, 0, "1003");
    item("図面種類", 1, 1, 3, "1004");
    item("改訂履歴", 1, 1, 0, "1005");
    item("図面番号", 2, 1, 0, "1006");
    if (newerWorkType) item("対象工種", 1, 1, 1, "1211");
    item("図面ファイル名", 1, 1, 2, "1", 1);
    item("保存場所", 1, 0, 2, "1220");
    item("備考", 1, 0, 0, "");
    return s + "</SCHEMAMST>\n";
}

inline const char* const kRegisterStruct =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<StructMaster>\n"
    "<example><roroz_object><rorozID/><typename/><roletype/><schemaSectionID/></roroz_object></example>\n"
    "<roroz_object><rorozID>2002</rorozID><typename>DRAWINGS</typename><roletype>36</roletype>"
    "<schemaSectionID>1</schemaSectionID></roroz_object>\n"
    "<roroz_object><rorozID>2003</rorozID><typename>図面</typename><roletype>1048609</roletype>"
    "<schemaSectionID>2</schemaSectionID></roroz_object>\n"
    "</StructMaster>\n";

}  // namespace tarrow_test
