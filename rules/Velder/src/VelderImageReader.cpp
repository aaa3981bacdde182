#include "VelderImageReader.h"

VelderImageReader::VelderImageReader(IRule* rule) : ImageReaderImpl(rule) {}

bool VelderImageReader::action() { return true; }

int VelderImageReader::createChildren(IImageReadItem*, std::list<IImageReadItem*>&) { return 0; }
