// Role bit 64: an ordered list of other delivery objects that belong with this one, held by
// object id (the same id may occur more than once); written as "RelateId" elements.
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <list>

class RorozRelate : public IRorozCoreRole {
public:
    RorozRelate(ROROZ_TYPE type, IRoroz* core);
    explicit RorozRelate(ROROZ_TYPE type);
    RorozRelate(const RorozRelate& other);
    RorozRelate& operator=(const RorozRelate& other);
    ~RorozRelate() override;

    bool writeFields(garnox::FieldSink& sink) override;
    bool deserialize(void* node) override;

    virtual bool addRelate(IRoroz* object);
    // Before the first entry of `before`'s id; last when `before` is null or not listed.
    virtual bool insertBeforeRelate(IRoroz* object, IRoroz* before);
    // Removes the first entry of the object's id.
    virtual bool removeRelate(IRoroz* object);
    virtual bool isRelate(IRoroz* object);
    // The live object of each entry, null for an id without one; valid until the next call.
    // BrumeException when there is no object manager.
    virtual std::list<IRoroz*>& getRelateList();
    virtual unsigned int getRelateCount();
    // Empties `out`, then adds the live objects of that RorozID, in list order.
    virtual unsigned int getRelateByRorozID(unsigned int rorozID, std::list<IRoroz*>& out);

private:
    std::list<unsigned int> m_ids;
    std::list<IRoroz*> m_result;
};
