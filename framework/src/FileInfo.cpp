#include <garnox/FileInfo.h>

FileInfo::FileInfo(IRoroz* target) : IRorozInfo(target) {}

FileInfo::~FileInfo() = default;
