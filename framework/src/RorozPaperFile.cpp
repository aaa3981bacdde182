#include <garnox/RorozPaperFile.h>

RorozPaperFile::RorozPaperFile(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozPaperFile::RorozPaperFile(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozPaperFile::RorozPaperFile(const RorozPaperFile& other) = default;

RorozPaperFile& RorozPaperFile::operator=(const RorozPaperFile& other) = default;

RorozPaperFile::~RorozPaperFile() = default;
