// PDF files that the tests and the benchmark make with Cairo's PDF surface: A4 pages, each with
// a heading and a line of words (the last of them `word`), a frame of lines and one photograph-like
// image.
#pragma once

#include <string>

namespace brennick_samples {

// False when the file cannot be written.
bool writePdf(const std::string& path, int pages, const std::string& word);

}  // namespace brennick_samples
