#include <garnox/Priority.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace {
// The names by hundred, as the logs write them. lint-ids: specified data
const std::string kNames[10] = {"重大", "警戒", "危険", "エラー", "警告", "注意", "情報", "デバッグ", "その他", "不明"};
}  // namespace

const std::string& Priority::getPriorityName(int priority) {
    // Computed in 64 bits so that the extremes of int cannot overflow.
    long long index = (static_cast<long long>(priority) + 1) / 100;
    if (index < 0 || index > 8) {
        index = 8;
    }
    return kNames[index];
}

int Priority::getPriorityValue(const std::string& name) {
    for (int i = 0; i < 10; ++i) {
        if (name == kNames[i]) {
            return i * 100;
        }
    }
    if (name == "EMERG") {
        return 0;
    }
    const char* begin = name.c_str();
    char* end = nullptr;
    unsigned long value = std::strtoul(begin, &end, 10);
    if (end == begin + name.size()) {
        return static_cast<int>(value);
    }
    throw std::invalid_argument("不明なプライオリティ: '" + name + "'");
}
