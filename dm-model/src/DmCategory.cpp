/*
 * Passes the category name to the base class and adds nothing else.
 */
#include <tholm/DmCategory.h>

DmCategory::DmCategory(const std::string& name) : Category(name) {}

DmCategory::~DmCategory() = default;
