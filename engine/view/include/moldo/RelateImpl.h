// Role 5: relates a delivery object (the sender) to the acceptor set before, on both sides
// through their relation roles, when the rule's structure master lets the acceptor's kind hold
// the sender's and the sender is not related yet. The acceptor's list keeps tree order. Packs
// derive from it; keep the virtual order. GarnoxException "変数に値がありません。" without an
// acceptor or sender.
#pragma once

#include <axiomet/IRelate.h>

class RelateImpl : public IRelate {
public:
    explicit RelateImpl(IRule* rule);
    ~RelateImpl() override;

    bool doRelate(IRoroz* sender, IMaster* master) override;
    bool isEnableRelate(RorozRelate& sender) override;
    RorozRelate& getAcceptor() override;
    RorozRelate& getSender(IRoroz* sender) override;
    void setAcceptor(IRoroz* acceptor) override;
    IRoroz* getInsertPoint(IRoroz* sender) override;
    // 0 when the structure master cannot be read.
    unsigned int getRelateMaxCount(IRoroz* sender, IMaster* master) override;
    using IRelate::checkCondition;
    using IRelate::typeCheck;
    // A null master stands for the rule's structure master.
    virtual bool checkCondition(IRoroz* sender, IMaster* master);
    virtual bool typeCheck(const ROROZ_TYPE& senderType, IMaster* master);

private:
    IMaster* structureMaster(IMaster* master);
};
