/*
 * Reads SVG sheets, checks the pictures in them and renders each to a cairo surface. ReadSheet
 * parses the file, joins the markup of its parts with its own and makes one Picture for each
 * marked element; all of them share one Sheet. Picture::Render later wraps that markup in a new
 * SVG and draws a single element by its id, so it needs neither the parsed tree nor the files.
 * Faults are thrown with file and line, except those librsvg would pass over, which give warnings.
 */
#include "bake/sheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <cmath>
#include <set>
#include <sstream>

namespace hx::bake {
namespace {

constexpr int largestPicture = 4096;

// One parsed SVG file.
class Document {
public:
    explicit Document(fs::path file) : file(std::move(file)) {
        const std::string text = ReadFile(this->file);
        constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
        const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                                  xmlFreeParserCtxt);
        // Later errors are often just consequences of the first, so only the first is kept for the
        // message. The handler has no captures and finds its target through the parser's _private
        // field, which must be set before parsing starts.
        parser->sax->serror = [](void* context, xmlError* error) {
            auto* first = static_cast<xmlError*>(static_cast<xmlParserCtxt*>(context)->_private);
            if (first->code == XML_ERR_OK) xmlCopyError(error, first);
        };
        xmlError first{};
        const std::unique_ptr<xmlError, decltype(&xmlResetError)> release(&first, xmlResetError);
        parser->_private = &first;
        tree.reset(
            xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr, options));
        // Without a recovery option, malformed XML gives no tree. libxml2 ends its messages with a
        // newline, which g_strchomp removes.
        if (!tree) throw SourceError(this->file, first.line, first.message ? g_strchomp(first.message) : "not XML");
    }

    xmlNode* Root() const { return xmlDocGetRootElement(tree.get()); }

    [[noreturn]] void Fail(const xmlNode* node, std::string_view problem) const {
        throw SourceError(file, xmlGetLineNo(node), problem);
    }

    // An absent attribute and an empty one both give an empty string.
    static std::string Attribute(const xmlNode* node, const char* name) {
        const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(node, BAD_CAST name), xmlFree);
        return value ? reinterpret_cast<const char*>(value.get()) : "";
    }

    // Leaves the numbers as they are when the attribute is absent.
    void ReadNumbers(const xmlNode* node, const char* name, double* numbers, std::size_t count) const {
        const std::string text = Attribute(node, name);
        if (text.empty()) return;
        std::istringstream stream(text);
        // Counting the words first catches surplus numbers, which the reading loop would not
        // notice: "10 20 30" fails where two are expected.
        bool valid = Words(text).size() == count;
        for (std::size_t i = 0; i < count; ++i) valid = valid && stream >> numbers[i] && numbers[i] >= 0;
        if (!valid) Fail(node, fmt::format("{}=\"{}\": expected {} numbers, none negative", name, text, count));
    }

    // The root's own tag is left out so that the result can be placed inside another SVG.
    // Namespaces declared on that tag are left out with it, which is why Render declares svg and
    // xlink itself.
    std::string Contents() const {
        const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
        for (xmlNode* child = Root()->children; child; child = child->next) {
            xmlNodeDump(buffer.get(), tree.get(), child, 0, 0);
        }
        return reinterpret_cast<const char*>(xmlBufferContent(buffer.get()));
    }

    // The contents of the parts that this file names, each once, and then its own.
    std::string ContentsWithParts(std::set<std::string>& included) const {
        std::string markup;
        for (const std::string& part : Words(Attribute(Root(), "data-parts"))) {
            // The name is noted before the part is read, so parts that name each other do not
            // recurse forever. If a sheet names b and c, and b names c too, the order is c, b,
            // then the sheet.
            if (included.insert(part).second) markup += Document(FindPart(part)).ContentsWithParts(included);
        }
        return markup + Contents();
    }

private:
    fs::path FindPart(const std::string& name) const {
        // For /a/b/hero.svg this tries /a/b/parts, /a/parts and then /parts. A part that names
        // another part finds it the same way, one step above its own folder.
        for (fs::path folder = fs::absolute(file); folder != folder.root_path();) {
            folder = folder.parent_path();
            if (fs::path part = folder / "parts" / (name + ".svg"); fs::exists(part)) return part;
        }
        Fail(Root(), fmt::format("there is no parts/{}.svg", name));
    }

    fs::path file;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> tree{nullptr, xmlFreeDoc};
};

// The words that follow `opening` anywhere in the markup, up to the next quote or bracket.
std::set<std::string_view> NamesAfter(std::string_view opening, std::string_view markup) {
    std::set<std::string_view> names;
    for (auto at = markup.find(opening); at != std::string_view::npos; at = markup.find(opening, at)) {
        at += opening.size();
        names.insert(markup.substr(at, markup.find_first_of("\")", at) - at));
    }
    return names;
}

