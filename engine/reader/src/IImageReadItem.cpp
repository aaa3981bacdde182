#include <moldo/IImageReadItem.h>

#include <atomic>
#include <cstdint>

namespace {
std::atomic<uint32_t> g_itemCounter{0};
}  // namespace

IImageReadItem::IImageReadItem() = default;

IImageReadItem::~IImageReadItem() = default;

unsigned long IImageReadItem::newItemNumber() { return ++g_itemCounter; }
