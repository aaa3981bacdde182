// The texts of the data-sheet check messages (データシート交換用データファイルチェック, or another
// category) with their values put in safely, and what the sheet checkers' value tests share.
#pragma once

#include <moldo/CheckMessage.h>

#include <initializer_list>
#include <string>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {
namespace soil {

// The message text as the master holds it, placeholders unfilled.
std::string sheetFormat(const std::string& number);
std::string sheetMessage(const std::string& number, std::initializer_list<CheckMessage::Value> values);
std::string sheetMessage(const char* category, const std::string& number, std::initializer_list<CheckMessage::Value> values);

// Sets `format` to the message text of the number (placeholders unfilled); false, the failing
// answer of a value test.
bool failWith(std::string& format, const std::string& number);
// As many bytes as the minimum, and the value's leading integer (as atoi reads it) between the
// minimum's and the maximum's.
bool codeInRange(const std::string& minimum, const std::string& maximum, const std::string& value);

}  // namespace soil
}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