// librsvg passes over these faults in silence, and the picture just lacks something.
void WarnOfWhatWouldVanish(const Sheet& sheet, std::string_view ownMarkup) {
    // The leading space keeps attributes that merely end in id, such as data-id, from counting.
    // Ids may come from parts, so the whole markup is searched, while references are checked in
    // the sheet's own markup.
    const auto ids = NamesAfter(" id=\"", sheet.markup);
    for (const char* opening : {"url(#", "href=\"#"}) {
        for (const std::string_view name : NamesAfter(opening, ownMarkup)) {
            if (!ids.contains(name))
                fmt::print(stderr, "{}: warning: nothing has the id \"{}\"\n", sheet.file.string(), name);
        }
    }
    if (ownMarkup.find("<feDropShadow") != std::string_view::npos) {
        fmt::print(stderr, "{}: warning: whatever uses feDropShadow is not drawn\n", sheet.file.string());
    }
}

Picture ReadPicture(const Document& document, const xmlNode* node, std::shared_ptr<const Sheet> sheet) {
    Picture picture{std::move(sheet), xmlGetLineNo(node), Document::Attribute(node, "id")};
    document.ReadNumbers(node, "data-size", picture.size.data(), picture.size.size());
    document.ReadNumbers(node, "data-slice", picture.slice.data(), picture.slice.size());
    // The sheet's scale is read first and the picture's own second, so the nearer one wins; with
    // neither, the default of Picture stays.
    document.ReadNumbers(document.Root(), "data-scale", &picture.scale, 1);
    document.ReadNumbers(node, "data-scale", &picture.scale, 1);

    if (picture.name.empty() || picture.name.find('/') != std::string::npos) {
        document.Fail(node, "a picture needs an id, without a slash");
    }
    for (const int axis : {0, 1}) {
        const double pixels = picture.size[axis] * picture.scale;
        if (pixels < 1 || pixels > largestPicture) {
            document.Fail(
                node, fmt::format("\"{}\" must bake to between 1 and {} pixels a side", picture.name, largestPicture));
        }
        // The slice holds two borders for each axis, at axis and axis + 2. For a size of 40 by 30
        // and a slice of 10 5 10 5 the sums are 20 and 10, which fit; borders that just meet are
        // accepted.
        if (picture.slice[axis] + picture.slice[axis + 2] > picture.size[axis]) {
            document.Fail(node, fmt::format("the borders of \"{}\" overlap", picture.name));
        }
    }
    const std::string& markup = picture.sheet->markup;
    const std::string id = fmt::format(" id=\"{}\"", picture.name);
    // The first and the last find differ when the id occurs twice. Render refers to the picture by
    // id, so a second element with it could be drawn instead.
    if (markup.find(id) != markup.rfind(id)) {
        document.Fail(node, fmt::format("something else in the sheet or its parts has the id \"{}\"", picture.name));
    }
    return picture;
}

}  // namespace

Surface NewSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

// cairo_create takes its own reference to the surface, so the painter keeps it alive.
Painter NewPainter(const Surface& surface) { return {cairo_create(surface.get()), cairo_destroy}; }

void SavePng(const Surface& surface, const fs::path& file) {
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

int Picture::PixelWidth() const { return static_cast<int>(std::lround(size[0] * scale)); }

int Picture::PixelHeight() const { return static_cast<int>(std::lround(size[1] * scale)); }

// The view box puts the origin at the picture's centre: a size of 100 by 60 gives -50 -30 100 60.
// Everything sits in defs, so nothing is drawn but the element that use names. Pixel sizes are
// rounded, and preserveAspectRatio="none" stretches the drawing to fill them where it would
// otherwise leave a thin margin. Each call has its own handle and surface, which lets InParallel
// render several pictures at once.
Surface Picture::Render() const {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}" )"
        R"(preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round">)"
        R"(<defs>{}</defs><use href="#{}"/></svg>)",
        -size[0] / 2, -size[1] / 2, size[0], size[1], sheet->markup, name);

    Surface surface = NewSurface(PixelWidth(), PixelHeight());
    const RsvgRectangle viewport{0, 0, static_cast<double>(PixelWidth()), static_cast<double>(PixelHeight())};
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        rsvg_handle_render_document(handle, NewPainter(surface).get(), &viewport, &error);
        g_object_unref(handle);
    }
    // Failing to parse and failing to draw both set error, so one check serves for both.
    if (error) {
        const std::unique_ptr<GError, decltype(&g_error_free)> release(error, g_error_free);
        throw SourceError(sheet->file, line, fmt::format("cannot draw \"{}\": {}", name, error->message));
    }
    return surface;
}

std::vector<Picture> ReadSheet(const fs::path& file) {
    const Document document(file);
    std::set<std::string> parts;
    const auto sheet = std::make_shared<Sheet>(file, Document::Attribute(document.Root(), "data-atlas"),
                                               Document::Attribute(document.Root(), "data-resident") == "yes",
                                               document.ContentsWithParts(parts));
    // The markup includes the parts, so editing a part changes the digest of each sheet that uses
    // it.
    sheet->digest = Digest(sheet->markup);
    WarnOfWhatWouldVanish(*sheet, document.Contents());

    std::vector<Picture> pictures;
    for (xmlNode* node = xmlFirstElementChild(document.Root()); node; node = xmlNextElementSibling(node)) {
        // Direct children of the root with a data-size become pictures; other elements just serve
        // as material for them.
        if (xmlHasProp(node, BAD_CAST "data-size")) pictures.push_back(ReadPicture(document, node, sheet));
    }
    return pictures;
}

}  // namespace hx::bake
