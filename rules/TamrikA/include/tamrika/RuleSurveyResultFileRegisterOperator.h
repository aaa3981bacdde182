// The register operators of one survey result record and of its original files: the result file
// is registered under the folder object of its registered result folder and related to the
// survey information record it belongs to; the children of its item are one registration item per
// original file the record names (at any depth of its result block) and the checker of its rule
// when "DataCheck" is on.
// Messages: "成果区分オリジナルファイルの登録に失敗しました", "%sの登録を行うことができませんでした。",
// "成果オリジナルファイル名称の取得に失敗しました。" (image-read log), "初期化に失敗しました。",
// "DOMノードからデータの取得に失敗しました。" (system log).
// Later survey packs derive their result operators from these and change the steps of an
// original file's registration only.
#pragma once

#include <tamrika/SurveySteps.h>

#include <moldo/FileRegisterOperator.h>
#include <win32/module.h>

#include <list>
#include <memory>
#include <string>

namespace moldo {
class MasterOperatorCache;
}
namespace survey {
class OriginalPlaces;
}

namespace mlit_doboku_sekkei_survey_H15_03 {

class RuleSurveyResultOrgFileRegisterOperator;

class RZ_EXPORT RuleSurveyResultFileRegisterOperator : public FileRegisterOperator, public tamrik::ItemChildrenSource {
public:
    // The master argument is not used: the rule's structure master is taken.
    RuleSurveyResultFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~RuleSurveyResultFileRegisterOperator() override;

    TreeNode* registFile(unsigned int kind, const std::string& path) override;
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& children) override;
    virtual void setOrgRorozID(unsigned int kind);
    virtual void setOrgParentPath(const std::string& path);

protected:
    IRoroz* getAcceptorIRoroz(IRoroz* object, unsigned int kind) override;
    TreeNode* getNode(unsigned int kind) override;
    using FileRegisterOperator::getNode;
    // A result is shown by its result name (6010, 1089); the engine's name when it has none.
    bool setVirtualName(RorozXmlData* data, RorozVirtualFile* file, SchemaMasterOperator& schema) override;

    virtual bool registResultFileNode(Xcs270XmlNode& node);
    virtual bool getOrgFileNameAndFolder(std::string& fileName, std::string& folder);
    virtual bool collectOrgFileNodes(Xcs270XmlNode& node, const std::string& fileElement, const std::string& endElement);
    virtual RuleSurveyResultOrgFileRegisterOperator* createOrgFileRegisterOperator();
    virtual bool registOrgFile(Xcs270XmlNode& fileElement, const std::string& fileName);
    virtual bool collectOrgFileNames(std::list<std::string>& names, Xcs270XmlNode& node, const std::string& fileElement,
                                     const std::string& endElement);
    virtual bool getOrgFileNames(std::list<std::string>& names);
    virtual bool isMatchTopographicFolder(const std::string& folderPath);

    // The steps of registOrgFile that a later pack changes: the element its original-file
    // operator is given (the file element here) and what follows the original's item, whose
    // answer is registOrgFile's (nothing here: true).
    virtual Xcs270XmlNode orgFileRecord(Xcs270XmlNode& fileElement);
    virtual bool registOrgFileFollowUp(const std::string& path);
    // Queues an operator of createOrgFileRegisterOperator for the file (kind, medium, path) as a
    // registration item after the children made so far; the operator, for what else it needs.
    RuleSurveyResultOrgFileRegisterOperator* queueOrgFile(unsigned int kind, const std::string& path);

    unsigned int m_orgRorozID = 0;
    std::string m_orgParentPath;
    IImageReadItem* m_parentItem = nullptr;
    std::list<IImageReadItem*>* m_childItems = nullptr;

private:
    std::shared_ptr<moldo::MasterOperatorCache> m_originalMasters;
    // the place of the originals on the medium, found once for the result's folder
    std::unique_ptr<survey::OriginalPlaces> m_originalPlaces;
};

class RZ_EXPORT RuleSurveyResultOrgFileRegisterOperator : public RuleSurveyResultFileRegisterOperator {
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
RZ_EXPORT RuleSurveyResultFileRegisterOperator* setUpResultOperator(RuleSurveyResultFileRegisterOperator* op,
                                                                    TreeNode* node, unsigned int kind,
                                                                    unsigned int orgKind, const std::string& parentPath,
                                                                    unsigned int medium, ControlXmlFile* controlFile,
                                                                    Xcs270XmlNode& element);

}  // namespace mlit_doboku_sekkei_survey_H15_03
