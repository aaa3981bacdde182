// The drawing-name check (check 128): a drawing record whose drawing name (図面名) holds a
// half-width comma is reported with client message 1 of "図面名チェック" (Evaluation::Error, XML contents).
// A full-width comma is no comma here.
#pragma once

#include <axiomet/IDataChecker.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

class RZ_EXPORT ZumenNameChecker : public IDataChecker {
public:
    ZumenNameChecker(IRule* rule, CheckErrReporter* reporter);
    ~ZumenNameChecker() override;

    // False when the record cannot be read or the client message master cannot (nothing reported).
    bool check(IRoroz* object) const override;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
