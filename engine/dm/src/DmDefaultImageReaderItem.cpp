#include <moldo/DmDefaultImageReaderItem.h>
#include <moldo/DmImageReaderImpl.h>
#include <moldo/DmIrregularImageReaderItem.h>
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
#include <tholm/DmWorkAreaManager.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const int kMediumLinePriority = 606;
const unsigned long kIrregularTime = 5000;

}  // namespace

DmDefaultImageReaderItem::DmDefaultImageReaderItem(IImageReadItem* parent, IImageReader* reader,
                                                   unsigned long expectTime)
    : ImageReaderItem(parent, reader, expectTime) {}

DmDefaultImageReaderItem::~DmDefaultImageReaderItem() = default;

bool DmDefaultImageReaderItem::_action() {
    auto& workArea = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    const MasterItem* medium = workArea.getProperties().findProperty("MediaNum");
    const int number = medium == nullptr ? 0 : std::atoi(medium->toString().c_str());
    MoldoUtils::DM_IM_Log(formatString("%d枚目の整合処理を行っています。", number), kMediumLinePriority, nullptr);
    return ImageReaderItem::_action();
}

int DmDefaultImageReaderItem::createChildren(std::list<IImageReadItem*>& children) {
    brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    auto& rules = brume::activeManager<RulesFactoryImpl>(MANAGER_RULES_FACTORY);
    const unsigned int product = brume::activeProductID();
    std::vector<AbstractIRule*> rulesInOrder;
    // copies: an irregular-file reader may load another pack while the lists are walked
    const std::vector<SpecDefType> dmLoaded(rules.beginDm(), rules.endDm());
    for (const SpecDefType& entry : dmLoaded) {
        if (entry.productID != product) continue;
        if (auto* rule = dynamic_cast<AbstractIRule*>(rules.getIRuleDm(entry.specKeyType)))
            rulesInOrder.push_back(rule);
    }
    const std::vector<SpecDefType> loaded(rules.begin(), rules.end());
    for (const SpecDefType& entry : loaded) {
        if (entry.productID != product) continue;
        if (auto* rule = dynamic_cast<AbstractIRule*>(rules.getIRule(entry.specKeyType))) rulesInOrder.push_back(rule);
    }
    AbstractIRule* firstDefault = nullptr;
    for (AbstractIRule* rule : rulesInOrder) {
        if (rz::mbEqualsNoCase(rule->getControlName(), "default")) {
            if (firstDefault == nullptr) firstDefault = rule;
            continue;
        }
        if (TreeNode* node = getSpecNode(rule)) createIrregularImageReader(children, rule, node);
    }
    if (firstDefault != nullptr) {
        createIrregularImageReader(children, firstDefault,
                                   brume::activeManager<HierarchyManager>(MANAGER_DM_HIERARCHY).getRoot());
    }
    return static_cast<int>(children.size());
}

TreeNode* DmDefaultImageReaderItem::getSpecNode(AbstractIRule* rule) {
    return moldo::reader::cachedSpecNode(rule, m_specNodes, MANAGER_DM_HIERARCHY);
}

bool DmDefaultImageReaderItem::createIrregularImageReader(std::list<IImageReadItem*>& children, AbstractIRule* rule,
                                                          TreeNode* node) {
    std::unique_ptr<IRuleOperator> role(rule == nullptr ? nullptr
                                                        : rule->getOperator(OPERATOR_DM_IRREGULAR_IMAGE_READER));
    auto* reader = dynamic_cast<DmIrregularImageReaderImpl*>(role.get());
    if (reader == nullptr) return false;
    role.release();
    reader->setSpecNode(node);
    auto* own = dynamic_cast<DmImageReaderImpl*>(m_operator);
    reader->setMediaNum(own == nullptr ? 0 : own->getMediaNum());
    children.push_back(new DmIrregularImageReaderItem(this, reader, kIrregularTime));
    return true;
}
