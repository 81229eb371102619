/*
 * Turns a pack's document into the bytes of a tagged PDF, in two passes. PdfOf first draws the
 * pages with cairo into a string in memory: the height DrawHeading returns goes to the first
 * block, and what each block returns goes to the next. WithCatalogAndFiguresSet then rewrites that
 * string, matching the figures' words to the Figure elements by order alone, so drawing and
 * collecting must keep the same order. When either pass fails the result is nothing, not part of a
 * file.
 */
#include "PdfPack.h"

#include <cairo-pdf.h>

#include "Blocks.h"
#include "Drawing.h"
#include "PdfCatalog.h"
#include "Surface.h"

namespace lesson::pdf {
namespace {

using namespace pages;

void TeacherBand(cairo_t* cr, const std::string& band) {
    cairo_set_source_rgb(cr, 0.82, 0.82, 0.82);
    cairo_rectangle(cr, kMargin, 11 * kMm, kPageWidth - 2 * kMargin, 8 * kMm);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, band, kPageWidth / 2, 12.6 * kMm, 11, Align::Centre, 0, true);
}

// Returns where the page's content may start: kBodyTop, or higher up where
// there is no hint.
double DrawHeading(cairo_t* cr, const document::PageHeading& heading) {
    const bool nameField = !heading.nameLine.empty();
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, heading.title, kMargin, kContentTop, kTitleSize, Align::Left, 0, true, "H1");
    if (nameField) {
        // Each '_' of the line is room to write in: a two-digit number fits.
        constexpr double kRoom = 13 * kMm;
        const double left = kPageWidth - kMargin - 105 * kMm, y = kContentTop + 8 * kMm;
        double x = left;
        // Cuts the line at each '_': "A_B_" gives "A", "B" and an empty last piece, which is
        // measured but not drawn. Without a further '_' find gives npos, which min turns into the
        // line's end, and end + 1 then stops the loop.
        for (std::size_t start = 0; start <= heading.nameLine.size();) {
            const std::size_t end =
                std::min(heading.nameLine.find('_', start), heading.nameLine.size());
            const std::string label = heading.nameLine.substr(start, end - start);
            if (!label.empty()) DrawText(cr, label, x, y - 5.5 * kMm, kBodySize);
            x += TextWidth(cr, label, kBodySize) + kRoom;
            start = end + 1;
        }
        Line(cr, left, y, kPageWidth - kMargin, y);
    }
    // The hint's own height is not used: kBodyTop is returned however many lines it wraps to, so
    // it has to fit above that.
    if (heading.hint.empty()) return kContentTop + 14 * kMm;
    DrawText(cr, heading.hint, kMargin, kContentTop + 10 * kMm,
             nameField ? kBodySize : kTeacherSize, Align::Left, kPageWidth - 2 * kMargin);
    return kBodyTop;
}

// The block's type picks the Draw overload, so each type a Block can hold needs one taking the
// same arguments.
double DrawBlock(cairo_t* cr, const document::Block& block, double y, Language language) {
    return std::visit([&](const auto& b) { return Draw(cr, b, y, language); }, block);
}

void PageNumber(cairo_t* cr, std::size_t number, std::size_t count) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, std::to_string(number) + " / " + std::to_string(count), kPageWidth / 2,
             kPageHeight - 18 * kMm, kHeadSize, Align::Centre);
}

}  // namespace

std::optional<std::string> PdfOf(const document::Document& document,
                                 std::optional<std::time_t> made) {
    // Drawn into memory first: the language goes into the catalog after.
    std::string drawn;
    // Cairo keeps the address of drawn and writes through it, so the string must outlive the
    // surface.
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(AppendToString, &drawn, kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, document.title.c_str());
    if (made) {
        std::tm utc{};
        char date[32];
        // UTC, to match the Z: a time of 0 gives 1970-01-01T00:00:00Z. If either call fails, no
        // date is set here.
        if (gmtime_r(&*made, &utc) &&
            std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", &utc)) {
            cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date);
            cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, date);
        }
    }
    cairo_t* cr = cairo_create(surface);
    cairo_tag_begin(cr, "Document", "");
    const std::vector<document::Page>& pages = document.pages;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const document::Page& page = pages[i];
        // Cairo counts the pages of a link from 1, hence i + 1. A page with an empty section gets
        // no entry.
        if (!page.section.empty())
            cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, page.section.c_str(),
                                          ("page=" + std::to_string(i + 1)).c_str(),
                                          static_cast<cairo_pdf_outline_flags_t>(0));
        cairo_tag_begin(cr, "Sect", "");
        if (!page.band.empty()) TeacherBand(cr, page.band);
        double y = DrawHeading(cr, page.heading);
        for (const document::Block& block : page.blocks)
            y = DrawBlock(cr, block, y, document.language);
        PageNumber(cr, i + 1, pages.size());
        cairo_tag_end(cr, "Sect");
        cairo_show_page(cr);
    }
    cairo_tag_end(cr, "Document");
    cairo_destroy(cr);
    // The end of a PDF is written when its surface is finished, so drawn is not read before this.
    if (!Finish(surface)) return std::nullopt;
    // The figures' words, in the order the pages draw them.
    std::vector<std::string> figures;
    // A block that opens a Figure tag needs its words here, at the same place in the order. Were
    // one left out, its figure would take the words of the next, and so on to the last.
    for (const document::Page& page : pages)
        for (const document::Block& block : page.blocks) {
            if (const auto* terms = std::get_if<document::Terms>(&block))
                figures.push_back(terms->exampleAlt);
            if (const auto* figure = std::get_if<document::TableFigure>(&block))
                figures.push_back(figure->alt);
            if (const auto* map = std::get_if<document::CornerMap>(&block))
                figures.push_back(map->alt);
        }
    return WithCatalogAndFiguresSet(drawn, document.title, document.languageCode, figures);
}

}  // namespace lesson::pdf
