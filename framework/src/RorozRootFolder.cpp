#include <garnox/RorozRootFolder.h>

RorozRootFolder::RorozRootFolder(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozRootFolder::RorozRootFolder(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozRootFolder::RorozRootFolder(const RorozRootFolder& other) = default;

RorozRootFolder& RorozRootFolder::operator=(const RorozRootFolder& other) = default;

RorozRootFolder::~RorozRootFolder() = default;
