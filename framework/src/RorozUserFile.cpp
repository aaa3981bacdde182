#include <garnox/RorozUserFile.h>

RorozUserFile::RorozUserFile(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozUserFile::RorozUserFile(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozUserFile::RorozUserFile(const RorozUserFile& other) = default;

RorozUserFile& RorozUserFile::operator=(const RorozUserFile& other) = default;

RorozUserFile::~RorozUserFile() = default;
