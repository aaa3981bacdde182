// One file converted as the worker converts it: the record filled with the source, the target
// folder and the source's name without extension, then the library driven through initialize,
// every page and finalize.
#pragma once

#include <brennick/ConvertFactory.h>

#include <string>

namespace brennick_samples {

struct SampleConversion {
    typedef ConvertFactory::CONV_RET_TYPE Result;

    // Converts at once; the outputs go into `folder`.
    SampleConversion(const std::string& source, const std::string& folder, bool pdfThumbnail = false);
    SampleConversion(const SampleConversion&) = delete;
    SampleConversion& operator=(const SampleConversion&) = delete;

    bool converted() const { return pages == ConvertFactory::CONV_SUCCESS; }

    std::string source;
    std::string folder;
    std::string stem;
    ConvertFactory::CONV_PARAM param{};
    Result opened = ConvertFactory::CONV_FAILED;
    Result pages = ConvertFactory::CONV_FAILED;  // the first page that failed, or the end's result
    unsigned int count = 0;
};

}  // namespace brennick_samples
