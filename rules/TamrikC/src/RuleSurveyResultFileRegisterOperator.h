// The register operator of one survey result record of this pack: the first survey pack's, with
// each SXF drawing among the original files (".P21", ".SFC") followed by its attribute file (6998)
// and its raster files (6999) as Draftlink reads them. Draftlink is loaded for that only, and not
// for the ministry's cadastral guideline versions. The original files' operator is the first
// pack's, and the names below are this pack's for the first pack's steps.
// Messages: "成果区分オリジナルファイルの登録に失敗しました", "%sの登録を行うことができませんでした。",
// "成果オリジナルファイル名称の取得に失敗しました。" (image-read log), "初期化に失敗しました。",
// "DOMノードからデータの取得に失敗しました。", "Draftlinkを読み込めないため、SXF図面の属性ファイルと
// ラスタファイルは登録しません。" (system log).
#pragma once

#include <tamrika/RuleSurveyResultFileRegisterOperator.h>

#include <list>
#include <memory>
#include <string>

namespace moldo {
class DraftlinkLibrary;
}  // namespace moldo

namespace mlit_doboku_sekkei_survey_H20_05 {

class RuleSurveyResultFileRegisterOperator
    : public mlit_doboku_sekkei_survey_H15_03::RuleSurveyResultFileRegisterOperator {
public:
    // The master argument is not used: the rule's structure master is taken.
    RuleSurveyResultFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    // Frees Draftlink when it is still held.
    ~RuleSurveyResultFileRegisterOperator() override;

    // The first pack's, with Draftlink held while the original files are registered.
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& children) override;
    virtual void setOrgFileRorozID(unsigned int kind);
    virtual void setOrgFileParentPath(const std::string& path);

protected:
    using mlit_doboku_sekkei_survey_H15_03::RuleSurveyResultFileRegisterOperator::getOrgFileNames;

    virtual bool registOrgFiles(Xcs270XmlNode& resultNode);
    virtual bool splitOrgFileParentPath(std::string& name, std::string& folder);
    virtual bool registOrgFileNode(Xcs270XmlNode& node, const std::string& fileElement, const std::string& endElement);
    virtual bool getOrgFileNames(std::list<std::string>& names, Xcs270XmlNode& node, const std::string& fileElement,
                                 const std::string& endElement);
    virtual bool getOrgFileNameList(std::list<std::string>& names);
    virtual bool isOrgFileInClassFolder(const std::string& folderValue);
    // An original file's operator gets the element of its record, the file element's parent.
    Xcs270XmlNode orgFileRecord(Xcs270XmlNode& fileElement) override;
    // The drawing's follow-up: registSxfLinkFiles.
    bool registOrgFileFollowUp(const std::string& path) override;
    // The attribute and raster files an SXF drawing at `path` refers to, each that exists inside
    // the medium registered after it; false without a survey rule or on an exception.
    virtual bool registSxfLinkFiles(std::list<IImageReadItem*>* children, std::string path, TreeNode* node);
    virtual void registSafFile(std::list<IImageReadItem*>* children, std::string path, TreeNode* node);
    virtual void registRasterFile(std::list<IImageReadItem*>* children, std::string path, TreeNode* node);

    // Held while createChildren runs, when the guideline version asks for it.
    std::unique_ptr<moldo::DraftlinkLibrary> m_hSxfLibrary;

private:
    void registLinkedFile(unsigned int kind, const std::string& path);
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
