// A framework library that fails the shell in one way, chosen when it is built.
#include <stdexcept>

typedef struct HWND__* HWND;

extern "C" {

#ifndef FAKE_NO_INITIALIZE
__attribute__((visibility("default"))) void Initialize(unsigned int) {
#if defined(FAKE_THROWS_STD)
    throw std::runtime_error("マスタ環境の整備に失敗しました。\nテスト");
#elif defined(FAKE_THROWS_OTHER)
    throw 42;
#endif
}
#endif

#ifndef FAKE_NO_TARGET_EXPORT
__attribute__((visibility("default"))) HWND GetCommandTarget(unsigned int) {
    return nullptr;
}
#endif

}  // extern "C"
