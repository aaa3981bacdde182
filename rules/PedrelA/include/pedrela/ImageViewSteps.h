// The steps of the soil tests' browsing view over a soil-test view template: a record per test
// folder (its graphs and sketches) and per photo folder (TESTPIC, named by the 名称項目名 of the
// master's "デジタル試料供試体写真フォルダ" record) below each data folder, and user folders placed below
// the data, test or photo folder they lie in. July 2003's browsing view and the later editions'
// are these steps over their own template.
#pragma once

#include <pedrela/SoilKinds.h>

#include <rulepack/NumberText.h>

#include <brume/MasterItem.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>

#include <win32/mbstring.h>

#include <list>
#include <memory>
#include <string>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

template <class Template>
class ImageViewSteps : public Template {
public:
    ImageViewSteps(IRule* rule, unsigned int viewMaster) : Template(rule, viewMaster) {}

protected:
    // The view path of the record naming the user folder's parent object; the base's for a
    // parent of id 0; false (logged) without a parent or a readable master.
    bool getUserFolerParentPath(TreeNode* node, std::string& path) override {
        TreeNode* parent = node == nullptr ? nullptr : node->getParentNode();
        if (parent == nullptr) {
            CommonFunction::errorLogging(formatString(kRegisterFailed, "BRGTESTユーザフォルダ"));
            return false;
        }
        std::unique_ptr<ViewDefMasterOperator> op;
        try {
            op = std::make_unique<ViewDefMasterOperator>(this->m_pViewDefMaster.get(), false);
            if (!op->initData()) op.reset();
        } catch (...) {
            op.reset();
        }
        if (!op) {
            CommonFunction::errorLogging("ViewHierarchyの生成に失敗しました。");
            return false;
        }
        const unsigned int id = parent->getReference() == nullptr ? 0 : parent->getReference()->getID();
        if (id == 0) return ImageViewCreaterImpl::getUserFolerParentPath(node, path);
        for (unsigned int i = 1; i <= op->getCount(); ++i) {
            const MasterData record = op->indexOf(i);
            const std::string base = record.getParam(ViewDefMasterOperator::VDM_BASE_ELM).toString();
            if (base.empty() || static_cast<unsigned int>(rz::pack::leadingInt(base)) != id) continue;
            path = this->getJoinPathName(record.getParam(ViewDefMasterOperator::VDM_PATH).toString(),
                                         record.getParam(ViewDefMasterOperator::VDM_NAME).toString(),
                                         ViewCreaterImpl::PATH_CHILD);
            return true;
        }
        return false;
    }
    // True; the name stays.
    bool getRegulationName(const std::string&, std::string&) override { return true; }
    using ImageViewCreaterImpl::getRegulationName;
    // The object id into 基準項目名.
    void setObectIDParam(MasterData& record, unsigned int objectID) override {
        record.setParam(ViewDefMasterOperator::VDM_BASE_ELM, MasterItem(std::to_string(objectID)));
    }
    bool setGraph_Sketch_PicFolder(std::string parentPath, IRoroz* folder, ViewDefMasterOperator& op) override {
        if (!setGraph_SketchFolder(parentPath, folder, op)) {
            CommonFunction::errorLogging(formatString(kRegisterFailed, "グラフ・スケッチ格納フォルダ"));
            return false;
        }
        if (!setPicFolder(parentPath, folder, op)) {
            CommonFunction::errorLogging(formatString(kRegisterFailed, kPicFolderRecord));
            return false;
        }
        return true;
    }
    // A record per test folder (5033) of the data folder, showing graphs and sketches.
    virtual bool setGraph_SketchFolder(std::string parentPath, IRoroz* folder, ViewDefMasterOperator& op) {
        return forEachBelow(folder, soil::kSheetFolder, [&](IRoroz* tests) {
            MasterData record = op.appendData();
            this->ImportData(parentPath, tests->getName(), record, std::list<unsigned int>{soil::kGraphFile, soil::kSketchFile},
                             tests->getID());
            return true;
        });
    }
    // A record per photo folder (5038) of the data folder; false (logged) without its name record.
    virtual bool setPicFolder(std::string parentPath, IRoroz* folder, ViewDefMasterOperator& op) {
        return forEachBelow(folder, soil::kPicFolder, [&](IRoroz* pictures) {
            const std::string name = getPicFolderName(op);
            if (name.empty()) {
                CommonFunction::errorLogging(formatString("%sの取得に失敗しました。", "デジタル試料供試体写真フォルダ名称"));
                CommonFunction::errorLogging("マスタに不備があります。");
                return false;
            }
            MasterData record = op.appendData();
            // the list form: a template may add a form taking two kind numbers
            this->ImportData(parentPath, name, record, std::list<unsigned int>{soil::kSpecimenPhoto}, pictures->getID());
            return true;
        });
    }
    // The 名称項目名 of the record "デジタル試料供試体写真フォルダ"; empty without one.
    std::string getPicFolderName(ViewDefMasterOperator& op) {
        for (unsigned int i = 1; i <= op.getCount(); ++i) {
            const MasterData record = op.indexOf(i);
            if (rz::mbEqualsNoCase(record.getParam(ViewDefMasterOperator::VDM_NAME).toString(), kPicFolderRecord)) {
                return record.getParam(ViewDefMasterOperator::VDM_NAME_ELM).toString();
            }
        }
        return std::string();
    }

private:
    static constexpr const char* kRegisterFailed = "%sの登録に失敗しました。";
    static constexpr const char* kPicFolderRecord = "デジタル試料供試体写真フォルダ";

    // Calls `add` for each object of the kind (main nodes) below the folder's node, in walk order;
    // false at the first that fails.
    template <class Add>
    static bool forEachBelow(IRoroz* folder, unsigned int kind, Add add) {
        TreeNode* root = folder == nullptr ? nullptr : folder->getTreeMainRef();
        if (root == nullptr) return true;
        RorozIDFilter filter(kind, true);
        NodeIterator walk(root, true, &filter);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            if (node->getReference() != nullptr && !add(node->getReference())) return false;
        }
        return true;
    }
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
