/*
 * Keeps a product ID that starts at 0 until set.
 */
#include <brume/IExtension.h>

IExtension::IExtension() : m_productID(0) {}

IExtension::~IExtension() = default;

unsigned int IExtension::getProductID() const { return m_productID; }

void IExtension::setProductID(unsigned int productID) { m_productID = productID; }
