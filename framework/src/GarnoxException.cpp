#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>

GarnoxException::GarnoxException() : BrumeException(std::string("Garnox.dll内で例外が発生しました。")) {
    CommonFunction::errorLogging(what(), nullptr);
}

GarnoxException::GarnoxException(const char* const& text) : BrumeException(text) {
    CommonFunction::errorLogging(what(), nullptr);
}

GarnoxException::GarnoxException(const std::string& text) : BrumeException(text) {
    CommonFunction::errorLogging(what(), nullptr);
}

GarnoxException::GarnoxException(const GarnoxException& other) = default;

GarnoxException& GarnoxException::operator=(const GarnoxException& other) = default;

GarnoxException::~GarnoxException() = default;
