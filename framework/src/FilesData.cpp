#include <garnox/FilesData.h>

FilesData::FilesData() {}

FilesData::FilesData(const FilesData& other) = default;

FilesData& FilesData::operator=(const FilesData& other) = default;

FilesData::~FilesData() = default;
