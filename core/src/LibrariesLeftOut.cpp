#include <brume/LibrariesLeftOut.h>

#include <win32/mbstring.h>
#include <win32/module.h>

#include <mutex>
#include <set>

namespace {

std::mutex g_mutex;

std::set<std::string>& leftOut() {
    static auto* names = new std::set<std::string>();
    return *names;
}

std::string key(const std::string& name) { return rz::mbUpper(rz::libraryFileName(name)); }

}  // namespace

namespace brume {

void setLibrariesLeftOut(const std::vector<std::string>& names) {
    std::lock_guard<std::mutex> lock(g_mutex);
    leftOut().clear();
    for (const std::string& name : names) leftOut().insert(key(name));
}

bool isLibraryLeftOut(const std::string& name) {
    const std::string wanted = key(name);
    std::lock_guard<std::mutex> lock(g_mutex);
    return leftOut().count(wanted) != 0;
}

}  // namespace brume
