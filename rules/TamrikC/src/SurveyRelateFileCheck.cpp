// Check type "G": each XML schema, code-list and metadata file a survey-result block declares must
// be declared as a result file by a block of the same folder.
#include "SurveyLastExistCheck.h"

#include <tamrikc/SurveyLastExistChecker.h>

#include <tamrika/SurveySteps.h>

#include <garnox/SchemaMasterOperator.h>

#include <win32/mbstring.h>

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

using namespace survey_exist;

namespace {

const char* const kSchemaFile = "XMLスキーマファイル名";
const char* const kCodeListFile = "コードリストファイル名";
const char* const kMetaDataFile = "メタデータファイル名";

}  // namespace

// The four lists are members, so they are emptied first to keep files of an earlier target out of
// the comparison. All blocks are gathered before anything is compared, because the block that
// declares a file as a result may come after the one that refers to it.
bool SurveyLastExistChecker::checkRelateSurveyFileInfo(IRoroz* target) const {
    m_seikaFileList.clear();
    m_xmlSchemaFileList.clear();
    m_codeListFileList.clear();
    m_metaDataFileList.clear();
    if (!forEachResultBlock(target, [this](Xcs270XmlNode& block) { setSeikaFileInfoList(block); })) return false;
    checkRelateSurveyFileInfoMain();
    return true;
}

// Stores the files of one block under the folder path its level elements spell out. The lists are
// filled only at the end, so a missing element name in the master leaves nothing of the block
// behind.
bool SurveyLastExistChecker::setSeikaFileInfoList(Xcs270XmlNode& block) const {
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    std::string levels[3];
    for (unsigned level = 0; level < 3; ++level) {
        levels[level] = schema->getElementName(tamrik::kResultSection, kLevelSpecials[level]);
        if (levels[level].empty()) return false;
    }
    const std::string file = schema->getElementName(kFileSection, kFileSpecial);
    if (file.empty()) return false;
    std::string path;
    std::list<std::string> results, schemas, codeLists, metaData;
    forEachElement(block, [&](Xcs270XmlNode& node) {
        const std::string name = node.getValue();
        const std::string value = getTargetChildVaule(node);
        // An empty element adds neither a folder level nor a file name.
        if (value.empty()) return;
        for (const std::string& level : levels) {
            if (rz::mbEqualsNoCase(name, level)) {
                // Levels are joined in the order the elements appear in the block, each one
                // extending the path built so far.
                path = getJoinPath(path, value);
                break;
            }
        }
        // Tested apart from the chain below, so a match here does not keep the element out of the
        // other lists.
        if (rz::mbEqualsNoCase(name, file)) results.push_back(value);
        if (rz::mbEqualsNoCase(name, kSchemaFile)) {
            schemas.push_back(value);
        } else if (rz::mbEqualsNoCase(name, kCodeListFile)) {
            codeLists.push_back(value);
        } else if (rz::mbEqualsNoCase(name, kMetaDataFile)) {
            metaData.push_back(value);
        }
    });
    // The path is taken by reference and read after the walk, so files that stand before a level
    // element still get the full path. A kind of file the block does not declare leaves no entry.
    const auto keep = [&path](DeclaredFiles& into, const std::list<std::string>& files) {
        if (!files.empty()) into.push_back({{path, files}});
    };
    keep(m_seikaFileList, results);
    keep(m_xmlSchemaFileList, schemas);
    keep(m_codeListFileList, codeLists);
    keep(m_metaDataFileList, metaData);
    return true;
}

bool SurveyLastExistChecker::checkRelateSurveyFileInfoMain() const {
    checkRelateSurveyFileInfoMainSub(m_xmlSchemaFileList, m_seikaFileList, kSchemaFile, "9");
    checkRelateSurveyFileInfoMainSub(m_codeListFileList, m_seikaFileList, kCodeListFile, "9");
    checkRelateSurveyFileInfoMainSub(m_metaDataFileList, m_seikaFileList, kMetaDataFile, "9");
    return true;
}

// Looks up each related file among the results of all blocks, comparing folder and file name
// without regard to case. "A.XSD" in folder "X" is satisfied by "a.xsd" in folder "x" of another
// block, but not by "A.XSD" in folder "Y".
bool SurveyLastExistChecker::checkRelateSurveyFileInfoMainSub(DeclaredFiles related, DeclaredFiles results,
                                                              std::string itemName, std::string messageNo) const {
    const auto declaredAsResult = [&results](const std::string& folder, const std::string& file) {
        for (const auto& block : results) {
            for (const auto& entry : block) {
                if (!rz::mbEqualsNoCase(entry.first, folder)) continue;
                for (const std::string& result : entry.second) {
                    if (rz::mbEqualsNoCase(result, file)) return true;
                }
            }
        }
        return false;
    };
    for (const auto& block : related) {
        for (const auto& entry : block) {
            for (const std::string& file : entry.second) {
                // There is one finding for each declaration, so a file declared twice without a
                // result is reported twice.
                if (!declaredAsResult(entry.first, file)) report(m_pCurRoroz, itemName, file, messageNo.c_str());
            }
        }
    }
    return true;
}

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
