/*
 * Gives the inspection view a type of this edition; the rule passes on to the base.
 */
#include <pedreld/InspectViewCreater.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

InspectViewCreater::InspectViewCreater(IRule* rule) : mlit_doboku_kouji_BORING_TEST_H20_08::InspectViewCreater(rule) {}

InspectViewCreater::~InspectViewCreater() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
