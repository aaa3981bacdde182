#include "VelderDmImageReader.h"

VelderDmImageReader::VelderDmImageReader(IRule* rule) : DmImageReaderImpl(rule) {}

bool VelderDmImageReader::action() { return true; }
