// A manager whose state is saved with the work area and read back from it.
#pragma once

#include <brume/RorozManager.h>

class SerializableManager : public RorozManager {
public:
    ~SerializableManager() override;
    virtual bool serialize() = 0;
    virtual bool deserialize() = 0;

protected:
    explicit SerializableManager(MANAGER_TYPE type);
};
