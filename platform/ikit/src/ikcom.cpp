// IK6COM: the kit's images in memory, by handle, and the entries that make and describe them.
#include <ikit/ikit.h>
#include <ikit/images.h>

#include <win32/module.h>

#include <map>
#include <mutex>

// Holds images in one mutex-guarded table under nonzero handles, with 0 returned when none can be
// given. Stored images are const and shared, so a change swaps in a whole new image, and a caller
// still holding the old pointer can go on reading it. The exported entries build an image and hand
// it to addImage, or look one up and copy out its description.
RZ_LIBRARY_TRACE("IK6COM")

namespace ikit {

namespace {

std::mutex s_lock;
std::map<uint32_t, std::shared_ptr<const Image>> s_images;
// Handles only count up and are not reused after a free; after 0xFFFFFFFF this wraps to 0, which
// addImage treats as full from then on.
uint32_t s_next = 1;

bool sizeFits(int32_t width, int32_t height) {
    // The product is taken in 64 bits: 50000 x 50000 is 2.5 billion, past the int32_t range.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           static_cast<int64_t>(width) * height <= kMaxPixels;
}

}  // namespace

uint32_t addImage(Image image) {
    if (!sizeFits(image.width, image.height)) return 0;
    // Pixels without a stated size are taken to be at full size; pixelsFor compares these fields
    // to decide whether to read the file again.
    if (!image.pixels.empty() && image.pixelWidth == 0) {
        image.pixelWidth = image.width;
        image.pixelHeight = image.height;
    }
    auto held = std::make_shared<const Image>(std::move(image));
    std::lock_guard<std::mutex> guard(s_lock);
    if (s_next == 0) return 0;  // every handle used
    const uint32_t handle = s_next++;
    s_images.emplace(handle, std::move(held));
    return handle;
}

std::shared_ptr<const Image> findImage(uint32_t handle) {
    std::lock_guard<std::mutex> guard(s_lock);
    auto found = s_images.find(handle);
    return found == s_images.end() ? nullptr : found->second;
}

bool replaceImage(uint32_t handle, Image image) {
    if (!image.pixels.empty() && image.pixelWidth == 0) {
        image.pixelWidth = image.width;
        image.pixelHeight = image.height;
    }
    auto held = std::make_shared<const Image>(std::move(image));
    std::lock_guard<std::mutex> guard(s_lock);
    auto found = s_images.find(handle);
    if (found == s_images.end()) return false;
    found->second = std::move(held);
    return true;
}

bool freeImage(uint32_t handle) {
    // Declared before the guard, so it is destroyed after it and the pixels are freed once the
    // mutex is released.
    std::shared_ptr<const Image> gone;  // let go outside the lock
    std::lock_guard<std::mutex> guard(s_lock);
    auto found = s_images.find(handle);
    if (found == s_images.end()) return false;
    gone = std::move(found->second);
    s_images.erase(found);
    return true;
}

size_t heldImages() {
    std::lock_guard<std::mutex> guard(s_lock);
    return s_images.size();
}

}  // namespace ikit

extern "C" {

RZ_EXPORT int32_t IKGetImageType(uint32_t image, IKINFO* info) {
    if (info == nullptr) return 0;
    std::shared_ptr<const ikit::Image> found = ikit::findImage(image);
    if (!found) return 0;
    info->kind = found->kind;
    info->width = found->width;
    info->height = found->height;
    info->bits = found->kind == 1 ? 24 : 0;
    return 1;
}

// A white raster of the size; the bit depth asked for is kept as 24 here.
RZ_EXPORT uint32_t IKCreateImage(int32_t width, int32_t height, int32_t, int32_t,
                                                              int32_t, int32_t, int32_t, int32_t, int32_t,
                                                              int32_t) {
    // Checked before the allocation, since a negative side would become a huge size_t.
    if (!ikit::sizeFits(width, height)) return 0;
    ikit::Image image;
    image.width = width;
    image.height = height;
    // Three bytes a pixel with no row padding: 10 x 4 takes 120 bytes.
    image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0xFF);
    return ikit::addImage(std::move(image));
}

// An empty vector image (an annotation layer) of the size.
RZ_EXPORT uint32_t IKCreateVectImage(int32_t width, int32_t height, int32_t, int32_t) {
    ikit::Image image;
    image.kind = 2;
    image.width = width;
    image.height = height;
    return ikit::addImage(std::move(image));
}

}  // extern "C"
