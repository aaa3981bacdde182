// The text of a data-sheet check message (データシート交換用データファイルチェック, or another category)
// with its values put in safely.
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

}  // namespace soil
}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
