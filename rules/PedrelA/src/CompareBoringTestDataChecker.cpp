#include <pedrela/CompareBoringTestDataChecker.h>

#include <pedrela/BoringCommonFunction.h>
#include <pedrela/SoilKinds.h>

#include <rulepack/PackPaths.h>
#include <rulepack/ValidatedCopy.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CommonFunction.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/XmlElementWalk.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDOMDocument.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <unordered_set>
#include <vector>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {

struct Pair {
    const char* checked;   // of the data folder's record
    const char* compared;  // of the boring record or the boring exchange data file
};

const Pair kRows[] = {
    {"地点名", "ボーリング名"}, {"試料番号", "試料採取_試料番号"}, {"標高", "孔口標高"},
    {"測地系", "測地系"},       {"緯度_度", "緯度_度"},             {"緯度_分", "緯度_分"},
    {"緯度_秒", "緯度_秒"},     {"経度_度", "経度_度"},             {"経度_分", "経度_分"},
    {"経度_秒", "経度_秒"},     {"試験終了年月日", "試験開始年月日"},
};
constexpr int kSampleRow = 1;
constexpr int kDateRow = 10;

const char* const kBoringDataFolder = "BORING-DATA";

// The text of an element whose first child is text; empty otherwise.
std::string textOf(const Xcs270XmlNode& element) {
    const Xcs270XmlNode first = element.getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

bool hasFirstChild(const Xcs270XmlNode& element) { return !element.getFirstChild().isNull(); }

// Whether the comparison applies to the folder: not to existing boreholes and sites, nor to a
// folder naming no boring exchange data file.
bool folderCompares(IRoroz* folder) {
    const BoringCommonFunction::BORINGFOLDERTYPE type = BoringCommonFunction::getFolderType(folder->getName());
    if (type == BoringCommonFunction::FOLDER_BORING_A || type == BoringCommonFunction::FOLDER_SITE) return false;
    return !CommonFunction::getXMLSpecialData(folder, SchemaDefsType::SPECIAL_BORING_DATA_FILE).empty();
}

}  // namespace

CompareBoringTestDataChecker::CompareBoringTestDataChecker(IRule* rule, CheckErrReporter* reporter)
    : CompareDataChecker(rule, reporter) {}

CompareBoringTestDataChecker::~CompareBoringTestDataChecker() = default;

bool CompareBoringTestDataChecker::isRuleCheck(const std::string& itemA, const std::string& itemB, int& row) const {
    for (int i = 0; i < static_cast<int>(sizeof(kRows) / sizeof(kRows[0])); ++i) {
        if (rz::mbEqualsNoCase(itemA, kRows[i].checked) && rz::mbEqualsNoCase(itemB, kRows[i].compared)) {
            row = i;
            return true;
        }
    }
    row = -1;
    return false;
}

bool CompareBoringTestDataChecker::isExistAinB(IRoroz* object, const std::string& itemA,
                                               const std::string& itemB) const {
    int row = -1;
    if (!isRuleCheck(itemA, itemB, row)) return CompareDataChecker::isExistAinB(object, itemA, itemB);
    // the dates of row 10 are the order hook's
    if (row == kDateRow) return true;
    // ruleCheckB reports its own findings and fails only for a folder without its record
    if (row == kSampleRow) return ruleCheckB(object, itemA, itemB);
    if (ruleCheckA(object, itemA, itemB)) return true;
    RorozXmlData* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr) return false;
    const std::string message =
        formatString(BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_COMPARE, "7").c_str(), itemB.c_str());
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, itemA, data->getData(itemA), message);
    return true;
}

bool CompareBoringTestDataChecker::check_CompareData(const std::string& valueA, const std::string& valueB,
                                                     const std::string& method) const {
    int row = -1;
    if (m_pCheckerItems == nullptr ||
        !isRuleCheck(m_pCheckerItems->getValue("チェック対象項目名"), m_pCheckerItems->getValue("比較対象項目名"), row)) {
        return CompareDataChecker::check_CompareData(valueA, valueB, method);
    }
    return row == kDateRow ? ruleCheckC(valueA, valueB, method) : true;
}

