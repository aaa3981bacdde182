// The default rule's ordering-documents reader: the default rule has no schema master, so its
// action succeeds at once (the engine's reader would refuse every medium at the default item); the
// items of what no guideline covers come from its reading item.
#pragma once

#include <moldo/DmImageReaderImpl.h>

class VelderDmImageReader : public DmImageReaderImpl {
public:
    explicit VelderDmImageReader(IRule* rule);
    bool action() override;
};
