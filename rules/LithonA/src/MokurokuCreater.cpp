#include <lithona/MokurokuCreater.h>

#include <lithona/BoringKinds.h>

#include <moldo/RoleAccess.h>

#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewNodeKindFilter.h>

#include <algorithm>
#include <memory>
#include <new>

namespace mlit_doboku_sekkei_BORING_H15_07 {

namespace {

const uint32_t kTwoColumnClass = 0x20;
const uint32_t kTitledClass = 0x40;

Xcs270XmlNode appendElement(Xcs270XmlNode& parent, const std::string& name) {
    return parent.appendChild(parent.getOwner().createElement(name));
}

}  // namespace

MokurokuCreater::MokurokuCreater(IRule* rule) : MokurokuCreaterImpl(rule) {}

MokurokuCreater::~MokurokuCreater() = default;

bool MokurokuCreater::createSeikaInfo(ViewNode* node, Xcs270XmlNode& seika, unsigned int& cols) {
    unsigned int count = 0;
    ViewNode* parent = node->getParentNode();
    if (parent == nullptr || parent->getNodeKind() == ViewNode::KIND_NONE) {
        count = getUnderRuleRealFileCount();
    } else {
        ViewNode* anchor = node->getFirstChild() != nullptr ? node->getFirstChild() : node;
        IRoroz* object = anchor->getReference();
        const unsigned int kind = object == nullptr ? 0 : object->getType().rorozID;
        if (object != nullptr && kind == getSoilListRorozID()) {
            std::unique_ptr<Filter> filter(createSeikaInfoFilter());
            for (TreeNode* at = object->getTreeMainRef(); filter && at != nullptr; at = at->getNextSibling()) {
                if (filter->isMatch(*at)) ++count;
            }
        } else if (object != nullptr && kind == boring::kTestDataFolder) {
            count = getUnderTestFolderRealFileCount();
        } else {
            for (ViewNode* row = anchor; row != nullptr; row = row->getNextSibling()) {
                if ((row->getNodeKind() & ViewNode::KIND_FILE) == 0 || row->getReference() == nullptr) continue;
                IRoroz* file = row->getReference();
                if (file->hasRole(ROLE_REALFILE)) ++count;
                if (auto* relate = getRole<RorozRelate>(file, ROLE_RELATE)) {
                    for (IRoroz* related : relate->getRelateList())
                        if (related != nullptr && related->hasRole(ROLE_REALFILE)) ++count;
                }
            }
        }
    }
    std::vector<std::string> parts = splitViewPath(getViewNodePath(node));
    cols = std::max(cols, static_cast<unsigned int>(parts.size()));
    return createSeikaInfo(seika, parts, count);
}

bool MokurokuCreater::createMokurokuInfo(ViewNode* node, Xcs270XmlNode& mokuroku) {
    std::vector<std::string> items;
    Xcs270XmlNode cls = createSeikaClass(node, mokuroku, items);
    if (node->getNodeKind() == ViewNode::KIND_FOLDER) {
        for (ViewNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
            if (child->getNodeKind() == ViewNode::KIND_FILE && child->getReference() != nullptr)
                setSeikaFileInfo(child->getReference(), cls, items);
        }
    } else if (node->getReference() != nullptr) {
        setSeikaFileInfo(node->getReference(), cls, items);
    }
    return true;
}

bool MokurokuCreater::_createMokurokuInfo(ViewNode* start, Xcs270XmlNode& mokuroku) {
    ViewNodeKindFilter filter(std::set<ViewNode::NodeKind>{ViewNode::KIND_FOLDER, ViewNode::KIND_GROUP}, true);
    ViewNodeIterator walk(start, true, &filter);
    for (ViewNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) createMokurokuInfo(node, mokuroku);
    return true;
}

Xcs270XmlNode MokurokuCreater::createSeikaClass(ViewNode* node, Xcs270XmlNode& mokuroku,
                                                std::vector<std::string>& items) {
    if ((node->getNodeKind() & kTwoColumnClass) != 0) {
        Xcs270XmlNode cls = appendElement(mokuroku, "成果分類");
        cls.setAttribute("name", getViewNodePath(node));
        Xcs270XmlNode title = appendElement(cls, "タイトル");
        for (const char* item : {"ファイル名", "メディア番号"}) {
            appendElement(title, "項目").appendChild(title.getOwner().createTextNode(item));
        }
        setSeikaClassCols(cls, 2);
        return cls;
    }
    ViewNode* first = node->getFirstChild();
    if (first != nullptr && (first->getNodeKind() & kTitledClass) != 0) {
        Xcs270XmlNode cls = appendElement(mokuroku, "成果分類");
        cls.setAttribute("name", getViewNodePath(node));
        appendElement(cls, "タイトル");
        return cls;
    }
    return MokurokuCreaterImpl::createSeikaClass(node, mokuroku, items);
}

bool MokurokuCreater::checkFileClassDisplay(IRoroz* object) {
    if (object != nullptr && object->getType().rorozID == boring::kPhotoFile) return object->hasRole(ROLE_REALFILE);
    return MokurokuCreaterImpl::checkFileClassDisplay(object);
}

unsigned int MokurokuCreater::countRealFiles(std::initializer_list<unsigned int> kinds) {
    TreeNode* root = getRuleRootNode();
    if (root == nullptr) return 0;
    unsigned int count = 0;
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* at = walk.getNext(); at != nullptr; at = walk.getNext()) {
        IRoroz* object = at->getReference();
        if (object == nullptr || !object->hasRole(ROLE_REALFILE)) continue;
        if (std::find(kinds.begin(), kinds.end(), object->getType().rorozID) != kinds.end()) ++count;
    }
    return count;
}

unsigned int MokurokuCreater::getUnderRuleRealFileCount() {
    return countRealFiles({boring::kBoringRecord, boring::kCorePhoto, boring::kPhotoFile, getSoilListRorozID(),
                           boring::kSoilResultFile});
}

unsigned int MokurokuCreater::getUnderTestFolderRealFileCount() {
    return countRealFiles({getSoilListRorozID(), boring::kSoilResultFile});
}

Filter* MokurokuCreater::createSeikaInfoFilter() {
    return new (std::nothrow) RorozIDFilter(getSoilListRorozID(), true);
}

unsigned int MokurokuCreater::getSoilListRorozID() { return 5016; }

}  // namespace mlit_doboku_sekkei_BORING_H15_07