bool CompareBoringTestDataChecker::ruleCheckA(IRoroz* object, const std::string& itemA, const std::string& itemB) const {
    if (object == nullptr || !folderCompares(object)) return true;
    RorozXmlData* folder = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (folder == nullptr) return false;
    IRoroz* boring = BoringCommonFunction::getRelateBoringData(object);
    if (boring == nullptr) return true;
    RorozXmlData* record = getRole<RorozXmlData>(boring, ROLE_XMLDATA);
    if (record == nullptr) return false;
    return rz::mbEqualsNoCase(folder->getData(itemA), record->getData(itemB));
}

bool CompareBoringTestDataChecker::ruleCheckB(IRoroz* object, const std::string& itemA, const std::string& itemB) const {
    if (object == nullptr || !folderCompares(object)) return true;
    RorozXmlData* folder = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (folder == nullptr) return false;
    IRoroz* boring = BoringCommonFunction::getRelateBoringData(object);
    if (boring == nullptr || !boring->hasRole(ROLE_REALFILE) || !boring->hasRole(ROLE_XMLDATA)) return true;
    const std::string path = rz::pack::pathToCheck(boring);
    if (path.size() < 3 || !rz::mbEqualsNoCase(path.substr(path.size() - 3), "XML")) return true;

    ControlXmlFile* control = folder->getControlFile();
    XmlDOMDocument* document = control == nullptr ? nullptr : control->getDomData();
    SchemaMaster* schema = folder->getSchemaMaster();
    if (document == nullptr || schema == nullptr) return true;
    const std::string dtdName = getBoringDataDTDFileName();
    const std::string dtdPath = rz::join(rz::pack::masterFolderBeside(schema->getPath(), kBoringDataFolder), dtdName);
    const std::string message =
        formatString(BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_COMPARE, "7").c_str(), itemB.c_str());

    const Xcs270XmlNode root = document->getDocument().getDocumentElement();
    for (const Xcs270XmlNode& entry : garnox::descendantsNamed(root, "試験情報")) {
        if (!hasFirstChild(entry)) continue;
        const Xcs270XmlNode name = garnox::firstDescendantNamed(entry, "フォルダ名");
        if (name.isNull() || !hasFirstChild(name) || !rz::mbEqualsNoCase(textOf(name), object->getName())) continue;
        const std::vector<Xcs270XmlNode> samples = garnox::descendantsNamed(entry, "試料番号");
        for (const Xcs270XmlNode& file : garnox::descendantsNamed(entry, "ボーリング交換用データファイル名")) {
            if (!hasFirstChild(file)) continue;
            if (!FileInfoGetter::isExist(path)) continue;
            rz::pack::ValidatedCopy copy;
            const rz::pack::ValidatedCopy::Outcome outcome = copy.load(path, dtdPath, dtdName);
            if (outcome == rz::pack::ValidatedCopy::NOT_VALID) break;
            if (outcome != rz::pack::ValidatedCopy::LOADED) return true;
            std::unordered_set<std::string> sampled;
            for (const Xcs270XmlNode& taken : garnox::descendantsNamed(copy.documentElement(), "試料採取_試料番号")) {
                sampled.insert(rz::mbUpper(textOf(taken)));
            }
            for (const Xcs270XmlNode& sample : samples) {
                if (!hasFirstChild(sample)) continue;
                const std::string number = textOf(sample);
                if (sampled.count(rz::mbUpper(number)) != 0) continue;
                m_pReporter->createReport_XMLContents(object, Evaluation::Error, itemA, number, message);
            }
        }
    }
    return true;
}

bool CompareBoringTestDataChecker::ruleCheckC(const std::string& valueA, const std::string& valueB,
                                              const std::string& method) const {
    if (method == "<") return valueA < valueB;
    if (method == ">") return valueA > valueB;
    if (method == ">=") return valueA >= valueB;
    if (method == "<=") return valueA <= valueB;
    return false;
}

bool CompareBoringTestDataChecker::isDataFormat(const std::string& text) const {
    if (text.size() != 10 || text.find('-') != 4 || text.find('-', 5) != 7) return false;
    return text.find_first_not_of("-1234567890") == std::string::npos;
}

const std::string CompareBoringTestDataChecker::getBoringDataDTDFileName() const { return "BED0201.DTD"; }

bool CompareBoringTestDataChecker::copyFile(const std::string& source, const std::string& target) const {
    return rz::copyFileNoFollow(source, target, false, true);
}

bool CompareBoringTestDataChecker::deleteFile(const std::string& path) const { return DeleteFileA(path.c_str()) != FALSE; }

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
