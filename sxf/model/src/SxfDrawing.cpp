#include <sxf/SxfDrawing.h>

#include "Ap202Form.h"
#include "SfcForm.h"
#include "StepParams.h"

namespace sxf {

namespace {

void readHeaderTexts(const std::vector<StepInstance>& header, SxfHeader& out) {
    for (const StepInstance& entity : header) {
        if (entity.parts.empty() || entity.parts.front().name != "FILE_NAME") continue;
        const std::vector<StepValue>& p = entity.parts.front().params;
        out.fileName = params::firstText(params::at(p, 0));
        out.timeStamp = params::firstText(params::at(p, 1));
        out.author = params::firstText(params::at(p, 2));
        out.organization = params::firstText(params::at(p, 3));
        out.preprocessorVersion = params::firstText(params::at(p, 4));
        out.originatingSystem = params::firstText(params::at(p, 5));
        out.authorization = params::firstText(params::at(p, 6));
        return;
    }
}

// Reads every instance of the data section into the form's records.
template <class Form>
bool readData(StepReader& reader, Form& form, std::string& message, const StepReader::Keep& keep) {
    StepInstance instance;
    const StepReader::Wanted wanted = &Form::wanted;
    for (;;) {
        switch (reader.next(instance, wanted, keep)) {
        case StepReader::Result::Instance:
            form.add(instance);
            break;
        case StepReader::Result::End:
            return true;
        case StepReader::Result::Broken:
            message = reader.message();
            return false;
        }
    }
}

}  // namespace

int SxfDrawing::open(const std::string& path, SxfForm form, const SxfReadOptions& options) {
    reset();
    StepReader reader(form == SxfForm::Ap202 ? StepForm::Ap202 : StepForm::FeatureComment, options.maxDepth);
    if (!reader.open(path)) return fail(-1, "the drawing cannot be opened");
    std::vector<StepInstance> header;
    if (!reader.readHeader(header)) return fail(-2, reader.message());
    readHeaderTexts(header, header_);

    SxfContent content;
    if (form == SxfForm::Ap202) {
        Ap202Form mapping(options, content);
        const StepReader::Keep keep = [&mapping](const std::string& part, int64_t owner, int64_t reference) {
            return mapping.keepsReference(part, owner, reference);
        };
        complete_ = readData(reader, mapping, message_, keep);
        mapping.finish();
    } else {
        SfcForm mapping(options, content);
        complete_ = readData(reader, mapping, message_, StepReader::Keep());
    }
    layers_ = std::move(content.layers);
    assemblies_ = std::move(content.assemblies);
    open_ = true;
    return 0;
}

std::string SxfDrawing::fileVersion() const {
    size_t mark = header_.preprocessorVersion.find("$$");
    return mark == std::string::npos ? std::string() : header_.preprocessorVersion.substr(mark + 2);
}

int SxfDrawing::readTable(int table, std::string& layerName, bool& end) {
    if (!open_) return fail(-1, "the drawing is not open");
    if (table < kLayerTable || table > kLastTable) return fail(-1, "there is no such table");
    if (table != kLayerTable || layerCursor_ >= layers_.size()) {
        end = true;
        return 0;
    }
    layerName = layers_[layerCursor_++];
    end = layerCursor_ >= layers_.size();
    return 1;
}

int SxfDrawing::readAssembly(int kind, SxfAssembly*& record, bool& end) {
    record = nullptr;
    current_ = nullptr;
    featureCursor_ = 0;
    if (!open_) return fail(-1, "the drawing is not open");
    if (kind < kSheetAssembly || kind > kCurveAssembly) return fail(-1, "there is no such assembly kind");
    size_t& cursor = assemblyCursor_[kind];
    while (cursor < assemblies_.size() && assemblies_[cursor].kind != kind) ++cursor;
    if (cursor >= assemblies_.size()) {
        end = true;
        return 0;
    }
    record = current_ = &assemblies_[cursor++];
    while (cursor < assemblies_.size() && assemblies_[cursor].kind != kind) ++cursor;
    end = cursor >= assemblies_.size();
    return 0;
}

int SxfDrawing::readNextFeature(SxfFeature*& record, bool& end) {
    record = nullptr;
    if (!open_ || !current_) return fail(-1, "no assembly is open");
    if (featureCursor_ >= current_->features.size()) {
        end = true;
        return 0;
    }
    record = &current_->features[featureCursor_++];
    end = featureCursor_ >= current_->features.size();
    return 1;
}

int SxfDrawing::close() {
    if (!open_) return fail(-1, "the drawing is not open");
    bool complete = complete_;
    std::string message = message_;
    reset();
    if (complete) return 0;
    return fail(-1, message.empty() ? "the drawing breaks off" : message);
}

std::string SxfDrawing::popMessage() {
    std::string message;
    message.swap(message_);
    return message;
}

void SxfDrawing::reset() {
    open_ = false;
    complete_ = false;
    header_ = SxfHeader();
    layers_.clear();
    assemblies_.clear();
    layerCursor_ = 0;
    for (size_t& cursor : assemblyCursor_) cursor = 0;
    current_ = nullptr;
    featureCursor_ = 0;
    message_.clear();
}

int SxfDrawing::fail(int result, const std::string& message) {
    message_ = message;
    return result;
}

}  // namespace sxf
