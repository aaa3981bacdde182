// Role bit 262144: a file linked to higher and lower files, other delivery objects held by
// object id. The lists are written as "Higher" and "Lower" elements of the object frame.
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <list>

class RorozCascadeFile : public IRorozCoreRole {
public:
    RorozCascadeFile(ROROZ_TYPE type, IRoroz* core);
    explicit RorozCascadeFile(ROROZ_TYPE type);
    RorozCascadeFile(const RorozCascadeFile& other);
    RorozCascadeFile& operator=(const RorozCascadeFile& other);
    ~RorozCascadeFile() override;

    bool writeFields(garnox::FieldSink& sink) override;
    bool deserialize(void* node) override;

    // Empties `out`, then adds the live object of each id (null for an id without one).
    // BrumeException when ids are stored and there is no object manager.
    virtual unsigned int getHigherFiles(std::list<IRoroz*>& out);
    virtual unsigned int getLowerFiles(std::list<IRoroz*>& out);
    virtual IRoroz* getHigherFile();
    virtual IRoroz* getLowerFile();
    virtual unsigned int getHigherFilesCount();
    virtual unsigned int getLowerFilesCount();
    // False (nothing changed) for a null file or an id already listed.
    virtual bool appendHigherFile(IRoroz* file);
    virtual bool appendLowerFile(IRoroz* file);

private:
    std::list<unsigned int> m_higher;
    std::list<unsigned int> m_lower;
};
