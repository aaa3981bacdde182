/*
 * The neutral form of a two-step role: both steps leave their two objects alone and report success
 * to the caller.
 */
#include <axiomet/IDmFileRegister.h>

IDmFileRegister::IDmFileRegister(IRule* rule) : IRuleOperator(rule) {}

IDmFileRegister::IDmFileRegister(const IDmFileRegister& other) = default;

IDmFileRegister& IDmFileRegister::operator=(const IDmFileRegister& other) = default;

IDmFileRegister::~IDmFileRegister() = default;

bool IDmFileRegister::action(IRoroz*, IRoroz*) { return true; }

bool IDmFileRegister::afterAction(IRoroz*, IRoroz*) { return true; }
