// Base of every manager: a numbered service that a library creates and the core registers and
// owns. The core calls initialize right after registering it and reInitialize on request.
#pragma once

#include <brume/MANAGER_TYPE.h>

class RorozManager {
public:
    virtual ~RorozManager();
    virtual MANAGER_TYPE getType() const;

protected:
    explicit RorozManager(MANAGER_TYPE type);
    virtual void initialize();
    virtual void reInitialize();

private:
    // The core calls the protected initialize and reInitialize of every manager.
    friend class CoreMain;

    MANAGER_TYPE m_type;
};
