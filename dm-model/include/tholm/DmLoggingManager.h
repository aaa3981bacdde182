// Manager 18: the logging of the ordering-documents side, with categories of its own ("system",
// "check", "imageread"). Its system category writes through the process's one system-log file
// (Roroz.log), shared with the framework's logging (manager 9): whichever opens it first starts
// the file, the other appends to it. Its check category keeps the Dm check reports, numbered in
// the Dm work area (manager 17). Message: "%sカテゴリの削除に失敗しました。".
#pragma once

#include <garnox/LoggingManager.h>

class DmCategory;

class DmLoggingManager : public LoggingManager {
public:
    explicit DmLoggingManager(MANAGER_TYPE type);
    ~DmLoggingManager() override;

    // The category of that name, made when it does not exist yet; never null.
    virtual DmCategory* getDmCategory(const std::string& name);
    // True also when there is no such category.
    virtual bool removeDmCategory(const std::string& name);

protected:
    virtual DmCategory* getSystemDmCategory();
    Category* createCategory(const std::string& name) override;
    Appender* createCheckAppender() override;
};
