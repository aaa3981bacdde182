#include <axiomet/IDmFileRegister.h>

IDmFileRegister::IDmFileRegister(IRule* rule) : IRuleOperator(rule) {}

IDmFileRegister::IDmFileRegister(const IDmFileRegister& other) = default;

IDmFileRegister& IDmFileRegister::operator=(const IDmFileRegister& other) = default;

IDmFileRegister::~IDmFileRegister() = default;
