#include "SampleConversion.h"

#include <win32/path.h>

namespace brennick_samples {

SampleConversion::SampleConversion(const std::string& path, const std::string& target, bool pdfThumbnail)
    : source(path), folder(target), stem(rz::fileStem(path)) {
    param.srcPath = source.c_str();
    param.dstFolder = folder.c_str();
    param.baseName = stem.c_str();
    ConvertFactory factory;
    factory.setPDFThumbnail(pdfThumbnail);
    opened = factory.initialize(&param);
    if (opened != ConvertFactory::CONV_SUCCESS) return;
    count = factory.getMaxPage();
    pages = ConvertFactory::CONV_SUCCESS;
    for (unsigned int p = 1; p <= count && pages == ConvertFactory::CONV_SUCCESS; ++p) pages = factory.next(p);
    if (pages == ConvertFactory::CONV_SUCCESS) pages = factory.finalize();
}

}  // namespace brennick_samples
