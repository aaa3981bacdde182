/*
 * Binds an image-creating role to its rule through IRuleOperator; copying is memberwise.
 */
#include <axiomet/IDmImageCreater.h>

IDmImageCreater::IDmImageCreater(IRule* rule) : IRuleOperator(rule) {}

IDmImageCreater::IDmImageCreater(const IDmImageCreater& other) = default;

IDmImageCreater& IDmImageCreater::operator=(const IDmImageCreater& other) = default;

IDmImageCreater::~IDmImageCreater() = default;
