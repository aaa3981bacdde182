#include <moldo/allocGlobalBuffer.h>

#include <cstdlib>

void* allocGlobalBuffer(int operation, size_t size, void* block) {
    switch (operation) {
    case 1:
        std::free(block);
        return std::calloc(size == 0 ? 1 : size, 1);
    case 2:
        std::free(block);
        return nullptr;
    default:
        return nullptr;
    }
}
