#include "RuleSurveyResultFileRegisterOperator.h"

#include <survey/SurveyRule.h>

#include <moldo/DraftlinkLibrary.h>
#include <moldo/ReaderPaths.h>

#include <axiomet/AbstractIRule.h>
#include <brume/FileInfoGetter.h>
#include <garnox/CommonFunction.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>

#include <exception>
#include <vector>

namespace mlit_doboku_sekkei_survey_H20_05 {

namespace first = mlit_doboku_sekkei_survey_H15_03;

namespace {

const char* const kNoDraftlink = "Draftlinkを読み込めないため、SXF図面の属性ファイルとラスタファイルは登録しません。";
const unsigned int kAttributeFileKind = 6998;
const unsigned int kRasterFileKind = 6999;

// The ministry's cadastral versions read no drawings' attribute and raster files.
bool exempt(IRule* rule) {
    return survey::isMinistryVersion(dynamic_cast<AbstractIRule*>(rule), survey::Versions::Eight);
}

}  // namespace

RuleSurveyResultFileRegisterOperator::RuleSurveyResultFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master)
    : first::RuleSurveyResultFileRegisterOperator(node, rule, master) {}

RuleSurveyResultFileRegisterOperator::~RuleSurveyResultFileRegisterOperator() = default;

void RuleSurveyResultFileRegisterOperator::setOrgFileRorozID(unsigned int kind) { setOrgRorozID(kind); }

void RuleSurveyResultFileRegisterOperator::setOrgFileParentPath(const std::string& path) { setOrgParentPath(path); }

int RuleSurveyResultFileRegisterOperator::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& children) {
    if (!exempt(m_rule)) {
        m_hSxfLibrary.reset(new moldo::DraftlinkLibrary());
        // the originals and the checker are registered all the same; only the drawings' files are not
        if (!m_hSxfLibrary->loaded()) {
            CommonFunction::errorLogging(kNoDraftlink);
            m_hSxfLibrary.reset();
        }
    }
    const int count = first::RuleSurveyResultFileRegisterOperator::createChildren(parent, children);
    m_hSxfLibrary.reset();
    return count;
}

bool RuleSurveyResultFileRegisterOperator::registOrgFiles(Xcs270XmlNode& resultNode) {
    return registResultFileNode(resultNode);
}

bool RuleSurveyResultFileRegisterOperator::splitOrgFileParentPath(std::string& name, std::string& folder) {
    return getOrgFileNameAndFolder(name, folder);
}

bool RuleSurveyResultFileRegisterOperator::registOrgFileNode(Xcs270XmlNode& node, const std::string& fileElement,
                                                             const std::string& endElement) {
    return collectOrgFileNodes(node, fileElement, endElement);
}

bool RuleSurveyResultFileRegisterOperator::getOrgFileNames(std::list<std::string>& names, Xcs270XmlNode& node,
                                                           const std::string& fileElement,
                                                           const std::string& endElement) {
    return collectOrgFileNames(names, node, fileElement, endElement);
}

bool RuleSurveyResultFileRegisterOperator::getOrgFileNameList(std::list<std::string>& names) {
    return getOrgFileNames(names);
}

bool RuleSurveyResultFileRegisterOperator::isOrgFileInClassFolder(const std::string& folderValue) {
    return isMatchTopographicFolder(folderValue);
}

Xcs270XmlNode RuleSurveyResultFileRegisterOperator::orgFileRecord(Xcs270XmlNode& fileElement) {
    return fileElement.getParentNode();
}

bool RuleSurveyResultFileRegisterOperator::registOrgFileFollowUp(const std::string& path) {
    return registSxfLinkFiles(m_childItems, path, m_specNode);
}

bool RuleSurveyResultFileRegisterOperator::registSxfLinkFiles(std::list<IImageReadItem*>* children, std::string path,
                                                              TreeNode* node) {
    try {
        IRule* surveyRule = survey::getSurveyIRule(m_rule);
        if (surveyRule == nullptr) return false;
        if (exempt(surveyRule)) return true;
        const std::string extension = FileInfoGetter::getExt(path);
        if (!rz::mbEqualsNoCase(extension, "P21") && !rz::mbEqualsNoCase(extension, "SFC")) return true;
        if (!FileInfoGetter::isExist(path)) return true;
        const moldo::DraftlinkLibrary::ChkSxfFunc chkSxf = m_hSxfLibrary ? m_hSxfLibrary->chkSxf() : nullptr;
        if (chkSxf == nullptr) return true;
        std::string version;
        std::string attributeFile;
        int32_t rasterCount = 0;
        std::vector<std::string> rasters;
        std::vector<bool> exists;
        std::vector<int> kinds;
        if (chkSxf(path, &version, &attributeFile, &rasterCount, &rasters, &exists, &kinds) != 0) return true;
        // a name from the drawing is used only where it stays on the medium read or its work copy
        WorkAreaManager& workArea = *getWorkAreaManager();
        const auto onMedium = [&workArea](const std::string& linked) {
            if (moldo::reader::isOwnedByReading(workArea, linked)) return true;
            moldo::reader::warnPathOutside(linked);
            return false;
        };
        if (!attributeFile.empty() && onMedium(attributeFile) && FileInfoGetter::isExist(attributeFile)) {
            registSafFile(children, attributeFile, node);
        }
        for (const std::string& raster : rasters) {
            if (onMedium(raster) && FileInfoGetter::isExist(raster)) registRasterFile(children, raster, node);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void RuleSurveyResultFileRegisterOperator::registSafFile(std::list<IImageReadItem*>*, std::string path, TreeNode*) {
    registLinkedFile(kAttributeFileKind, path);
}

void RuleSurveyResultFileRegisterOperator::registRasterFile(std::list<IImageReadItem*>*, std::string path, TreeNode*) {
    registLinkedFile(kRasterFileKind, path);
}

void RuleSurveyResultFileRegisterOperator::registLinkedFile(unsigned int kind, const std::string& path) {
    // below this operator's node, not the result's; no element and no control file
    queueOrgFile(kind, path)->setSpecNode(m_specNode);
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
