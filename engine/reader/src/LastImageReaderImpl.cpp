#include <moldo/LastImageReaderImpl.h>
#include <moldo/LeafItem.h>
#include <moldo/SpecNodeSearch.h>
#include <moldo/ViewCreaterImpl.h>
#include <moldo/XmlPreviewCreaterImpl.h>

#include <axiomet/AbstractIRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/Properties.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <memory>

namespace {

const unsigned long kViewTime = 5000;
const unsigned long kPreviewTime = 20000;
const char* const kInitFailed = "初期化に失敗しました。";

// The rule's role object as the class the caller needs; null (and nothing leaked) otherwise.
template <class T>
T* roleAs(IRule* rule, unsigned int role) {
    std::unique_ptr<IRuleOperator> made(rule == nullptr ? nullptr : rule->getOperator(role));
    T* typed = dynamic_cast<T*>(made.get());
    if (typed != nullptr) made.release();
    return typed;
}

}  // namespace

LastImageReaderImpl::LastImageReaderImpl(IRule* rule) : ILastImageReader(rule) {}

LastImageReaderImpl::~LastImageReaderImpl() = default;

bool LastImageReaderImpl::action() { return true; }

int LastImageReaderImpl::createChildren(std::list<IImageReadItem*>& children, IImageReadItem* parent) {
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    Properties& settings = workArea.getProperties();
    const bool previewWanted = !settings.isExistPropety("ModeSystem");
    auto* rule = dynamic_cast<AbstractIRule*>(getIRule());
    TreeNode* node = getSpecNode();
    if (rule == nullptr || node == nullptr) return static_cast<int>(children.size());

    auto* imageView = roleAs<ViewCreaterImpl>(rule, 4);
    if (imageView == nullptr) return 0;
    imageView->setSpecNode(node);
    children.push_back(new LeafItem<ViewCreaterImpl, IImageReadItem>(parent, imageView, kViewTime));

    if (settings.getBoolProperty("InspectCreate")) {
        auto* inspectView = roleAs<ViewCreaterImpl>(rule, 3);
        if (inspectView == nullptr) return 0;
        inspectView->setSpecNode(node);
        children.push_back(new LeafItem<ViewCreaterImpl, IImageReadItem>(parent, inspectView, kViewTime));
    }

    if (previewWanted && rule->getControlName() != "default") {
        std::unique_ptr<XmlPreviewCreaterImpl> preview(roleAs<XmlPreviewCreaterImpl>(rule, 9));
        if (!preview) return 0;
        RoleTypeFilter filter(ROLE_CONTROLFILE);
        NodeIterator walk(node, true, &filter);
        IRoroz* target = nullptr;
        if (TreeNode* found = walk.getNext()) {
            target = found->getReference();
            if (target == nullptr) {
                CommonFunction::errorLogging(kInitFailed);
                return 0;
            }
        }
        preview->setIRoroz(target);
        children.push_back(new LeafItem<XmlPreviewCreaterImpl, IImageReadItem>(parent, preview.release(), kPreviewTime));
    }
    return static_cast<int>(children.size());
}

TreeNode* LastImageReaderImpl::getSpecNode() {
    auto* rule = dynamic_cast<AbstractIRule*>(getIRule());
    if (rule == nullptr) return nullptr;
    bool readable = false;
    const std::string regulation = moldo::reader::regulationFileOf(*rule, true, readable);
    if (!readable) return nullptr;
    auto& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (regulation.empty()) return hierarchy.getRoot();
    return moldo::reader::regulationFolderNode(*rule, regulation, hierarchy.getRoot(), readable);
}
