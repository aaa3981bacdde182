#include <pedrela/ImageViewCreater.h>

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

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {

const unsigned int kBrowsingViewMaster = 117;
const char* const kRegisterFailed = "%sの登録に失敗しました。";
const char* const kPicFolderRecord = "デジタル試料供試体写真フォルダ";

// Calls `add` for each object of the kind (main nodes) below the folder's node, in walk order;
// false at the first that fails.
template <class Add>
bool forEachBelow(IRoroz* folder, unsigned int kind, Add add) {
    TreeNode* root = folder == nullptr ? nullptr : folder->getTreeMainRef();
    if (root == nullptr) return true;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(root, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (node->getReference() != nullptr && !add(node->getReference())) return false;
    }
    return true;
}

}  // namespace

ImageViewCreater::ImageViewCreater(IRule* rule) : BrgTestCommonViewCreater<ImageViewCreaterImpl>(rule, kBrowsingViewMaster) {}

ImageViewCreater::~ImageViewCreater() = default;

bool ImageViewCreater::setGraph_Sketch_PicFolder(std::string parentPath, IRoroz* folder, ViewDefMasterOperator& op) {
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

bool ImageViewCreater::setGraph_SketchFolder(std::string parentPath, IRoroz* folder, ViewDefMasterOperator& op) {
    return forEachBelow(folder, soil::kSheetFolder, [&](IRoroz* tests) {
        MasterData record = op.appendData();
        ImportData(parentPath, tests->getName(), record, {soil::kGraphFile, soil::kSketchFile}, tests->getID());
        return true;
    });
}

bool ImageViewCreater::setPicFolder(std::string parentPath, IRoroz* folder, ViewDefMasterOperator& op) {
    return forEachBelow(folder, soil::kPicFolder, [&](IRoroz* pictures) {
        const std::string name = getPicFolderName(op);
        if (name.empty()) {
            CommonFunction::errorLogging(formatString("%sの取得に失敗しました。", "デジタル試料供試体写真フォルダ名称"));
            CommonFunction::errorLogging("マスタに不備があります。");
            return false;
        }
        MasterData record = op.appendData();
        ImportData(parentPath, name, record, {soil::kSpecimenPhoto}, pictures->getID());
        return true;
    });
}

std::string ImageViewCreater::getPicFolderName(ViewDefMasterOperator& op) {
    for (unsigned int i = 1; i <= op.getCount(); ++i) {
        const MasterData record = op.indexOf(i);
        if (rz::mbEqualsNoCase(record.getParam(ViewDefMasterOperator::VDM_NAME).toString(), kPicFolderRecord)) {
            return record.getParam(ViewDefMasterOperator::VDM_NAME_ELM).toString();
        }
    }
    return std::string();
}

bool ImageViewCreater::getUserFolerParentPath(TreeNode* node, std::string& path) {
    TreeNode* parent = node == nullptr ? nullptr : node->getParentNode();
    if (parent == nullptr) {
        CommonFunction::errorLogging(formatString(kRegisterFailed, "BRGTESTユーザフォルダ"));
        return false;
    }
    std::unique_ptr<ViewDefMasterOperator> op;
    try {
        op = std::make_unique<ViewDefMasterOperator>(m_pViewDefMaster.get(), false);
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
        path = getJoinPathName(record.getParam(ViewDefMasterOperator::VDM_PATH).toString(),
                               record.getParam(ViewDefMasterOperator::VDM_NAME).toString(), PATH_CHILD);
        return true;
    }
    return false;
}

bool ImageViewCreater::getRegulationName(const std::string&, std::string&) { return true; }

void ImageViewCreater::setObectIDParam(MasterData& record, unsigned int objectID) {
    record.setParam(ViewDefMasterOperator::VDM_BASE_ELM, MasterItem(std::to_string(objectID)));
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
