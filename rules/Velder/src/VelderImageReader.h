// The default rule's reader: there is no management file to load, so its action succeeds at once
// (the engine's reader would refuse the medium for want of one), and it makes no registration items.
#pragma once

#include <moldo/ImageReaderImpl.h>

class VelderImageReader : public ImageReaderImpl {
public:
    explicit VelderImageReader(IRule* rule);
    bool action() override;
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override;
};
