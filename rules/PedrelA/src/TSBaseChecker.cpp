#include <pedrela/TSBaseChecker.h>

#include "SheetMessage.h"

#include <pedrela/BoringCommonFunction.h>
#include <pedrela/SoilKinds.h>

#include <moldo/CheckReport.h>
#include <moldo/MoldoUtils.h>
#include <moldo/RoleAccess.h>

#include <garnox/CheckErrMsgOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>

#include <quenta/Xcs270XmlNode.h>

#include <win32/path.h>

#include <cstdlib>
#include <list>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {
}  // namespace

TSBaseChecker::TSBaseChecker()
    : m_pListData(nullptr), m_pTestRecordData(nullptr), m_pRoroz(nullptr), m_pSheetData(nullptr), m_pCommonFunction(nullptr) {}

TSBaseChecker::TSBaseChecker(const TSBaseChecker& other) = default;

TSBaseChecker& TSBaseChecker::operator=(const TSBaseChecker& other) = default;

TSBaseChecker::~TSBaseChecker() = default;

bool TSBaseChecker::setInit(IRoroz* sheet, CheckerCommonFunction* functions) {
    m_pRoroz = sheet;
    m_pCommonFunction = functions;
    m_texts.forget();
    m_pSheetData = sheet == nullptr ? nullptr : getRole<RorozXmlData>(sheet, ROLE_XMLDATA);
    m_pTestRecordData = nullptr;
    m_pListData = nullptr;
    if (sheet == nullptr) return true;
    if (auto* relate = getRole<RorozRelate>(sheet, ROLE_RELATE)) {
        std::list<IRoroz*> entries;
        relate->getRelateByRorozID(soil::kDataSheet, entries);
        if (!entries.empty()) m_pTestRecordData = getRole<RorozXmlData>(entries.front(), ROLE_XMLDATA);
    }
    TreeNode* node = sheet->getTreeMainRef();
    TreeNode* parent = node == nullptr ? nullptr : node->getParentNode();
    IRoroz* folder = parent == nullptr ? nullptr : parent->getReference();
    if (folder != nullptr) m_pListData = getRole<RorozXmlData>(folder, ROLE_XMLDATA);
    return true;
}

HMODULE TSBaseChecker::getModuleHandle() { return RzThisModule(); }

bool TSBaseChecker::createErrProperties(const std::string& message) {
    moldo::CheckFields fields;
    fields.type = moldo::FILE_CONTENTS;
    fields.named = true;
    fields.objectID = m_pRoroz == nullptr ? 0 : m_pRoroz->getID();
    std::string name;
    if (m_pRoroz != nullptr) {
        if (auto* file = getRole<RorozRealFile>(m_pRoroz, ROLE_REALFILE)) name = getParentFolderName(file->getPath()) + "/";
        name += m_pRoroz->getName();
    }
    fields.fileName = name;
    fields.mediumOf = m_pRoroz;
    moldo::reportCheck(&MoldoUtils::CH_Log, fields, Evaluation::Error, message);
    return true;
}

bool TSBaseChecker::checkCompareNumber(const std::string& expected, Xcs270XmlNode& element, std::string& message) {
    return compare("1234567890.", expected, element, message);
}

bool TSBaseChecker::checkCompareNumberMinus(const std::string& expected, Xcs270XmlNode& element, std::string& message) {
    return compare("-1234567890.", expected, element, message);
}

bool TSBaseChecker::checkCompareString(const std::string& expected, Xcs270XmlNode& element, std::string& message) {
    return compare(nullptr, expected, element, message);
}

bool TSBaseChecker::compare(const char* allowed, const std::string& expected, Xcs270XmlNode& element,
                            std::string& message) {
    const ElementText& current = texts(element);
    const std::string& text = current.value;
    const bool characters = allowed == nullptr || text.find_first_not_of(allowed) == std::string::npos;
    if (characters && text == expected) return true;
    message = soil::sheetMessage("3", {current.name});
    return false;
}

std::string TSBaseChecker::getParentFolderName(const std::string& path) {
    // the whole folder name: "T.01" stays as it is
    return rz::fileName(rz::parentPath(rz::normaliseSeparators(path)));
}

namespace soil {

std::string sheetMessage(const char* category, const std::string& number, std::initializer_list<CheckMessage::Value> values) {
    return CheckMessage::format(BoringCommonFunction::getErrCheckMsg(category, number), values);
}

std::string sheetFormat(const std::string& number) {
    return BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_TSFILE, number);
}

std::string sheetMessage(const std::string& number, std::initializer_list<CheckMessage::Value> values) {
    return sheetMessage(CheckErrMsgOperator::CDM_TSFILE, number, values);
}

bool failWith(std::string& format, const std::string& number) {
    format = sheetFormat(number);
    return false;
}

bool codeInRange(const std::string& minimum, const std::string& maximum, const std::string& value) {
    if (value.size() != minimum.size()) return false;
    const int number = std::atoi(value.c_str());
    return std::atoi(minimum.c_str()) <= number && number <= std::atoi(maximum.c_str());
}

}  // namespace soil

TSCommonChecker::TSCommonChecker() = default;

TSCommonChecker::~TSCommonChecker() = default;

bool TSCommonChecker::checkTextNode(Xcs270XmlNode&, std::string&) { return true; }

bool TSCommonChecker::createErrProperties(const std::string& message) { return TSBaseChecker::createErrProperties(message); }

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
