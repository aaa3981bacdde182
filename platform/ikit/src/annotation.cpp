// Annotation layers as SVG files (files.h).
#include <ikit/files.h>
#include <ikit/ikit.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/text.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <sstream>

namespace ikit {

namespace {

// Bound on a number readNumber takes, so sums of two stay inside int32_t: a rectangle at 1048576
// with width 1048576 ends at 2097152.
constexpr int32_t kMaxCoordinate = 1 << 20;
constexpr size_t kMaxShapes = 100000;
// Counted over the whole file, not for one polyline.
constexpr size_t kMaxPoints = 1000000;

// A COLORREF keeps red in its low byte, so the bytes are written low to high: 255 gives "#FF0000",
// 0x0000FF00 gives "#00FF00". The buffer holds exactly the seven characters and the terminator.
std::string colour(uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return text;
}

// The reverse of colour(): "#FF0000" parses as 0xFF0000, and swapping its outer bytes gives 255.
// The end pointer must reach the seventh character, so "#12G456" is refused; `rgb` is left as it
// was on failure.
bool readColour(const std::string& text, uint32_t& rgb) {
    if (text.size() != 7 || text[0] != '#') return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
    if (end != text.c_str() + 7) return false;
    rgb = static_cast<uint32_t>(((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16));
    return true;
}

// Takes fractions and rounds them half away from zero: "2.5" gives 3, "-2.5" gives -3. `value`
// keeps its content on failure.
bool readNumber(const std::string& text, int32_t& value, int32_t low = -kMaxCoordinate) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The range test is written negated so that a NaN, for which both comparisons are false, is
    // refused as well. It looks at the number before rounding: with `low` 1, "0.7" is refused.
    if (end == text.c_str() || *end != '\0' || !(number >= low && number <= kMaxCoordinate)) return false;
    value = static_cast<int32_t>(number >= 0 ? number + 0.5 : number - 0.5);
    return true;
}

// One pass over the input, so the ampersands it adds are not escaped again. Quotes are covered
// because the result also goes into attribute values.
std::string escape(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

// Text that cannot be converted becomes empty, and its element is still written.
std::string utf8(const std::string& cp932) {
    std::string out;
    return rz::cp932ToUtf8(cp932, out) ? out : std::string();
}

}  // namespace

// Writes the shapes in their order, which is also the order they are drawn in, so later marks stay
// on top after a reload. Lines, rectangles and texts without the points they need are left out.
std::string writeAnnotation(const Image& image) {
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        << image.width << "\" height=\"" << image.height << "\">\n";
    for (const Shape& shape : image.shapes) {
        const std::string stroke = attribute("stroke", colour(shape.color)) +
                                   attribute("stroke-width", std::to_string(shape.width));
        switch (shape.kind) {
        case Shape::Polyline: {
            std::string points;
            for (const Point& p : shape.points) {
                // A space goes between pairs and a comma inside them; readAnnotation splits at
                // exactly these two, so neither may change alone.
                if (!points.empty()) points += ' ';
                points += std::to_string(p.x) + "," + std::to_string(p.y);
            }
            svg << "<polyline fill=\"none\"" << stroke << attribute("points", points) << "/>\n";
            break;
        }
        case Shape::Line:
            if (shape.points.size() < 2) break;
            svg << "<line" << attribute("x1", std::to_string(shape.points[0].x))
                << attribute("y1", std::to_string(shape.points[0].y)) << attribute("x2", std::to_string(shape.points[1].x))
                << attribute("y2", std::to_string(shape.points[1].y)) << stroke << "/>\n";
            break;
        case Shape::Rect: {
            if (shape.points.size() < 2) break;
            const Point& a = shape.points[0];
            const Point& b = shape.points[1];
            // The two corners come in the order the user dragged them, while readAnnotation
            // refuses a negative width or height. Corners (30,40) and (10,15) are written as x 10,
            // y 15, width 20, height 25.
            svg << "<rect" << attribute("x", std::to_string(std::min(a.x, b.x)))
                << attribute("y", std::to_string(std::min(a.y, b.y)))
                << attribute("width", std::to_string(std::abs(b.x - a.x)))
                << attribute("height", std::to_string(std::abs(b.y - a.y))) << " fill=\"none\"" << stroke << "/>\n";
            break;
        }
        case Shape::Text:
            if (shape.points.empty()) break;
            svg << "<text" << attribute("x", std::to_string(shape.points[0].x))
                << attribute("y", std::to_string(shape.points[0].y)) << attribute("font-family", escape(utf8(shape.face)))
                << attribute("font-size", std::to_string(shape.size)) << attribute("fill", colour(shape.color)) << ">"
                << escape(utf8(shape.text)) << "</text>\n";
            break;
        }
    }
    svg << "</svg>\n";
    return svg.str();
}

// Everything is gathered in a local image and moved to `out` at the end, so a file refused halfway
// leaves `out` untouched.
bool readAnnotation(const std::string& path, Image& out, std::string& why) {
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<XMLERROR_TYPE> errors;
    if (!document || !document->load(path, &errors, false)) {
        why = "not a well-formed annotation file";
        return false;
    }
    const Xcs270XmlNode root = document->getDocument().getDocumentElement();
    Image image;
    image.kind = 2;
    // The root's size becomes the layer's size, from 1 to kMaxSide a side; a missing attribute
    // fails as an empty number would.
    if (root.isNull() || root.getValue() != "svg" || !readNumber(root.getAttribute("width"), image.width, 1) ||
        !readNumber(root.getAttribute("height"), image.height, 1) || image.width > kMaxSide ||
        image.height > kMaxSide) {
        why = "no svg element with the picture's size";
        return false;
    }
    size_t points = 0;
    // Carries the outcome out of the callback below, where a bad element sets it false.
    bool ok = true;
    root.forEachElement([&](const Xcs270XmlNode& element) {
        // The walk may hand over the root itself, which is no mark.
        if (element == root) return true;
        // Marks must be direct children of the root: an element inside another one, such as a
        // group's content, makes the file unreadable.
        if (element.getParentNode() != root || image.shapes.size() >= kMaxShapes) {
            why = "a nested or surplus element";
            return ok = false;
        }
        Shape shape;
        const std::string name = element.getValue();
        int32_t a = 0, b = 0, c = 0, d = 0;
        // Reads the stroke of the three drawn kinds; a width of 0 is allowed and drawShape raises
        // it to one window pixel.
        auto pen = [&] {
            return readColour(element.getAttribute("stroke"), shape.color) &&
                   readNumber(element.getAttribute("stroke-width"), shape.width, 0) && shape.width <= 4000;
        };
        if (name == "polyline") {
            shape.kind = Shape::Polyline;
            std::istringstream list(element.getAttribute("points"));
            std::string pair;
            // Pairs are split at white space, so "10,20 30,40" is two points, while "10, 20"
            // leaves "10," with an empty second number and is refused.
            while (ok && list >> pair) {
                const size_t comma = pair.find(',');
                Point p;
                if (comma == std::string::npos || !readNumber(pair.substr(0, comma), p.x) ||
                    !readNumber(pair.substr(comma + 1), p.y) || ++points > kMaxPoints)
                    ok = false;
                shape.points.push_back(p);
            }
            // A polyline needs at least one point, so the drawing code can rely on a first one.
            ok = ok && !shape.points.empty() && pen();
        } else if (name == "line") {
            shape.kind = Shape::Line;
            ok = readNumber(element.getAttribute("x1"), a) && readNumber(element.getAttribute("y1"), b) &&
                 readNumber(element.getAttribute("x2"), c) && readNumber(element.getAttribute("y2"), d) && pen();
            shape.points = {{a, b}, {c, d}};
        } else if (name == "rect") {
            shape.kind = Shape::Rect;
            ok = readNumber(element.getAttribute("x"), a) && readNumber(element.getAttribute("y"), b) &&
                 readNumber(element.getAttribute("width"), c, 0) && readNumber(element.getAttribute("height"), d, 0) &&
                 pen();
            // Back to two corners, the form the display control draws: x 10 with width 20 gives 10
            // and 30.
            shape.points = {{a, b}, {a + c, b + d}};
        } else if (name == "text") {
            shape.kind = Shape::Text;
            std::string text;
            // The text may come in several pieces, so the plain text (3) and CDATA (4) children
            // are joined; other child nodes are passed over.
            for (Xcs270XmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                if (child.getNodeType() == 3 || child.getNodeType() == 4) text += child.getValue();
            shape.text = text;
            shape.face = element.getAttribute("font-family");
            ok = readNumber(element.getAttribute("x"), a) && readNumber(element.getAttribute("y"), b) &&
                 readNumber(element.getAttribute("font-size"), shape.size, 1) && shape.size <= 4000 &&
                 readColour(element.getAttribute("fill"), shape.color);
            shape.points = {{a, b}};
        } else {
            ok = false;
        }
        if (!ok) {
            // A reason already in the caller's string is kept.
            if (why.empty()) why = "a damaged <" + name + "> element";
            return false;
        }
        image.shapes.push_back(std::move(shape));
        return true;
    });
    if (!ok) return false;
    out = std::move(image);
    return true;
}

bool saveAnnotation(uint32_t handle, const std::string& path) {
    std::shared_ptr<const Image> image = findImage(handle);
    // A metafile page is a vector image too, but has a source file; it holds no marks of its own
    // to write.
    if (!image || image->kind != 2 || !image->source.empty()) return false;
    return rz::writeFileAtomic(path, writeAnnotation(*image));
}

}  // namespace ikit
