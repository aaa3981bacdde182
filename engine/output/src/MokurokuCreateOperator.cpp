#include <moldo/LeafItem.h>
#include <moldo/MokurokuCreateOperator.h>
#include <moldo/MokurokuCreaterImpl.h>

#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/OperatorRole.h>

#include <brume/IRule.h>
#include <brume/IRuleOperator.h>
#include <brume/StringUtil.h>
#include <quenta/Xcs270XmlDocument.h>

#include <memory>

namespace {

const unsigned long kItemTime = 1000;
const char* const kFailed = "目録の作成に失敗しました。";

}  // namespace

MokurokuCreateOperator::MokurokuCreateOperator(const std::string& path, SAVE_TYPE type) : OutputCreateOperator(path, type) {}

MokurokuCreateOperator::~MokurokuCreateOperator() { m_rules.clear(); }

std::list<IRule*>& MokurokuCreateOperator::getIRules() { return m_rules; }

std::string MokurokuCreateOperator::getRootTagName() { return "inspectindex"; }

std::string MokurokuCreateOperator::getXSLName() { return "MOKUROKU.XSL"; }

bool MokurokuCreateOperator::_action() {
    Xcs270XmlNode root = rootElement();
    if (!initMokuroku(&root) || !createSoftInfo(&root)) throw GarnoxException(kFailed);
    return true;
}

int MokurokuCreateOperator::_createChildren(std::list<IImageReadItem*>& children) {
    Xcs270XmlNode root = rootElement();
    if (!createBaseInfo(&root, children) || !createSeikaInfo(&root, children) || !createMokurokuInfo(&root, children))
        throw GarnoxException(kFailed);
    return static_cast<int>(children.size());
}

bool MokurokuCreateOperator::initMokuroku(Xcs270XmlNode* root) {
    const Xcs270XmlDocument owner = root->getOwner();
    for (const char* name : {"ソフト情報", "基礎情報", "成果物情報", "目録", "コメント"}) {
        Xcs270XmlNode section = root->appendChild(owner.createElement(name));
        if (std::string(name) == "成果物情報") section.setAttribute("cols", "3");
    }
    return true;
}

bool MokurokuCreateOperator::createInfo(Xcs270XmlNode* root, const std::string& key, std::list<IImageReadItem*>& items) {
    for (IRule* rule : m_rules) {
        std::unique_ptr<IRuleOperator> made;
        try {
            made.reset(rule != nullptr ? rule->getOperator(OPERATOR_MOKUROKU_CREATER) : nullptr);
        } catch (...) {
            made.reset();
        }
        auto* builder = dynamic_cast<MokurokuCreaterImpl*>(made.get());
        if (builder == nullptr) {
            CommonFunction::errorLogging(formatString("目録の作成に失敗しました。[%s]", key.c_str()));
            return false;
        }
        made.release();
        auto* item = new LeafItem<MokurokuCreaterImpl>(this, builder, kItemTime);
        builder->setInfoKey(key);
        builder->setRootNode(*root);
        items.push_back(item);
    }
    return true;
}

bool MokurokuCreateOperator::createBaseInfo(Xcs270XmlNode* root, std::list<IImageReadItem*>& items) {
    return createInfo(root, "基礎情報", items);
}

bool MokurokuCreateOperator::createSeikaInfo(Xcs270XmlNode* root, std::list<IImageReadItem*>& items) {
    return createInfo(root, "成果物情報", items);
}

bool MokurokuCreateOperator::createMokurokuInfo(Xcs270XmlNode* root, std::list<IImageReadItem*>& items) {
    return createInfo(root, "目録", items);
}
