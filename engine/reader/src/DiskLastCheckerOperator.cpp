#include <moldo/DiskLastCheckerOperator.h>
#include <moldo/IDataDiskLastCheckerImpl.h>
#include <moldo/LeafItem.h>
#include <moldo/MoldoUtils.h>

#include <axiomet/IDataDiskLastChecker.h>

namespace {
const unsigned long kOtherCheckerTime = 5000;
const int kStagePriority = 607;
}  // namespace

DiskLastCheckerOperator::DiskLastCheckerOperator() : IRuleChecker(nullptr) {}

DiskLastCheckerOperator::~DiskLastCheckerOperator() = default;

bool DiskLastCheckerOperator::action() {
    MoldoUtils::IM_Log("データチェックを行っています。", kStagePriority, nullptr);
    return true;
}

// Each checker leaves the list as its leaf takes it, so an exception midway leaves every checker
// with exactly one owner.
int DiskLastCheckerOperator::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& children) {
    if (m_pDiskLastCheckerList == nullptr) return static_cast<int>(children.size());
    try {
        while (!m_pDiskLastCheckerList->empty()) {
            IDataDiskLastChecker* checker = m_pDiskLastCheckerList->front();
            auto* weighted = dynamic_cast<IDataDiskLastCheckerImpl*>(checker);
            const unsigned long time = weighted != nullptr ? weighted->getExpectTime() : kOtherCheckerTime;
            children.push_back(new LeafItem<IDataDiskLastChecker, IImageReadItem>(parent, checker, time));
            m_pDiskLastCheckerList->pop_front();
        }
    } catch (const std::exception&) {
        return 0;
    }
    return static_cast<int>(children.size());
}

bool DiskLastCheckerOperator::keepForNextMedium(IDataDiskLastChecker* checker) {
    return appendDiskLastChecker(checker);
}

void DiskLastCheckerOperator::discardRegister() {
    if (m_pDiskLastCheckerList == nullptr) return;
    for (IDataDiskLastChecker* checker : *m_pDiskLastCheckerList) delete checker;
    deleteDiskLastCheckerList();
}
