// A log category of the ordering-documents logging (manager 18): hands every event to each of
// its appenders, which it owns. It behaves as the framework's category; only the Dm logging
// manager makes it.
#pragma once

#include <garnox/Category.h>

class DmLoggingManager;

class DmCategory : public Category {
public:
    ~DmCategory() override;

protected:
    explicit DmCategory(const std::string& name);

private:
    friend class DmLoggingManager;
};
