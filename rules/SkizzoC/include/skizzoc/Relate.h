// The relation of the drawing management file of May 2008 (role 5): the engine's, where an object
// (a raster of several drawings) may take part in more than one relation.
#pragma once

#include <moldo/RelateImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

class RZ_EXPORT Relate : public RelateImpl {
public:
    explicit Relate(IRule* rule);
    ~Relate() override;

    bool isEnableRelate(RorozRelate& sender) override;
};

}  // namespace mlit_doboku_sekkei_drawing_H20_05
