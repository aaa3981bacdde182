#include <brennick/ConvertFactory.h>
#include <brennick/LumbraReg.h>

#include "Converter.h"

#include <win32/path.h>

#include <cstring>

namespace {

// Copies a path into an output field; false when it does not fit.
bool fill(char (&field)[260], const std::string& path) {
    if (path.size() >= sizeof field) return false;
    std::memcpy(field, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

ConvertFactory::ConvertFactory() = default;

ConvertFactory::~ConvertFactory() = default;

void ConvertFactory::setPDFThumbnail(bool on) { m_pdfThumbnail = on; }

ConvertFactory::CONV_RET_TYPE ConvertFactory::initialize(CONV_PARAM* param) {
    m_converter.reset();
    m_param = param;
    if (!param || !param->srcPath || !param->dstFolder || !*param->srcPath || !*param->dstFolder) return CONV_FAILED;
    const std::string source = param->srcPath;
    m_converter.reset(brennick::converterFor(source));
    if (!m_converter) return CONV_UNSUPPORTED;
    brennick::Outputs outputs;
    outputs.source = source;
    outputs.folder = param->dstFolder;
    const std::string base = param->baseName && *param->baseName ? param->baseName : rz::fileStem(source);
    outputs.stem = base + "_" + rz::extension(source);
    outputs.pdfThumbnail = m_pdfThumbnail;
    const CONV_RET_TYPE opened = m_converter->open(outputs);
    if (opened != CONV_SUCCESS) {
        m_converter.reset();
        return opened;
    }
    // The record holds paths of 259 bytes at most: a longer one cannot be handed back.
    if (!fill(param->outPath1, outputs.preview) || !fill(param->outPath2, outputs.thumbnail) ||
        !fill(param->outPath3, outputs.meta)) {
        m_converter.reset();
        return CONV_FAILED;
    }
    param->pageCount = static_cast<int32_t>(m_converter->pages());
    return CONV_SUCCESS;
}

unsigned int ConvertFactory::getMaxPage() { return m_converter ? m_converter->pages() : 0; }

ConvertFactory::CONV_RET_TYPE ConvertFactory::next(unsigned int page) {
    if (!m_converter || page == 0 || page > m_converter->pages()) return CONV_FAILED;
    return m_converter->page(page);
}

ConvertFactory::CONV_RET_TYPE ConvertFactory::finalize() {
    if (!m_converter) return CONV_FAILED;
    const CONV_RET_TYPE result = m_converter->finish();
    if (m_param) m_param->pageCount = static_cast<int32_t>(m_converter->pages());
    return result;
}

ConvertFactory::CONV_RET_TYPE ConvertFactory::action(CONV_PARAM* param) {
    CONV_RET_TYPE result = initialize(param);
    for (unsigned int page = 1; result == CONV_SUCCESS && page <= getMaxPage(); ++page) result = next(page);
    return result == CONV_SUCCESS ? finalize() : result;
}

bool LumbraReg::settingPDFOption() { return true; }

bool LumbraReg::resetPDFOption() { return true; }
