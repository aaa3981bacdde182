#include <moldo/DmTnxReader.h>

DmTnxReader::~DmTnxReader() = default;
