/*
 * Loads an add-in in two steps, starting it only after successful initialisation.
 */
#include <brume/IAddIn.h>

IAddIn::IAddIn() = default;

IAddIn::~IAddIn() = default;

bool IAddIn::load(unsigned int productID) {
    if (!initAddIn(productID)) return false;
    return startAddIn();
}
