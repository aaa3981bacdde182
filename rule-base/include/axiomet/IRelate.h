// Role 5: the relation between a delivery object and the objects that refer to it. The base keeps
// the rule and the object it was made for; the operations without a base behaviour throw
// BrumeException, so a derived relation overrides every one that its users call.
#pragma once

#include <brume/IRuleOperator.h>

class IMaster;
class IRoroz;
class RorozRelate;
struct ROROZ_TYPE;

class IRelate : public IRuleOperator {
public:
    ~IRelate() override;
    virtual bool doRelate(IRoroz* object, IMaster* master);
    virtual bool unRelate(IRoroz* object);
    virtual bool isEnableRelate(RorozRelate& relate);
    virtual RorozRelate& getAcceptor();
    virtual RorozRelate& getSender(IRoroz* object);
    virtual bool checkCondition(IRoroz* object);
    virtual bool typeCheck(const ROROZ_TYPE& type);
    virtual void setAcceptor(IRoroz* object) = 0;
    virtual IRoroz* getInsertPoint(IRoroz* object);
    virtual unsigned int getRelateMaxCount(IRoroz* object, IMaster* master);
    virtual bool afterRelateAction(IRoroz* object);
    virtual bool afterUnRelateAction(IRoroz* object);
    virtual bool action(unsigned int number);

protected:
    IRelate(IRule* rule, IRoroz* object);
    IRelate(const IRelate& other);
    IRelate& operator=(const IRelate& other);

    IRoroz* m_pIRoroz;
};
