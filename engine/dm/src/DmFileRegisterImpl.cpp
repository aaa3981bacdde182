#include <moldo/DmFileRegisterImpl.h>

DmFileRegisterImpl::DmFileRegisterImpl(IRule* rule) : IDmFileRegister(rule) {}

DmFileRegisterImpl::~DmFileRegisterImpl() = default;

bool DmFileRegisterImpl::action(IRoroz*, IRoroz*) { return true; }

bool DmFileRegisterImpl::afterAction(IRoroz*, IRoroz*) { return true; }
