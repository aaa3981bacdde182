#include <moldo/LastCheckerOperator.h>
#include <moldo/LeafItem.h>
#include <moldo/MoldoUtils.h>

#include <axiomet/IDataLastChecker.h>

#include <garnox/LogPriority.h>

namespace {
const unsigned long kLastCheckerTime = 1000;
}  // namespace

LastCheckerOperator::LastCheckerOperator() : IRuleChecker(nullptr) {}

LastCheckerOperator::~LastCheckerOperator() = default;

bool LastCheckerOperator::action() {
    MoldoUtils::IM_Log("最終データチェックを行っています。", PRIORITY_INFO, nullptr);
    return true;
}

// Each checker leaves the register as its leaf takes it, so an exception midway leaves every
// checker with exactly one owner.
int LastCheckerOperator::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& children) {
    if (m_pLastCheckerList == nullptr) return static_cast<int>(children.size());
    try {
        while (!m_pLastCheckerList->empty()) {
            auto first = m_pLastCheckerList->begin();
            children.push_back(new LeafItem<IDataLastChecker, IImageReadItem>(parent, first->second, kLastCheckerTime));
            m_pLastCheckerList->erase(first);
        }
    } catch (const std::exception&) {
        return 0;
    }
    return static_cast<int>(children.size());
}

void LastCheckerOperator::discardRegister() {
    if (m_pLastCheckerList == nullptr) return;
    for (auto& entry : *m_pLastCheckerList) delete entry.second;
    deleteList();
}
