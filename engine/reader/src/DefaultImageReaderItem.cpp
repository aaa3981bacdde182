#include <moldo/DefaultImageReaderItem.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/IrregularImageReaderImpl.h>
#include <moldo/IrregularImageReaderItem.h>
#include <moldo/MoldoUtils.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SpecNodeSearch.h>

#include <axiomet/AbstractIRule.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/HierarchyManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const unsigned long kIrregularTime = 5000;
const int kMediumLinePriority = 606;

}  // namespace

DefaultImageReaderItem::DefaultImageReaderItem(IImageReadItem* parent, IImageReader* reader, unsigned long expectTime)
    : ImageReaderItem(parent, reader, expectTime) {}

DefaultImageReaderItem::~DefaultImageReaderItem() = default;

bool DefaultImageReaderItem::_action() {
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const int medium = std::atoi(workArea.getProperties().getProperty("MediaNum").toString().c_str());
    MoldoUtils::IM_Log(formatString("%d枚目の整合処理を行っています。", medium), kMediumLinePriority, nullptr);
    return ImageReaderItem::_action();
}

int DefaultImageReaderItem::createChildren(std::list<IImageReadItem*>& children) {
    brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    auto& rules = brume::activeManager<RulesFactoryImpl>(MANAGER_RULES_FACTORY);
    const unsigned int product = brume::activeProductID();
    std::vector<AbstractIRule*> defaults;
    // a copy: a reader's registration may load another pack while the list is walked
    const std::vector<SpecDefType> loaded(rules.begin(), rules.end());
    for (const SpecDefType& entry : loaded) {
        if (entry.productID != product) continue;
        auto* rule = dynamic_cast<AbstractIRule*>(rules.getIRule(entry.specKeyType));
        if (rule == nullptr) continue;
        if (rz::mbEqualsNoCase(rule->getControlName(), "default")) {
            defaults.push_back(rule);
            continue;
        }
        if (TreeNode* node = getSpecNode(rule)) createIrregularImageReader(children, rule, node);
    }
    auto& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (!defaults.empty()) createIrregularImageReader(children, defaults.front(), hierarchy.getRoot());
    return static_cast<int>(children.size());
}

TreeNode* DefaultImageReaderItem::getSpecNode(AbstractIRule* rule) {
    return moldo::reader::cachedSpecNode(rule, m_specNodes, MANAGER_HIERARCHY);
}

bool DefaultImageReaderItem::createIrregularImageReader(std::list<IImageReadItem*>& children, AbstractIRule* rule,
                                                        TreeNode* node) {
    std::unique_ptr<IRuleOperator> role(rule == nullptr ? nullptr : rule->getOperator(OPERATOR_IRREGULAR_IMAGE_READER));
    auto* reader = dynamic_cast<IrregularImageReaderImpl*>(role.get());
    if (reader == nullptr) return false;
    role.release();
    reader->setSpecNode(node);
    auto* own = dynamic_cast<ImageReaderImpl*>(m_operator);
    reader->setMediaNum(own == nullptr ? 0 : own->getMediaNum());
    children.push_back(new IrregularImageReaderItem(this, reader, kIrregularTime));
    return true;
}
