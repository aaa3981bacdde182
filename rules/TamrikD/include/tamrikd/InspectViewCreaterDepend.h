// The inspection view of the survey documents: the rule's inspection view master (116) as its
// working copy, and under each of its folders the documents of the folder's kind. A document's
// kind comes from the first five characters of its name (SPECP 製品仕様書, SPECS 特記仕様書, MEETS
// 協議書, SUVRP 実施報告書; SPECS 特別仕様書 and MEETS 打合せ簿 when the rule holding the view's
// start object is of the farm ministry, "農林水産省"); a shorter name or another prefix has the
// empty kind, which a folder with an empty name takes.
#pragma once

#include <tamrika/InspectViewCreaterDepend.h>

#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_sruvey_DOC_H20_05 {

class RZ_EXPORT InspectViewCreaterDepend : public maff_doboku_sekkei_survey_depend_H15_09::InspectViewCreaterDepend {
public:
    explicit InspectViewCreaterDepend(IRule* rule);
    ~InspectViewCreaterDepend() override;

    // The kind of a document's name in the farm ministry's words or the others'.
    static std::string documentKind(const std::string& name, bool farmMinistry);

protected:
    // Null after logging "MST_INSPCET_VIEWDEFのロードに失敗しました。" or a master the view operator
    // refuses; the master object is then dropped and made again by the next call.
    IMaster* getViewDefMasterExtend() override;
    // The start node of the node being filled, kept for its rule.
    TreeNode* getRootNode(MasterData& record) override;
    TreeNode* getUserFolderNode(MasterData& record, bool& deep) override;
    // The document's kind must be the view node's name (without regard to case), then the engine's
    // test. BrumeException without the rules factory.
    bool checkTargetNode(TreeNode* node, ViewNode* viewNode) override;
    using maff_doboku_sekkei_survey_depend_H15_09::InspectViewCreaterDepend::checkTargetNode;

private:
    // Whether the rule of the start node's object is the farm ministry's; decided once per view node.
    bool isFarmMinistry(ViewNode* viewNode);

    TreeNode* m_startNode = nullptr;
    ViewNode* m_columnNode = nullptr;
    bool m_farmMinistry = false;
};

}  // namespace mlit_doboku_sekkei_sruvey_DOC_H20_05
