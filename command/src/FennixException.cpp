#include <fennix/FennixException.h>

const char* const FennixException::DEFAULT_TEXT = "Fennix.dll内で例外が発生しました。";
const char* const FennixException::NO_PARAMETER = "パラメータが存在しません。";
const char* const FennixException::EXECUTE_FAILED = "コマンドの実行に失敗しました。";
const char* const FennixException::EXECUTE_FALSE = "コマンドが何らかの理由でFALSEを返しました。";

FennixException::FennixException() : GarnoxException(DEFAULT_TEXT) {}

FennixException::FennixException(const char* const& text) : GarnoxException(text) {}

FennixException::FennixException(const std::string& text) : GarnoxException(text) {}

FennixException::FennixException(const FennixException& other) = default;

FennixException& FennixException::operator=(const FennixException& other) = default;

FennixException::~FennixException() = default;

FennixException& FennixException::copy(const FennixException& other) {
    setWhat(other.what());
    return *this;
}
