// An observer that does nothing on a request and answers true.
#pragma once

#include <fennix/Observer.h>

class DefaultObserver : public Observer {
public:
    DefaultObserver();
    ~DefaultObserver() override;
    bool update(CommandParameter* parameter) override;
};
