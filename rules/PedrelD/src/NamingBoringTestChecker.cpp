/*
 * Gives check 3 a type of this edition, so that the factory can name it; rule and reporter pass
 * unchanged to the base.
 */
#include <pedreld/NamingBoringTestChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

NamingBoringTestChecker::NamingBoringTestChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_kouji_BORING_TEST_H20_08::NamingBoringTestChecker(rule, reporter) {}

NamingBoringTestChecker::~NamingBoringTestChecker() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
