// Which top-level folders of a medium are taken into a work area: a switch ("IncludeFolder0";
// on: the list names the folders taken, off: the folders left out) and up to 100 names
// ("IncludeFolder1" on, up to the first empty one) from the work area's properties.
// includeThumbnail does the same for numbers under "IncludeThumbnail%d". Message:
// "フォルダリストが最大数を越えました。[includeFolder]" / "[includeThumbnail]".
#pragma once

#include <list>
#include <string>

class Properties;
class WorkAreaManager;

class includeFolder {
public:
    includeFolder();
    explicit includeFolder(WorkAreaManager* manager);
    includeFolder(const includeFolder& other) = default;
    includeFolder& operator=(const includeFolder& other) = default;
    // Not virtual: an includeThumbnail is never deleted as an includeFolder.
    ~includeFolder() = default;

    // Reads the switch and the list from the manager's properties; null sets the switch off.
    void set(WorkAreaManager* manager);
    // Upper case compared, double-byte characters exactly.
    bool isInclude(const std::string& name) const;
    bool isExclude(const std::string& name) const;

protected:
    void readList(Properties& properties, const char* pattern, const char* overflowMessage);

    bool m_switch;
    std::list<std::string> m_list;

private:
    virtual void setIncludeSwitch(Properties& properties);
    virtual void setList(Properties& properties);
};

class includeThumbnail : public includeFolder {
public:
    includeThumbnail() = default;
    includeThumbnail(const includeThumbnail& other) = default;
    includeThumbnail& operator=(const includeThumbnail& other) = default;

    bool isIncludeThumbnail(unsigned int number) const;

private:
    void setIncludeSwitch(Properties& properties) override;
    void setList(Properties& properties) override;
};
