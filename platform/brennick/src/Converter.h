// One kind of source behind ConvertFactory: opened once, converted page by page, ended once.
#pragma once

#include <brennick/ConvertFactory.h>

#include <string>

namespace brennick {

struct Outputs {
    std::string source;
    std::string folder;
    std::string stem;       // the source's name without extension, "_", its extension
    bool pdfThumbnail = false;
    std::string preview;    // the record's first output
    std::string thumbnail;  // second
    std::string meta;       // third: the base of the page metafiles
};

class Converter {
public:
    typedef ConvertFactory::CONV_RET_TYPE Result;

    virtual ~Converter() = default;
    // Opens the source and sets the output names it will write.
    virtual Result open(Outputs& outputs) = 0;
    virtual unsigned int pages() const = 0;
    virtual Result page(unsigned int number) = 0;
    virtual Result finish() { return ConvertFactory::CONV_SUCCESS; }

protected:
    static std::string pagePath(const Outputs& outputs, unsigned int number) {
        return outputs.meta + "(P" + std::to_string(number) + ")";
    }
};

// The converter for a source, by its extension; null for a kind that is not converted.
Converter* converterFor(const std::string& source);

// Sizes shared by the kinds.
constexpr double kPageDpi = 150.0;
constexpr int32_t kPreviewSide = 3000;
constexpr int32_t kThumbnailSide = 256;
constexpr int kPageQuality = 80;
constexpr int kPreviewQuality = 85;

}  // namespace brennick
