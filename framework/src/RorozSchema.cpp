#include <garnox/RorozSchema.h>

RorozSchema::RorozSchema(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozSchema::RorozSchema(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozSchema::RorozSchema(const RorozSchema& other) = default;

RorozSchema& RorozSchema::operator=(const RorozSchema& other) = default;

RorozSchema::~RorozSchema() = default;
