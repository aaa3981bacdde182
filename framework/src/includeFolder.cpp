/*
 * Decides whether a folder name or thumbnail number is included, from a switch and a numbered list
 * held in the work area manager's properties. Loading takes the switch first and then the list,
 * and the queries use both: a match answers the switch itself, no match answers its opposite. One
 * list therefore names what to include when the switch is on and what to leave out when it is off.
 */
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/includeFolder.h>

#include <brume/StringUtil.h>

#include <win32/path.h>

#include <cstdlib>

namespace {
const int kMaxEntries = 100;
}

includeFolder::includeFolder() : m_switch(false) {}

includeFolder::includeFolder(WorkAreaManager* manager) : m_switch(false) {
    set(manager);
}

void includeFolder::set(WorkAreaManager* manager) {
    // Without a manager nothing is read; with the switch off and an empty list, isInclude answers
    // true for every name.
    if (manager == nullptr) {
        m_switch = false;
        return;
    }
    Properties& properties = manager->getProperties();
    setIncludeSwitch(properties);
    setList(properties);
}

void includeFolder::setIncludeSwitch(Properties& properties) {
    m_switch = properties.getBoolProperty("IncludeFolder0");
}

void includeFolder::setList(Properties& properties) {
    readList(properties, "IncludeFolder%d", "フォルダリストが最大数を越えました。[includeFolder]");
}

void includeFolder::readList(Properties& properties, const char* pattern, const char* overflowMessage) {
    // Number 0 is the switch's key, so entries start at 1. The first empty value ends the list:
    // with 1 and 3 set, only 1 is kept.
    for (int n = 1; n <= kMaxEntries; ++n) {
        const std::string value = properties.getProperty(formatString(pattern, n)).toString();
        if (value.empty()) {
            return;
        }
        m_list.push_back(rz::upperPath(value));
    }
    CommonFunction::errorLogging(overflowMessage);
}

bool includeFolder::isInclude(const std::string& name) const {
    const std::string upper = rz::upperPath(name);
    for (const std::string& entry : m_list) {
        if (entry == upper) {
            return m_switch;
        }
    }
    return !m_switch;
}

bool includeFolder::isExclude(const std::string& name) const {
    return !isInclude(name);
}

void includeThumbnail::setIncludeSwitch(Properties& properties) {
    m_switch = properties.getBoolProperty("IncludeThumbnail0");
}

void includeThumbnail::setList(Properties& properties) {
    readList(properties, "IncludeThumbnail%d", "フォルダリストが最大数を越えました。[includeThumbnail]");
}

bool includeThumbnail::isIncludeThumbnail(unsigned int number) const {
    for (const std::string& entry : m_list) {
        // strtoul stops at the first non-digit, so "12abc" matches 12 and text that starts with no
        // number matches 0.
        if (std::strtoul(entry.c_str(), nullptr, 10) == number) {
            return m_switch;
        }
    }
    return !m_switch;
}
