#include <tamrika/MokurokuCreater.h>
#include <tamrika/SurveySteps.h>

#include <moldo/CheckerSupport.h>

#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewNodeKindFilter.h>

#include <quenta/Xcs270XmlDocument.h>

#include <win32/mbstring.h>

#include <list>

namespace mlit_doboku_sekkei_survey_H15_03 {

namespace {

const char* const kUnknownArea = "不明な区域";

// The area folder of records without a known area, or a node below it: none of them is catalogued.
bool isUnknownArea(const ViewNode* node) {
    for (; node != nullptr; node = node->getParentNode()) {
        if (rz::mbEqualsNoCase(node->getName(), kUnknownArea)) return true;
    }
    return false;
}

// Directly below the view's root.
bool isTopFolder(const ViewNode* node) {
    const ViewNode* parent = node->getParentNode();
    return parent != nullptr && parent->getNodeKind() == ViewNode::KIND_NONE;
}

// The real files at or below the object's main tree node.
unsigned int realFilesBelow(IRoroz* object) {
    TreeNode* main = object != nullptr ? object->getTreeMainRef() : nullptr;
    if (main == nullptr) return 0;
    RoleTypeFilter files(ROLE_REALFILE);
    NodeIterator walk(main, true, &files);
    unsigned int count = 0;
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) ++count;
    return count;
}

}  // namespace

MokurokuCreater::MokurokuCreater(IRule* rule) : MokurokuCreaterImpl(rule) {}
MokurokuCreater::~MokurokuCreater() = default;

unsigned int MokurokuCreater::getUnderRuleRealFileCount() {
    TreeNode* start = getRuleRootNode();
    if (start == nullptr) return 0;
    RoleTypeFilter files(ROLE_REALFILE);
    NodeIterator walk(start, true, &files);
    unsigned int count = 0;
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object != nullptr && !object->hasRole(ROLE_SCHEMA) && !object->hasRole(ROLE_USERFILE)) ++count;
    }
    return count;
}

bool MokurokuCreater::createSeikaInfo(ViewNode* node, Xcs270XmlNode& seika, unsigned int& cols) {
    if (isUnknownArea(node)) return true;
    unsigned int count = 0;
    if (isTopFolder(node)) {
        count = getUnderRuleRealFileCount();
    } else {
        ViewNode* first = node->getFirstChild();
        IRoroz* firstObject = first != nullptr ? first->getReference() : nullptr;
        if (firstObject != nullptr && firstObject->hasRole(ROLE_REALFILE))
            return MokurokuCreaterImpl::createSeikaInfo(node, seika, cols);
        ViewNodeKindFilter folders(ViewNode::KIND_FOLDER, false);
        if (first != nullptr && ViewNodeIterator(first, false, &folders).getNext() != nullptr) return true;
        ViewNodeKindFilter objects(ViewNode::KIND_FILE, false);
        ViewNodeIterator walk(first, false, &objects);
        for (ViewNode* child = first != nullptr ? walk.getNext() : nullptr; child != nullptr; child = walk.getNext()) {
            if (child->getFirstChild() == nullptr) count += realFilesBelow(child->getReference());
        }
    }
    std::vector<std::string> parts = splitViewPath(getViewNodePath(node));
    if (parts.size() > cols) cols = static_cast<unsigned int>(parts.size());
    return MokurokuCreaterImpl::createSeikaInfo(seika, parts, count);
}

bool MokurokuCreater::_createMokurokuInfo(ViewNode* start, Xcs270XmlNode& mokuroku) {
    ViewNodeKindFilter folders(ViewNode::KIND_FOLDER, false);
    ViewNodeIterator walk(start, true, &folders);
    std::list<ViewNode*> nodes;
    for (ViewNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (!isUnknownArea(node)) getViewNodeList(nodes, node, true);
    }
    for (ViewNode* node : nodes) createMokurokuInfo(node, mokuroku);
    return true;
}

bool MokurokuCreater::createMokurokuInfo(ViewNode* node, Xcs270XmlNode& mokuroku) {
    std::vector<std::string> items;
    Xcs270XmlNode cls = createSeikaClass(node, mokuroku, items);
    const ViewNode* parent = node->getParentNode();
    if (parent == nullptr || parent->getNodeKind() == ViewNode::KIND_NONE) return true;
    ViewNode* first = node->getFirstChild();
    if (first == nullptr) return true;
    ViewNodeKindFilter objects(ViewNode::KIND_FILE, false);
    ViewNodeIterator walk(first, false, &objects);
    // each child's own object, not the folder's
    for (ViewNode* child = walk.getNext(); child != nullptr; child = walk.getNext()) {
        if (IRoroz* object = child->getReference()) MokurokuCreaterImpl::setSeikaFileInfo(object, cls, items);
    }
    return true;
}

Xcs270XmlNode MokurokuCreater::createSeikaClass(ViewNode* node, Xcs270XmlNode& mokuroku, std::vector<std::string>& items) {
    if (!isTopFolder(node)) return MokurokuCreaterImpl::createSeikaClass(node, mokuroku, items);
    Xcs270XmlNode cls = mokuroku.appendChild(mokuroku.getOwner().createElement("成果分類"));
    cls.setAttribute("name", getViewNodePath(node));
    cls.appendChild(mokuroku.getOwner().createElement("タイトル"));
    return cls;
}

bool MokurokuCreater::check_createSeikaFileNameClass(IRoroz* object) { return moldo::rorozIDOf(object) != tamrik::kAreaKind; }

bool MokurokuCreater::check_createSeikaMediaNumClass(IRoroz* object) { return moldo::rorozIDOf(object) != tamrik::kAreaKind; }

}  // namespace mlit_doboku_sekkei_survey_H15_03
