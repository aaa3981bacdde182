#include <brume/BrumeException.h>

const std::string& BrumeException::init() {
    // Made once, even when two threads throw at the same moment, and never destroyed: a worker's
    // thread that the program's end has not yet stopped may still throw while the statics go.
    static const std::string* const defaultText = new std::string("Brume.DLL内で例外が発生しました。");
    return *defaultText;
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
