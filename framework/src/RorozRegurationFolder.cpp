#include <garnox/RorozRegurationFolder.h>

RorozRegurationFolder::RorozRegurationFolder(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozRegurationFolder::RorozRegurationFolder(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozRegurationFolder::RorozRegurationFolder(const RorozRegurationFolder& other) = default;

RorozRegurationFolder& RorozRegurationFolder::operator=(const RorozRegurationFolder& other) = default;

RorozRegurationFolder::~RorozRegurationFolder() = default;

void RorozRegurationFolder::setName(const std::string& name) { IRorozCoreRole::setName(name); }
