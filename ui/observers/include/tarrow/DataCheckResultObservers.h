// The observers of the check-result window. The page dialog fills its list itself when it is
// made and when a column is sorted, so none of them changes anything on an update.
#pragma once

#include <fennix/Observer.h>

class DataCheckResultViewObserver : public Observer {
public:
    DataCheckResultViewObserver();
    ~DataCheckResultViewObserver() override;
    bool initUpdate() override;                       // true
    bool update(CommandParameter* parameter) override;  // false
    virtual unsigned int getType();                   // 0
};

class DataCheckResultTabObserver : public Observer {
public:
    DataCheckResultTabObserver();
    ~DataCheckResultTabObserver() override;
    bool initUpdate() override;                       // true
    bool update(CommandParameter* parameter) override;  // true
};

class DataCheckResultPageObserver : public Observer {
public:
    DataCheckResultPageObserver();
    ~DataCheckResultPageObserver() override;
    bool initUpdate() override;                       // true
    bool update(CommandParameter* parameter) override;  // true
};
