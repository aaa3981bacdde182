#include <brume/BrumeException.h>

const std::string& BrumeException::init() {
    // A function-local static is made once, even when two threads throw at the same moment.
    static const std::string defaultText("Brume.DLL内で例外が発生しました。");
    return defaultText;
}

BrumeException::BrumeException() : m_what(init()) {}

BrumeException::BrumeException(const char* const& text) : m_what((init(), text ? text : "")) {}

BrumeException::BrumeException(const std::string& text) : m_what((init(), text)) {}

// Copies take the text that the other's what() gives, so a copied derived exception keeps its text.
BrumeException::BrumeException(const BrumeException& other) : std::exception(other), m_what(other.what()) {}

BrumeException& BrumeException::operator=(const BrumeException& other) {
    if (this != &other) m_what = other.what();
    return *this;
}

BrumeException::~BrumeException() = default;

const char* BrumeException::what() const noexcept { return m_what.c_str(); }

void BrumeException::setWhat(const std::string& text) { m_what = text; }
