#include <brume/IRule.h>

IRule::IRule() : m_productID(0) {}

IRule::~IRule() = default;

unsigned int IRule::getProductID() const { return m_productID; }

void IRule::setProductID(unsigned int productID) { m_productID = productID; }

const std::string& IRule::getSpecKeyType() const { return m_specKeyType; }

void IRule::setSpecKeyType(const std::string& specKeyType) { m_specKeyType = specKeyType; }

bool IRule::load() { return true; }

bool IRule::unload() { return true; }
