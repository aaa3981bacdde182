/*
 * Base of the relation role, bound to a rule and to one object. Its operations fall into two
 * groups: those that decide or change a relation throw here, so a derived class must supply each
 * one its users call, while the after-hooks and action() answer true and may be left alone.
 */
#include <axiomet/IRelate.h>
#include <brume/BrumeException.h>

#include <string>

namespace {
// A relation that its users call without overriding is a programming error, not bad data.
[[noreturn]] void noBaseBehaviour(const char* operation) {
    throw BrumeException(std::string("IRelate::") + operation + " has no base behaviour");
}
}  // namespace

// The object is kept as a plain pointer; the destructor does not delete it, and a copy points to
// the same one.
IRelate::IRelate(IRule* rule, IRoroz* object) : IRuleOperator(rule), m_pIRoroz(object) {}

IRelate::IRelate(const IRelate& other) = default;

IRelate& IRelate::operator=(const IRelate& other) = default;

IRelate::~IRelate() = default;

bool IRelate::doRelate(IRoroz*, IMaster*) { noBaseBehaviour("doRelate"); }

bool IRelate::unRelate(IRoroz*) { noBaseBehaviour("unRelate"); }

bool IRelate::isEnableRelate(RorozRelate&) { noBaseBehaviour("isEnableRelate"); }

// No return is needed after the call, because noBaseBehaviour() never comes back.
RorozRelate& IRelate::getAcceptor() { noBaseBehaviour("getAcceptor"); }

RorozRelate& IRelate::getSender(IRoroz*) { noBaseBehaviour("getSender"); }

bool IRelate::checkCondition(IRoroz*) { noBaseBehaviour("checkCondition"); }

bool IRelate::typeCheck(const ROROZ_TYPE&) { noBaseBehaviour("typeCheck"); }

IRoroz* IRelate::getInsertPoint(IRoroz*) { noBaseBehaviour("getInsertPoint"); }

unsigned int IRelate::getRelateMaxCount(IRoroz*, IMaster*) { noBaseBehaviour("getRelateMaxCount"); }

bool IRelate::afterRelateAction(IRoroz*) { return true; }

bool IRelate::afterUnRelateAction(IRoroz*) { return true; }

bool IRelate::action(unsigned int) { return true; }
