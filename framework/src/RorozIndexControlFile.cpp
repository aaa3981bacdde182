#include <garnox/RorozIndexControlFile.h>

RorozIndexControlFile::RorozIndexControlFile(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozIndexControlFile::RorozIndexControlFile(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozIndexControlFile::RorozIndexControlFile(const RorozIndexControlFile& other) = default;

RorozIndexControlFile& RorozIndexControlFile::operator=(const RorozIndexControlFile& other) = default;

RorozIndexControlFile::~RorozIndexControlFile() = default;
