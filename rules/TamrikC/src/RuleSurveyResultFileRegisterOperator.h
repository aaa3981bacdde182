// The register operators of one survey result record of this pack and of its original files: the
// result file is registered under the folder object of its registered result folder and related
// to the survey information record it belongs to; the children of its item are one registration
// item per original file the record names, each SXF drawing's (".P21", ".SFC") followed by its
// attribute file (6998) and its raster files (6999) as Draftlink reads them, then the checker of
// its rule when "DataCheck" is on. Draftlink is loaded for that only, and not for the ministry's
// cadastral guideline versions.
// Messages: "成果区分オリジナルファイルの登録に失敗しました", "%sの登録を行うことができませんでした。",
// "成果オリジナルファイル名称の取得に失敗しました。" (image-read log), "初期化に失敗しました。",
// "DOMノードからデータの取得に失敗しました。", "Draftlinkを読み込めないため、SXF図面の属性ファイルと
// ラスタファイルは登録しません。" (system log).
#pragma once

#include <tamrika/SurveySteps.h>

#include <moldo/FileRegisterOperator.h>

#include <list>
#include <memory>
#include <string>

namespace moldo {
class DraftlinkLibrary;
class MasterOperatorCache;
}  // namespace moldo

namespace mlit_doboku_sekkei_survey_H20_05 {

class RuleSurveyResultOrgFileRegisterOperator;

class RuleSurveyResultFileRegisterOperator : public FileRegisterOperator, public tamrik::ItemChildrenSource {
public:
    // The master argument is not used: the rule's structure master is taken.
    RuleSurveyResultFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    // Frees Draftlink when it is still held.
    ~RuleSurveyResultFileRegisterOperator() override;

    TreeNode* registFile(unsigned int kind, const std::string& path) override;
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& children) override;
    virtual void setOrgFileRorozID(unsigned int kind);
    virtual void setOrgFileParentPath(const std::string& path);

protected:
    IRoroz* getAcceptorIRoroz(IRoroz* object, unsigned int kind) override;
    TreeNode* getNode(unsigned int kind) override;
    using FileRegisterOperator::getNode;
    // A result is shown by its result name (6010, 1089); the engine's name when it has none.
    bool setVirtualName(RorozXmlData* data, RorozVirtualFile* file, SchemaMasterOperator& schema) override;

    virtual bool registOrgFiles(Xcs270XmlNode& resultNode);
    virtual bool splitOrgFileParentPath(std::string& name, std::string& folder);
    virtual bool registOrgFileNode(Xcs270XmlNode& node, const std::string& fileElement, const std::string& endElement);
    virtual RuleSurveyResultOrgFileRegisterOperator* createOrgFileRegisterOperator();
    // The original file's item, then its drawing's follow-up; false when that found no survey rule.
    virtual bool registOrgFile(Xcs270XmlNode& fileElement, const std::string& fileName);
    virtual bool getOrgFileNames(std::list<std::string>& names, Xcs270XmlNode& node, const std::string& fileElement,
                                 const std::string& endElement);
    virtual bool getOrgFileNameList(std::list<std::string>& names);
    virtual bool isOrgFileInClassFolder(const std::string& folderValue);
    // The attribute and raster files an SXF drawing at `path` refers to, each that exists inside
    // the medium registered after it; false without a survey rule or on an exception.
    virtual bool registSxfLinkFiles(std::list<IImageReadItem*>* children, std::string path, TreeNode* node);
    virtual void registSafFile(std::list<IImageReadItem*>* children, std::string path, TreeNode* node);
    virtual void registRasterFile(std::list<IImageReadItem*>* children, std::string path, TreeNode* node);

    unsigned int m_orgFileRorozID = 0;
    std::string m_orgFileParentPath;
    // Held while createChildren runs, when the guideline version asks for it.
    std::unique_ptr<moldo::DraftlinkLibrary> m_hSxfLibrary;
    IImageReadItem* m_parentItem = nullptr;
    std::list<IImageReadItem*>* m_childItems = nullptr;

private:
    void registLinkedFile(unsigned int kind, const std::string& path);

    std::shared_ptr<moldo::MasterOperatorCache> m_originalMasters;
};

class RuleSurveyResultOrgFileRegisterOperator : public RuleSurveyResultFileRegisterOperator {
public:
    RuleSurveyResultOrgFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~RuleSurveyResultOrgFileRegisterOperator() override;

    // The original file under the result file, with the relation role; an original without name
    // is named "ファイル名称不明".
    TreeNode* registFile(unsigned int kind, const std::string& path) override;

protected:
    IRoroz* getAcceptorIRoroz(IRoroz* object, unsigned int kind) override;
    TreeNode* getNode(unsigned int kind) override;
    using FileRegisterOperator::getNode;
};

// Sets up a new result operator as its creators do (node, kinds, original folder, medium, control
// file and element) and answers it.
RuleSurveyResultFileRegisterOperator* setUpResultOperator(RuleSurveyResultFileRegisterOperator* op, TreeNode* node,
                                                          unsigned int kind, unsigned int orgKind,
                                                          const std::string& parentPath, unsigned int medium,
                                                          ControlXmlFile* controlFile, Xcs270XmlNode& element);

}  // namespace mlit_doboku_sekkei_survey_H20_05
