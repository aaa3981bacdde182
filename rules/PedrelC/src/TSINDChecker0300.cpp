/*
 * Gives the edition its own type for the individual-test sheet checker, with defaulted
 * construction and destruction.
 */
#include <pedrelc/TSINDChecker0300.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

TSINDChecker0300::TSINDChecker0300() = default;

TSINDChecker0300::~TSINDChecker0300() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
