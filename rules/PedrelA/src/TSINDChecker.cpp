#include <pedrela/TSINDChecker.h>

#include "SheetMessage.h"

#include <garnox/RorozXmlData.h>

#include <quenta/Xcs270XmlNode.h>

#include <cstdlib>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {

const char* const kRequired[] = {
    "試験コード", "試験名称", "調査件名", "試験開始年月日", "試験終了年月日", "試験者", "調査業者名",
    "発注機関名称", "地点名", "フォルダ名", "経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分",
    "緯度_秒", "経緯度取得方法", "経緯度読取精度", "測地系", "標高", "試料番号", "試料連番", "試料採取情報",
    "上端深度", "下端深度",
};

enum class Compare { String, Number, NumberMinus };
enum class Record { List, Test };

struct SameTag {
    const char* element;
    Record record;
    const char* key;
    Compare compare;
};

const SameTag kSameTags[] = {
    {"地点名", Record::List, "地点名", Compare::String},
    {"フォルダ名", Record::List, "フォルダ名", Compare::String},
    {"経度_度", Record::List, "経度_度", Compare::Number},
    {"経度_分", Record::List, "経度_分", Compare::Number},
    {"経度_秒", Record::List, "経度_秒", Compare::Number},
    {"緯度_度", Record::List, "緯度_度", Compare::Number},
    {"緯度_分", Record::List, "緯度_分", Compare::Number},
    {"緯度_秒", Record::List, "緯度_秒", Compare::Number},
    {"測地系", Record::List, "測地系", Compare::Number},
    {"標高", Record::List, "標高", Compare::NumberMinus},
    {"試験コード", Record::Test, "試験コード", Compare::String},
    {"規格番号", Record::Test, "規格番号", Compare::String},
    {"基準番号", Record::Test, "基準番号", Compare::String},
    {"試験名称", Record::Test, "試験名称", Compare::String},
    {"試料番号", Record::Test, "試料番号", Compare::String},
    {"試料採取情報", Record::Test, "試料採取情報", Compare::Number},
    {"上端深度", Record::Test, "試験上端深度", Compare::Number},
    {"下端深度", Record::Test, "試験下端深度", Compare::Number},
    {"試験開始年月日", Record::Test, "試験開始年月日", Compare::String},
    {"試験終了年月日", Record::Test, "試験終了年月日", Compare::String},
    {"試験者", Record::Test, "試験者", Compare::String},
};

}  // namespace

TSINDChecker::TSINDChecker() = default;

TSINDChecker::~TSINDChecker() = default;

bool TSINDChecker::checkTextNode(Xcs270XmlNode& element, std::string& message) {
    checkMust(element, message);
    if (!checkDataRange(element, message)) createErrProperties(message);
    if (!checkSameTag(element, message)) createErrProperties(message);
    return true;
}

bool TSINDChecker::checkMust(Xcs270XmlNode& element, std::string& message) {
    const ElementText& current = texts(element);
    if (current.hasChild && !current.textChild) return true;
    const std::string& name = current.name;
    if (current.text().empty() && !checkMust_TargetElment(name)) {
        message = soil::sheetMessage("4", {name});
        createErrProperties(message);
    }
    return true;
}

bool TSINDChecker::checkMust_TargetElment(const std::string& name) {
    for (const char* required : kRequired) {
        if (name == required) return false;
    }
    return true;
}

bool TSINDChecker::checkDataRange(Xcs270XmlNode& element, std::string& message) {
    const ElementText& current = texts(element);
    const std::string& text = current.text();
    if (text.empty()) return true;
    const std::string& name = current.name;
    std::string format;
    bool passes = true;
    if (name == "経緯度取得方法") {
        passes = checkFrom01To03(format, text);
    } else if (name == "経緯度読取精度") {
        passes = checkFrom0To4(format, text);
    } else if (name == "測地系" || name == "試料採取情報") {
        passes = check0or1(format, text);
    }
    if (passes) return true;
    message = CheckMessage::format(format, {name, text});
    return false;
}

bool TSINDChecker::checkSameTag(Xcs270XmlNode& element, std::string& message) {
    const ElementText& current = texts(element);
    if (!current.textChild) return true;
    const std::string& name = current.name;
    for (const SameTag& tag : kSameTags) {
        if (name != tag.element) continue;
        RorozXmlData* record = tag.record == Record::List ? m_pListData : m_pTestRecordData;
        if (record == nullptr) return true;
        std::string expected = record->getData(tag.key);
        if (name == "試料採取情報") expected = checkSameTag_ShiryouSaishuInfo(expected);
        switch (tag.compare) {
            case Compare::String: return checkCompareString(expected, element, message);
            case Compare::Number: return checkCompareNumber(expected, element, message);
            case Compare::NumberMinus: return checkCompareNumberMinus(expected, element, message);
        }
    }
    return true;
}

bool TSINDChecker::check0or1(std::string& message, const std::string& value) {
    return value == "0" || value == "1" || soil::failWith(message, "7");
}

bool TSINDChecker::checkFrom01To03(std::string& message, const std::string& value) {
    return value == "01" || value == "02" || value == "03" || soil::failWith(message, "5");
}

bool TSINDChecker::checkFrom0To4(std::string& message, const std::string& value) {
    return checkRange("0", "4", value) || soil::failWith(message, "6");
}

bool TSINDChecker::checkRange(const std::string& minimum, const std::string& maximum, const std::string& value) {
    return soil::codeInRange(minimum, maximum, value);
}

const std::string TSINDChecker::checkSameTag_ShiryouSaishuInfo(const std::string& value) const {
    if (value == "乱さない試料") return "0";
    if (value == "乱した試料") return "1";
    return "9999";
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
