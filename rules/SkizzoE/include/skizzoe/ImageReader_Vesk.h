// The client drawing reader (role 1): a drawing pack's reader (the template's base) whose every
// registration goes through the client operator, so that the image and view files (3008, 3010)
// lose their management-data role and no object gets drawing-reference data from it. Later client
// packs instantiate the template over their generation's reader.
#pragma once

#include <skizzob/ImageReader.h>

#include <moldo/FileRegisterOperator.h>
#include <moldo/MasterOperatorCache.h>
#include <win32/module.h>

#include <memory>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

// The client register operator: SkizzoB's operator of other data with the image and view files
// among the kinds that lose their management-data role; null when it cannot be made.
RZ_EXPORT FileRegisterOperator* newClientRegisterOperator(IRule* rule);

template <class Base>
class VeskImageReader : public Base {
public:
    explicit VeskImageReader(IRule* rule) : Base(rule) {}

protected:
    FileRegisterOperator* createRegisterOperator() override {
        FileRegisterOperator* op = newClientRegisterOperator(this->getIRule());
        if (op == nullptr) return nullptr;
        // the reading's operators share their master look-ups, as the engine's do
        if (!m_masters) m_masters = std::make_shared<moldo::MasterOperatorCache>();
        op->setMasterOperatorCache(m_masters);
        return op;
    }

private:
    std::shared_ptr<moldo::MasterOperatorCache> m_masters;
};

class RZ_EXPORT ImageReader_Vesk : public VeskImageReader<mlit_doboku_sekkei_drawing_H16_06::ImageReader> {
public:
    explicit ImageReader_Vesk(IRule* rule);
    ~ImageReader_Vesk() override;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
